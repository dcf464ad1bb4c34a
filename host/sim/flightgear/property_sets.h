// The way back to FlightGear: what each key event of our gauges sets among
// FlightGear's properties, worked out from our variables after our own
// handler has answered the event (so a knob's step, wrap and limits are
// ours, and FlightGear is told the result); the controls it follows as they
// move; and the events without a counterpart there, with the reason, which
// our own simulation answers alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/sim/flightgear/fields.h"

namespace host {
class Simulation;
}

namespace host::flightgear {

struct PropertySet {
    std::string path;
    double value;
    // The packet field that reports this property back; its readings are
    // held at ours until FlightGear's report agrees (-1: none).
    int reportedBy = -1;
    double afterSeconds = 0;   // sent this long after the event (a starter let go)
};

// What FlightGear reports now, for a setting made relative to it.
using Reported = Sample;

struct KeyMapping {
    const char* event;   // the key event's name, as scenarios use it
    void (*sets)(Simulation& sim, const Reported& fg, std::vector<PropertySet>& out);
};

struct KeyFallback {
    const char* event;
    const char* why;     // why FlightGear is not told
};

// The flight controls and engine levers are watched rather than mapped: the
// feed sends each to FlightGear whenever it changes, whatever moved it (its
// key event, the quadrant, a joystick, the keyboard, a scenario's set).
struct WatchedControl {
    int32_t variable;
    const char* event;   // the key event that sets it
    const char* path;
    double scale;        // FlightGear's value per unit of ours
    double lowest;       // FlightGear's range: lowest to 1
    double valueFor(double ours) const;
};

const std::vector<WatchedControl>& watchedControls();
const std::vector<KeyMapping>& keyMappings();
const std::vector<KeyFallback>& keyFallbacks();

// The sets for one key event by its number; false when it has no mapping.
bool propertySetsFor(uint32_t key, Simulation& sim, const Reported& fg, std::vector<PropertySet>& out);

}  // namespace host::flightgear
