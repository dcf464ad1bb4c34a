// Variables read by the radio instruments.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> radioVariables() {
    return {};
}

}  // namespace host
