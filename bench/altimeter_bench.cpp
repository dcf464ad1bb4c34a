// One frame of the altimeter (update, generate, draw: evaluation and the
// display list), and loading plus unloading its plug-in.
#include <benchmark/benchmark.h>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"

namespace {

// Two benchmarks run the altimeter plug-in through a real host and simulation. The first loads and
// installs it once and times only the frames; the second times the whole cycle of load, install
// and unload. Both stop with an error when the module does not load.
const std::string kName = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
const std::string kPath = std::string(PANEL_GAUGE_DIR) + "/" + kName + ".gauge";

void AltimeterFrame(benchmark::State& state) {
    host::Log log;
    host::Simulation simulation(log);
    host::Host host(log, simulation);
    host::Module* module = host.load(kPath);
    // A failed load and a failed install both end as a null gauge, so one check covers them.
    host::GaugeInstance* gauge = module ? host.install(*module, kName) : nullptr;
    if (!gauge) {
        state.SkipWithError("altimeter did not load");
        return;
    }
    double feet = 0;
    for (auto _ : state) {
        // The altitude changes on every pass, so no frame repeats the input of the one before.
        feet += 7;
        simulation.variables().set(var::altitude, feet);
        host.update(*gauge);
        host.generate(*gauge, 0);
        host.draw(*gauge);
        // Keeps the compiler from treating the display list as unused.
        benchmark::DoNotOptimize(gauge->display.items.data());
    }
}
BENCHMARK(AltimeterFrame);

void AltimeterLoadUnload(benchmark::State& state) {
    host::Log log;
    host::Simulation simulation(log);
    host::Host host(log, simulation);
    for (auto _ : state) {
        host::Module* module = host.load(kPath);
        if (!module) {
            state.SkipWithError("altimeter did not load");
            return;
        }
        host.install(*module, kName);
        host.unload(module);
    }
}
BENCHMARK(AltimeterLoadUnload);

}  // namespace

BENCHMARK_MAIN();
