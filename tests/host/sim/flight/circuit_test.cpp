// scenarios/circuit.scn played frame by frame as panelhost render plays it:
// the flight model flies the whole circuit from the controls, and at every
// snapshot the instruments agree with one another: the altitude changed by
// the vertical speed integrated, the gyro turned by the turn rate
// integrated, the ground speed is the true airspeed the indicated one
// stands for (still air), and the bank is towards the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/scenario/scenario.h"
#include "host/sim/flight/atmosphere.h"
#include "host/sim/simulation.h"

namespace {

constexpr double kRate = 18;   // panelhost's frames per second
// Vertical speed is in 1/256 m/s, so 1,000 ft/min reads about 1300.
constexpr double kFootPerMinute = 256 * 0.3048 / 60;
// A turn rate of 3 degrees a second reads 1024.
constexpr double kTurnPerDegree = 1024.0 / 3.0;

struct Stage : host::ScenarioStage {
    int findGauge(const std::string&, std::string& why) override {
        why = "no gauges here";
        return -1;
    }
    void press(int, double, double, host::MouseButton, double) override {}
    void move(int, double, double, double) override {}
    void release(double) override {}
    void setNight(bool) override {}
    // Only queues the name; the frame loop takes the reading once the player's calls for that
    // frame are done.
    void snapshot(const std::string& file, int) override { taken.push_back(file); }
    std::vector<std::string> taken;
};

// climbed (feet) and turned (degrees) are running sums from the start, so subtracting two readings
// gives the change between those snapshots.
struct Reading {
    std::string snapshot;
    double time, altitude, climbed, gyro, turned, airspeed, groundSpeed, bank, turnRate;
    bool onGround;
};

class Circuit : public testing::Test {
protected:
    // Flies the circuit once for the whole suite; the tests only read the static results. A
    // scenario that can't be read leaves readings_ empty.
    static void SetUpTestSuite() {
        host::CapturedLog log;
        host::Simulation sim{log};
        host::Scenario scenario;
        ASSERT_TRUE(host::readScenario(std::string(PANEL_SOURCE_DIR) + "/scenarios/circuit.scn", log, scenario));
        Stage stage;
        host::ScenarioPlayer player(scenario, sim, stage, log);
        const host::VariableTable& v = sim.variables();
        double climbed = 0, turned = 0;
        // Time comes from the frame number, so rounding doesn't build up. The two extra frames run
        // past the scenario's end, which int() may have cut short.
        for (int n = 0; n <= int(scenario.end() * kRate) + 2; ++n) {
            const double t = n / kRate;
            // Frame 0 is the starting state, so nothing is advanced or summed for it.
            if (n > 0) {
                sim.advance(1 / kRate);
                // Units to ft/min, to feet a second, to feet a frame: 1,000 ft/min adds about 0.93
                // ft.
                climbed += v.number(var::verticalSpeed) / kFootPerMinute / 60 / kRate;
                turned += v.number(var::turnRate) / kTurnPerDegree / kRate;
            }
            player.beforeFrame(t);
            highest_ = std::max(highest_, v.number(var::altitude));
            player.afterFrame(t);
            for (const std::string& file : stage.taken) {
                readings_.push_back({file, t, v.number(var::altitude), climbed, v.number(var::heading), turned,
                                     v.number(var::airspeed), v.number(var::groundSpeed), v.number(var::bank),
                                     v.number(var::turnRate), sim.flight().model.sensed().onGround});
            }
            // Without this the same names would be read again on the next frame.
            stage.taken.clear();
        }
        messages_ = log.lines.size();
    }
    static std::vector<Reading> readings_;
    static double highest_;
    static size_t messages_;
};
std::vector<Reading> Circuit::readings_;
double Circuit::highest_ = 0;
size_t Circuit::messages_ = 0;

TEST_F(Circuit, FliesFromTakeOffToAStopOnTheRunway) {
    ASSERT_EQ(readings_.size(), 9u);
    EXPECT_EQ(messages_, 0u);
    EXPECT_TRUE(readings_.front().onGround);
    EXPECT_GT(highest_, 1000);
    // With nine readings this checks 1 to 6; the last but one may be on the ground or off it.
    for (size_t i = 1; i + 2 < readings_.size(); ++i) EXPECT_FALSE(readings_[i].onGround) << readings_[i].snapshot;
    const Reading& stopped = readings_.back();
    EXPECT_TRUE(stopped.onGround);
    EXPECT_LT(stopped.airspeed, 1);
    EXPECT_NEAR(stopped.gyro, readings_.front().gyro + 6, 5);   // back on the runway's heading
}

TEST_F(Circuit, TheInstrumentsAgreeAtEverySnapshot) {
    for (size_t i = 1; i < readings_.size(); ++i) {
        const Reading& a = readings_[i - 1];
        const Reading& b = readings_[i];
        SCOPED_TRACE(b.snapshot);
        const double climbed = b.climbed - a.climbed;
        // Allows 5 ft plus 2 per cent: 25 ft over a 1,000 ft climb.
        EXPECT_NEAR(b.altitude - a.altitude, climbed, 5 + 0.02 * std::abs(climbed));
        const double turned = b.turned - a.turned;
        // Folds the change into -180 to 180, so 350 to 10 degrees gives 20, not -340.
        double gyroTurned = std::fmod(b.gyro - a.gyro + 540, 360) - 180;
        // The fold loses the long way round: a right turn of 200 comes out as -160, and adding 360
        // restores it.
        if (std::abs(turned) > 180) gyroTurned += turned > 0 ? 360 : -360;
        EXPECT_NEAR(gyroTurned, turned, 1 + 0.02 * std::abs(turned));
        if (!b.onGround) {
            const host::flight::Air air = host::flight::standardAir(b.altitude * 0.3048);
            const double trueKnots = host::flight::trueAirspeedFromCalibrated(b.airspeed, air) * 3600 / 1852;
            EXPECT_NEAR(b.groundSpeed / trueKnots, 1, 0.03);
            // 200 is about 0.6 degrees a second; slower turns are too near straight flight for the
            // bank's sign to be checked.
            if (std::abs(b.turnRate) > 200) {
                EXPECT_GT(b.bank * b.turnRate, 0) << "banked away from the turn";
            }
        }
    }
}

}  // namespace
