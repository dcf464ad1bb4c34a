// The main-window look-up: by class name, with or without a title.
#include <gtest/gtest.h>

#include "platform/main_window.h"

namespace {

TEST(MainWindow, FoundByClassNameAndNullWithout) {
    // The look-up only has to hand this value back for comparison, so a made-up address serves.
    const auto window = reinterpret_cast<WindowHandle>(uintptr_t(0x2000));
    EXPECT_EQ(platformFindWindow(MainWindowClassName, nullptr), nullptr) << "headless: no window";
    EXPECT_EQ(platformFindWindow(nullptr, nullptr), nullptr);

    platformRegisterWindow(MainWindowClassName, "Main panel", window);
    EXPECT_EQ(platformFindWindow("SIMHOST_MAIN", nullptr), window);
    EXPECT_EQ(platformFindWindow("SIMHOST_MAIN", "Main panel"), window);
    EXPECT_EQ(platformFindWindow("SIMHOST_MAIN", "Other"), nullptr);
    // A leading part of the registered class name is no match.
    EXPECT_EQ(platformFindWindow("SIMHOST", nullptr), nullptr);

    // Registering a null window undoes the registration, so a later look-up in this process finds
    // nothing again.
    platformRegisterWindow(MainWindowClassName, nullptr, nullptr);
    EXPECT_EQ(platformFindWindow(MainWindowClassName, nullptr), nullptr);
}

}  // namespace
