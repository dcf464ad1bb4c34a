/*
 * Looks up an element's state by address, giving null when none matches.
 */
#include "host/core/gauge_instance.h"

namespace host {

ElementState* GaugeInstance::stateOf(const ElementHeader* element) {
    for (ElementState& state : elements_) {
        if (state.element == element) return &state;
    }
    return nullptr;
}

}  // namespace host
