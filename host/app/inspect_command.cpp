// panelhost inspect FILE.gauge [--json]: what a plug-in holds. The plug-in is
// loaded in a child process, so one that crashes while it is installed gives
// an error line rather than taking panelhost down.
#include <cstdio>
#include <string>

#include "host/app/commands.h"
#include "host/check/inspection.h"
#include "host/check/isolation.h"

namespace {

// Handed to runIsolated as the child's time limit, so a plug-in that hangs while it is installed
// cannot hold the command up for good.
constexpr unsigned kTimeoutSeconds = 60;

void usage(std::FILE* out) {
    std::fputs(
        "usage: panelhost inspect FILE.gauge [--json]\n"
        "\n"
        "Loads the plug-in as the host would, installs each gauge to see its click areas,\n"
        "then kills it and unloads the module, and lists:\n"
        "  gauges     name, header version, default width, background size, help ids\n"
        "  elements   the tree in drawing order: kind, pictures, position, image flags,\n"
        "             failure bindings, sources with the host's variable names, callbacks,\n"
        "             calibration tables, string boxes, colours and fonts\n"
        "  areas      click areas, nested, with absolute boxes, cursor, mouse flags and\n"
        "             the key event (with its name) or mouse callback\n"
        "  resources  type, number, size, bitmap size and bit depth, wave format\n"
        "\n"
        "  --json     the same as one JSON document\n"
        "\n"
        "To find what is wrong with a plug-in, run panelhost check FILE.gauge.\n",
        out);
}

}  // namespace

// Parses the arguments, tests the file, then lets a child process inspect it and passes on the
// child's text. Returns 0 with the listing printed, 2 for a wrong command line and 1 when the file
// cannot be read or the child does not finish.
int inspectCommand(int argc, char** argv) {
    std::string path;
    bool json = false;
    // Starts at 1 because argv[0] is the command's own name, "inspect", which main hands over with
    // the rest.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        }
        if (arg == "--json") {
            // The size test lets a lone "-" through as a file name, where it meets the probe below
            // like any other path.
            json = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "panelhost inspect: unknown option \"%s\"; see panelhost inspect --help\n", arg.c_str());
            return 2;
        } else if (path.empty()) {
            path = arg;
        } else {
            std::fprintf(stderr, "panelhost inspect: give one plug-in file (run it once per file)\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "panelhost inspect: give the plug-in file, e.g. panelhost inspect build/gauges/NAME.gauge\n");
        return 2;
    }
    // Opening the file here gives a plain message for a missing or unreadable one without starting
    // a child. The handle is closed at once; the child opens the path itself.
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
    } else {
        std::fprintf(stderr, "panelhost inspect: %s: no such file or not readable\n", path.c_str());
        return 1;
    }

    // The listing is printed only once the child has finished it.
    std::string listing;
    // The first function runs in the child, the second receives its lines here. The ModuleView
    // lives and dies with the child, so text is all that comes back, and the JSON or text form has
    // to be made on that side.
    const host::check::IsolatedOutcome outcome = host::check::runIsolated(
        [&](const host::check::LineSink& line, const host::check::LineSink& step) {
            host::check::ModuleView module;
            std::string error;
            // Names the work in hand before it starts. If the child dies, this is the lastStep the
            // failure message below quotes.
            step("loading and installing the plug-in");
            if (!host::check::inspectModule(path, module, error)) {
                std::fprintf(stderr, "panelhost inspect: %s\n  (panelhost check %s lists every finding)\n", error.c_str(),
                             path.c_str());
                return 1;
            }
            line(json ? host::check::inspectionJson(module) : host::check::inspectionText(module));
            return 0;
        },
        [&](const std::string& line) { listing += line + "\n"; }, kTimeoutSeconds);
    // The child crashed or ran out of time, so whatever was collected in `listing` is dropped.
    if (!outcome.finished) {
        std::fprintf(stderr, "panelhost inspect: %s: the plug-in %s while %s; run panelhost check %s\n", path.c_str(),
                     outcome.failure.c_str(), outcome.lastStep.c_str(), path.c_str());
        return 1;
    }
    // The child finished but the inspection failed. It has already printed why, so its status is
    // passed on without another message.
    if (outcome.exitCode != 0) return outcome.exitCode;
    std::fputs(listing.c_str(), stdout);
    return 0;
}
