// The simulator's answers to the key events of the systems instruments.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

std::vector<KeyEventInfo> systemsKeyEvents() {
    return {};
}

}  // namespace host
