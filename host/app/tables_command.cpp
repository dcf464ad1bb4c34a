// panelhost tables: the host's variable and key-event tables, the names a
// scenario uses and what the simulator does with each event.
#include <cstdio>
#include <cstring>
#include <string>

#include "host/app/commands.h"
#include "host/sim/key_events.h"
#include "host/sim/variables.h"

namespace {

void usage(std::FILE* out) {
    std::fputs(
        "usage: panelhost tables [variables | keys]\n"
        "\n"
        "Prints the host's variable table (number, name, unit, how it is read, value at\n"
        "start) and its key-event table (number, name, what the simulator does). Scenarios\n"
        "name variables and key events by these names (docs/scenarios.md).\n",
        out);
}

void printVariables() {
    std::puts("host variables:");
    std::printf("  %-6s %-26s %-7s %-12s %s\n", "number", "name", "type", "at start", "unit");
    // The %-12g prints six significant digits, so a start value of 1234567 would show as
    // 1.23457e+06.
    for (const host::VariableInfo& v : host::variableCatalogue()) {
        std::printf("  %-6d %-26s %-7s %-12g %s\n", v.id, v.name, v.type == host::VarType::Whole ? "whole" : "number",
                    v.initial, v.unit);
    }
}

void printKeyEvents() {
    std::puts("key events:");
    std::printf("  %-9s %-30s %s\n", "number", "name", "what the simulator does");
    for (const host::KeyEventInfo& k : host::keyEventCatalogue()) {
        // The id becomes text first so that %-9s can pad the finished string, "0x" included: id 65
        // gives "0x41" and five spaces. A 32-bit id needs at most ten characters and the
        // terminator, which fits in 16.
        char number[16];
        std::snprintf(number, sizeof number, "0x%X", k.id);
        std::printf("  %-9s %-30s %s\n", number, k.name, k.effect);
    }
}

}  // namespace

int tablesCommand(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    // Help is tested before the argument count, so --help followed by further words still prints
    // the usage and returns 0.
    if (which == "--help" || which == "-h") {
        usage(stdout);
        return 0;
    }
    // An empty `which` means both tables, whether the argument is absent or an empty string. A
    // second word is refused even after a valid first one, and the message goes to stderr so that
    // stdout carries only tables or help.
    if (argc > 2 || (!which.empty() && which != "variables" && which != "keys")) {
        std::fputs("panelhost tables: give nothing, \"variables\" or \"keys\"; see panelhost tables --help\n", stderr);
        return 2;
    }
    if (which.empty() || which == "variables") printVariables();
    if (which.empty()) std::puts("");
    if (which.empty() || which == "keys") printKeyEvents();
    return 0;
}
