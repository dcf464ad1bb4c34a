// Window timers: a procedure called at a steady period on the host's thread,
// between frames, until its timer is killed.
//
// A timer belongs to a window and carries the identifier its setter chose,
// or, set with a null window, is a thread timer whose identifier the platform
// chooses. Setting a timer that already exists (same window and identifier)
// restarts it with the new period and procedure.
//
// The host says what time it is: platformRunDueTimers runs every timer whose
// time has come, each at most once, in the order they were set. Headless the
// host passes its simulated clock, so a scripted run fires every timer at the
// same simulated instants each time; in a window it passes the wall clock. A
// procedure may set and kill timers, its own included: a timer killed during
// a run is not called again, one set during a run waits for its first period.
#pragma once

#include <cstdint>

#include "platform/foreground_window.h"

extern "C" {

// The procedure's arguments: the timer's window (null for a thread timer),
// the timer message, the identifier, and the host's clock in milliseconds.
using TimerProcedure = void (*)(WindowHandle window, uint32_t message, uintptr_t identifier, uint32_t tickCount);

constexpr uint32_t TimerMessage = 0x0113;
// Shorter periods are taken as this one.
constexpr uint32_t TimerMinimumPeriodMs = 10;

// Starts (or restarts) a timer. Returns the identifier: `identifier` for a
// window's timer, the platform's choice for a thread timer (the given one
// when it names a thread timer that exists). Returns 0, and sets nothing,
// for a null procedure or a window's timer with identifier 0.
PLATFORM_API uintptr_t platformSetTimer(WindowHandle window, uintptr_t identifier, uint32_t periodMs,
                                        TimerProcedure procedure);
// Stops the timer; returns 1, or 0 when there is no such timer.
PLATFORM_API int32_t platformKillTimer(WindowHandle window, uintptr_t identifier);

// Host side: runs the timers due at `nowSeconds` on the host's clock. A timer
// set at time t is first due at t + period, then every period after that;
// when a run comes late it fires once and its next time is the first of its
// instants after now. A clock earlier than the last run's is taken as a new
// clock: every timer's period starts again from it.
PLATFORM_API void platformRunDueTimers(double nowSeconds);
// The number of live timers, for tests and the validator.
PLATFORM_API uint32_t platformTimerCount();

}  // extern "C"
