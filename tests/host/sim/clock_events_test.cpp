// The simulator's answers to the clock's key events: each sets the time of
// day as turning a real clock's hands does.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/key_events.h"
#include "host/sim/simulation.h"

namespace {

// Sets a time of day, sends clock key events and reads the result back through the hour, minute
// and second variables. The tests cover single events with their carries, a clock that keeps
// running after being set, zeroing the seconds on inexact frame times, and the event table. Times
// of day are handled as seconds since midnight, so 10:20:30 is 37230.
constexpr double hms(double h, double m, double s) { return h * 3600 + m * 60 + s; }

struct ClockReading {
    double hours, minutes, seconds;
};

ClockReading reading(const host::Simulation& sim) {
    const auto& v = sim.variables();
    return {v.number(var::clockHours), v.number(var::clockMinutes), v.number(var::clockSeconds)};
}

TEST(ClockEvents, EachEventSetsTheClockAsItsHandsWouldBeTurned) {
    // Minute and second steps carry into the larger hands, and the day wraps in both directions.
    // Zeroing the seconds drops them without rounding: 23:59:59.9 becomes 23:59:00, not midnight.
    struct Case {
        uint32_t event;
        double before;
        ClockReading after;
    } cases[] = {
        {key::clockHoursUp, hms(10, 20, 30), {11, 20, 30}},
        {key::clockHoursUp, hms(23, 30, 15), {0, 30, 15}},     // past midnight
        {key::clockHoursDown, hms(0, 10, 0), {23, 10, 0}},
        {key::clockMinutesUp, hms(10, 20, 30), {10, 21, 30}},
        {key::clockMinutesUp, hms(10, 59, 30), {11, 0, 30}},   // the hour follows
        {key::clockMinutesUp, hms(23, 59, 5), {0, 0, 5}},
        {key::clockMinutesDown, hms(0, 0, 20), {23, 59, 20}},
        {key::clockSecondsZero, hms(10, 20, 47.6), {10, 20, 0}},
        {key::clockSecondsZero, hms(10, 20, 0), {10, 20, 0}},
        {key::clockSecondsZero, hms(23, 59, 59.9), {23, 59, 0}},
        {key::clockSecondsUp, hms(10, 59, 59), {11, 0, 0}},
        {key::clockSecondsDown, hms(0, 0, 0), {23, 59, 59}},
    };
    for (const Case& c : cases) {
        // A new simulation for each case keeps an earlier case's time and log lines out of this
        // one.
        host::CapturedLog log;
        host::Simulation sim(log);
        sim.setTimeOfDay(c.before);
        sim.sendKeyEvent(c.event, 0);
        const ClockReading r = reading(sim);
        EXPECT_EQ(r.hours, c.after.hours) << std::hex << c.event << std::dec << " at " << c.before;
        EXPECT_EQ(r.minutes, c.after.minutes) << std::hex << c.event << std::dec << " at " << c.before;
        EXPECT_EQ(r.seconds, c.after.seconds) << std::hex << c.event << std::dec << " at " << c.before;
        EXPECT_TRUE(log.lines.empty()) << "the event has a handler";
    }
}

TEST(ClockEvents, TheClockRunsOnFromWhereItWasSet) {
    host::CapturedLog log;
    host::Simulation sim(log);
    sim.setTimeOfDay(hms(8, 0, 0));
    sim.advance(90.5);
    sim.sendKeyEvent(key::clockHoursUp, 0);
    sim.sendKeyEvent(key::clockMinutesDown, 0);
    sim.sendKeyEvent(key::clockMinutesDown, 0);
    // 8:00:00 plus 90.5 s is 8:01:30.5; an hour up gives 9:01:30.5, and two minutes down cross the
    // hour back to 8:59:30.5. The half second survives the events.
    EXPECT_DOUBLE_EQ(sim.timeOfDay(), hms(8, 59, 30.5));
    sim.advance(30);
    EXPECT_EQ(reading(sim).hours, 9);
    EXPECT_EQ(reading(sim).minutes, 0);
    // The clock stands at 9:00:00.5 here, and the variable shows whole seconds.
    EXPECT_EQ(reading(sim).seconds, 0);
    // Simulated time and the running time are not set by the clock.
    EXPECT_DOUBLE_EQ(sim.time(), 120.5);
    EXPECT_DOUBLE_EQ(sim.variables().number(var::runningTime), 120.5);
}

TEST(ClockEvents, SecondsZeroLandsOnTheMinuteWhateverTheSimulatedTime) {
    // Simulated time that does not add up exactly (frames of 1/18 s): after
    // zeroing, the clock shows :00 of the same minute, never :59 of the last.
    host::CapturedLog log;
    host::Simulation sim(log);
    sim.setTimeOfDay(hms(14, 7, 0));
    for (int frame = 1; frame <= 2000; ++frame) {
        sim.advance(1.0 / 18.0);
        // 97 frames are about 5.4 seconds, so the zeroing falls on varying seconds and fractions.
        if (frame % 97 != 0) continue;
        // Read before the event, because the minute must be the same afterwards.
        const double minute = reading(sim).minutes;
        sim.sendKeyEvent(key::clockSecondsZero, 0);
        ASSERT_EQ(reading(sim).seconds, 0) << frame;
        ASSERT_EQ(reading(sim).minutes, minute) << frame;
        // One more frame adds only 1/18 s, so the display must still show second 0.
        sim.advance(1.0 / 18.0);
        ASSERT_EQ(reading(sim).seconds, 0) << frame;
    }
}

TEST(ClockEvents, TheTableDocumentsEveryClockEvent) {
    for (uint32_t id : {0x10079u, 0x1007Au, 0x1007Bu, 0x1007Cu, 0x1007Du, 0x100FDu, 0x100FEu}) {
        const host::KeyEventInfo* info = host::findKeyEvent(id);
        ASSERT_NE(info, nullptr) << std::hex << id;
        // Converting to std::string compares the text; two char pointers would compare addresses.
        EXPECT_NE(std::string(info->effect), "") << std::hex << id;
    }
    EXPECT_EQ(host::findKeyEvent("clock_seconds_zero")->id, 0x1007Du);
}

}  // namespace
