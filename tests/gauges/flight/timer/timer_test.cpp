// The timer plug-in, loaded for real through the host core, its clicks on the
// scripted sound backend; and the stopwatch logic it shares with the radio
// stack, on its own.
#include <gtest/gtest.h>

#include <string>

#include "framework/ids.h"
#include "framework/stopwatch.h"
#include "platform/sound_script.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kName = "TALMIR-ZUNDA-Timer-2k2-v1s";

enum { Case, SecondsDisplay, MinutesDisplay };

// Button centres on the case.
constexpr int kStartX = 177, kStopX = 233, kButtonY = 156;

class Timer : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(kName);
        host.frame();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    std::string shown() { return item(MinutesDisplay).text + item(SecondsDisplay).text; }
    void start() { click(kStartX, kButtonY); }
    void stopReset() { click(kStopX, kButtonY); }
    // Whole seconds of simulated time, one frame each.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) { simulation.advance(1.0); host.frame(); }
    }
    size_t clicksPlayed() { return soundScriptPlayCount(); }
};

TEST_F(Timer, RecordsAndStartingState) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 57u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(gauge->width, 294);
    EXPECT_EQ(gauge->height, 216);
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "updateElements generateElements drawElements");

    ASSERT_EQ(gauge->display.items.size(), 3u);
    EXPECT_EQ(item(Case).resource, 1000);
    EXPECT_EQ(gauge->elements()[Case].element->imageFlags, ImageTransparent | ImageLuminous);
    EXPECT_TRUE(item(Case).transparent && item(Case).luminous);
    struct Expected {
        int index;
        double x;
    } displays[] = {{SecondsDisplay, 151}, {MinutesDisplay, 72}};
    for (const Expected& d : displays) {
        const host::DisplayItem& text = item(d.index);
        EXPECT_EQ(text.kind, host::DrawKind::Text);
        EXPECT_EQ(text.x, d.x);
        EXPECT_EQ(text.y, 55);
        EXPECT_EQ(text.boxWidth, 78u);
        EXPECT_EQ(text.boxHeight, 45u);
        EXPECT_EQ(text.textColour, 0x000060F8u);
        EXPECT_EQ(text.backgroundColour, 0u);
        EXPECT_EQ(text.highlightColour, 0x005C5C5Cu);
        EXPECT_EQ(text.fontFace, "quartz");
        EXPECT_EQ(text.fontWeight, 400u);
        EXPECT_EQ(text.alignX, host::TextAlign::Centre);   // draw-text flags 0x25
        EXPECT_EQ(text.alignY, host::TextAlign::Centre);
        EXPECT_EQ(gauge->elements()[size_t(d.index)].element->imageFlags, ImageErase | ImageBright);
        EXPECT_TRUE(text.bright);
        EXPECT_EQ(text.highlightFirst, -1);
    }
    EXPECT_EQ(shown(), "000:00");
    EXPECT_EQ(clicksPlayed(), 0u);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(Timer, ClickAreasHelpIdsAndCursors) {
    struct Case {
        int x, y;
        bool takesClick;
        int cursor;
        uint32_t helpId;
    } cases[] = {
        {kStartX, kButtonY, true, CursorHand, 0},
        {kStopX, kButtonY, true, CursorHand, 0},
        {160, 143, true, CursorHand, 0},     // Start's top-left pixel
        {251, 169, true, CursorHand, 0},     // Stop/Reset's bottom-right pixel
        {205, kButtonY, false, CursorNone, 0xAA20},  // between the buttons
        {150, 77, false, CursorNone, 0xAB1F},        // the display
        {30, 190, false, CursorNone, 0},             // the case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().areaAt(*gauge, c.x, c.y, MouseLeftSingle).has_value(), c.takesClick) << c.x << "," << c.y;
        auto pointed = host.input().pointedArea(*gauge, c.x, c.y);
        ASSERT_TRUE(pointed) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->cursor, c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->helpId, c.helpId) << c.x << "," << c.y;
    }
    // A click outside the buttons does nothing and plays nothing.
    click(205, kButtonY);
    click(150, 77);
    EXPECT_EQ(clicksPlayed(), 0u);
}

TEST_F(Timer, CountsOneSecondForEachChangeOfTheClockSeconds) {
    start();
    seconds(7);
    EXPECT_EQ(shown(), "000:07");
    // Several updates within one clock second count it once.
    for (int i = 0; i < 18; ++i) { simulation.advance(1.0 / 18.0); host.frame(); }
    EXPECT_EQ(shown(), "000:08");
    for (int i = 0; i < 5; ++i) { simulation.advance(0.1); host.frame(); }
    // A jump of several seconds in one update counts one.
    simulation.advance(5.0);
    host.frame();
    EXPECT_EQ(shown(), "000:09");
    // Frames without time passing count nothing.
    for (int i = 0; i < 5; ++i) host.frame();
    EXPECT_EQ(shown(), "000:09");
    seconds(51);
    EXPECT_EQ(shown(), "001:00");   // the carry shows in the same update
}

TEST_F(Timer, StoppedTimerDoesNotCount) {
    seconds(5);
    EXPECT_EQ(shown(), "000:00");
    start();
    seconds(3);
    stopReset();
    seconds(10);
    EXPECT_EQ(shown(), "000:03");
    // Start after a stop without reset goes on from the shown time.
    start();
    seconds(2);
    EXPECT_EQ(shown(), "000:05");
}

TEST_F(Timer, AfterNineHundredNinetyNineFiftyNineComesZero) {
    start();
    seconds(999 * 60 + 59);
    EXPECT_EQ(shown(), "999:59");
    seconds(1);
    EXPECT_EQ(shown(), "000:00");
    seconds(61);
    EXPECT_EQ(shown(), "001:01");
}

TEST_F(Timer, StopResetTwiceFromTwelveThirtyFour) {
    start();
    seconds(12 * 60 + 34);
    EXPECT_EQ(shown(), "012:34");
    stopReset();
    seconds(3);
    EXPECT_EQ(shown(), "012:34");
    stopReset();
    host.frame();
    EXPECT_EQ(shown(), "000:00");
    seconds(3);
    EXPECT_EQ(shown(), "000:00");
    // And round again: stop (already stopped), reset.
    start();
    seconds(4);
    stopReset();
    stopReset();
    host.frame();
    EXPECT_EQ(shown(), "000:00");
    EXPECT_EQ(clicksPlayed(), 6u);
}

TEST_F(Timer, StopResetOnATimerNeverStartedLeavesZero) {
    stopReset();
    seconds(2);
    EXPECT_EQ(shown(), "000:00");
    stopReset();
    seconds(2);
    EXPECT_EQ(shown(), "000:00");
}

TEST_F(Timer, StartTwiceKeepsCountingAndResetsTheButtonPhase) {
    start();
    seconds(5);
    stopReset();       // stop
    start();
    seconds(1);
    start();           // the phase is 0 again ...
    seconds(1);
    EXPECT_EQ(shown(), "000:07");
    stopReset();       // ... so this stops rather than resets
    seconds(2);
    EXPECT_EQ(shown(), "000:07");
}

TEST_F(Timer, EveryButtonPressPlaysTheTimersClick) {
    start();
    stopReset();
    stopReset();
    EXPECT_EQ(clicksPlayed(), 3u);
    const std::string calls = soundScriptLog();
    // One buffer, made from wave 2001: 1534 bytes of 16-bit mono at 11025 Hz.
    EXPECT_NE(calls.find("createBuffer size 20 flags 0x000100E2 bytes 1534 format 1/1/11025/16 -> buffer"),
              std::string::npos)
        << calls;
    EXPECT_EQ(calls.find("createBuffer"), calls.rfind("createBuffer"));
}

TEST_F(Timer, ButtonsWorkWithoutSound) {
    soundSelectBackend(SoundBackendNone);
    start();
    seconds(3);
    stopReset();
    host.frame();
    EXPECT_EQ(shown(), "000:03");
    stopReset();
    host.frame();
    EXPECT_EQ(shown(), "000:00");
}

// A power failure blanks both displays, but the stopwatch goes on counting
// through it and is right when they come back.
TEST_F(Timer, PowerFailureBlanksBothDisplaysAndTheTimerCountsOn) {
    start();
    seconds(2);
    simulation.setFailure(1, true);
    seconds(75);
    EXPECT_TRUE(item(SecondsDisplay).text.empty());
    EXPECT_TRUE(item(MinutesDisplay).text.empty());
    EXPECT_FALSE(item(Case).hidden);
    simulation.setFailure(1, false);
    seconds(1);
    EXPECT_EQ(shown(), "001:18");
}

// The stopwatch on its own: the click sounds before the buttons change anything.
Stopwatch* watched = nullptr;
Stopwatch seenAtClick{};
int32_t clickedWave = 0;
int32_t recordClick(int32_t number) {
    clickedWave = number;
    seenAtClick = *watched;
    return 0;
}

TEST(Stopwatch, ClickPlaysBeforeTheStateChanges) {
    Stopwatch watch = {.clickWave = 9001, .playWave = recordClick};
    watched = &watch;
    watch.seconds = 34;
    watch.minutes = 12;

    EXPECT_EQ(stopwatchStart(watch), 0);
    EXPECT_EQ(clickedWave, 9001);
    EXPECT_EQ(seenAtClick.running, 0);
    EXPECT_EQ(watch.running, 1);

    watch.buttonPhase = 0;
    EXPECT_EQ(stopwatchStopReset(watch), 0);
    EXPECT_EQ(seenAtClick.running, 1);
    EXPECT_EQ(seenAtClick.buttonPhase, 0);
    EXPECT_EQ(watch.running, 0);
    EXPECT_EQ(watch.buttonPhase, 1);

    EXPECT_EQ(stopwatchStopReset(watch), 0);
    EXPECT_EQ(seenAtClick.seconds, 34);
    EXPECT_EQ(seenAtClick.minutes, 12);
    EXPECT_EQ(watch.seconds, 0);
    EXPECT_EQ(watch.minutes, 0);
    EXPECT_EQ(watch.buttonPhase, 2);

    EXPECT_EQ(stopwatchStopReset(watch), 0);  // phase 3 becomes 1
    EXPECT_EQ(watch.buttonPhase, 1);
    EXPECT_EQ(watch.running, 0);
}

TEST(Stopwatch, TextsAndTheirBuffers) {
    Stopwatch watch = {.clickWave = 1, .playWave = nullptr};
    char secondsText[4] = "xxx", minutesText[4] = "xxx";
    StringElement secondsElement{};
    secondsElement.text = secondsText;
    secondsElement.maxChars = 3;
    StringElement minutesElement{};
    minutesElement.text = minutesText;
    minutesElement.maxChars = 3;

    stopwatchStart(watch);  // no player: the buttons still work
    struct Step {
        double clock;
        const char* seconds;
        double returned;
    } steps[] = {{0, ":00", 0}, {1, ":01", 1}, {1, ":01", 1}, {7, ":02", 2}, {59, ":03", 3}};
    for (const Step& s : steps) {
        secondsElement.sources[0].value.number = s.clock;
        EXPECT_EQ(stopwatchSecondsText(watch, &secondsElement), s.returned) << s.clock;
        EXPECT_STREQ(secondsText, s.seconds) << s.clock;
    }
    EXPECT_EQ(watch.lastClockSecond, 59);

    watch.minutes = 1000;
    EXPECT_EQ(stopwatchMinutesText(watch, &minutesElement), 0);
    EXPECT_STREQ(minutesText, "000");
    watch.minutes = 42;
    EXPECT_EQ(stopwatchMinutesText(watch, &minutesElement), 42);
    EXPECT_STREQ(minutesText, "042");
}

}  // namespace
