// The panel host's services as a plug-in sees them.
//
// The host stores a HostServices table in the module's ImportTable entry 0x0F
// before it calls any routine. The table starts with its own size, so later
// hosts can append operations without breaking older plug-ins; the thirteen
// operations follow in a fixed order. Module code calls the wrappers below,
// which go through that stored pointer.
#pragma once

#include "framework/gauge_records.h"

struct HostServices {
    uint32_t size;  // sizeof(HostServices) of the host that filled it
    void (*queryElements)(ElementHeader* root);
    void (*installElements)(ElementHeader* root, InstanceHandle resourceModule);
    void (*installMouseAreas)(MouseArea* areas, GaugeHeader* gauge, int32_t width, int32_t height);
    void (*registerMouseAreas)(MouseArea* areas, GaugeHeader* gauge);
    void (*initializeElements)(ElementHeader* root);
    void (*updateElements)(ElementHeader* root);
    void (*generateElements)(ElementHeader* root, uint32_t phase);
    void (*drawElements)(ElementHeader* root);
    void (*unregisterMouseAreas)(MouseArea* areas, GaugeHeader* gauge);
    void (*killElements)(ElementHeader* root);
    void (*sendKeyEvent)(KeyEventId event, int32_t value);
    void (*initVar)(HostVar* var);
    void (*readVar)(HostVar* var);
};

namespace gauge_layout {
static_assert(offsetof(HostServices, queryElements) == P);
static_assert(offsetof(HostServices, readVar) == 13 * P);
static_assert(sizeof(HostServices) == 14 * P);
}  // namespace gauge_layout

// Module-side wrappers: each calls the operation of the same name in the table
// the host stored. Defined in the framework library built into every plug-in.
void queryElements(ElementHeader* root);
void installElements(ElementHeader* root, InstanceHandle resourceModule);
void installMouseAreas(MouseArea* areas, GaugeHeader* gauge, int32_t width, int32_t height);
void registerMouseAreas(MouseArea* areas, GaugeHeader* gauge);
void initializeElements(ElementHeader* root);
void updateElements(ElementHeader* root);
void generateElements(ElementHeader* root, uint32_t phase);
void drawElements(ElementHeader* root);
void unregisterMouseAreas(MouseArea* areas, GaugeHeader* gauge);
void killElements(ElementHeader* root);
void sendKeyEvent(KeyEventId event, int32_t value);
void initVar(HostVar* var);
void readVar(HostVar* var);
