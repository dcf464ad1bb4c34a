// The wheel's pairs of areas, found on the shipped gauges whose knobs step
// up and down (or right and left), and the tool-tip table, which must have
// a text for every help id a shipped module carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "host/core/module.h"
#include "host/panel/panel.h"
#include "host/window/tool_tips.h"
#include "host/window/wheel.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace {

class WheelPairs : public ::testing::Test, public panel_test::TestHost {};

// Each gauge at its own pixel size, so a canvas point is a face point plus
// the gauge's corner: the radios at (0, 0), the quadrant at (0, 300), the
// marker lights at (600, 300).
TEST_F(WheelPairs, EachKnobAreaClicksItsOwnOrItsPartner) {
    TempFolder folder;
    host::Panel panel(host);
    ASSERT_TRUE(panel.load(folder.write("knobs.cfg", "[Window00]\nsize_mm=1004,600\n"
                                                     "gauge00=TALMIR-ZUNDA-Basic-Radios-2k2-v1s, 0, 0, 1004\n"
                                                     "gauge01=TALMIR-ZUNDA-Quadrant-2k2-v1s, 0, 300, 500\n"
                                                     "gauge02=TALMIR-ZUNDA-OMI-2k2-v1s, 600, 300, 217\n"),
                           {PANEL_GAUGE_DIR}))
        << firstLogLine();
    ASSERT_EQ(panel.errors(), 0) << firstLogLine();
    const struct {
        const char* what;
        double x, y;
        bool up;
        int faceX, faceY;   // -1: no click
    } cases[] = {
        // A row of down-up-down-up knob halves: each up pairs with the down before it.
        {"radio up half, wheel up", 310, 30, true, 315, 40},
        {"radio up half, wheel down", 310, 30, false, 285, 40},
        {"radio down half, wheel up", 340, 30, true, 375, 40},
        {"radio down half, wheel down", 340, 30, false, 345, 40},
        // Up-only buttons pair with nothing, nor with a down knob far away.
        {"a lone up button", 30, 170, true, -1, -1},
        {"the last of three up buttons", 80, 170, false, -1, -1},
        {"a push button", 310, 110, true, -1, -1},
        {"no area at all", 500, 150, true, -1, -1},
        // Trim down and up either side of a push button.
        {"trim down, wheel up", 10, 310, true, 17, 135},
        {"trim up, wheel down", 10, 430, false, 17, 20},
        // Right and left: up is to the right.
        {"marker lever's left, wheel up", 670, 480, true, 134, 190},
        {"marker lever's right, wheel down", 720, 480, false, 84, 190},
    };
    for (const auto& c : cases) {
        const auto click = host::window::wheelClickAt(panel, c.x, c.y, c.up);
        if (c.faceX < 0) {
            EXPECT_FALSE(click) << c.what;
            continue;
        }
        ASSERT_TRUE(click) << c.what;
        EXPECT_EQ(click->faceX, c.faceX) << c.what;
        EXPECT_EQ(click->faceY, c.faceY) << c.what;
    }
}

TEST(ToolTips, EveryHelpIdOfTheShippedModulesHasAText) {
    panel_test::TestHost t;
    std::set<uint32_t> seen;
    for (const auto& file : std::filesystem::directory_iterator(PANEL_GAUGE_DIR)) {
        if (file.path().extension() != ".gauge") continue;
        host::Module* module = t.host.load(file.path().string());
        ASSERT_NE(module, nullptr) << file.path() << ": " << t.firstLogLine();
        for (GaugeHeader* header : module->gauges()) {
            host::GaugeInstance* gauge = t.host.install(*module, header->name);
            ASSERT_NE(gauge, nullptr) << header->name;
            for (const MouseArea* a = gauge->areas; a && a->kind != AreaEnd; ++a) {
                if (a->helpId == 0) continue;
                seen.insert(a->helpId);
                EXPECT_NE(host::window::toolTipText(a->helpId), nullptr)
                    << file.path().filename() << " " << header->name << " help id " << std::hex << a->helpId;
            }
        }
    }
    EXPECT_GE(seen.size(), 20u) << "the shipped modules were found";
    EXPECT_EQ(host::window::toolTipText(0x1234), nullptr);
}

}  // namespace
