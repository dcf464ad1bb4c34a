#include "framework/stopwatch.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void click(const Stopwatch& watch) {
    if (watch.playWave) watch.playWave(watch.clickWave);
}

// Truncated toward zero; a value no clock gives (beyond 32 bits, or not a
// number) is held to the nearest whole number that fits rather than cast.
int32_t wholeSecond(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds <= -2147483648.0) return INT32_MIN;
    if (seconds >= 2147483648.0) return INT32_MAX;
    return int32_t(seconds);
}

// snprintf never writes more than the display's maximum characters and the NUL.
void write(StringElement* element, const char* format, int32_t value) {
    if (!element->text) return;
    std::snprintf(element->text, size_t(element->maxChars) + 1, format, value);
}

}  // namespace

int32_t stopwatchStart(Stopwatch& watch) {
    click(watch);
    watch.running = 1;
    watch.buttonPhase = 0;
    return 0;
}

int32_t stopwatchStopReset(Stopwatch& watch) {
    click(watch);
    watch.buttonPhase = watch.buttonPhase + 1;
    if (watch.buttonPhase == 3) {
        watch.buttonPhase = 1;
        watch.running = 0;
    } else if (watch.buttonPhase == 1) {
        watch.running = 0;
    } else if (watch.buttonPhase == 2) {
        watch.seconds = 0;
        watch.minutes = 0;
    }
    return 0;
}

double stopwatchSecondsText(Stopwatch& watch, StringElement* element) {
    const double clockSeconds = element->sources[0].value.number;
    if (double(watch.lastClockSecond) != clockSeconds && watch.running == 1) watch.seconds = watch.seconds + 1;
    if (watch.seconds == 60) {
        watch.minutes = watch.minutes + 1;
        watch.seconds = 0;
    }
    watch.lastClockSecond = wholeSecond(clockSeconds);
    write(element, ":%.2d", watch.seconds);
    return watch.seconds;
}

double stopwatchMinutesText(Stopwatch& watch, StringElement* element) {
    if (watch.minutes > 999) watch.minutes = 0;
    write(element, "%.3d", watch.minutes);
    return watch.minutes;
}
