// The gear legs and flaps travelling between their stops and notches, and the
// trim.
#include <gtest/gtest.h>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/simulation.h"

namespace {

constexpr double kFrame = 1.0 / 18.0;
constexpr double kDown = 16383;

class Airframe : public ::testing::Test {
protected:
    double get(int32_t id) { return sim.variables().number(id); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) sim.advance(kFrame);
    }
    host::CapturedLog log;
    host::Simulation sim{log};
};

TEST_F(Airframe, GearLegsTravelToTheSelectedStopTheRightLegLast) {
    EXPECT_EQ(get(var::gearLights), kDown);   // on the ground, down and locked
    EXPECT_EQ(get(var::gearSecond), kDown);
    sim.sendKeyEvent(key::gearLever, 0);
    run(3);
    EXPECT_NEAR(get(var::gearLights), kDown / 2, kDown * kFrame / 6 + 1);   // six seconds stop to stop
    run(3.5);
    EXPECT_EQ(get(var::gearLights), 0);       // the left leg up...
    EXPECT_GT(get(var::gearSecond), 0);       // ...the right leg still coming (red lamp)
    run(1);
    EXPECT_EQ(get(var::gearSecond), 0);       // both up: lamps dark
    // Down again: the left leg locks first (green lamp).
    sim.sendKeyEvent(key::gearLever, 0);
    run(6.5);
    EXPECT_EQ(get(var::gearLights), kDown);
    EXPECT_LT(get(var::gearSecond), kDown);
    run(1);
    EXPECT_EQ(get(var::gearSecond), kDown);
    // At rest the legs are left alone, so a value set from outside stands.
    sim.variables().set(var::gearLights, 0.1);
    run(2);
    EXPECT_EQ(get(var::gearLights), 0.1);
}

TEST_F(Airframe, ASecondPullTurnsTheGearRound) {
    sim.sendKeyEvent(key::gearLever, 0);
    run(2);
    const double left = get(var::gearLights);
    EXPECT_LT(left, kDown);
    sim.sendKeyEvent(key::gearLever, 0);
    run(kFrame);
    EXPECT_GT(get(var::gearLights), left);
    run(3);
    EXPECT_EQ(get(var::gearLights), kDown);
    EXPECT_EQ(get(var::gearSecond), kDown);
}

TEST_F(Airframe, FlapsRunToEachNotchAndStopOnIt) {
    struct Case {
        uint32_t event;
        double position;
    } cases[] = {{key::flapsDown, kDown}, {key::flapsQuarter, kDown / 4}, {key::flapsHalf, kDown / 2},
                 {key::flapsThreeQuarters, kDown * 3 / 4}, {key::flapsUp, 0}, {key::flapsUp, 0}};
    for (const Case& c : cases) {
        const double from = get(var::flapLever);
        sim.sendKeyEvent(c.event, 0);
        run(1);
        // Ten seconds UP to DOWN: one second moves a tenth, unless it got there.
        const double expected = from < c.position ? std::min(c.position, from + kDown / 10)
                                                  : std::max(c.position, from - kDown / 10);
        EXPECT_NEAR(get(var::flapLever), expected, 1e-6) << std::hex << c.event;
        run(10);
        EXPECT_EQ(get(var::flapLever), c.position) << std::hex << c.event;
    }
    sim.variables().set(var::flapLever, 8191.5);   // at rest, a value from outside stands
    run(1);
    EXPECT_EQ(get(var::flapLever), 8191.5);
}

TEST_F(Airframe, TrimIsSetToTheValueWithinItsRange) {
    struct Case {
        int32_t sent;
        double trim;
    } cases[] = {{512, 512}, {-16383, -16383}, {16383, 16383}, {20000, 16383}, {-20000, -16383},
                 {INT32_MIN, -16383}, {0, 0}};
    for (const Case& c : cases) {
        sim.sendKeyEvent(key::elevatorTrimSet, c.sent);
        EXPECT_EQ(get(var::elevatorTrim), c.trim) << c.sent;
    }
}

}  // namespace
