// The window's keyboard pilot with the flight model engaged: the keys move
// the controls, clamped to their travel, and the model, not the pilot, moves
// the aircraft.
#include <gtest/gtest.h>

#include <limits>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/simulation.h"
#include "host/window/pilot.h"

namespace host {
namespace {

using window::Pilot;
using window::PilotInput;

TEST(PilotWithTheModel, KeysMoveTheControlsWithinTheirTravel) {
    CapturedLog log;
    Simulation sim(log);
    VariableTable& v = sim.variables();
    v.set(flightvar::engaged, 1);
    Pilot pilot(sim);
    struct Case {
        PilotInput input;
        int32_t variable;
        double once, limit;
    };
    const Case cases[] = {
        {PilotInput::PitchUp, flightvar::elevator, 1024, 16384},
        {PilotInput::PitchDown, flightvar::elevator, -1024, -16384},
        {PilotInput::BankRight, flightvar::aileron, 1024, 16384},
        {PilotInput::BankLeft, flightvar::aileron, -1024, -16384},
        {PilotInput::Climb, var::elevatorTrim, 512, 16383},
        {PilotInput::Descend, var::elevatorTrim, -512, -16383},
        {PilotInput::Faster, var::engine2Throttle, 1024, 16384},
        {PilotInput::Slower, var::engine1Throttle, -1024, -4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        v.set(c.variable, 0);
        pilot.apply(c.input);
        EXPECT_EQ(v.number(c.variable), c.once);
        for (int i = 0; i < 100; ++i) pilot.apply(c.input);
        EXPECT_EQ(v.number(c.variable), c.limit);
    }
    pilot.apply(PilotInput::Level);
    EXPECT_EQ(v.number(flightvar::elevator), 0);
    EXPECT_EQ(v.number(flightvar::aileron), 0);
    // The attitude is the model's: the pilot no longer sets it.
    v.set(var::pitch, 3);
    pilot.fly(1.0);
    EXPECT_EQ(v.number(var::pitch), 3);
    EXPECT_FALSE(pilot.flying());
}

TEST(PilotWithTheModel, RudderBrakesAndTheModelKeys) {
    CapturedLog log;
    Simulation sim(log);
    VariableTable& v = sim.variables();
    Pilot pilot(sim);
    pilot.apply(PilotInput::RudderLeft);
    EXPECT_EQ(v.number(flightvar::rudder), 1024);   // positive yaws left
    pilot.apply(PilotInput::RudderRight);
    pilot.apply(PilotInput::RudderRight);
    EXPECT_EQ(v.number(flightvar::rudder), -1024);
    pilot.apply(PilotInput::Brakes);
    EXPECT_EQ(v.number(flightvar::brakes), 16384);
    pilot.apply(PilotInput::Brakes);
    EXPECT_EQ(v.number(flightvar::brakes), 0);
    EXPECT_FALSE(pilot.flying());   // none of these flies by hand
    pilot.apply(PilotInput::FlightModel);
    EXPECT_EQ(v.number(flightvar::engaged), 1);
    pilot.apply(PilotInput::PitchUp);
    EXPECT_EQ(v.number(flightvar::elevator), 1024);
    pilot.apply(PilotInput::FlightModel);
    EXPECT_EQ(v.number(flightvar::engaged), 0);
    pilot.apply(PilotInput::PitchUp);   // off again: the keys step the attitude
    EXPECT_EQ(v.number(var::pitch), 1);
}

TEST(PilotAxes, ReadingsMapToTheControlsWithADeadZone) {
    EXPECT_EQ(window::axisFraction(0), 0);
    EXPECT_EQ(window::axisFraction(1000), 0);       // inside the dead zone
    EXPECT_EQ(window::axisFraction(32767), 1);
    EXPECT_EQ(window::axisFraction(-32768), -1);    // SDL's far end is one further
    EXPECT_NEAR(window::axisFraction(16384), (0.5 - 0.05) / 0.95, 1e-4);

    CapturedLog log;
    Simulation sim(log);
    VariableTable& v = sim.variables();
    Pilot pilot(sim);
    pilot.axis(window::PilotAxis::Roll, 0.5);
    pilot.axis(window::PilotAxis::Pitch, -1);
    pilot.axis(window::PilotAxis::Yaw, 0.25);
    pilot.axis(window::PilotAxis::Throttle, 1);
    EXPECT_EQ(v.number(flightvar::aileron), 8192);
    EXPECT_EQ(v.number(flightvar::elevator), -16384);
    EXPECT_EQ(v.number(flightvar::rudder), -4096);   // right pedal yaws right
    EXPECT_EQ(v.number(var::engine1Throttle), 16384);
    EXPECT_EQ(v.number(var::engine2Throttle), 16384);
    pilot.axis(window::PilotAxis::Throttle, -1);
    EXPECT_EQ(v.number(var::engine1Throttle), 0);
    pilot.axis(window::PilotAxis::Roll, std::numeric_limits<double>::quiet_NaN());
    pilot.axis(window::PilotAxis::Pitch, 7);
    EXPECT_EQ(v.number(flightvar::aileron), 8192);   // NaN ignored
    EXPECT_EQ(v.number(flightvar::elevator), 16384); // beyond the travel: the stop
}

}  // namespace
}  // namespace host
