// Variables read by the systems instruments.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> systemsVariables() {
    return {};
}

}  // namespace host
