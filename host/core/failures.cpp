#include "host/core/failures.h"

#include <algorithm>
#include <cstring>

#include "host/core/gauge_instance.h"
#include "host/rules/calibration.h"

namespace host {

FailureEffect activeFailure(const ElementHeader& element, const SimulationPort& sim) {
    if (!element.failures || !sim.anyFailure()) return FailureEffect::None;
    for (const FailureBinding* binding = element.failures; binding->key != 0; ++binding) {
        if (!sim.failureActive(binding->key)) continue;
        switch (binding->action) {
            case 0: return FailureEffect::RunDown;
            case 1: return FailureEffect::Freeze;
            case 2: return FailureEffect::Off;
            case 3: return FailureEffect::Blank;
            default: return FailureEffect::Freeze;
        }
    }
    return FailureEffect::None;
}

void holdFailure(ElementState& state, FailureEffect effect, double now, const ElementState& before) {
    if (effect == state.failure.effect) return;
    if (effect == FailureEffect::None) {
        state.failure = FailureHold{};
        return;
    }
    FailureHold hold;
    hold.effect = effect;
    hold.since = now;
    std::copy(std::begin(before.value), std::end(before.value), std::begin(hold.value));
    hold.angle = before.angle;
    hold.state = before.state;
    if (!before.text.empty()) hold.text.assign(before.text.data(), strnlen(before.text.data(), before.text.size()));
    state.failure = std::move(hold);
}

namespace {

// How far a failed part has gone from what it showed towards its rest, 0 to 1.
double fallen(double seconds) { return std::clamp(seconds / kFallSeconds, 0.0, 1.0); }
double toppled(double seconds) {
    const double t = std::clamp(seconds / kToppleSeconds, 0.0, 1.0);
    return t * t;
}

// A needle on a table falls along its scale to its rest, where the table
// puts the value 0. A needle whose value is its own angle has no rest the
// host could know, and stays where it stood.
double needleFalling(const NeedleElement& needle, const FailureHold& hold, double f) {
    if (!needle.table || needle.pointCount == 0) return hold.angle;
    const double rest = rules::calibratedAngle(needle.table, needle.pointCount, needle.header.position, 0.0);
    return hold.angle + (rest - hold.angle) * f;
}

}  // namespace

void showFailure(ElementState& state, double now) {
    const FailureHold& hold = state.failure;
    state.blanked = false;
    if (hold.effect == FailureEffect::None) return;
    ElementHeader* element = state.element;
    if (element->kind == StaticImage) return;  // a face or a case stays as it is

    if (hold.effect == FailureEffect::Freeze) {
        std::copy(std::begin(hold.value), std::end(hold.value), std::begin(state.value));
        state.angle = hold.angle;
        state.state = hold.state;
        return;  // a frozen text is drawn from the hold
    }

    const double seconds = std::max(0.0, now - hold.since);
    const double f = fallen(seconds);
    switch (element->kind) {
        case StaticImage: break;
        case Needle: {
            const auto& needle = *reinterpret_cast<NeedleElement*>(element);
            const bool onTable = needle.table && needle.pointCount > 0;
            state.angle = needleFalling(needle, hold, f);
            state.value[0] = onTable ? hold.value[0] * (1 - f) : hold.value[0];
            break;
        }
        case Slider:
        case MovingImage:
            state.value[0] = hold.value[0] * (1 - f);
            state.value[1] = hold.value[1] * (1 - f);
            break;
        case Icon:
            state.value[0] = 0;
            state.state = 0;
            break;
        case Sprite: {
            const double g = toppled(seconds);
            const double lean = hold.value[2] < 0 ? -1.0 : 1.0;
            state.value[0] = hold.value[0];
            state.value[1] = hold.value[1] + kToppleShift * g;
            state.value[2] = hold.value[2] + lean * kToppleTurn * g;
            break;
        }
        case String:
            state.blanked = hold.effect != FailureEffect::RunDown;
            break;
    }
}

}  // namespace host
