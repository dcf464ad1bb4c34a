// The clock plug-in, loaded for real through the host core: its hands, and
// the screws that send the clock events.
#include <cmath>

#include "clock_dial.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kClock = "TALMIR-ZUNDA-Clock-2k2-v1s";

// Element numbers in tree order.
enum { Dial, HourHand, MinuteHand, SecondHand };

// The direction of face pixel (x, y) from the hands' pivot pixel, in degrees
// clockwise from +x: where a hand pointing at it stands.
double towards(double x, double y) { return panel_test::directionOf(clock_dial::kPivot, x, y); }
using panel_test::turnBetween;

constexpr double hms(double h, double m, double s) { return h * 3600 + m * 60 + s; }

class Clock : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kClock); }
    void showTime(double secondsOfDay) {
        host.simulation().setTimeOfDay(secondsOfDay);
        settle();
    }
};

TEST_F(Clock, RecordsAsTheInstrumentIsBuilt) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 57u);
    ASSERT_EQ(gauge->elements().size(), 4u);
    EXPECT_EQ(state(MinuteHand).parent, HourHand);
    EXPECT_EQ(state(SecondHand).parent, MinuteHand);
    for (int i : {HourHand, MinuteHand, SecondHand}) {
        const auto& hand = element<NeedleElement>(i);
        EXPECT_EQ(hand.header.position.x, 150) << i;
        EXPECT_EQ(hand.header.position.y, 145) << i;
        EXPECT_EQ(hand.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous) << i;
        EXPECT_EQ(hand.maxDegreesPerUpdate, 360) << i;
        EXPECT_EQ(hand.header.failures, nullptr) << i;
    }
    EXPECT_EQ(element<NeedleElement>(HourHand).pointCount, 13u);
    EXPECT_EQ(element<NeedleElement>(SecondHand).header.offset.x, 51);
    // The minute and second hands hold their own copies of the sixty table.
    EXPECT_NE(element<NeedleElement>(MinuteHand).table, element<NeedleElement>(SecondHand).table);
    EXPECT_EQ(element<NeedleElement>(SecondHand).table[4].x, 145);

    frames(1);
    EXPECT_EQ(item(HourHand).image->width(), 88);
    EXPECT_EQ(item(MinuteHand).image->width(), 116);
    EXPECT_EQ(item(SecondHand).image->width(), 155);
    EXPECT_EQ(item(SecondHand).image->height(), 15);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(Clock, HandsShowTheClockTime) {
    const double top = towards(155, 50);
    struct Case {
        double time;
        double hourValue;
        double hourAngle, minuteAngle, secondAngle;
    } cases[] = {
        // 225 minutes since twelve: three quarters of the way from the 180 point to the 240 point.
        {hms(15, 45, 30), 225,
         towards(250, 146) + 0.75 * turnBetween(towards(250, 146), towards(236, 193)), towards(55, 146),
         towards(155, 238)},
        {hms(0, 0, 0), 0, top, top, top},
        {hms(12, 0, 0), 0, top, top, top},
        {hms(12, 0, 59), 0, top, top, towards(145, 50)},
        {hms(23, 59, 59), 719, towards(106, 63) + 59.0 / 60 * turnBetween(towards(106, 63), top),
         towards(145, 50), towards(145, 50)},
        {hms(9, 0, 15), 540, towards(55, 146), top, towards(250, 146)},
    };
    for (const Case& c : cases) {
        showTime(c.time);
        EXPECT_DOUBLE_EQ(state(HourHand).value[0], c.hourValue) << c.time;
        EXPECT_SAME_DIRECTION(item(HourHand).angle, c.hourAngle);
        EXPECT_SAME_DIRECTION(item(MinuteHand).angle, c.minuteAngle);
        EXPECT_SAME_DIRECTION(item(SecondHand).angle, c.secondAngle);
    }
}

TEST_F(Clock, HourPositionReadsTheHourOnEveryCall) {
    showTime(hms(15, 45, 0));
    EXPECT_DOUBLE_EQ(state(HourHand).value[0], 225);
    // Only the hour changes: the hand follows at the next update.
    vars().set(var::clockHours, 4);
    vars().set(var::clockMinutes, 45);
    host.update(*gauge);
    EXPECT_DOUBLE_EQ(state(HourHand).value[0], 285);
    vars().set(var::clockHours, 12);
    host.update(*gauge);
    EXPECT_DOUBLE_EQ(state(HourHand).value[0], 45);
}

TEST_F(Clock, HandsJumpAcrossTwelveAtOnce) {
    showTime(hms(11, 59, 59));
    host.simulation().setTimeOfDay(hms(12, 0, 0));
    host.update(*gauge);  // one update, no re-initialize: the turning limit applies
    host.draw(*gauge);
    const double top = towards(155, 50);
    EXPECT_SAME_DIRECTION(gauge->display.items[HourHand].angle, top);
    EXPECT_SAME_DIRECTION(gauge->display.items[SecondHand].angle, top);
}

TEST_F(Clock, EachScrewSendsItsEventAndOnlyTheMinutesRepeat) {
    frames(1);
    struct Case {
        int x, y;
        uint32_t event;
        Cursor cursor;
        bool repeats;
    } cases[] = {
        {45, 250, key::clockHoursDown, CursorDown, false},   {75, 250, key::clockHoursUp, CursorUp, false},
        {235, 250, key::clockMinutesDown, CursorDown, true}, {265, 250, key::clockMinutesUp, CursorUp, true},
        {250, 25, key::clockSecondsZero, CursorHand, false}, {45, 25, key::clockSecondsDown, CursorDown, false},
        {75, 25, key::clockSecondsUp, CursorUp, false},
    };
    for (const Case& c : cases) {
        auto hit = host.input().areaAt(*gauge, c.x, c.y, MouseLeftSingle);
        ASSERT_TRUE(hit) << c.x << "," << c.y;
        EXPECT_EQ(hit->area->cursor, c.cursor);
        EXPECT_EQ(hit->area->keyEvent, 0u) << "sent by its mouse callback";

        const size_t before = eventsSent(c.event);
        const size_t all = host.simulation().keyEvents().size();
        click(c.x, c.y);
        EXPECT_EQ(eventsSent(c.event), before + 1) << std::hex << c.event;
        EXPECT_EQ(host.simulation().keyEvents().back().second, 0);
        EXPECT_EQ(host.simulation().keyEvents().size(), all + 1);

        // Held for a second: the minute screw repeats, the others do not.
        host.input().press(*gauge, c.x, c.y, host::MouseButton::Left, host.simulation().time());
        frames(18);
        host.input().release(host.simulation().time());
        const size_t held = eventsSent(c.event) - before - 1;
        if (c.repeats) {
            EXPECT_GE(held, 7u) << std::hex << c.event;
        } else {
            EXPECT_EQ(held, 1u) << std::hex << c.event;
        }
    }
    // The face between the screws sends nothing.
    const size_t all = host.simulation().keyEvents().size();
    for (auto [x, y] : {std::pair{150, 145}, {150, 25}, {150, 250}, {15, 150}, {295, 150}, {29, 250}, {281, 25}}) {
        click(x, y);
    }
    EXPECT_EQ(host.simulation().keyEvents().size(), all);
}

TEST_F(Clock, ScrewsSetTheTimeTheHandsShow) {
    showTime(hms(10, 20, 40));
    click(75, 250);   // one hour on
    click(265, 250);  // one minute on
    click(250, 25);   // seconds to zero
    settle();
    EXPECT_DOUBLE_EQ(vars().number(var::clockHours), 11);
    EXPECT_DOUBLE_EQ(vars().number(var::clockMinutes), 21);
    EXPECT_DOUBLE_EQ(vars().number(var::clockSeconds), 0);
    EXPECT_DOUBLE_EQ(state(HourHand).value[0], 21 + 60 * 11);
    EXPECT_SAME_DIRECTION(item(SecondHand).angle, towards(155, 50));
}

}  // namespace
