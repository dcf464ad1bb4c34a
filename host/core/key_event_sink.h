// Where key events go: the simulation answers them. Click routing and the
// key-event service send through this, so neither needs more of the host
// than the one call.
#pragma once

#include <cstdint>

namespace host {

class KeyEventSink {
public:
    virtual ~KeyEventSink() = default;
    // Acts on key event `id` with its value, as the simulator does.
    virtual void sendKeyEvent(uint32_t id, int32_t value) = 0;
};

}  // namespace host
