// Module-side wrappers of the host services: each goes through the table the
// host stored in ImportTable entry 0x0F before calling any routine.
#include "framework/plugin_exports.h"

namespace {
// The entry is taken by position, not looked up by id, so the service table must stay first in
// ImportTable. The pointer must be set before any wrapper runs, which rules out calls from static
// initializers.
const HostServices& host() { return *ImportTable[0].services; }
}  // namespace

// The call goes to the table's function pointer of the same name, not back to this wrapper; the
// ones below work alike.
void queryElements(ElementHeader* root) { host().queryElements(root); }
void installElements(ElementHeader* root, InstanceHandle resourceModule) {
    host().installElements(root, resourceModule);
}
// A version-610 header has null mouseAreas, so its click areas reach the host as arguments.
void installMouseAreas(MouseArea* areas, GaugeHeader* gauge, int32_t width, int32_t height) {
    host().installMouseAreas(areas, gauge, width, height);
}
void registerMouseAreas(MouseArea* areas, GaugeHeader* gauge) { host().registerMouseAreas(areas, gauge); }
void initializeElements(ElementHeader* root) { host().initializeElements(root); }
void updateElements(ElementHeader* root) { host().updateElements(root); }
void generateElements(ElementHeader* root, uint32_t phase) { host().generateElements(root, phase); }
void drawElements(ElementHeader* root) { host().drawElements(root); }
void unregisterMouseAreas(MouseArea* areas, GaugeHeader* gauge) { host().unregisterMouseAreas(areas, gauge); }
void killElements(ElementHeader* root) { host().killElements(root); }
void sendKeyEvent(KeyEventId event, int32_t value) { host().sendKeyEvent(event, value); }
void initVar(HostVar* var) { host().initVar(var); }
// The result comes back in the record: value is fresh, previous holds the one before.
void readVar(HostVar* var) { host().readVar(var); }
