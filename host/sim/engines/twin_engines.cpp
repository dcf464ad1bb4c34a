#include "host/sim/engines/twin_engines.h"

#include <algorithm>
#include <cmath>

#include "framework/ids.h"
#include "host/sim/simulation.h"

namespace host {

namespace {

// The host variables of one engine, engine 1's and engine 2's (35 higher
// for the variables the gauges read).
struct EngineVariables {
    int32_t throttle, propeller, mixture, carburettorHeat, magnetos, fuelValve;
    int32_t mainTank, auxTank;   // the tanks of its own side
    int32_t speed, gate, manifold, fuelFlow;
};
constexpr EngineVariables kEngineVariables[2] = {
    {var::engine1Throttle, var::engine1Propeller, var::engine1Mixture, var::engine1CarburettorHeat,
     var::engine1Magnetos, var::engine1FuelValve, var::fuelLeftMain, var::fuelLeftAux, var::engine1Speed,
     var::engine1Gate, var::engine1Manifold, var::engine1FuelFlow},
    {var::engine2Throttle, var::engine2Propeller, var::engine2Mixture, var::engine2CarburettorHeat,
     var::engine2Magnetos, var::engine2FuelValve, var::fuelRightMain, var::fuelRightAux, var::engine2Speed,
     var::engine2Gate, var::engine2Manifold, var::engine2FuelFlow},
};

constexpr double kSpeedReadingPerRpm = 16384.0 / 2400.0;
constexpr double kManifoldReadingPerInch = 512;
constexpr double kSecondsPerHour = 3600;
constexpr double kLongestStep = 0.1;   // seconds
constexpr double kMostSteps = 100000;  // in one advance: hours of simulated time

// The tank an engine's valve opens, or 0 with the valve shut.
int32_t feedingTank(const VariableTable& v, const EngineVariables& ids) {
    switch (v.whole(ids.fuelValve)) {
        case 1: return ids.mainTank;
        case 2: return ids.auxTank;
        default: return 0;
    }
}

void publish(VariableTable& v, int32_t id, double value, double& published) {
    if (value == published) return;
    published = value;
    v.set(id, value);
}

void stepEngines(Simulation& sim, double seconds) {
    VariableTable& v = sim.variables();
    TwinEngines& twin = sim.engines();
    // The air the engines breathe is the pressure at the aircraft, whatever
    // the altimeter's setting.
    const double ambient = ambientPressure(pressureAltitudeFeet(sim));
    const double airspeed = v.number(var::airspeed);
    for (int i = 0; i < 2; ++i) {
        const EngineVariables& ids = kEngineVariables[i];
        PistonEngine& engine = twin.engines[i];
        const int32_t tank = feedingTank(v, ids);
        EngineControls controls;
        controls.throttle = v.number(ids.throttle);
        controls.propeller = v.number(ids.propeller);
        controls.mixture = v.number(ids.mixture);
        controls.carburettorHeat = v.number(ids.carburettorHeat) != 0;
        controls.magnetos = int(v.whole(ids.magnetos));
        // A long frame (a slow window, a low frame rate) is taken in short
        // steps, so the engine's speed does not overshoot.
        const int steps = int(std::clamp(std::ceil(seconds / kLongestStep), 1.0, kMostSteps));
        for (int step = 0; step < steps; ++step) {
            controls.fuel = tank != 0 && v.number(tank) > 0;
            stepEngine(engine, controls, ambient, airspeed, seconds / steps);
            if (engine.fuelFlow > 0) {
                const double burnt = engine.fuelFlow * seconds / steps / kSecondsPerHour * fuel::kUnitsPerPound;
                v.set(tank, std::max(0.0, v.number(tank) - burnt));
            }
        }
        const EngineReadings now = readingsOf(engine);
        EngineReadings& last = twin.published[i];
        publish(v, ids.speed, now.speed, last.speed);
        publish(v, ids.gate, now.gate, last.gate);
        publish(v, ids.manifold, now.manifold, last.manifold);
        publish(v, ids.fuelFlow, now.fuelFlow, last.fuelFlow);
    }
}

}  // namespace

EngineReadings readingsOf(const PistonEngine& engine) {
    const double speed = engine.speed * kSpeedReadingPerRpm;
    return {speed, speed, engine.manifold * kManifoldReadingPerInch, engine.fuelFlow};
}

const PistonEngine& engineAtStart() {
    static const PistonEngine idling = settledEngine(EngineControls{}, piston::kSeaLevelPressure, 0);
    return idling;
}

void engageStarter(Simulation& sim, int engine) {
    sim.engines().engines[engine].starterSeconds = piston::kStarterSeconds;
}

std::vector<SystemStep> engineSystems() { return {stepEngines}; }

}  // namespace host
