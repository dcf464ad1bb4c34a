// Variables read by the jet instruments.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> jetVariables() {
    return {};
}

}  // namespace host
