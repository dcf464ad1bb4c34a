// The simulator's answers to the key events of the radio instruments.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

std::vector<KeyEventInfo> radioKeyEvents() {
    return {};
}

}  // namespace host
