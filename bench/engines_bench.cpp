// The twin piston engines for one frame: both engines stepped from their
// controls in the variable table, their tanks burnt and their readings
// written, as Simulation::advance runs them. The throttles move every frame so
// the engines never settle and do their whole work.
#include <benchmark/benchmark.h>

#include "framework/ids.h"
#include "host/sim/engines/piston_engine.h"
#include "host/sim/simulation.h"

namespace {

constexpr double kFrame = 1.0 / 18.0;

void EnginesFrame(benchmark::State& state) {
    host::Log log;
    host::Simulation simulation(log);
    host::VariableTable& vars = simulation.variables();
    vars.set(var::airspeed, 160);
    vars.set(var::altitude, 6000);
    const std::vector<host::SystemStep> steps = host::engineSystems();
    double throttle = 0;
    for (auto _ : state) {
        throttle = throttle >= 16384 ? 0 : throttle + 97;
        vars.set(var::engine1Throttle, throttle);
        vars.set(var::engine2Throttle, 16384 - throttle);
        for (host::SystemStep step : steps) step(simulation, kFrame);
        benchmark::DoNotOptimize(vars.number(var::engine1Speed));
    }
}
BENCHMARK(EnginesFrame);

// One engine's step alone, without the variable table.
void PistonEngineStep(benchmark::State& state) {
    host::PistonEngine engine = host::engineAtStart();
    host::EngineControls controls;
    const double ambient = host::ambientPressure(6000);
    double throttle = 0;
    for (auto _ : state) {
        throttle = throttle >= 16384 ? 0 : throttle + 97;
        controls.throttle = throttle;
        host::stepEngine(engine, controls, ambient, 160, kFrame);
        benchmark::DoNotOptimize(engine.speed);
    }
}
BENCHMARK(PistonEngineStep);

}  // namespace
BENCHMARK_MAIN();
