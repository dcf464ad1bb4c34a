/*
 * Keeps a chain of marks for the calls now inside module code, and ends the process with a message
 * naming the innermost one when it crashes, calls exit() or runs too long. PluginCall objects push
 * and pop gCurrent, and the outermost also stamps the entry time. The signal handler, the exit
 * handler and the watchdog thread read these atomics, print through PluginCallSite::report() and
 * leave with _exit(), which runs no further exit handlers.
 */
#include "host/core/plugin_calls.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <thread>

namespace host {

namespace {

std::atomic<const PluginCall*> gCurrent{nullptr};
// Steady-clock nanoseconds when the host entered module code (the outermost
// call), and the watchdog's limit; 0: none.
std::atomic<int64_t> gEnteredNs{0};
std::atomic<int64_t> gLimitNs{0};
std::atomic<bool> gWatching{false};

// The watchdog counts whole seconds, and the clock is read at every call
// into module code: the coarse monotonic clock (a few milliseconds fine) is
// read in a fraction of the time of the precise one.
int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction gPrevious[std::size(kSignals)];

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "Segmentation fault";
        case SIGBUS: return "Bus error";
        case SIGILL: return "Illegal instruction";
        case SIGFPE: return "Arithmetic exception";
        case SIGABRT: return "Aborted";
        default: return "signal";
    }
}

// Async-signal-safe output.
void put(const char* text) {
    if (!text) return;
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

void putNumber(long value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Digits come out last first, so -42 is gathered as "24-" and turned round below. The loop
    // body runs once even for 0, which prints "0".
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v && n < 22);
    if (negative) digits[n++] = '-';
    char text[24];
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    text[n] = '\0';
    put(text);
}

}  // namespace

// Lives outside the unnamed namespace because the friend declaration in PluginCall names this
// struct in host.
struct PluginCallSite {
    // "panelhost: plug-in M <happened> in <what> [of element N] of gauge "G" (origin)"
    static void report(const PluginCall& call, const char* happened, long number = -1, const char* unit = nullptr) {
        put("panelhost: plug-in ");
        put(call.module_);
        put(" ");
        put(happened);
        if (number >= 0) {
            putNumber(number);
            put(unit);
        }
        put(" in ");
        put(call.what_);
        if (call.element_ >= 0) {
            put(" of element ");
            putNumber(call.element_);
        }
        if (call.gauge_ && *call.gauge_) {
            put(" of gauge \"");
            put(call.gauge_);
            put("\"");
        }
        if (call.origin_ && *call.origin_) {
            put(" (");
            put(call.origin_);
            put(")");
        }
        put("; the run is stopped\n");
    }
};

PluginCall::PluginCall(const char* module, const char* gauge, const char* origin, const char* what)
    : module_(module), gauge_(gauge), origin_(origin), what_(what), outer_(gCurrent.load(std::memory_order_relaxed)) {
    // Only the outermost call stamps the time, so nested calls share one limit. With no limit set
    // the clock is not read.
    if (!outer_ && gLimitNs.load(std::memory_order_relaxed) > 0) gEnteredNs.store(nowNs(), std::memory_order_relaxed);
    // Release pairs with the acquire loads of the readers, so the watchdog thread sees the fields
    // filled in above.
    gCurrent.store(this, std::memory_order_release);
}

PluginCall::~PluginCall() {
    // Marks must end in reverse order of their start, as stack objects do, or gCurrent would point
    // to a dead one.
    gCurrent.store(outer_, std::memory_order_release);
    if (!outer_) gEnteredNs.store(0, std::memory_order_relaxed);
}

void PluginCall::element(int index) { element_ = index; }

namespace {

void onCrash(int signal, siginfo_t*, void*) {
    const PluginCall* call = gCurrent.load(std::memory_order_acquire);
    if (!call) {
        // The host's own fault: hand it to whoever handled it before, by
        // putting that handler back; the faulting instruction runs again.
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            if (kSignals[i] == signal) sigaction(signal, &gPrevious[i], nullptr);
        }
        // An abort comes from a call and not from an instruction that would fault again, so the
        // signal is raised anew for the restored handler.
        if (signal == SIGABRT) raise(SIGABRT);
        return;
    }
    // The longest text, "crashed (Arithmetic exception)", takes 30 characters and fits.
    char happened[64] = "crashed (";
    std::strcat(happened, signalName(signal));
    std::strcat(happened, ")");
    PluginCallSite::report(*call, happened);
    _exit(kPluginFailedStatus);
}

void onExit() {
    if (const PluginCall* call = gCurrent.load(std::memory_order_acquire)) {
        PluginCallSite::report(*call, "called exit()");
        // Replaces whatever status the module passed to exit().
        _exit(kPluginFailedStatus);
    }
}

void watchdog() {
    for (;;) {
        // Polling makes a report up to about 50 ms late.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const int64_t limit = gLimitNs.load(std::memory_order_relaxed);
        const int64_t entered = gEnteredNs.load(std::memory_order_relaxed);
        if (limit <= 0 || entered == 0 || nowNs() - entered < limit) continue;
        const PluginCall* call = gCurrent.load(std::memory_order_acquire);
        // Reading the entry time again catches a call that returned in between; a changed stamp
        // means the mark may belong to another call.
        if (!call || gEnteredNs.load(std::memory_order_relaxed) != entered) continue;
        // A limit of 10 s prints as "10 s", one of 2.5 s as "2500 ms".
        if (limit % 1000000000 == 0) {
            PluginCallSite::report(*call, "did not return within ", long(limit / 1000000000), " s");
        } else {
            PluginCallSite::report(*call, "did not return within ", long(limit / 1000000), " ms");
        }
        _exit(kPluginFailedStatus);
    }
}

}  // namespace

void watchPluginCalls(double limitSeconds) {
    gLimitNs.store(limitSeconds > 0 ? int64_t(limitSeconds * 1e9) : 0, std::memory_order_relaxed);
    // exchange() returns the old value, so only the first caller goes on to install anything.
    if (gWatching.exchange(true)) return;

    // Its own stack, so a plug-in that overflows its stack is reported too.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    // The alternate stack applies to the calling thread alone, so the first call belongs on the
    // thread that runs module code.
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // gPrevious keeps the order of kSignals; onCrash() relies on matching indexes.
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
    std::atexit(onExit);
    std::thread(watchdog).detach();
}

}  // namespace host
