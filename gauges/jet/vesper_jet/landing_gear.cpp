// Landing_Gear: the green lamp lights with the gear fully down, the red one
// while it is anywhere between its stops. A click anywhere on the gauge
// (and a little below it) works the gear lever.
#include "framework/host_services.h"
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace landing_gear;

constexpr FailureBinding kLampFailure[] = {{20, 1, 0}, {0, 0, 0}};
constexpr uint32_t kLampFlags = ImageTransparent | ImageErase | ImageBright;

// Two records of the same variable, read with readVar inside the callback;
// never bound with initVar.
HostVar gearVarA = {.id = var::gearPosition};
HostVar gearVarB = {.id = var::gearPosition};

double gearDownValue(ElementHeader* element) { return iconSource(element).value.number == kFullyDown ? 1.0 : 0.0; }

double gearTransitValue(ElementHeader*) {
    readVar(&gearVarA);
    readVar(&gearVarB);
    if (!(gearVarB.value.number < kFullyDown)) return 0.0;
    if (!(gearVarA.value.number > 0)) return 0.0;
    return 1.0;
}

Element700<IconElement> transitLamp = {
    .element = {
        .header = {.kind = Icon, .resource = kTransitLamp, .position = kTransitLampPosition,
                   .gauge = &landingGearGauge, .failures = kLampFailure, .imageFlags = kLampFlags},
        .source = {.id = var::gearPosition},
        .stateCount = 2,
    },
    .update = gearTransitValue,
};
ElementHeader* const transitLampList[] = {&transitLamp.element.header, nullptr};

Element700<IconElement> downLamp = {
    .element = {
        .header = {.kind = Icon, .resource = kDownLamp, .position = kDownLampPosition, .gauge = &landingGearGauge,
                   .children = transitLampList, .failures = kLampFailure, .imageFlags = kLampFlags},
        .source = {.id = var::gearPosition},
        .stateCount = 2,
    },
    .update = gearDownValue,
};
ElementHeader* const downLampList[] = {&downLamp.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &landingGearGauge,
                           .children = downLampList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// 57 pixels tall, more than the 40-pixel face.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB31},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 75, .height = 57, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .keyEvent = key::gearLever},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader landingGearGauge = kit::gauge700<Routines>(
    {.name = "Landing_Gear", .elements = roots, .defaultWidth = 80, .mouseAreas = areas});

}  // namespace jet
