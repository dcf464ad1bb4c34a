// The simulator's answers to the key events of the navigation indicators.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

std::vector<KeyEventInfo> navigationKeyEvents() {
    return {};
}

}  // namespace host
