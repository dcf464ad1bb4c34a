// panelhost check FILE.gauge... PANEL.cfg...: the plug-in validator and the
// panel-file lint. Each file is checked in a child process of its own, so a
// plug-in that crashes or hangs is reported as such and the other files are
// still checked.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/app/commands.h"
#include "host/base/log.h"
#include "host/check/checks.h"
#include "host/check/isolation.h"
#include "host/core/host.h"
#include "host/core/plugin_calls.h"
#include "host/panel/panel.h"
#include "host/panel/panel_lint.h"
#include "host/panel/plugin_search.h"
#include "host/sim/simulation.h"

namespace {

// Far longer than any plug-in's check takes, even in a sanitizer build.
constexpr unsigned kTimeoutSeconds = 120;

void usage(std::FILE* out) {
    std::fputs(
        "usage: panelhost check FILE.gauge... PANEL.cfg... [--gauges DIR]...\n"
        "\n"
        "A panel file (a name ending in .cfg) is linted: it is read and its plug-ins\n"
        "loaded as panelhost render would, and one line per finding is written as\n"
        "FILE:LINE: error|warning|note: what, then a summary line per file:\n"
        "  error    a line or gauge is lost: a malformed line, a plug-in or gauge not\n"
        "           found or not loading\n"
        "  warning  a placement reaching outside its window, placements overlapping in\n"
        "           one window, a window whose window_pos and window_size put it off\n"
        "           the screen, a title without a window\n"
        "  note     a setting panelhost does not know (once per key, with every line\n"
        "           it is on) or a section it does not use\n"
        "--gauges DIR adds a folder to the plug-in search, as for render.\n"
        "\n"
        "A plug-in file is loaded as the host would and the named checks below run on\n"
        "it: first on its records, then through the host, which installs each gauge,\n"
        "runs frames over a sweep of its variables, kills it and unloads the module.\n"
        "One line per finding:\n"
        "  PASS  the check found nothing wrong; the line says what it covered\n"
        "  FAIL  what is wrong, with the gauge and element or area it is in\n"
        "  NOTE  allowed, but worth knowing (an area placed outside the gauge on purpose)\n"
        "and a summary line per file. The exit status is 0 when no check failed and no\n"
        "panel file has an error, 1 otherwise, 2 when the command line cannot be used.\n"
        "\n"
        "checks:\n",
        out);
    // Each description wrapped to the terminal's usual width, under its name.
    constexpr size_t kWidth = 79, kIndent = 15;
    // The list comes from the check table itself, so a check added there shows up in the help
    // without a change here.
    for (const host::check::CheckInfo& check : host::check::checkTable()) {
        std::string line = "  " + std::string(check.name);
        // Pads the name to the description's column, but would also cut a longer one. With the two
        // leading spaces, a name may have at most 12 characters if a gap is to remain.
        line.resize(kIndent, ' ');
        const std::string words = check.covers;
        size_t at = 0;
        while (at < words.size()) {
            size_t end = words.find(' ', at);
            if (end == std::string::npos) end = words.size();
            const std::string word = words.substr(at, end - at);
            // The first test keeps a word too long for any line from printing an empty line before
            // it. The 1 is the joining space: after 73 characters a word of 5 still fits, making
            // 79, and one of 6 starts a new line.
            if (line.size() > kIndent && line.size() + 1 + word.size() > kWidth) {
                std::fprintf(out, "%s\n", line.c_str());
                line.assign(kIndent, ' ');
            }
            line += (line.size() > kIndent ? " " : "") + word;
            at = end + 1;
        }
        std::fprintf(out, "%s\n", line.c_str());
    }
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Tally {
    int passed = 0, failed = 0, notes = 0;
};

// Counts by the word a line begins with, so it depends on the form formatFinding gives its lines;
// a line with any other beginning is not counted.
void count(const std::string& line, Tally& tally) {
    if (line.rfind("PASS", 0) == 0) ++tally.passed;
    if (line.rfind("FAIL", 0) == 0) ++tally.failed;
    if (line.rfind("NOTE", 0) == 0) ++tally.notes;
}

// Checks one file and prints its lines; true when no check failed.
bool checkFile(const std::string& path) {
    using namespace host::check;
    const std::string file = baseName(path);
    Tally tally;
    // The first function runs in the child process, the second in this one for each line that
    // arrives. The tally has to be kept here, since a change made to it in the child would not
    // reach this process.
    const IsolatedOutcome outcome = runIsolated(
        [&](const LineSink& line, const LineSink& step) {
            // Findings cross over as finished text. The step lines are kept apart from them, so
            // that after a crash the last one tells what was running.
            checkModule(path, [&](const Finding& f) { line(formatFinding(file, f)); }, step);
            return 0;
        },
        [&](const std::string& line) {
            std::printf("%s\n", line.c_str());
            // Flushed line by line, so that findings show up as they come even when the output
            // goes to a pipe or a file.
            std::fflush(stdout);
            count(line, tally);
        },
        kTimeoutSeconds);
    if (!outcome.finished) {
        // Name the failure after what was running: a check, or the host run.
        const std::string prefix = "checking ";
        // A step reading "checking" and a name puts the failure under that check's name; any other
        // step, or none, puts it under "life-cycle".
        const bool inCheck = outcome.lastStep.rfind(prefix, 0) == 0;
        Finding crash{Status::Fail, inCheck ? outcome.lastStep.substr(prefix.size()) : "life-cycle", "",
                      "the plug-in " + outcome.failure +
                          (outcome.lastStep.empty() ? std::string() : " while " + outcome.lastStep) +
                          "; the checks from there on were not run"};
        const std::string line = formatFinding(file, crash);
        std::printf("%s\n", line.c_str());
        // The child could not send this line itself, so it is counted here; that makes the file
        // fail even if every check before the crash passed.
        count(line, tally);
    }
    std::printf("%s: %d %s passed, %d failed, %d %s\n", file.c_str(), tally.passed, tally.passed == 1 ? "check" : "checks",
                tally.failed, tally.notes, tally.notes == 1 ? "note" : "notes");
    return tally.failed == 0;
}

// Only the last dot counts and case does not, so "PANEL.CFG" is a panel file. A dot in a folder's
// name does no harm, as what follows it then holds a slash and does not match.
bool isPanelFile(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = path.substr(dot);
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // have for letters outside ASCII.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".cfg";
}

const char* severityWord(host::Severity severity) {
    return severity == host::Severity::Error ? "error" : severity == host::Severity::Warning ? "warning" : "note";
}

// "PATH:LINE: severity: what": a message that begins with the panel file's
// name and a line keeps them in front; any other is about the file as a whole.
std::string lintLine(const std::string& path, host::Severity severity, const std::string& message) {
    const std::string prefix = path + ":";
    if (message.rfind(prefix, 0) == 0) {
        size_t end = prefix.size();
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end]))) ++end;
        // Asks for at least one digit and then a colon and space: "a.cfg:12: bad key" becomes
        // "a.cfg:12: error: bad key".
        if (end > prefix.size() && message.compare(end, 2, ": ") == 0) {
            return message.substr(0, end) + ": " + severityWord(severity) + ": " + message.substr(end + 2);
        }
        // A message with the path but no line number: the path is taken off and put back once, so
        // "a.cfg: not found" becomes "a.cfg: error: not found".
        if (message.compare(prefix.size(), 1, " ") == 0) {
            return path + ": " + severityWord(severity) + ": " + message.substr(prefix.size() + 1);
        }
    }
    return path + ": " + severityWord(severity) + ": " + message;
}

// Lints one panel file in a child process and prints its lines; true when
// the file has no error.
bool lintFile(const std::string& path, const std::vector<std::string>& gauges) {
    int errors = 0, warnings = 0, notes = 0;
    // Runs in this process and counts from the text alone, so the words it looks for must stay in
    // step with severityWord and lintLine.
    auto tallied = [&](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (line.find(": error: ") != std::string::npos) ++errors;
        if (line.find(": warning: ") != std::string::npos) ++warnings;
        if (line.find(": note: ") != std::string::npos) ++notes;
    };
    const host::check::IsolatedOutcome outcome = host::check::runIsolated(
        [&](const host::check::LineSink& line, const host::check::LineSink& step) {
            // Set before the panel is loaded, because loading already calls into plug-ins.
            host::watchPluginCalls(host::kDefaultWatchdogSeconds);
            // Whatever is logged during the load becomes a lint line, so a loading error is
            // reported by the same path as a lint finding.
            host::Log log([&](host::Severity severity, const std::string& message) {
                line(lintLine(path, severity, message));
            });
            // Each object refers to the ones before it. They are destroyed in reverse order, so
            // the panel goes while its host, the simulation and the log still exist.
            host::Simulation simulation(log);
            host::Host host(log, simulation);
            host::Panel panel(host);
            step("loading the panel");
            // Also returns 0: a failed load counts through the error lines already logged, which
            // leaves a non-zero status free to mean that a plug-in ended the run.
            if (!panel.load(path, gauges)) return 0;
            for (const host::LintFinding& f : host::lintPanel(panel)) {
                // Puts the place in front in the form lintLine recognises, so that the severity
                // lands after it; a finding without a line number gets the path alone.
                const std::string where = f.line > 0 ? path + ":" + std::to_string(f.line) + ": " : path + ": ";
                line(lintLine(path, f.severity, where + f.message));
            }
            return 0;
        },
        tallied, kTimeoutSeconds);
    if (!outcome.finished || outcome.exitCode != 0) {
        // Sent through tallied rather than printed directly, so that it counts as an error and the
        // file fails.
        tallied(path + ": error: " +
                (outcome.finished ? std::string("a plug-in failed (see the message above)")
                                  : "a plug-in " + outcome.failure) +
                " while " + (outcome.lastStep.empty() ? std::string("loading the panel") : outcome.lastStep) +
                "; the rest of the file was not linted");
    }
    std::printf("%s: %d error%s, %d warning%s, %d note%s\n", baseName(path).c_str(), errors, errors == 1 ? "" : "s",
                warnings, warnings == 1 ? "" : "s", notes, notes == 1 ? "" : "s");
    return errors == 0;
}

}  // namespace

// The whole command line is read before any file is checked, so a bad option at the end stops the
// command with nothing run. The gauge folders are used for panel files only.
int checkCommand(int argc, char** argv) {
    std::vector<std::string> files, gauges;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        }
        if (arg == "--gauges") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "panelhost check: --gauges needs a folder; see panelhost check --help\n");
                return 2;
            }
            gauges.push_back(argv[++i]);
            continue;
        }
        // A lone "-" is not taken for an option and ends up among the files.
        if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "panelhost check: unknown option \"%s\"; see panelhost check --help\n", arg.c_str());
            return 2;
        }
        files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "panelhost check: give one or more plug-in or panel files, e.g. panelhost check "
                             "build/gauges/*.gauge or panelhost check panels/airliner.cfg\n");
        return 2;
    }
    int failed = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) std::printf("\n");
        if (!(isPanelFile(files[i]) ? lintFile(files[i], gauges) : checkFile(files[i]))) ++failed;
    }
    if (files.size() > 1) {
        // One panel file in the list is enough to make the total say "files". Three plug-ins with
        // one failing give "3 plug-ins checked: 2 passed, 1 failed".
        const bool panels = std::any_of(files.begin(), files.end(), isPanelFile);
        std::printf("\n%zu %s checked: %zu passed, %d failed\n", files.size(), panels ? "files" : "plug-ins",
                    files.size() - size_t(failed), failed);
    }
    return failed ? 1 : 0;
}
