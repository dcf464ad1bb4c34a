/*
 * Finds a program, runs it as a child in a process group of its own and ends that group again; it
 * also builds the options that have FlightGear feed us. The options go after a program name in one
 * argument vector, startProgram turns that vector into a pid, and stopProgram takes the pid back.
 * Nothing is remembered here between calls, so the caller keeps the pid. Failures come back as
 * false with a message, or as an empty string, rather than as exceptions from the file checks.
 */
#include "host/sim/flightgear/launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "host/base/files.h"

// host_sim's build names the folders; a program built from these sources
// on its own (the fuzz targets) has none and finds no protocol file.
#ifndef PANEL_INSTALLED_FLIGHTGEAR_DATA
#define PANEL_INSTALLED_FLIGHTGEAR_DATA ""
#define PANEL_SOURCE_FLIGHTGEAR_DATA ""
#endif

namespace host::flightgear {

namespace fs = std::filesystem;

std::string protocolFolder() {
    const std::string installed = besideProgram(PANEL_INSTALLED_FLIGHTGEAR_DATA);
    std::error_code ec;
    // An empty folder is ruled out first, since it would leave the relative path
    // Protocol/panelhost.xml, to be looked for in the working directory. With `ec`, a missing
    // folder counts as not installed and does not throw.
    if (!installed.empty() && fs::is_regular_file(fs::path(installed) / "Protocol" / "panelhost.xml", ec)) {
        return installed;
    }
    return PANEL_SOURCE_FLIGHTGEAR_DATA;
}

std::string findProgram(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/games";
    size_t start = 0;
    // With PATH=/bin the text is 15 characters, /bin:/usr/games. The first pass ends at the colon,
    // 4; the second finds no colon, ends at 15 and sets start to 16, which stops the loop.
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string folder = path.substr(start, end - start);
        // A shell takes an empty PATH entry as the current directory; here it is skipped.
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::vector<std::string> flightGearOptions(const FeedSettings& settings, const std::string& ourAddress,
                                           const std::vector<std::string>& extra) {
    std::vector<std::string> options = {
        "--data=" + protocolFolder(),
        "--generic=socket,out,20," + ourAddress + "," + std::to_string(settings.peer.port) + ",udp,panelhost",
        "--telnet=" + std::to_string(propertyPortOf(settings)),
    };
    options.insert(options.end(), extra.begin(), extra.end());
    return options;
}

std::vector<std::string> defaultFlight() { return {"--aircraft=c172p", "--airport=KOAK", "--runway=29"}; }

std::string commandText(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& a : argv) {
        if (!text.empty()) text += ' ';
        // An empty argument is quoted as well, as '', or it would vanish from the line.
        const bool plain = !a.empty() && a.find_first_of(" \t'\"\\$`;&|<>()*?[]{}!#~") == std::string::npos;
        if (plain) {
            text += a;
            continue;
        }
        text += '\'';
        // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one
        // and opens them again: it's becomes 'it'\''s'.
        for (char c : a) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        text += '\'';
    }
    return text;
}

std::string flightGearLogPath() {
    std::string base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        base = cache;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        base = std::string(home) + "/.cache";
    } else {
        return {};
    }
    const fs::path folder = fs::path(base) / "panelhost";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Decides for both cases, a folder just made and one already there.
    if (!fs::is_directory(folder, ec)) return {};
    return (folder / "fgfs.log").string();
}

bool startProgram(const std::vector<std::string>& argv, pid_t& pid, std::string& error, const std::string& output) {
    if (argv.empty()) {
        error = "no program to start";
        return false;
    }
    // The path is found before the fork: the child only calls what is safe
    // between fork and exec in a program with threads.
    const std::string path = argv[0].find('/') != std::string::npos ? argv[0] : findProgram(argv[0]);
    if (path.empty() || access(path.c_str(), X_OK) != 0) {
        error = "cannot start " + argv[0] + ": " + (path.empty() ? "not found on PATH" : std::strerror(errno));
        return false;
    }
    std::vector<char*> args;
    // The pointers borrow argv's strings, which stay alive until the exec; execv needs the null at
    // the end.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int log = -1;
    if (!output.empty()) {
        // O_CLOEXEC closes this descriptor at the exec, while the copies dup2 makes on standard
        // output and error stay open.
        log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (log < 0) {
            error = "cannot start " + argv[0] + ": cannot write its messages to " + output + ": " + std::strerror(errno);
            return false;
        }
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
        if (log >= 0) close(log);
        return false;
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid < 0) {
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
        close(report[0]);
        close(report[1]);
        if (log >= 0) close(log);
        return false;
    }
    if (pid == 0) {
        if (log >= 0 && (dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0)) _exit(127);
        // A group of its own, so it is stopped whole; and ended with us,
        // should we end without stopping it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal is only set from the prctl on; a parent that ended before it is noticed
        // here by the changed parent pid.
        if (getppid() != parent) _exit(127);
        execv(path.c_str(), args.data());
        const int why = errno;
        (void)!write(report[1], &why, sizeof why);
        _exit(127);
    }
    // Our copy of the write end must go before the read, which would otherwise wait for ever after
    // a good exec.
    close(report[1]);
    if (log >= 0) close(log);
    int why = 0;
    // A failed exec sends its errno as one whole int; a good one closes the pipe by O_CLOEXEC and
    // the read gets nothing.
    const bool failed = read(report[0], &why, sizeof why) == ssize_t(sizeof why);
    close(report[0]);
    if (failed) {
        // Reaps the child; the pid is then zeroed, which stopProgram ignores.
        waitpid(pid, nullptr, 0);
        pid = 0;
        error = "cannot start " + argv[0] + ": " + std::strerror(why);
        return false;
    }
    return true;
}

void stopProgram(pid_t pid, double graceSeconds) {
    // Zero would make kill signal our own process group.
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(graceSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);   // whatever of its group is left
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The grace is over: SIGKILL cannot be caught, so the wait that follows needs no time limit.
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace host::flightgear
