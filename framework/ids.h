// Host variables and key events by role, shared by the plug-ins and the host
// so both sides name a number the same way. One header per instrument group;
// a number appears under one name only. The host's variable table
// (host/sim/variables*.cpp) gives each variable's unit, type and value at
// start; its key-event tables (host/sim/key_events*.cpp) say what each event does.
#pragma once

#include "framework/ids/core.h"
#include "framework/ids/flight.h"
#include "framework/ids/jet.h"
#include "framework/ids/navigation.h"
#include "framework/ids/radio.h"
#include "framework/ids/systems.h"
