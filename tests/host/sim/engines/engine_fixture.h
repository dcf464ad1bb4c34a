// A simulation run frame by frame, with the engine readings in rpm, inHg and
// pounds an hour, for the engine and fuel tests.
#pragma once

#include <gtest/gtest.h>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/simulation.h"

namespace engine_test {

constexpr double kFrame = 1.0 / 18.0;
constexpr double kFull = 16384;
// Propeller lever for a governed speed, 1,200 rpm at 0 to 2,700 at 16384.
constexpr double propellerFor(double rpm) { return (rpm - 1200) / 1500 * kFull; }

constexpr int32_t kThrottle[2] = {var::engine1Throttle, var::engine2Throttle};
constexpr int32_t kPropeller[2] = {var::engine1Propeller, var::engine2Propeller};
constexpr int32_t kMixture[2] = {var::engine1Mixture, var::engine2Mixture};
constexpr int32_t kSpeed[2] = {var::engine1Speed, var::engine2Speed};
constexpr int32_t kGate[2] = {var::engine1Gate, var::engine2Gate};
constexpr int32_t kManifold[2] = {var::engine1Manifold, var::engine2Manifold};
constexpr int32_t kFuelFlow[2] = {var::engine1FuelFlow, var::engine2FuelFlow};
constexpr int32_t kMainTank[2] = {var::fuelLeftMain, var::fuelRightMain};
constexpr int32_t kAuxTank[2] = {var::fuelLeftAux, var::fuelRightAux};

class Engines : public ::testing::Test {
protected:
    host::VariableTable& vars() { return sim.variables(); }
    void set(int32_t id, double value) { vars().set(id, value); }
    void both(const int32_t (&ids)[2], double value) {
        set(ids[0], value);
        set(ids[1], value);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) sim.advance(kFrame);
    }
    // Runs until both engines stand still at their speeds (at most two minutes).
    void settle() {
        for (int i = 0; i < 120 * 18; ++i) {
            const double before[2] = {rpm(0), rpm(1)};
            sim.advance(kFrame);
            if (rpm(0) == before[0] && rpm(1) == before[1]) return;
        }
        ADD_FAILURE() << "the engines did not settle";
    }
    double rpm(int e) { return vars().number(kSpeed[e]) * 2400 / 16384; }
    double inHg(int e) { return vars().number(kManifold[e]) / 512; }
    double fuelFlow(int e) { return vars().number(kFuelFlow[e]); }
    // Cruise: in the air at 160 knots, the propellers governed at 2,350 rpm.
    void cruise() {
        set(var::airspeed, 160);
        both(kPropeller, propellerFor(2350));
    }

    host::CapturedLog log;
    host::Simulation sim{log};
};

}  // namespace engine_test
