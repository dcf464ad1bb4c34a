// Fuel: each engine burns from the tank its valve opens, as much as its fuel
// flow says, and stops when that tank runs dry.
#include "engine_fixture.h"

#include "host/sim/engines/twin_engines.h"

namespace {

using namespace engine_test;
using host::fuel::kFullTank;
using host::fuel::kUnitsPerPound;

TEST_F(Engines, FuelBurntMatchesFuelFlowIntegratedOverTheRun) {
    double burnt[2] = {0, 0};   // pounds, from the published flow
    auto fly = [&](double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            sim.advance(kFrame);
            for (int e = 0; e < 2; ++e) burnt[e] += fuelFlow(e) * kFrame / 3600;
        }
    };
    fly(10);   // idle
    both(kThrottle, kFull);
    set(var::engine2Mixture, 5461);
    fly(30);   // take-off, engine 2 leaned
    cruise();
    both(kThrottle, 9000);
    fly(60);
    for (int e = 0; e < 2; ++e) {
        const double tankBurnt = (kFullTank - vars().number(kMainTank[e])) / kUnitsPerPound;
        EXPECT_NEAR(tankBurnt, burnt[e], burnt[e] * 1e-9) << e;
        EXPECT_EQ(vars().number(kAuxTank[e]), kFullTank) << e;   // the valves open the mains
    }
    EXPECT_GT(burnt[0], burnt[1]);   // leaning saves fuel
    // A full tank is 202 US gallons: at take-off power it would last 1.5 hours.
    EXPECT_NEAR(kFullTank / kUnitsPerPound / 6, 202, 1e-9);
}

TEST_F(Engines, ADryTankStopsItsEngineAndTheOtherTankRestartsIt) {
    both(kThrottle, 8000);
    settle();
    const double running = rpm(1);
    set(var::fuelLeftMain, 2 * kUnitsPerPound);   // two pounds left
    run(60);
    EXPECT_EQ(vars().number(var::fuelLeftMain), 0);   // run dry, never below empty
    EXPECT_EQ(rpm(0), 0);
    EXPECT_EQ(fuelFlow(0), 0);
    EXPECT_EQ(rpm(1), running);
    // The valve to the auxiliary tank and the starter: it runs on that tank.
    sim.sendKeyEvent(key::engine1FuelValveSet, 2);
    sim.sendKeyEvent(key::engine1Start, 0);
    run(10);
    EXPECT_GT(rpm(0), 1000);
    EXPECT_LT(vars().number(var::fuelLeftAux), kFullTank);
    EXPECT_EQ(vars().number(var::fuelLeftMain), 0);
}

TEST_F(Engines, AShutValveStarvesItsEngine) {
    sim.sendKeyEvent(key::engine2FuelValveSet, 0);
    run(10);
    EXPECT_EQ(rpm(1), 0);
    EXPECT_EQ(vars().number(var::fuelRightMain), kFullTank);
    EXPECT_EQ(vars().number(var::fuelRightAux), kFullTank);
    EXPECT_GT(rpm(0), 500);
}

}  // namespace
