// The piston engines: idle, take-off, cruise at altitude, the governor, and
// what stops an engine and starts it again.
#include "engine_fixture.h"

#include <cmath>

#include "host/sim/engines/piston_engine.h"
#include "host/sim/flight/flight_variables.h"

namespace {

using namespace engine_test;

TEST_F(Engines, StartIdlingSettledSoReadingsSetFromOutsideStand) {
    for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(rpm(e), 575, 25) << e;
        EXPECT_NEAR(inHg(e), 7.7, 1) << e;
        EXPECT_EQ(vars().number(kGate[e]), vars().number(kSpeed[e])) << e;
        EXPECT_GT(fuelFlow(e), 15) << e;   // about 4.5 US gal an hour
        EXPECT_LT(fuelFlow(e), 40) << e;
    }
    // The table starts with the engines' own readings and a settled engine
    // writes nothing, so a gauge test's hand-set reading survives the frames.
    set(var::engine1Speed, 9.99);
    set(var::engine2Manifold, 4200);
    run(2);
    EXPECT_EQ(vars().number(var::engine1Speed), 9.99);
    EXPECT_EQ(vars().number(var::engine2Manifold), 4200);
    // Once the engine's state changes, it writes its readings again.
    set(var::engine1Throttle, kFull);
    run(kFrame);
    EXPECT_GT(rpm(0), 575);
}

TEST_F(Engines, TakeOffPowerIsFortyEightInchesAt2700Rpm) {
    both(kThrottle, kFull);
    run(6);
    EXPECT_GT(rpm(0), 1800);   // running up, still below the governor
    EXPECT_LT(rpm(0), 2700);
    run(10);
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(rpm(e), 2700) << e;   // governed exactly
        EXPECT_NEAR(inHg(e), 48, 0.05) << e;
        EXPECT_NEAR(fuelFlow(e), 780, 10) << e;   // about 130 US gal an hour, full rich
        EXPECT_EQ(vars().number(kGate[e]), 18432) << e;
    }
}

TEST_F(Engines, ManifoldPressureFallsWithAltitudeAtFullThrottle) {
    cruise();
    both(kThrottle, kFull);
    struct Case {
        double feet, ambient;   // standard atmosphere, inHg
    } cases[] = {{0, 29.92}, {5000, 24.90}, {10000, 20.58}};
    run(20);
    const double seaLevel = inHg(0);
    EXPECT_NEAR(seaLevel, 43.7, 0.5);   // full throttle at 2,350 rpm
    double before = 1e9;
    for (const Case& c : cases) {
        EXPECT_NEAR(host::ambientPressure(c.feet), c.ambient, 0.01) << c.feet;
        set(var::altitude, c.feet);
        run(5);
        EXPECT_EQ(rpm(0), 2350) << c.feet;   // still governed
        EXPECT_LT(inHg(0), before) << c.feet;
        // Throttle wide open and speed held: the manifold follows the air outside.
        EXPECT_NEAR(inHg(0) / seaLevel, c.ambient / 29.92, 1e-3) << c.feet;
        before = inHg(0);
    }
}

TEST_F(Engines, GovernorHoldsSpeedAsTheThrottleMoves) {
    cruise();
    set(var::engine1Mixture, 5461);   // AUTO LEAN
    set(var::engine1Throttle, kFull);
    settle();
    double lastManifold = 1e9;
    for (double throttle : {kFull, 12000.0, 10000.0, 8000.0}) {
        set(var::engine1Throttle, throttle);
        for (int i = 0; i < 5 * 18; ++i) {
            sim.advance(kFrame);
            if (i > 18) {
                ASSERT_EQ(rpm(0), 2350) << throttle << " frame " << i;
            }
        }
        EXPECT_LT(inHg(0), lastManifold) << throttle;
        lastManifold = inHg(0);
    }
    // Cruise power: about 28 inHg, 50 US gal an hour.
    EXPECT_NEAR(inHg(0), 28.5, 1);
    EXPECT_NEAR(fuelFlow(0), 300, 40);
    // Closed, the throttle gives too little power to hold the setting.
    set(var::engine1Throttle, 0);
    run(20);
    EXPECT_LT(rpm(0), 1200);
    // The propeller lever lowered below the engine's speed brings it down
    // at the governor's rate, then holds the new setting.
    set(var::engine1Throttle, kFull);
    run(20);
    set(var::engine1Propeller, propellerFor(2000));
    run(kFrame);
    EXPECT_NEAR(rpm(0), 2350 - 400 * kFrame, 1e-6);
    run(2);
    EXPECT_EQ(rpm(0), 2000);
}

// The engines breathe the air at the aircraft: turning the altimeter's knob
// moves its reading by some 900 ft an inch but not the manifold pressure.
// With the model flying the pressure is the model's; with it off, the
// altitude set is read back through the setting, so a reading of 5,000 ft
// with 30.92 inHg set stands for a pressure altitude some 920 ft lower.
TEST_F(Engines, AmbientPressureIsTheAirsAtTheAircraftNotTheAltimetersReading) {
    // Two aircraft flown alike, the second's altimeter set an inch higher.
    host::CapturedLog otherLog;
    host::Simulation other(otherLog);
    for (host::Simulation* s : {&sim, &other}) {
        host::VariableTable& v = s->variables();
        v.set(var::airspeed, 140);
        v.set(var::altitude, 5000);
        v.set(var::pitch, 1.4);
        for (int e = 0; e < 2; ++e) v.set(kThrottle[e], kFull), v.set(kPropeller[e], propellerFor(2350));
        v.set(host::flightvar::engaged, 1);
        for (int i = 0; i < 18; ++i) s->advance(kFrame);
    }
    other.variables().set(var::pressureSettingInches, 30.92);
    for (int i = 0; i < 18; ++i) sim.advance(kFrame), other.advance(kFrame);
    EXPECT_NEAR(other.variables().number(var::altitude) - vars().number(var::altitude), 920, 40)
        << "the altimeter moved with its setting";
    EXPECT_EQ(other.variables().number(var::engine1Manifold), vars().number(var::engine1Manifold))
        << "the engines did not";
    EXPECT_EQ(host::pressureAltitudeFeet(sim), sim.flight().model.state().altitude / 0.3048);

    struct Case {
        double reading, setting, pressureAltitude;
    } cases[] = {{5000, 29.92, 5000}, {5000, 30.92, 4080}, {0, 28.92, 950},
                 {-INFINITY, 29.92, -2000}, {INFINITY, 29.92, 65617}};
    for (const Case& c : cases) {
        host::CapturedLog caseLog;
        host::Simulation off(caseLog);
        off.variables().set(var::altitude, c.reading);
        off.variables().set(var::pressureSettingInches, c.setting);
        EXPECT_NEAR(host::pressureAltitudeFeet(off), c.pressureAltitude, 15) << c.reading << " at " << c.setting;
        off.advance(kFrame);
        EXPECT_TRUE(std::isfinite(off.variables().number(var::engine1Manifold))) << c.reading;
    }
}

TEST_F(Engines, IdleCutOffStopsItsEngineAndTheStarterBringsItBack) {
    both(kThrottle, 8000);
    settle();
    const double running = rpm(1);
    set(var::engine1Mixture, -4096);
    run(kFrame);
    EXPECT_EQ(fuelFlow(0), 0);
    run(3);
    EXPECT_GT(rpm(0), 0);   // spinning down over a few seconds
    EXPECT_LT(rpm(0), running);
    run(5);
    EXPECT_EQ(rpm(0), 0);
    EXPECT_EQ(vars().number(var::engine1Gate), 0);          // the dial's stopped figure
    EXPECT_NEAR(inHg(0), 29.92, 1e-9);                     // the manifold at the air outside
    EXPECT_EQ(rpm(1), running);                            // the other engine runs on
    // Back to rich, it stays stopped until the starter turns it.
    set(var::engine1Mixture, kFull);
    run(3);
    EXPECT_EQ(rpm(0), 0);
    sim.sendKeyEvent(key::engine1Start, 0);
    run(10);
    EXPECT_GT(rpm(0), 1000);
}

// The cut-off is the lever at 0 and below; just above it fuel flows.
TEST_F(Engines, MixtureCutOffStartsAtZero) {
    struct Case {
        double lever;
        bool fuel;
    } cases[] = {{-4096, false}, {0, false}, {1, true}, {5461, true}};
    for (const Case& c : cases) {
        host::CapturedLog caseLog;
        host::Simulation fresh(caseLog);
        fresh.variables().set(var::engine1Mixture, c.lever);
        fresh.advance(kFrame);
        EXPECT_EQ(fresh.variables().number(var::engine1FuelFlow) > 0, c.fuel) << c.lever;
    }
}

TEST_F(Engines, IgnitionOffStopsTheEngineAndOneMagnetoDropsItsSpeed) {
    both(kThrottle, 6000);   // a run-up on the ground, below the governor
    settle();
    const double both = rpm(0);
    sim.sendKeyEvent(key::engine1MagnetosRight, 0);
    settle();
    EXPECT_LT(rpm(0), both - 20);   // the mag drop
    EXPECT_GT(rpm(0), both - 150);
    sim.sendKeyEvent(key::engine1MagnetosBoth, 0);
    settle();
    EXPECT_NEAR(rpm(0), both, 1e-3);
    sim.sendKeyEvent(key::engine1MagnetosOff, 0);
    run(10);
    EXPECT_EQ(rpm(0), 0);
    EXPECT_EQ(rpm(1), both);
}

TEST_F(Engines, CarburettorHeatWorksBothEnginesAndCostsPower) {
    both(kThrottle, 6000);
    settle();
    const double cold = rpm(0);
    sim.sendKeyEvent(key::carburettorAirUp, 0);
    settle();
    for (int e = 0; e < 2; ++e) EXPECT_LT(rpm(e), cold - 20) << e;
    sim.sendKeyEvent(key::carburettorAirMiddleOrDown, 0);
    settle();
    for (int e = 0; e < 2; ++e) EXPECT_NEAR(rpm(e), cold, 1e-3) << e;
}

}  // namespace

namespace {

// The same flight at any frame rate: a slow window's long frames give what
// short ones do.
TEST(EngineFrames, LongFramesGiveWhatShortOnesDo) {
    struct Result {
        double takeOff, cutOff, burnt, restarted;
    };
    auto fly = [](double frame) {
        host::CapturedLog log;
        host::Simulation sim(log);
        host::VariableTable& v = sim.variables();
        auto run = [&](double seconds) {
            for (int i = 0; i < int(seconds / frame + 0.5); ++i) sim.advance(frame);
        };
        Result r;
        v.set(var::engine1Throttle, 16384);
        run(15);
        r.takeOff = v.number(var::engine1Speed);
        v.set(var::engine1Mixture, -4096);
        run(10);
        r.cutOff = v.number(var::engine1Speed);
        r.burnt = 8388608 - v.number(var::fuelLeftMain);
        v.set(var::engine1Mixture, 16384);
        v.set(var::engine1Throttle, 0);
        sim.sendKeyEvent(key::engine1Start, 0);
        run(10);
        r.restarted = v.number(var::engine1Speed);
        return r;
    };
    const Result reference = fly(1.0 / 18);
    EXPECT_EQ(reference.takeOff, 18432);   // 2,700 rpm
    EXPECT_EQ(reference.cutOff, 0);
    for (double frame : {1.0 / 60, 0.5, 1.0}) {
        const Result r = fly(frame);
        EXPECT_EQ(r.takeOff, reference.takeOff) << frame;
        EXPECT_EQ(r.cutOff, 0) << frame;
        EXPECT_NEAR(r.burnt, reference.burnt, reference.burnt * 0.01) << frame;
        EXPECT_NEAR(r.restarted, reference.restarted, reference.restarted * 0.05) << frame;
    }
}

}  // namespace
