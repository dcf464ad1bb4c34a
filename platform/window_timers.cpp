#include "platform/window_timers.h"

#include <cmath>
#include <mutex>
#include <vector>

namespace {

struct Timer {
    WindowHandle window;
    uintptr_t identifier;
    uint64_t periodMs;
    uint64_t dueMs;
    TimerProcedure procedure;
    uint64_t serial;   // tells a timer from a later one set under the same key
};

struct Timers {
    std::mutex lock;
    std::vector<Timer> live;             // in the order they were set
    std::vector<Timer> running;          // the run's copy, kept to spare allocations
    uint64_t nowMs = 0;                  // the host's clock at the last run
    uint64_t nextSerial = 1;
    uint64_t changes = 0;                // sets and kills so far
    uintptr_t nextThreadIdentifier = 0x7F00;
};

Timers& timers() {
    static Timers* const instance = new Timers;   // lives as long as the process
    return *instance;
}

Timer* findLocked(Timers& t, WindowHandle window, uintptr_t identifier) {
    for (Timer& timer : t.live) {
        if (timer.window == window && timer.identifier == identifier) return &timer;
    }
    return nullptr;
}

bool liveLocked(Timers& t, const Timer& copy) {
    for (const Timer& timer : t.live) {
        if (timer.serial == copy.serial) return true;
    }
    return false;
}

uint64_t millisecondsOf(double seconds) {
    if (!(seconds > 0)) return 0;   // NaN and negative clocks count as the start
    return uint64_t(std::llround(seconds * 1000.0));
}

}  // namespace

uintptr_t platformSetTimer(WindowHandle window, uintptr_t identifier, uint32_t periodMs, TimerProcedure procedure) {
    if (procedure == nullptr || (window != nullptr && identifier == 0)) return 0;
    Timers& t = timers();
    std::lock_guard guard(t.lock);
    const uint64_t period = periodMs < TimerMinimumPeriodMs ? TimerMinimumPeriodMs : periodMs;
    Timer* timer = findLocked(t, window, identifier);
    if (timer == nullptr) {
        if (window == nullptr) {
            do {
                identifier = t.nextThreadIdentifier++;
            } while (identifier == 0 || findLocked(t, nullptr, identifier) != nullptr);
        }
        t.live.push_back({window, identifier, 0, 0, nullptr, 0});
        timer = &t.live.back();
    }
    timer->periodMs = period;
    timer->dueMs = t.nowMs + period;
    timer->procedure = procedure;
    timer->serial = t.nextSerial++;
    ++t.changes;
    return identifier;
}

int32_t platformKillTimer(WindowHandle window, uintptr_t identifier) {
    Timers& t = timers();
    std::lock_guard guard(t.lock);
    for (auto it = t.live.begin(); it != t.live.end(); ++it) {
        if (it->window == window && it->identifier == identifier) {
            t.live.erase(it);
            ++t.changes;
            return 1;
        }
    }
    return 0;
}

void platformRunDueTimers(double nowSeconds) {
    Timers& t = timers();
    std::unique_lock guard(t.lock);
    const uint64_t now = millisecondsOf(nowSeconds);
    // A clock that went back is a new clock (a new host's): every timer's
    // period starts again from now.
    if (now < t.nowMs) {
        for (Timer& timer : t.live) timer.dueMs = now + timer.periodMs;
    }
    t.nowMs = now;
    // The procedures run without the lock, on a copy, so that they may set
    // and kill timers; each is checked to be still live before its call.
    std::vector<Timer> due;
    due.swap(t.running);
    due.clear();
    for (Timer& timer : t.live) {
        if (timer.dueMs > now) continue;
        due.push_back(timer);
        const uint64_t missed = (now - timer.dueMs) / timer.periodMs + 1;
        timer.dueMs += missed * timer.periodMs;
    }
    // Only after a set or kill need a copy be looked for among the live.
    const uint64_t changesAtStart = t.changes;
    for (const Timer& timer : due) {
        if (t.changes != changesAtStart && !liveLocked(t, timer)) continue;
        guard.unlock();
        timer.procedure(timer.window, TimerMessage, timer.identifier, uint32_t(now));
        guard.lock();
    }
    due.swap(t.running);
}

uint32_t platformTimerCount() {
    Timers& t = timers();
    std::lock_guard guard(t.lock);
    return uint32_t(t.live.size());
}
