/*
 * Runs a function in a forked child and turns its progress and its end into an IsolatedOutcome.
 * The child sends one-line messages through a pipe; the parent reads until the pipe closes,
 * passing lines on at once and remembering the latest step, and only then collects the exit
 * status. A last message sent after the work returns tells a normal return from an exit in the
 * middle of the work.
 */
#include "host/check/isolation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace host::check {

namespace {

// The child writes messages of one line each: a kind letter, then the text.
constexpr char kLine = 'L';
// Only the latest step is kept, so after a crash it names what was going on.
constexpr char kStep = 'S';
// Sent once the work has returned; without it even exit status 0 counts as unfinished.
constexpr char kDone = 'D';

// A pipe may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// where the last write stopped.
void writeAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the parent has gone; nothing left to tell
        at += size_t(n);
    }
}

// Splits a text into its lines, each sent as one message.
void send(int fd, char kind, const std::string& text) {
    size_t start = 0;
    // The body runs at least once, so an empty text still sends a message; the done message
    // depends on that. "a\nb" sends two messages and "a\n" only one.
    do {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        writeAll(fd, std::string(1, kind) + line + "\n");
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    } while (start < text.size());
}

}  // namespace

IsolatedOutcome runIsolated(const std::function<int(const LineSink& line, const LineSink& step)>& work,
                            const LineSink& onLine, unsigned timeoutSeconds) {
    IsolatedOutcome outcome;
    int fds[2];
    if (::pipe(fds) != 0) {
        outcome.failure = std::string("could not be run apart: pipe: ") + std::strerror(errno);
        return outcome;
    }
    // Text still buffered at the fork would be copied into the child and printed twice, as the
    // child flushes too.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        outcome.failure = std::string("could not be run apart: fork: ") + std::strerror(errno);
        return outcome;
    }
    // The child's alarm ends it by SIGALRM unless the work changes how that signal is handled. A
    // timeout of 0 sets no alarm and so no limit.
    if (child == 0) {
        ::close(fds[0]);
        ::alarm(timeoutSeconds);
        const int out = fds[1];
        const int code = work([out](const std::string& text) { send(out, kLine, text); },
                              [out](const std::string& text) { send(out, kStep, text); });
        send(out, kDone, "");
        ::close(out);
        // _exit() skips the stdio flush, so it is done by hand; exit handlers inherited from the
        // parent do not run.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code);
    }

    ::close(fds[1]);
    // The parent had to close its own write end first, or read would never report the end of the
    // pipe.
    bool done = false;
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // A read may end inside a message or bring several; the unfinished tail waits here for the
        // next one.
        pending.append(buffer, size_t(n));
        size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string message = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            // An empty message has no kind letter, and substr(1) on it would throw.
            if (message.empty()) continue;
            const std::string text = message.substr(1);
            if (message[0] == kLine && onLine) onLine(text);
            if (message[0] == kStep) outcome.lastStep = text;
            if (message[0] == kDone) done = true;
        }
    }
    ::close(fds[0]);

    int status = 0;
    // Collects the child so that it does not stay a zombie, trying again when a signal interrupts
    // the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Both are needed: the child can still crash after reporting done. The exit code keeps only
    // its low 8 bits, so a result of 256 arrives as 0.
    if (done && WIFEXITED(status)) {
        outcome.finished = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        // The alarm is recognised by its signal; any other signal is reported as a crash.
        outcome.failure = sig == SIGALRM ? "did not finish within " + std::to_string(timeoutSeconds) + " s"
                                         : "crashed (signal " + std::to_string(sig) + ", " + strsignal(sig) + ")";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        outcome.failure = "crashed (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    } else {
        // Reached when the child exits with status 0 before its done message, for example because
        // the work called exit(0).
        outcome.failure = "ended before it finished";
    }
    return outcome;
}

}  // namespace host::check
