// The plug-ins' platform services as the window runs them: a help file is
// shown over the window clicked, scrollable, closed by Esc or a click (the
// log keeps its line as headless); the window timers run on the wall clock
// the front end was handed, not on the simulation's.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "framework/ids.h"
#include "platform/help_viewer.h"
#include "platform/window_timers.h"
#include "tests/host/window/window_fixture.h"

namespace {

using testing::HasSubstr;

class HelpOverlay : public window_test::WindowTest {
protected:
    // A help file of `lines` numbered lines.
    std::string helpFile(int lines) {
        std::string text = "HOW TO FLY IT\n";
        for (int i = 1; i < lines; ++i) text += "  line " + std::to_string(i) + "\n";
        return folder.write("long.hlp", text);
    }
    int helpScroll() { return front->overlay().helpScroll; }
};

TEST_F(HelpOverlay, AHelpFileIsShownScrolledAndClosed) {
    open();
    const uint32_t before = pixel(360, 200);
    const std::string file = helpFile(200);
    EXPECT_EQ(platformOpenHelp(nullptr, file.c_str(), HelpContents, 0), 1);
    ASSERT_TRUE(frames(1));
    ASSERT_TRUE(front->overlay().helpOpen());
    EXPECT_EQ(front->overlay().helpFile, file);
    EXPECT_THAT(front->overlay().helpText, testing::StartsWith("HOW TO FLY IT\n"));
    EXPECT_TRUE(log.contains("help " + file + ": HOW TO FLY IT")) << "the log has its line as headless";
    EXPECT_EQ(pixel(360, 200), 0xFAF5E1u) << "the help box's paper over the panel";
    EXPECT_NE(pixel(360, 200), before);

    // The wheel and the keys scroll it, no further than its last page.
    wheel(-2);
    EXPECT_EQ(helpScroll(), 6);
    keyWith(SDLK_UP, KMOD_NONE);
    EXPECT_EQ(helpScroll(), 5);
    EXPECT_EQ(simulation.variables().number(var::pitch), 0) << "Up scrolled and did not fly";
    keyWith(SDLK_END, KMOD_NONE);
    const int last = helpScroll();
    const SDL_Rect at = front->pictureRect();
    EXPECT_EQ(last, 200 - host::window::helpLinesShown(at.h));
    keyWith(SDLK_PAGEDOWN, KMOD_NONE);
    EXPECT_EQ(helpScroll(), last);
    keyWith(SDLK_HOME, KMOD_NONE);
    EXPECT_EQ(helpScroll(), 0);

    // Esc closes it (and does not quit); so does a click, which goes no further.
    keyWith(SDLK_ESCAPE, KMOD_NONE);
    EXPECT_FALSE(front->overlay().helpOpen());
    EXPECT_TRUE(front->running());
    EXPECT_EQ(pixel(360, 200), before);
    platformOpenHelp(nullptr, file.c_str(), HelpContents, 0);
    click(71, 262);   // the altimeter's knob
    ASSERT_TRUE(frames(1));
    EXPECT_FALSE(front->overlay().helpOpen());
    EXPECT_EQ(eventCount(key::pressureSettingUp), 0);
}

TEST_F(HelpOverlay, AFileThatCannotBeShownIsSaidThereAndInTheLog) {
    open();
    const std::string missing = folder / "missing.hlp";
    EXPECT_EQ(platformOpenHelp(nullptr, missing.c_str(), HelpContents, 0), 0);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().helpText, "This help cannot be shown: cannot open the help file: No such file or directory.");
    EXPECT_TRUE(log.contains("help " + missing + ": cannot open the help file: No such file or directory"));
    // The viewer's quit command closes it.
    platformOpenHelp(nullptr, missing.c_str(), HelpQuit, 0);
    EXPECT_FALSE(front->overlay().helpOpen());
}

TEST_F(HelpOverlay, LongLinesAreWrappedAtTheirIndent) {
    const std::vector<std::string> lines =
        host::window::wrapHelp("TITLE\n    an indented line that is far too long for a narrow window\n\n", 200);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "TITLE");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("    ", 0), 0u) << lines[i];
        EXPECT_LE(lines[i].size(), host::window::wrapHelp(std::string(400, 'x'), 200)[0].size()) << lines[i];
    }
    EXPECT_NE(lines.back(), "") << "trailing blank lines are dropped";
}

// Once the window has closed, help is a log line again.
TEST_F(HelpOverlay, ClosedTheWindowGivesHelpBackToTheLog) {
    open();
    front.reset();
    log.lines.clear();
    const std::string file = helpFile(3);
    platformOpenHelp(nullptr, file.c_str(), HelpContents, 0);
    EXPECT_TRUE(log.contains("help " + file + ": HOW TO FLY IT"));
}

// The autopilot's help area opens its instructions, shown over the window.
class AutopilotHelp : public window_test::WindowTest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(panel.load(folder.write("autopilot.cfg",
                                            "[Window00]\nsize_mm=800,600\nbackground_color=40,40,40\n"
                                            "gauge00=TALMIR-HALVARD-ORIONX-2K2-v3s, 0, 0, 400\n"),
                               {PANEL_GAUGE_DIR}))
            << firstLogLine();
    }
};

TEST_F(AutopilotHelp, TheHelpAreaShowsTheAutopilotsInstructions) {
    // The help file's path is relative to the working folder, as the
    // simulator's own folder holds it.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(PANEL_SOURCE_DIR);
    open();
    double x = 0, y = 0;
    panel.canvasPoint(0, 680, 260, x, y);
    click(int(x), int(y));
    ASSERT_TRUE(frames(1));
    std::filesystem::current_path(here);
    ASSERT_TRUE(front->overlay().helpOpen()) << firstLogLine();
    EXPECT_EQ(front->overlay().helpFile, "gauges/HALVARD.ORIONX.HLP");
    EXPECT_THAT(front->overlay().helpText, HasSubstr("ENGAGING"));
}

// A timer of the platform's, counting its calls and the clock they gave.
std::vector<uint32_t> gTicks;
void countTick(WindowHandle, uint32_t, uintptr_t, uint32_t tickCount) { gTicks.push_back(tickCount); }

class WallClockTimers : public window_test::WindowTest {
protected:
    void TearDown() override {
        if (timer) platformKillTimer(nullptr, timer);
        gTicks.clear();
    }
    uintptr_t timer = 0;
};

TEST_F(WallClockTimers, TimersRunOnTheWallClockInTheWindowAndOnTheSimulationsHeadless) {
    open();
    timer = platformSetTimer(nullptr, 0, 100, countTick);
    ASSERT_NE(timer, 0u);
    // Frames advance the simulation, but the wall clock stands still.
    ASSERT_TRUE(frames(20));
    EXPECT_TRUE(gTicks.empty()) << "20 frames are 1.1 simulated seconds, and no wall time";
    wallTime += 0.1;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(gTicks.size(), 1u);
    wallTime += 0.35;   // late: fires once, then keeps its 100 ms grid
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(gTicks.size(), 2u);
    wallTime += 0.05;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(gTicks.size(), 3u);
    const double flown = simulation.time();

    // The window closed, they are back on the simulated clock.
    front.reset();
    gTicks.clear();
    platformKillTimer(nullptr, timer);
    step(0.01);
    timer = platformSetTimer(nullptr, 0, 100, countTick);
    step(0.06);
    EXPECT_TRUE(gTicks.empty());
    step(0.06);
    EXPECT_EQ(gTicks.size(), 1u);
    EXPECT_GT(simulation.time(), flown);
}

}  // namespace
