// The simulator's answers to key events: one table of handlers, each doing
// what the real simulator does with the event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class Simulation;

struct KeyEventInfo {
    uint32_t id;
    const char* name;       // as used in scenarios
    const char* effect;     // what the simulator does, for the documentation
    void (*handle)(Simulation& sim, int32_t value);
};

const std::vector<KeyEventInfo>& keyEventCatalogue();
const KeyEventInfo* findKeyEvent(uint32_t id);
const KeyEventInfo* findKeyEvent(const std::string& name);

}  // namespace host
