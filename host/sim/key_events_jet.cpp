// The simulator's answers to the key events of the jet instruments.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

std::vector<KeyEventInfo> jetKeyEvents() {
    return {};
}

}  // namespace host
