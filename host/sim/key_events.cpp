/*
 * Joins the event tables of the simulator's parts into one catalogue, ordered by id and built at
 * the first call, and searches it from the front by id or by name.
 */
#include "host/sim/key_events.h"

#include <algorithm>
#include <cmath>

#include "host/sim/tables.h"

namespace host {

namespace {

std::vector<KeyEventInfo> joinKeyEvents() {
    std::vector<KeyEventInfo> all;
    for (auto part : {coreKeyEvents, flightKeyEvents, radioKeyEvents, navigationKeyEvents, systemsKeyEvents, jetKeyEvents}) {
        for (const KeyEventInfo& k : part()) all.push_back(k);
    }
    // Stable, so events sharing an id keep the order of the tables above, and findKeyEvent returns
    // the earliest.
    std::stable_sort(all.begin(), all.end(), [](const KeyEventInfo& a, const KeyEventInfo& b) { return a.id < b.id; });
    return all;
}

}  // namespace

const std::vector<KeyEventInfo>& keyEventCatalogue() {
    // Never changed once built, so the pointers findKeyEvent returns stay valid.
    static const std::vector<KeyEventInfo> all = joinKeyEvents();
    return all;
}

const KeyEventInfo* findKeyEvent(uint32_t id) {
    for (const KeyEventInfo& k : keyEventCatalogue()) {
        if (k.id == id) return &k;
    }
    return nullptr;
}

const KeyEventInfo* findKeyEvent(const std::string& name) {
    for (const KeyEventInfo& k : keyEventCatalogue()) {
        if (name == k.name) return &k;
    }
    return nullptr;
}

}  // namespace host
