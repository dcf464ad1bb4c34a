// The parts of the variable and key-event tables, one per instrument group.
// variableCatalogue() and keyEventCatalogue() join them into the one table
// the host uses, ordered by number; a number may appear in one part only
// (a test checks it).
#pragma once

#include <vector>

#include "host/sim/key_events.h"
#include "host/sim/variables.h"

namespace host {

std::vector<VariableInfo> coreVariables();      // variables_core.cpp: clock, altimeter
std::vector<VariableInfo> flightVariables();    // variables_flight.cpp
std::vector<VariableInfo> radioVariables();     // variables_radio.cpp
std::vector<VariableInfo> navigationVariables();   // variables_navigation.cpp
std::vector<VariableInfo> systemsVariables();   // variables_systems.cpp
std::vector<VariableInfo> jetVariables();       // variables_jet.cpp

std::vector<KeyEventInfo> coreKeyEvents();      // key_events_core.cpp: pressure setting
std::vector<KeyEventInfo> flightKeyEvents();    // key_events_flight.cpp
std::vector<KeyEventInfo> radioKeyEvents();     // key_events_radio.cpp
std::vector<KeyEventInfo> navigationKeyEvents();   // key_events_navigation.cpp
std::vector<KeyEventInfo> systemsKeyEvents();   // key_events_systems.cpp
std::vector<KeyEventInfo> jetKeyEvents();       // key_events_jet.cpp

}  // namespace host
