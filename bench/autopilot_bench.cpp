// The autopilot's control step through the real host services, driven by its
// 55 ms timer (target: under 1 us a step), and the dispatch of 100 window
// timers in one frame (target: under 5 us).
#include <benchmark/benchmark.h>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"
#include "platform/window_timers.h"

namespace {

const std::string kName = "TALMIR-HALVARD-ORIONX-2K2-v3s";
const std::string kPath = std::string(PANEL_GAUGE_DIR) + "/" + kName + ".gauge";

// One timer-driven step, engaged: the reads, the law and three key events.
void AutopilotStep(benchmark::State& state) {
    host::Log log;
    host::Simulation simulation(log);
    host::Host host(log, simulation);
    platformRunDueTimers(0);
    host::Module* module = host.load(kPath);
    host::GaugeInstance* gauge = module ? host.install(*module, kName) : nullptr;
    if (!gauge) {
        state.SkipWithError("the autopilot did not load");
        return;
    }
    auto& v = simulation.variables();
    v.set(var::autopilotMaster, 1);
    v.set(var::suction, 5);
    v.set(var::engine1Gate, 12000);
    v.set(var::heading, 92);
    v.set(var::setHeading, 90);
    double t = 0;
    for (auto _ : state) {
        t += 0.055;
        v.set(var::runningTime, t);
        platformRunDueTimers(t);
    }
    host.kill(gauge);
}
BENCHMARK(AutopilotStep);

void nothing(WindowHandle, uint32_t, uintptr_t, uint32_t) {}

// 100 thread timers, all due every frame.
void HundredTimersDispatch(benchmark::State& state) {
    platformRunDueTimers(0);
    uintptr_t ids[100];
    for (uintptr_t& id : ids) id = platformSetTimer(nullptr, 0, 10, nothing);
    double t = 0;
    for (auto _ : state) {
        t += 0.010;
        platformRunDueTimers(t);
    }
    for (uintptr_t id : ids) platformKillTimer(nullptr, id);
}
BENCHMARK(HundredTimersDispatch);

}  // namespace

BENCHMARK_MAIN();
