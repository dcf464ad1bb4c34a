// Airbrakes and Stall: one lamp each. The dark lamp is also the gauge's
// face; the icon has no callback, so its state is the variable itself.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace lamps;

// Image flag bit 4 travels with the faces as the module defines it; the host
// gives it no meaning.
constexpr uint32_t kLampFaceFlags = ImageTransparent | 0x10;

// --- Airbrakes

Element700<IconElement> airbrakesLamp = {
    .element = {
        .header = {.kind = Icon, .resource = kAirbrakes, .gauge = &airbrakesGauge, .imageFlags = kOverlayFlags},
        .source = {.id = var::airbrakePosition},
        .stateCount = 2,
    },
};
ElementHeader* const airbrakesLampList[] = {&airbrakesLamp.element.header, nullptr};

Element700<StaticImageElement> airbrakesFace = {
    .element = {.header = {.kind = StaticImage, .resource = kAirbrakes, .gauge = &airbrakesGauge,
                           .children = airbrakesLampList, .imageFlags = kLampFaceFlags}},
};
ElementHeader* const airbrakesRoots[] = {&airbrakesFace.element.header, nullptr};

MouseArea airbrakesAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB62},
    {.kind = AreaChild, .x = 1, .y = 1, .width = 36, .height = 36, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .keyEvent = key::airbrakeSwitch},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// --- Stall

Element700<IconElement> stallLamp = {
    .element = {
        .header = {.kind = Icon, .resource = kStall, .gauge = &stallGauge, .imageFlags = kOverlayFlags},
        .source = {.id = var::stallWarning},
        .stateCount = 2,
    },
};
ElementHeader* const stallLampList[] = {&stallLamp.element.header, nullptr};

Element700<StaticImageElement> stallFace = {
    .element = {.header = {.kind = StaticImage, .resource = kStall, .gauge = &stallGauge,
                           .children = stallLampList, .imageFlags = kLampFaceFlags}},
};
ElementHeader* const stallRoots[] = {&stallFace.element.header, nullptr};

// Only the parent, with no help id.
MouseArea stallAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader airbrakesGauge = kit::gauge700<Routines>(
    {.name = "Airbrakes", .elements = airbrakesRoots, .defaultWidth = 38, .mouseAreas = airbrakesAreas});
GaugeHeader stallGauge = kit::gauge700<Routines>(
    {.name = "Stall", .elements = stallRoots, .defaultWidth = 38, .mouseAreas = stallAreas});

}  // namespace jet
