// Flaps: a pointer slides down the scale from UP to DN with the flap
// position. The lower half of the gauge (with an up-arrow cursor) adds a
// notch of flap, the upper half (a down-arrow) takes one away; the pixel row
// y = 53 lies in neither.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace flaps;

Element700<SliderElement> pointer = {
    .element = {
        .header = {.kind = Slider, .resource = kPointer, .position = kPointerPosition, .gauge = &flapsGauge,
                   .imageFlags = ImageTransparent | ImageErase},
        .xSource = {},
        .xScale = 0,
        .ySource = {.id = var::flapPosition},
        .yScale = kPixelsPerUnit,
    },
};
ElementHeader* const pointerList[] = {&pointer.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &flapsGauge, .children = pointerList,
                           .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB24},
    {.kind = AreaChild, .x = 0, .y = 54, .width = 50, .height = 53, .cursor = CursorUp,
     .mouseFlags = kKnobMouseFlags, .keyEvent = key::flapsNotchUp},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 50, .height = 53, .cursor = CursorDown,
     .mouseFlags = kKnobMouseFlags, .keyEvent = key::flapsNotchDown},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader flapsGauge = kit::gauge700<Routines>(
    {.name = "Flaps", .elements = roots, .defaultWidth = 50, .mouseAreas = areas});

}  // namespace jet
