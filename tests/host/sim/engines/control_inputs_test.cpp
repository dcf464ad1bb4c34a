// Control values from outside: levers, switches and tanks beyond their
// ranges are taken at the nearer end, never wrapped; a NaN is refused and
// the last value kept; a scenario's NaN is an error of its line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/scenario/scenario.h"
#include "host/sim/simulation.h"

namespace {

// Feeds out-of-range and NaN values in by three routes: key events, direct writes to the
// simulation, and a scenario file. Ranged controls must end up at the nearer limit on each route.
// A NaN is refused by the write and by the parser, and a refused write leaves the stored value
// alone.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ControlInputs, LeverEventsBeyondTheirRangeTakeTheNearerEnd) {
    host::CapturedLog log;
    host::Simulation sim(log);
    struct Lever {
        uint32_t event;
        int32_t variable;
    } levers[] = {{key::engine1ThrottleSet, var::engine1Throttle}, {key::engine2ThrottleSet, var::engine2Throttle},
                  {key::engine1PropellerSet, var::engine1Propeller}, {key::engine2PropellerSet, var::engine2Propeller},
                  {key::engine1MixtureSet, var::engine1Mixture}, {key::engine2MixtureSet, var::engine2Mixture}};
    // The order of the rows helps: 16385 follows -4096 and -4097 follows 16384, so an event that
    // was ignored instead of clamped would leave the wrong end and fail.
    struct Case {
        int32_t sent;
        double lever;
    } cases[] = {{8000, 8000}, {16384, 16384}, {-4096, -4096}, {16385, 16384}, {-4097, -4096},
                 {INT32_MAX, 16384}, {INT32_MIN, -4096}};
    for (const Lever& l : levers) {
        for (const Case& c : cases) {
            sim.sendKeyEvent(l.event, c.sent);
            EXPECT_EQ(sim.variables().number(l.variable), c.lever) << std::hex << l.event << std::dec << " " << c.sent;
        }
    }
}

// What a live feed writes through the simulation port.
TEST(ControlInputs, WritesFromOutsideAreClampedAndNaNKeepsTheLastValue) {
    host::CapturedLog log;
    host::Simulation sim(log);
    // A clamped write still counts as accepted and returns true. Infinity is clamped like any
    // other large value; only NaN is refused.
    struct Case {
        int32_t variable;
        double written, stored;
    } cases[] = {
        {var::engine1Throttle, 1e9, 16384},       {var::engine1Throttle, -kInfinity, -4096},
        {var::engine2Mixture, 20000.5, 16384},    {var::fuelLeftMain, -5, 0},
        {var::fuelRightAux, 9e6, 8388608},        {var::elevatorTrim, -1e6, -16383},
        {var::flapLever, 16384, 16383},           {var::gearLights, -0.5, 0},
        {var::engine1Magnetos, 7, 3},             {var::engine2FuelValve, -1, 0},
        {var::engine1CarburettorHeat, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sim.writeVariable(c.variable, c.written)) << c.variable;
        EXPECT_EQ(sim.variables().number(c.variable), c.stored) << c.variable << " " << c.written;
    }
    struct Reading {
        int32_t variable;
        double last;
    } readings[] = {{var::engine1Throttle, 5000}, {var::altitude, 1500}, {var::engine1Magnetos, 2}};
    for (const Reading& r : readings) {
        // A known value goes in first, so that a refused NaN can be told from one that reset the
        // variable.
        sim.writeVariable(r.variable, r.last);
        // Altitude is among these readings, so NaN is refused beyond the levers and switches too.
        EXPECT_FALSE(sim.writeVariable(r.variable, kNaN)) << r.variable;
        EXPECT_EQ(sim.variables().number(r.variable), r.last) << r.variable;
    }
    // Readings have no range of their own.
    EXPECT_TRUE(sim.writeVariable(var::engine1Manifold, 1e6));
    EXPECT_EQ(sim.variables().number(var::engine1Manifold), 1e6);
}

TEST(ControlInputs, AScenarioNaNIsAnErrorOfItsLineAndALeverBeyondItsRangeIsClamped) {
    host::CapturedLog log;
    host::Scenario scenario;
    const int errors = host::parseScenario(
        "0 set engine1_throttle nan\n"
        "0 set engine2_throttle 99999\n"
        "1 ramp engine1_mixture to -inf over 2\n",
        "engines.scn", log, scenario);
    // The parser checks that a value is a finite number, not that it fits the variable, so 99999
    // passes. Here "-inf" is an error, while a direct write of infinity is clamped.
    EXPECT_EQ(errors, 2);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "engines.scn:1: set: a value \"nan\" is not a number");
    EXPECT_EQ(log.lines[1].text, "engines.scn:3: ramp: a value \"-inf\" is not a number");
    ASSERT_EQ(scenario.actions.size(), 1u);
    host::Simulation sim(log);
    // The value goes straight into the variable table without a player, which shows that the table
    // itself clamps 99999 to 16384.
    sim.variables().set(scenario.actions[0].variable, scenario.actions[0].value);
    EXPECT_EQ(sim.variables().number(var::engine2Throttle), 16384);
}

}  // namespace
