// panelhost sweep: a developer command. Loads a plug-in headless, installs one
// of its gauges, sweeps the altitude and the pressure setting and prints what
// every element shows after each step.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/ids.h"
#include "host/app/commands.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"

namespace {

void usage(std::FILE* out) {
    std::fputs(
        "usage: panelhost sweep FILE.gauge [GAUGE]\n"
        "\n"
        "A developer command: loads the plug-in headless, installs the gauge (default:\n"
        "its first), sweeps the altitude (0, 1500, 12500 and 35000 ft) and the pressure\n"
        "setting and prints the gauge's display list after each step.\n",
        out);
}

// Runs frames until the needles have settled (they turn a limited number of
// degrees per update), then prints the display list.
void settleAndPrint(host::Simulation& simulation, host::Host& host, host::GaugeInstance& gauge,
                    const std::string& title) {
    for (int i = 0; i < 120; ++i) {
        simulation.advance(1.0 / 18.0);
        host.frame();
    }
    std::printf("-- %s\n%s", title.c_str(), gauge.display.dump().c_str());
}

}  // namespace

int sweepCommand(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        usage(stdout);
        return 0;
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::fprintf(stderr, "panelhost sweep: give the plug-in to load, e.g. build/gauges/TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge\n\n");
        usage(stderr);
        return 2;
    }
    host::Log log;
    host::Simulation simulation(log);
    host::Host host(log, simulation);
    host::Module* module = host.load(argv[1]);
    if (!module) return 1;
    const std::string name = argc > 2 ? argv[2] : module->gauges().front()->name;
    host::GaugeInstance* gauge = host.install(*module, name);
    if (!gauge) return 1;

    auto& vars = simulation.variables();
    for (double feet : {0.0, 1500.0, 12500.0, 35000.0}) {
        vars.set(var::altitude, feet);
        settleAndPrint(simulation, host, *gauge, "altitude " + std::to_string(int(feet)) + " ft");
    }
    for (int i = 0; i < 5; ++i) simulation.sendKeyEvent(key::pressureSettingUp, 0);
    settleAndPrint(simulation, host, *gauge, "pressure setting raised five steps");
    vars.set(var::pressureUnitsSelector, 1);
    settleAndPrint(simulation, host, *gauge, "millibars selected");
    return 0;
}
