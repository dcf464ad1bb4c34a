// panelhost: our panel host for Linux.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/ids.h"
#include "host/core/host.h"

namespace {

void usage() {
    std::puts(
        "usage: panelhost sweep PLUGIN.gau [GAUGE]\n"
        "\n"
        "  sweep   loads the plug-in headless, installs the gauge (default: its first),\n"
        "          sweeps altitude and pressure setting and prints what every element\n"
        "          shows after each step.");
}

// Runs frames until the needles have settled (they turn a limited number of
// degrees per update), then prints the display list.
void settleAndPrint(host::Host& host, host::GaugeInstance& gauge, const char* title) {
    for (int i = 0; i < 120; ++i) host.step(1.0 / 18.0);
    std::printf("-- %s\n%s", title, gauge.display.dump().c_str());
}

int sweep(const std::string& path, const std::string& gaugeName) {
    host::Log log;
    host::Host host(log);
    host::Module* module = host.load(path);
    if (!module) return 1;
    const std::string name = gaugeName.empty() ? module->gauges().front()->name : gaugeName;
    host::GaugeInstance* gauge = host.install(*module, name);
    if (!gauge) return 1;

    auto& vars = host.simulation().variables();
    for (double feet : {0.0, 1500.0, 12500.0, 35000.0}) {
        vars.set(var::altitude, feet);
        settleAndPrint(host, *gauge, ("altitude " + std::to_string(int(feet)) + " ft").c_str());
    }
    for (int i = 0; i < 5; ++i) host.simulation().sendKeyEvent(key::pressureSettingUp, 0);
    settleAndPrint(host, *gauge, "pressure setting raised five steps");
    vars.set(var::pressureUnitsSelector, 1);
    settleAndPrint(host, *gauge, "millibars selected");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        usage();
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    if (command == "sweep") {
        if (argc < 3) {
            std::fprintf(stderr, "panelhost sweep: give the plug-in to load, e.g. build/gauges/TALMIR-ZUNDA-Altimeter-2k2-v1s.gau\n");
            return 2;
        }
        return sweep(argv[2], argc > 3 ? argv[3] : "");
    }
    std::fprintf(stderr, "panelhost: unknown command \"%s\"; see panelhost --help\n", command.c_str());
    return 2;
}
