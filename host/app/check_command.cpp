// panelhost check FILE.gauge...: the plug-in validator. Each plug-in is checked
// in a child process of its own, so one that crashes or hangs is reported as
// such and the other files are still checked.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/app/commands.h"
#include "host/check/checks.h"
#include "host/check/isolation.h"

namespace {

// Far longer than any plug-in's check takes, even in a sanitizer build.
constexpr unsigned kTimeoutSeconds = 120;

void usage(std::FILE* out) {
    std::fputs(
        "usage: panelhost check FILE.gauge...\n"
        "\n"
        "Loads each plug-in as the host would and runs the named checks below on it:\n"
        "first on its records, then through the host, which installs each gauge, runs\n"
        "frames over a sweep of its variables, kills it and unloads the module.\n"
        "One line per finding:\n"
        "  PASS  the check found nothing wrong; the line says what it covered\n"
        "  FAIL  what is wrong, with the gauge and element or area it is in\n"
        "  NOTE  allowed, but worth knowing (an area placed outside the gauge on purpose)\n"
        "and a summary line per file. The exit status is 0 when no check failed, 1 when\n"
        "one did, 2 when the command line cannot be used.\n"
        "\n"
        "checks:\n",
        out);
    // Each description wrapped to the terminal's usual width, under its name.
    constexpr size_t kWidth = 79, kIndent = 15;
    for (const host::check::CheckInfo& check : host::check::checkTable()) {
        std::string line = "  " + std::string(check.name);
        line.resize(kIndent, ' ');
        const std::string words = check.covers;
        size_t at = 0;
        while (at < words.size()) {
            size_t end = words.find(' ', at);
            if (end == std::string::npos) end = words.size();
            const std::string word = words.substr(at, end - at);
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
    const IsolatedOutcome outcome = runIsolated(
        [&](const LineSink& line, const LineSink& step) {
            checkModule(path, [&](const Finding& f) { line(formatFinding(file, f)); }, step);
            return 0;
        },
        [&](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            count(line, tally);
        },
        kTimeoutSeconds);
    if (!outcome.finished) {
        // Name the failure after what was running: a check, or the host run.
        const std::string prefix = "checking ";
        const bool inCheck = outcome.lastStep.rfind(prefix, 0) == 0;
        Finding crash{Status::Fail, inCheck ? outcome.lastStep.substr(prefix.size()) : "life-cycle", "",
                      "the plug-in " + outcome.failure +
                          (outcome.lastStep.empty() ? std::string() : " while " + outcome.lastStep) +
                          "; the checks from there on were not run"};
        const std::string line = formatFinding(file, crash);
        std::printf("%s\n", line.c_str());
        count(line, tally);
    }
    std::printf("%s: %d %s passed, %d failed, %d %s\n", file.c_str(), tally.passed, tally.passed == 1 ? "check" : "checks",
                tally.failed, tally.notes, tally.notes == 1 ? "note" : "notes");
    return tally.failed == 0;
}

}  // namespace

int checkCommand(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "panelhost check: unknown option \"%s\"; see panelhost check --help\n", arg.c_str());
            return 2;
        }
        files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "panelhost check: give one or more plug-in files, e.g. panelhost check build/gauges/*.gauge\n");
        return 2;
    }
    int failed = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) std::printf("\n");
        if (!checkFile(files[i])) ++failed;
    }
    if (files.size() > 1) {
        std::printf("\n%zu plug-ins checked: %zu passed, %d failed\n", files.size(), files.size() - size_t(failed), failed);
    }
    return failed ? 1 : 0;
}
