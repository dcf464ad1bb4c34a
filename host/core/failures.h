// What a failure does to an element while the simulator's failure of the
// binding's key is active. Each binding of an element's list is checked in
// order; the first active one decides.
//
// | action | name   | the element while the failure is active                        |
// |--------|--------|----------------------------------------------------------------|
// | 0      | zero   | shows the value 0 on every axis (a needle still turns at its rate) |
// | 1      | freeze | keeps what it showed; its sources are not read, its callbacks not called |
// | 2      | hide   | is not drawn (its children still are)                          |
// | 3      | blank  | is not drawn; a text display keeps its dark box but loses its text |
//
// Any other action number behaves as freeze.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"
#include "host/core/simulation_port.h"

namespace host {

enum class FailureEffect { None, Zero, Freeze, Hide, Blank };

FailureEffect activeFailure(const ElementHeader& element, const SimulationPort& sim);

}  // namespace host
