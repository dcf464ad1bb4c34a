// A stopwatch that counts simulated seconds: minutes (three digits) and
// seconds, a Start button and a Stop/Reset button that each click.
//
// It counts by watching the simulator clock's seconds: every seconds-text
// call that finds them changed while running adds one second, however far
// the clock moved. The timer module and the radio stack's elapsed timer each
// hold their own Stopwatch and wire its four routines into their own plain
// callbacks:
//
//     Stopwatch timerStopwatch = {.clickWave = 2001, .playWave = playWave};
//     int32_t startButton(const MousePoint*, uint32_t) { return stopwatchStart(timerStopwatch); }
//
// Start runs. Stop/Reset presses after a Start stop, reset, stop, reset...;
// Start after a stop without reset goes on from the shown time.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

struct Stopwatch {
    int32_t clickWave;                       // the wave both buttons play
    int32_t (*playWave)(int32_t number);     // the module's click player

    int32_t running = 0;                     // 1 while counting
    int32_t buttonPhase = 0;                 // 0 after Start; Stop/Reset advances it
    int32_t seconds = 0;                     // 0 to 59
    int32_t minutes = 0;                     // 0 to 999
    int32_t lastClockSecond = 0;             // clock seconds at the last seconds-text call
};

// The two buttons' mouse callbacks: the click plays before any state changes.
int32_t stopwatchStart(Stopwatch& watch);
int32_t stopwatchStopReset(Stopwatch& watch);

// The seconds display's text callback: its first source is the clock's
// seconds. Counts, carries into the minutes at 60, and writes ":%.2d".
double stopwatchSecondsText(Stopwatch& watch, StringElement* element);
// The minutes display's: wraps above 999 to 0 and writes "%.3d".
double stopwatchMinutesText(Stopwatch& watch, StringElement* element);
