// The flight model against figures worked out independently of it: lift
// and weight, the turn's load factor and rate, the stall speeds from the
// maximum lift coefficients, the damping of a disturbance and a hands-off
// cruise, and the aircraft on its wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "host/sim/flight/airliner.h"
#include "host/sim/flight/flight_model.h"

namespace host::flight {
namespace {

constexpr double kKnot = 1852.0 / 3600.0;
constexpr double kFoot = 0.3048;
constexpr double kWeight = airliner::kMass * isa::kGravity;
constexpr double kDegree = std::numbers::pi / 180;

// The documented cruise: 140 kt indicated at 5,000 ft, flaps and gear up.
struct Cruise {
    double altitude = 5000 * kFoot;
    double speed = trueAirspeedFromCalibrated(140, standardAir(5000 * kFoot));
    Trim trim = *trimLevelFlight(speed, altitude, 0, 0);
    Controls controls() const {
        Controls c;
        c.elevator = trim.elevator;
        c.gear = 0;
        c.power[0] = c.power[1] = trim.power;
        return c;
    }
    FlightModel model() const {
        FlightModel m;
        m.place(trimmedState(trim, speed, altitude));
        return m;
    }
};

TEST(LevelFlight, LiftEqualsWeightAndTheCruiseHoldsHandsOffForFiveMinutes) {
    const Cruise cruise;
    FlightModel m = cruise.model();
    const Controls c = cruise.controls();
    double highest = m.state().altitude, lowest = highest;
    for (int second = 0; second < 300; ++second) {
        m.advance(c, 1.0);
        highest = std::max(highest, m.state().altitude);
        lowest = std::min(lowest, m.state().altitude);
        if (second == 60) {
            EXPECT_NEAR(m.sensed().lift / kWeight, 1.0, 0.01);
        }
    }
    EXPECT_LT((highest - cruise.altitude) / kFoot, 50);
    EXPECT_LT((cruise.altitude - lowest) / kFoot, 50);
    const Attitude a = attitudeOf(m.state());
    EXPECT_NEAR(a.roll / kDegree, 0, 1);
    EXPECT_NEAR(a.yaw / kDegree, 0, 1);
    EXPECT_NEAR(trueAirspeed(m.state()) / cruise.speed, 1.0, 0.02);
    // A cruise of some 700 hp an engine: about 60 per cent of the rating.
    EXPECT_GT(cruise.trim.power, 450e3);
    EXPECT_LT(cruise.trim.power, 600e3);
}

TEST(Stall, SpeedsAreTheMaximumLiftFiguresWithinFivePercent) {
    // Vs = sqrt(2 W / (rho S CLmax)), sea level, gear down: 67.3 kt clean,
    // 58.1 kt with full flap (docs/flight-model.md).
    for (double flaps : {0.0, 1.0}) {
        SCOPED_TRACE(flaps);
        const double highest = airliner::kMaxLift + airliner::kFlapLift * flaps;
        const double stall = std::sqrt(2 * kWeight / (isa::kSeaLevelDensity * airliner::kWingArea * highest));
        EXPECT_NEAR(stall / kKnot, flaps == 0 ? 67.3 : 58.1, 0.2);
        EXPECT_TRUE(trimLevelFlight(stall * 1.05, 0, flaps, 1).has_value());
        EXPECT_FALSE(trimLevelFlight(stall * 0.95, 0, flaps, 1).has_value());
    }
}

TEST(Stall, PullingPastTheStallLosesLiftAndTheNoseDrops) {
    const Cruise cruise;
    FlightModel m = cruise.model();
    Controls c = cruise.controls();
    c.power[0] = c.power[1] = 0;
    c.elevator = 1;
    double most = 0, mostAlpha = 0;
    for (int i = 0; i < 40 * 10; ++i) {
        m.advance(c, 0.1);
        most = std::max(most, m.sensed().lift);
        mostAlpha = std::max(mostAlpha, m.sensed().alpha);
    }
    EXPECT_GT(mostAlpha, stallAngle(0));
    EXPECT_LT(m.sensed().lift, most);   // past the peak
    for (double v : {m.state().u, m.state().w, m.state().q}) EXPECT_TRUE(std::isfinite(v));
}

TEST(Stability, APitchDisturbanceDampsOut) {
    const Cruise cruise;
    FlightModel m = cruise.model();
    const Controls c = cruise.controls();
    State kicked = m.state();
    kicked.q = 5 * kDegree;   // a gust pitching the nose up 5 degrees a second
    m.place(kicked);
    double firstSwing = 0;
    for (int i = 0; i < 30 * 10; ++i) {
        m.advance(c, 0.1);
        firstSwing = std::max(firstSwing, std::abs(attitudeOf(m.state()).pitch - cruise.trim.alpha));
    }
    // The short period is over within seconds...
    EXPECT_LT(std::abs(m.state().q), 0.5 * kDegree);
    // ... and the phugoid's swings shrink.
    double later = 0;
    for (int i = 0; i < 240 * 10; ++i) {
        m.advance(c, 0.1);
        if (i > 120 * 10) later = std::max(later, std::abs(attitudeOf(m.state()).pitch - cruise.trim.alpha));
    }
    EXPECT_LT(later, 0.5 * firstSwing);
}

// Flies a level turn at a bank with a simple autopilot of the test's own:
// the elevator holds the altitude, the ailerons the bank, the rudder the
// ball centred.
TEST(Turn, ThirtyDegreesOfBankPullsOnePointOneFiveGAtTheRateOfVTanBankOverG) {
    const Cruise cruise;
    const double bank = 30 * kDegree;
    const double rate = isa::kGravity * std::tan(bank) / cruise.speed;
    State s = trimmedState(cruise.trim, cruise.speed, cruise.altitude);
    setAttitude(s, bank, cruise.trim.alpha, 0);
    s.q = rate * std::sin(bank), s.r = rate * std::cos(bank);
    FlightModel m;
    m.place(s);
    Controls c = cruise.controls();
    c.power[0] = c.power[1] = cruise.trim.power * 1.25;
    double pitchIntegral = 0;
    const double dt = 1.0 / 30;
    double headingStart = 0, load = 0;
    int samples = 0;
    for (int i = 0; i < 90 * 30; ++i) {
        const Attitude a = attitudeOf(m.state());
        const double climb = -earthVelocity(m.state()).down;
        const double error = (m.state().altitude - cruise.altitude) + 2 * climb;
        pitchIntegral += error * dt;
        c.elevator = std::clamp(cruise.trim.elevator + 0.3 - 0.02 * error - 0.002 * pitchIntegral, -1.0, 1.0);
        c.aileron = std::clamp(-3 * (a.roll - bank) - 1.5 * m.state().p, -1.0, 1.0);
        c.rudder = std::clamp(-6 * m.sensed().beta, -1.0, 1.0);   // positive rudder yaws left
        m.advance(c, dt);
        if (i == 60 * 30) headingStart = attitudeOf(m.state()).yaw;
        if (i > 60 * 30) {
            load += -m.sensed().normal / isa::kGravity;
            ++samples;
        }
    }
    double turned = attitudeOf(m.state()).yaw - headingStart;
    if (turned < 0) turned += 2 * std::numbers::pi;
    const double speed = trueAirspeed(m.state());
    EXPECT_NEAR(attitudeOf(m.state()).roll / kDegree, 30, 1.0);
    EXPECT_NEAR(load / samples, 1 / std::cos(bank), 0.02);
    EXPECT_NEAR(turned / 30.0, isa::kGravity * std::tan(bank) / speed, 0.03 * rate);
    EXPECT_NEAR((m.state().altitude - cruise.altitude) / kFoot, 0, 50);
}

TEST(Model, TheSameRunGivesTheSameNumbers) {
    const Cruise cruise;
    Controls c = cruise.controls();
    c.aileron = 0.2, c.rudder = -0.1;
    FlightModel a = cruise.model(), b = cruise.model();
    for (int i = 0; i < 200; ++i) {
        a.advance(c, 1.0 / 60);
        b.advance(c, 1.0 / 60);
    }
    EXPECT_EQ(a.state().latitude, b.state().latitude);
    EXPECT_EQ(a.state().q1, b.state().q1);
    EXPECT_EQ(a.state().altitude, b.state().altitude);
}

TEST(Model, FramesAreTakenInWholeStepsAndTheRestCarried) {
    const Cruise cruise;
    FlightModel a = cruise.model(), b = cruise.model();
    // One second as 60 frames and as one: the same 120 steps.
    for (int i = 0; i < 60; ++i) a.advance(cruise.controls(), 1.0 / 60);
    b.advance(cruise.controls(), 1.0);
    EXPECT_NEAR(a.state().altitude, b.state().altitude, 1e-6);
    EXPECT_NEAR(a.state().latitude, b.state().latitude, 1e-12);
}

TEST(Model, RefusesAStepRateOutsideItsRange) {
    FlightModel m;
    for (double rate : {0.0, -120.0, 5.0, 1e6, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(m.setStepRate(rate)) << rate;
    }
    EXPECT_EQ(m.stepRate(), kStepRate);
    EXPECT_TRUE(m.setStepRate(240));
}

TEST(Model, ADivergingStateIsResetNotPropagated) {
    const Cruise cruise;
    FlightModel m = cruise.model();
    Controls c = cruise.controls();
    c.power[0] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(m.advance(c, 0.1));
    const State& s = m.state();
    for (double v : {s.latitude, s.longitude, s.altitude, s.u, s.v, s.w, s.q0, s.p, s.q, s.r}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_NEAR(trueAirspeed(s), cruise.speed, 1.0);
    EXPECT_TRUE(m.advance(cruise.controls(), 0.1));
}

// On the ground: at rest on the runway's elevation.
FlightModel onRunway(double speed = 0) {
    FlightModel m;
    m.setGroundElevation(3);
    State s;
    s.altitude = 3;
    s.u = speed;
    setAttitude(s, 0, speed > 30 ? 0.0 : 11 * kDegree, 0);
    m.place(s);
    return m;
}

TEST(Ground, TheAircraftRestsTailDownOnItsWheels) {
    FlightModel m = onRunway();
    Controls c;
    c.brakes = 1;
    m.advance(c, 10);
    const Attitude a = attitudeOf(m.state());
    EXPECT_TRUE(m.sensed().onGround);
    EXPECT_NEAR(a.pitch / kDegree, 11, 1.0);
    EXPECT_NEAR(a.roll / kDegree, 0, 0.1);
    // The wheels carry the weight, felt along the tilted body's z axis.
    EXPECT_NEAR(-m.sensed().normal / isa::kGravity, std::cos(a.pitch), 0.005);
    EXPECT_NEAR(m.state().altitude - 3, FlightModel::restingHeight(), 0.2);
    EXPECT_LT(trueAirspeed(m.state()), 0.01);
}

TEST(Ground, BrakesStopTheRollSoonerAndTheTailWheelSteers) {
    FlightModel braked = onRunway(15), rolling = onRunway(15), steered = onRunway(15);
    Controls brakes, none, rudder;
    brakes.brakes = 1;
    rudder.rudder = 1;   // left pedal
    for (int i = 0; i < 5 * 10; ++i) {
        braked.advance(brakes, 0.1);
        rolling.advance(none, 0.1);
        steered.advance(rudder, 0.1);
    }
    EXPECT_LT(trueAirspeed(braked.state()), 1.0);
    EXPECT_GT(trueAirspeed(rolling.state()), 8.0);
    EXPECT_LT(attitudeOf(steered.state()).yaw / kDegree, -10);   // turned left
}

TEST(Ground, FullPowerTakesOffAndClimbs) {
    FlightModel m = onRunway();
    Controls c;
    c.power[0] = c.power[1] = 1200 * 745.7;
    double liftOff = 0;
    for (int i = 0; i < 90 * 10; ++i) {
        const double knots = trueAirspeed(m.state()) / kKnot;
        const double pitch = attitudeOf(m.state()).pitch / kDegree;
        // Tail up at 50 kt, rotate at 75 kt to about 8 degrees.
        c.elevator = knots < 50 ? 0.0 : std::clamp(0.1 * ((knots < 75 ? 0.0 : 8.0) - pitch), -0.6, 0.6);
        m.advance(c, 0.1);
        if (liftOff == 0 && !m.sensed().onGround) liftOff = i / 10.0;
    }
    EXPECT_GT(liftOff, 10);
    EXPECT_LT(liftOff, 45);
    EXPECT_GT((m.state().altitude - 3) / kFoot, 500);
}

}  // namespace
}  // namespace host::flight
