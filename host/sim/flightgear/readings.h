// FlightGear's state as our variables, each in the unit the variable table
// documents (host/sim/variables_*.cpp).
#pragma once

#include <array>

#include "host/sim/flightgear/fields.h"
#include "host/sim/variables.h"

namespace host::flightgear {

// Fields a reading may be taken from: good (not refused) and not held while
// a setting of ours is on its way to FlightGear.
using Usable = std::array<bool, kFieldCount>;

// Writes every reading whose fields are all usable; the rest keep their
// last values.
void writeReadings(const Sample& sample, const Usable& usable, VariableTable& variables);

}  // namespace host::flightgear
