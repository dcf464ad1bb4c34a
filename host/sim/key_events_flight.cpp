// The simulator's answers to the key events of the flight instruments.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

std::vector<KeyEventInfo> flightKeyEvents() {
    return {};
}

}  // namespace host
