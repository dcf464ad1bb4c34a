// Variables read by the flight instruments.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> flightVariables() {
    return {};
}

}  // namespace host
