// The window timers on a clock the test drives: when they fire, what set and
// kill answer, and procedures that set and kill timers while a run is on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window_timers.h"

namespace {

struct Firing {
    WindowHandle window;
    uintptr_t identifier;
    uint32_t tick;
};
std::vector<Firing> fired;

void record(WindowHandle window, uint32_t message, uintptr_t identifier, uint32_t tick) {
    EXPECT_EQ(message, TimerMessage);
    fired.push_back({window, identifier, tick});
}

WindowHandle windowA() { return reinterpret_cast<WindowHandle>(uintptr_t(0x1000)); }

// Every test starts at clock 0 with no timers; the clock only rises within a
// test, so each one begins by killing what an earlier one left.
class WindowTimers : public ::testing::Test {
protected:
    void SetUp() override {
        fired.clear();
        platformRunDueTimers(0);
        ASSERT_EQ(platformTimerCount(), 0u);
    }
    void TearDown() override {
        for (uintptr_t id : left) platformKillTimer(nullptr, id);
        platformKillTimer(windowA(), 100);
        platformKillTimer(windowA(), 7);
    }
    std::vector<uintptr_t> left;
};

TEST_F(WindowTimers, FiresOnItsPeriodAtTheSameInstantsEveryRun) {
    ASSERT_EQ(platformSetTimer(windowA(), 100, 55, record), 100u);
    std::vector<uint32_t> ticks;
    // Frames of 1/18 s, as the headless host runs them, for one second.
    for (int frame = 1; frame <= 18; ++frame) platformRunDueTimers(frame / 18.0);
    for (const Firing& f : fired) {
        EXPECT_EQ(f.window, windowA());
        EXPECT_EQ(f.identifier, 100u);
        ticks.push_back(f.tick);
    }
    // Due at 55, 110, ... ms; each frame at or after an instant fires once.
    const std::vector<uint32_t> expected = {56, 111, 167, 222, 278, 333, 389, 444, 500,
                                            556, 611, 667, 722, 778, 833, 889, 944, 1000};
    EXPECT_EQ(ticks, expected);
}

TEST_F(WindowTimers, ALateRunFiresOnceAndKeepsTheGrid) {
    platformSetTimer(windowA(), 7, 55, record);
    platformRunDueTimers(0.054);
    EXPECT_TRUE(fired.empty());
    platformRunDueTimers(0.300);   // five instants passed: one call
    ASSERT_EQ(fired.size(), 1u);
    platformRunDueTimers(0.329);
    EXPECT_EQ(fired.size(), 1u);
    platformRunDueTimers(0.330);   // the next instant on the grid, 6 x 55
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(WindowTimers, SetAndKillAnswers) {
    // A window's timer keeps its identifier; identifier 0 or no procedure is refused.
    EXPECT_EQ(platformSetTimer(windowA(), 0, 55, record), 0u);
    EXPECT_EQ(platformSetTimer(windowA(), 7, 55, nullptr), 0u);
    EXPECT_EQ(platformTimerCount(), 0u);
    // A thread timer gets the platform's identifier, never 0, a new one each time.
    const uintptr_t a = platformSetTimer(nullptr, 100, 55, record);
    const uintptr_t b = platformSetTimer(nullptr, 100, 55, record);
    left = {a, b};
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // Naming an existing thread timer restarts it.
    EXPECT_EQ(platformSetTimer(nullptr, a, 20, record), a);
    EXPECT_EQ(platformTimerCount(), 2u);
    // Killing needs the window the timer belongs to.
    EXPECT_EQ(platformKillTimer(windowA(), a), 0);
    EXPECT_EQ(platformKillTimer(nullptr, a), 1);
    EXPECT_EQ(platformKillTimer(nullptr, a), 0);
    EXPECT_EQ(platformTimerCount(), 1u);
    // Short periods are taken as the minimum.
    platformSetTimer(windowA(), 7, 1, record);
    platformRunDueTimers(0.009);
    EXPECT_TRUE(fired.empty());
    platformRunDueTimers(0.010);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].identifier, 7u);
}

// Procedures that change the timers during a run.
uintptr_t selfKilling = 0;
void killSelf(WindowHandle window, uint32_t, uintptr_t identifier, uint32_t tick) {
    fired.push_back({window, identifier, tick});
    platformKillTimer(window, identifier);
}
void killOther(WindowHandle window, uint32_t, uintptr_t identifier, uint32_t tick) {
    fired.push_back({window, identifier, tick});
    platformKillTimer(windowA(), 100);
    platformSetTimer(windowA(), 7, 10, record);   // set during the run: waits its period
}

TEST_F(WindowTimers, ProceduresKillingAndSettingTimersDuringARun) {
    selfKilling = platformSetTimer(nullptr, 0, 10, killSelf);
    platformSetTimer(nullptr, 0, 10, killOther);
    left = {selfKilling};
    for (uintptr_t id = 0; id < 98; ++id) left.push_back(platformSetTimer(nullptr, 0, 10, record));
    platformSetTimer(windowA(), 100, 10, record);   // killed by killOther before its turn
    ASSERT_EQ(platformTimerCount(), 101u);
    platformRunDueTimers(0.010);
    EXPECT_EQ(fired.size(), 100u);
    for (const Firing& f : fired) EXPECT_NE(f.window, windowA());
    EXPECT_EQ(platformTimerCount(), 100u) << "self-killer and window A's 100 gone, window A's 7 new";
    fired.clear();
    platformRunDueTimers(0.020);
    // killOther and the 98; window A's 7, set again by killOther before its
    // turn, starts its period afresh.
    EXPECT_EQ(fired.size(), 99u);
    left.push_back(fired.at(0).identifier);
}

}  // namespace
