// The flight model in the simulation: off until engaged, then every
// instrument's reading from its one state, mutually consistent; `set`
// overriding it; the controls and their events; bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/flight/atmosphere.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/simulation.h"

namespace host {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr double kVerticalUnitsPerFootPerMinute = 256 * 0.3048 / 60;
constexpr double kTurnUnitsPerDegree = 1024.0 / 3.0;

class Flying : public ::testing::Test {
protected:
    VariableTable& v() { return sim.variables(); }
    double get(int32_t id) { return v().number(id); }
    // Cruise power on both engines and the aircraft placed at 5,000 ft and
    // 140 kt, wings level, heading north, then the model engaged.
    void engageInCruise() {
        for (int32_t throttle : {var::engine1Throttle, var::engine2Throttle}) v().set(throttle, 9000);
        for (int32_t propeller : {var::engine1Propeller, var::engine2Propeller}) v().set(propeller, 11000);
        v().set(var::gearLights, 0);
        v().set(var::gearSecond, 0);
        v().set(var::altitude, 5000);
        v().set(var::airspeed, 140);
        v().set(var::pitch, 2);
        v().set(flightvar::engaged, 1);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) sim.advance(kFrame);
    }

    CapturedLog log;
    Simulation sim{log};
};

TEST_F(Flying, OffTheVariablesSetByHandStand) {
    v().set(var::pitch, 12);
    v().set(var::bank, -30);
    v().set(var::altitude, 3000);
    run(2);
    EXPECT_EQ(get(var::pitch), 12);
    EXPECT_EQ(get(var::bank), -30);
    EXPECT_EQ(get(var::altitude), 3000);
    EXPECT_NEAR(get(var::runningTime), 2, 1e-9);
}

TEST_F(Flying, TheInstrumentsAgreeWithOneAnother) {
    engageInCruise();
    v().set(flightvar::aileron, 3000);   // a roll into a right turn, then the ailerons centred
    run(3);
    v().set(flightvar::aileron, 0);
    run(10);
    double climbed = 0, turned = 0;
    const double altitude = get(var::altitude), gyro = get(var::heading);
    for (int i = 0; i < 20 * 30; ++i) {
        sim.advance(kFrame);
        climbed += get(var::verticalSpeed) / kVerticalUnitsPerFootPerMinute / 60 * kFrame;
        turned += get(var::turnRate) / kTurnUnitsPerDegree * kFrame;
    }
    EXPECT_NEAR(get(var::altitude) - altitude, climbed, 5 + 0.02 * std::abs(climbed));
    double gyroTurned = std::fmod(get(var::heading) - gyro + 360, 360);
    EXPECT_GT(turned, 20);
    EXPECT_NEAR(gyroTurned, turned, 1 + 0.02 * turned);
    EXPECT_GT(get(var::bank), 5);                           // banked right...
    EXPECT_NEAR(get(var::trueHeading), get(var::magneticHeading), 1e-9);   // no stations: no variation
    // ... and the accelerometer near 1 / cos(bank), give or take the phugoid.
    EXPECT_NEAR(get(var::gLoad), 600 / std::cos(get(var::bank) * 3.14159265 / 180), 60);
    // Still air: the ground speed is the true airspeed the indicated one stands for at this altitude.
    const flight::Air air = flight::standardAir(get(var::altitude) * 0.3048);
    EXPECT_NEAR(get(var::groundSpeed) / (flight::trueAirspeedFromCalibrated(get(var::airspeed), air) / 0.514444), 1, 0.02);
    EXPECT_EQ(get(flightvar::suction), 5.0);
    EXPECT_EQ(get(var::stallWarning), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Flying, TheAltimeterKnobMovesTheNeedlesAboutAThousandFeetAnInch) {
    engageInCruise();
    run(1);
    const double before = get(var::altitude);
    v().set(var::pressureSettingInches, 30.92);
    sim.advance(kFrame);
    EXPECT_NEAR(get(var::altitude) - before, 920, 30);
}

TEST_F(Flying, SetOverridesTheModelWhichFliesOnFromThere) {
    engageInCruise();
    run(1);
    v().set(var::altitude, 3000);
    v().set(var::bank, 20);
    v().set(var::heading, 90);   // the gyro set by hand
    sim.advance(kFrame);
    EXPECT_NEAR(get(var::altitude), 3000, 10);
    EXPECT_NEAR(get(var::bank), 20, 1);
    EXPECT_NEAR(get(var::heading), 90, 1);
    // Below the ground: put on it, with a message naming the figure.
    v().set(var::altitude, -200);
    sim.advance(kFrame);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("altitude -200 ft is below the ground"), std::string::npos) << log.lines[0].text;
    EXPECT_LT(get(var::altitude), 20);
    // Faster than the aircraft flies: clamped, with a message.
    v().set(var::airspeed, 10000);
    sim.advance(kFrame);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].text.find("airspeed 10000 kt is beyond the aircraft"), std::string::npos);
    EXPECT_LT(get(var::airspeed), 400);
}

TEST_F(Flying, ControlEventsMoveTheSurfacesAndBadValuesAreRefusedOrClamped) {
    engageInCruise();
    sim.sendKeyEvent(0x100E3, -4000);
    sim.sendKeyEvent(0x100E2, 1200);
    sim.sendKeyEvent(0x100E4, -300);
    EXPECT_EQ(get(flightvar::aileron), -4000);
    EXPECT_EQ(get(flightvar::elevator), 1200);
    EXPECT_EQ(get(flightvar::rudder), -300);
    run(3);
    EXPECT_LT(get(var::bank), -5);   // rolled left
    EXPECT_FALSE(v().set(flightvar::elevator, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(get(flightvar::elevator), 1200);
    v().set(flightvar::aileron, std::numeric_limits<double>::infinity());
    EXPECT_EQ(get(flightvar::aileron), 16384);
    run(1);
    for (int32_t id : {var::altitude, var::airspeed, var::pitch, var::bank, var::heading, var::latitude}) {
        EXPECT_TRUE(std::isfinite(get(id))) << id;
    }
}

// A state written from outside that no aircraft could have, by a scenario's
// `set` or `ramp`, is taken at the nearest possible value with one message
// for the run of bad values, never as a NaN or infinity in the readings.
TEST_F(Flying, ImpossibleStatesSetFromOutsideAreTakenAtTheNearestPossible) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int32_t id;
        double value;
        const char* message;   // "" for none
    } cases[] = {
        {var::altitude, -inf, "is below the ground"},      {var::altitude, inf, ""},
        {var::airspeed, inf, "is beyond the aircraft"},    {var::airspeed, -50, ""},
        {var::pitch, inf, ""},                             {var::bank, -inf, ""},
        {var::trueHeading, inf, ""},                       {var::heading, inf, ""},
        {var::latitude, inf, ""},                          {var::longitude, -inf, ""},
    };
    for (const Case& c : cases) {
        CapturedLog caseLog;
        Simulation fresh(caseLog);
        VariableTable& t = fresh.variables();
        t.set(var::altitude, 5000);
        t.set(var::airspeed, 140);
        t.set(flightvar::engaged, 1);
        fresh.advance(kFrame);
        for (int frame = 0; frame < 30; ++frame) {
            t.set(c.id, c.value);
            fresh.advance(kFrame);
        }
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.value));
        for (int32_t id : {var::altitude, var::airspeed, var::pitch, var::bank, var::heading, var::trueHeading,
                           var::latitude, var::longitude, var::verticalSpeed, var::turnRate, var::gLoad}) {
            EXPECT_TRUE(std::isfinite(t.number(id))) << id;
        }
        if (*c.message) {
            ASSERT_EQ(caseLog.lines.size(), 1u) << "one message for the run of bad values";
            EXPECT_NE(caseLog.lines[0].text.find(c.message), std::string::npos) << caseLog.lines[0].text;
        }
    }
}

TEST_F(Flying, LeftRudderSkidsTheBallRightAndYawsTheNoseLeft) {
    engageInCruise();
    run(1);
    const double heading = get(var::trueHeading);
    v().set(flightvar::rudder, 4000);
    run(2);
    EXPECT_GT(get(var::ballPosition), 10);
    EXPECT_LT(std::fmod(get(var::trueHeading) - heading + 540, 360) - 180, -1);
}

// The directional gyro runs on suction. With both engines cut the pumps
// stop, the rotor runs down, and from some 30 s on the gyro no longer
// follows the turns and creeps; the engines started again spin it up, the
// pilot sets it to the compass with the knob, and it follows once more.
TEST_F(Flying, TheDirectionalGyroRunsDownWithoutSuctionAndFollowsAgainOnceSpunUp) {
    engageInCruise();
    v().set(var::altitude, 9000);   // room for a glide
    run(5);
    // How far the gyro turns against the heading's own rate over a turn:
    // a roll to the right, held, then the ailerons centred.
    auto gyroLagsTheTurn = [&] {
        const double gyro = get(var::heading);
        double turned = 0;
        for (int i = 0; i < 40 * 30; ++i) {
            v().set(flightvar::aileron, i < 3 * 30 ? 3000 : 0);
            sim.advance(kFrame);
            turned += get(var::turnRate) / kTurnUnitsPerDegree * kFrame;
        }
        EXPECT_GT(turned, 20);
        return turned - std::remainder(get(var::heading) - gyro, 360.0);
    };
    EXPECT_NEAR(gyroLagsTheTurn(), 0, 1) << "spun up, it follows";

    for (int32_t mixture : {var::engine1Mixture, var::engine2Mixture}) v().set(mixture, -4096);
    run(20);
    EXPECT_EQ(get(flightvar::suction), 0);
    run(100);
    EXPECT_GT(std::abs(gyroLagsTheTurn()), 10) << "run down, the card no longer follows the aircraft";
    const double creeping = get(var::heading);
    run(10);
    EXPECT_GT(std::abs(std::remainder(get(var::heading) - creeping, 360.0)), 2) << "flying straight, it creeps";

    for (int32_t mixture : {var::engine1Mixture, var::engine2Mixture}) v().set(mixture, 16384);
    sim.sendKeyEvent(key::engine1Start, 0);
    sim.sendKeyEvent(key::engine2Start, 0);
    run(150);
    EXPECT_EQ(get(flightvar::suction), 5.0);
    // Set to the compass with the knob, a degree a click.
    for (int clicks = 0; clicks < 360; ++clicks) {
        const double error = std::remainder(get(var::heading) - get(var::magneticHeading), 360.0);
        if (std::abs(error) <= 0.5) break;
        sim.sendKeyEvent(error < 0 ? key::gyroAdjustUp : key::gyroAdjustDown, 0);
    }
    EXPECT_NEAR(std::remainder(get(var::heading) - get(var::magneticHeading), 360.0), 0, 0.5);
    EXPECT_NEAR(gyroLagsTheTurn(), 0, 1) << "spun up again, it follows";
    EXPECT_NEAR(std::remainder(get(var::heading) - get(var::magneticHeading), 360.0), 0, 1.5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Flying, StandingOnTheRunwayAtEngagement) {
    v().set(var::altitude, 9);
    v().set(var::pitch, 11);
    v().set(flightvar::brakes, 16384);
    v().set(flightvar::engaged, 1);
    run(5);
    EXPECT_NEAR(get(var::pitch), 11, 1);
    EXPECT_LT(get(var::airspeed), 1);
    EXPECT_NEAR(get(var::altitude), 9 + 1.9 / 0.3048, 3);   // the centre of gravity above the wheels
    EXPECT_EQ(get(var::stallWarning), 0);                   // tail down, but on its wheels
}

}  // namespace
}  // namespace host
