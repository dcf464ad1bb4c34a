/*
 * Runs the simulated aircraft: key events change the state at once, and advance() moves time, the
 * systems, the radio and any live source on by one step. All of them work on the same Simulation,
 * so a later stage of a step sees what the earlier ones wrote. The time of day is kept as an
 * offset from time_, so setting the clock leaves the running time alone.
 */
#include "host/sim/simulation.h"

#include <cmath>
#include <cstdio>

#include "framework/ids.h"
#include "host/sim/key_events.h"

namespace host {

VarType Simulation::variableType(int32_t id) const { return variables_.type(id); }

void Simulation::sendKeyEvent(uint32_t id, int32_t value) {
    // The oldest half goes when the log is full: trimming now and then keeps
    // the cost of an event constant.
    if (keyEvents_.size() >= 2 * kKeyEventsKept) {
        // At 8192 entries the oldest 4096 go, and the new event makes 4097.
        keyEvents_.erase(keyEvents_.begin(), keyEvents_.end() - std::ptrdiff_t(kKeyEventsKept));
    }
    keyEvents_.emplace_back(id, value);
    if (const KeyEventInfo* info = findKeyEvent(id)) {
        info->handle(*this, value);
        if (live_) live_->keyEvent(*this, id, value);
        return;
    }
    // insert() reports false for a number already in the set, so a repeated unknown event leaves
    // here without a second warning.
    if (!unhandledReported_.insert(id).second) return;
    char text[112];
    std::snprintf(text, sizeof text, "key event 0x%X has no handler in this host; ignored (first value %d)", id, value);
    log_.warning(text);
}

namespace {

const std::vector<SystemStep>& systems() {
    // Joined on the first call and kept; the order of the parts is the order the systems run in.
    static const std::vector<SystemStep> all = [] {
        std::vector<SystemStep> joined;
        for (auto part : {jetSystems, airframeSystems, engineSystems, flightSystems}) {
            for (SystemStep step : part()) joined.push_back(step);
        }
        return joined;
    }();
    return all;
}

}  // namespace

void Simulation::advance(double seconds) {
    // Written as a negation so that a NaN is refused along with zero and negative steps.
    if (!(seconds > 0)) return;
    time_ += seconds;
    publishClock();
    for (SystemStep step : systems()) step(*this, seconds);
    radio_.step(variables_);
    if (live_) live_->step(*this, seconds);
}

void Simulation::setTimeOfDay(double secondsOfDay) {
    // After 100 seconds of running, setting 43200 stores 43100, and the sum gives 43200 again.
    timeOfDayAtStart_ = secondsOfDay - time_;
    publishClock();
}

double Simulation::timeOfDay() const {
    double day = std::fmod(timeOfDayAtStart_ + time_, 86400.0);
    // fmod keeps the sign of its first operand: -600 becomes 85800, ten minutes before midnight.
    if (day < 0) day += 86400.0;
    return day;
}

void Simulation::shiftTimeOfDay(double seconds) {
    timeOfDayAtStart_ = std::fmod(timeOfDayAtStart_ + seconds, 86400.0);
    publishClock();
}

void Simulation::publishClock() {
    const double day = timeOfDay();
    const double hours = std::floor(day / 3600.0);
    // A day time of 45296 gives 12 hours, then 34 minutes from the 2096 seconds left, then 56
    // seconds.
    const double minutes = std::floor((day - hours * 3600.0) / 60.0);
    const double secs = std::floor(day - hours * 3600.0 - minutes * 60.0);
    variables_.set(var::clockHours, hours);
    variables_.set(var::clockMinutes, minutes);
    variables_.set(var::clockSeconds, secs);
    variables_.set(var::runningTime, time_);
}

void Simulation::setFailure(uint32_t key, bool active) {
    if (active) {
        failures_.insert(key);
    } else {
        failures_.erase(key);
    }
}

}  // namespace host
