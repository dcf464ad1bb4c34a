// Value callbacks that several modules use alike. They are inline, so each
// module that names one carries its own copy and nothing is shared.
#pragma once

#include "framework/gauge_records.h"

// The value as it is.
inline double passThroughValue(HostVar* source) { return source->value.number; }

// A compass card turns the other way: 360 minus the heading.
inline double cardRotationValue(HostVar* source) { return 360.0 - source->value.number; }

// TO/FROM indication (whole number 0 off, 1 to, 2 from) to the flag icon's
// states 1, 0 and 2; anything else shows state 0.
inline double toFromFlagState(HostVar* source) {
    switch (source->value.whole) {
        case 0: return 1.0;
        case 1: return 0.0;
        case 2: return 2.0;
        default: return 0.0;
    }
}

// State 1 while the value is 0, else state 0.
inline double stateOneWhenZero(HostVar* source) { return source->value.number == 0.0 ? 1.0 : 0.0; }
