// panelhost: our panel host for Linux. Picks a command by its name and hands
// it the rest of the command line.
#include <cstdio>
#include <cstring>
#include <string>

#include <malloc.h>

#include "host/app/commands.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* summary;
};

const Command kCommands[] = {
    {"render", renderCommand, "runs a panel headless through a scenario and writes PNG pictures"},
    {"check", checkCommand, "validates plug-ins: runs the named checks, one line per finding"},
    {"inspect", inspectCommand, "lists a plug-in's gauges, element trees, click areas and resources"},
    {"fly", flyCommand, "shows a panel in a window: mouse and keys, a scenario in real time"},
    {"tables", tablesCommand, "lists the host's variables and key events, with their names and units"},
};
// Kept for developers; not listed with the commands above.
const Command kDeveloperCommands[] = {
    {"sweep", sweepCommand, "sweeps the altimeter's variables and prints the display list"},
};

void usage(std::FILE* out) {
    std::fputs("usage: panelhost COMMAND [ARGUMENTS...]\n\ncommands:\n", out);
    for (const Command& c : kCommands) std::fprintf(out, "  %-9s %s\n", c.name, c.summary);
    std::fputs("\ndeveloper commands:\n", out);
    for (const Command& c : kDeveloperCommands) std::fprintf(out, "  %-9s %s\n", c.name, c.summary);
    std::fputs("\n'panelhost COMMAND --help' tells more about each.\n", out);
}

const Command* find(const std::string& name) {
    for (const Command& c : kCommands) {
        if (name == c.name) return &c;
    }
    for (const Command& c : kDeveloperCommands) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Memory given back is kept for the next use rather than returned to
    // the system: a picture, a canvas or a snapshot's copy a few megabytes
    // big is freed and asked for again, and fresh pages from the system
    // cost several times more than reusing the ones the process has.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        usage(stdout);
        return 0;
    }
    const Command* command = find(name);
    if (!command) {
        std::fprintf(stderr, "panelhost: unknown command \"%s\"; the commands are", name.c_str());
        for (const Command& c : kCommands) std::fprintf(stderr, " %s", c.name);
        std::fputs(" (see panelhost --help)\n", stderr);
        return 2;
    }
    return command->run(argc - 1, argv + 1);
}
