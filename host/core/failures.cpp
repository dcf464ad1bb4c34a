#include "host/core/failures.h"

namespace host {

FailureEffect activeFailure(const ElementHeader& element, const SimulationPort& sim) {
    if (!element.failures || !sim.anyFailure()) return FailureEffect::None;
    for (const FailureBinding* binding = element.failures; binding->key != 0; ++binding) {
        if (!sim.failureActive(binding->key)) continue;
        switch (binding->action) {
            case 0: return FailureEffect::Zero;
            case 1: return FailureEffect::Freeze;
            case 2: return FailureEffect::Hide;
            case 3: return FailureEffect::Blank;
            default: return FailureEffect::Freeze;
        }
    }
    return FailureEffect::None;
}

}  // namespace host
