// Gear and door warning lights: a red lamp above a green one for the landing
// gear (green when it is down and locked, red while it travels or when the
// second gear reading says it is not up and locked), and a red warning lamp
// beside them that is lit while the left engine turns slower than 10. The lamp
// face is also the gear lever: a click on it sends the gear-lever event.
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "lamps_layout.h"

namespace {

using namespace lamps_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Gear-Door-Lights-v1s";

extern GaugeHeader lampsGauge;

// Read inside the callbacks, never bound with initVar.
HostVar gearSecondVar = {.id = var::gearSecond};
HostVar engine1SpeedVar = {.id = var::engine1Speed};

enum GearLampState { GreenLamp = 0, NoLamp = 1, RedLamp = 2 };
enum WarningLampState { WarningLit = 0, WarningDark = 1 };

// The gear reading g of the element: green only exactly at the down stop;
// dark only exactly at the up stop with the second reading at 0; red else.
double gearLampsValue(HostVar* gear) {
    readVar(&gearSecondVar);
    const double g = gear->value.number;
    const double h = gearSecondVar.value.number;
    if (g == 16383.0) return GreenLamp;
    if (g == 0.0 && h == 0.0) return NoLamp;
    return RedLamp;
}

// Ignores its own source: the lamp goes dark once engine 1 turns at 10 or more.
double warningLampValue(HostVar*) {
    readVar(&engine1SpeedVar);
    return engine1SpeedVar.value.number >= 10.0 ? WarningDark : WarningLit;
}

constexpr FailureBinding kLampFailure[] = {{1, 3, 0}, {0, 0, 0}};
constexpr uint32_t kLampFlags = ImageTransparent | ImageErase | ImageBright;
constexpr uint32_t kFaceFlags = ImageTransparent | ImageLuminous;

IconElement gearLamps = {
    .header = {.kind = Icon, .resource = int32_t(kGearLamps), .position = {0, 0}, .gauge = &lampsGauge,
               .failures = kLampFailure, .imageFlags = kLampFlags},
    .source = {.id = var::gearLights},
    .callback = gearLampsValue,
    .stateCount = 3,
};
ElementHeader* const warningLampChildren[] = {&gearLamps.header, nullptr};

IconElement warningLamp = {
    .header = {.kind = Icon, .resource = int32_t(kWarningLamp), .position = {kWarningX, kWarningY},
               .gauge = &lampsGauge, .children = warningLampChildren, .failures = kLampFailure,
               .imageFlags = kLampFlags},
    .source = {.id = var::engine1Speed},
    .callback = warningLampValue,
    .stateCount = 2,
};
ElementHeader* const warningHousingChildren[] = {&warningLamp.header, nullptr};

StaticImageElement warningHousing = {
    .header = {.kind = StaticImage, .resource = int32_t(kWarningHousing), .position = {kWarningX, kWarningY},
               .gauge = &lampsGauge, .children = warningHousingChildren, .imageFlags = kFaceFlags},
};
ElementHeader* const faceChildren[] = {&warningHousing.header, nullptr};

StaticImageElement lampFace = {
    .header = {.kind = StaticImage, .resource = int32_t(kFaceBitmap), .gauge = &lampsGauge,
               .children = faceChildren, .imageFlags = kFaceFlags},
};
ElementHeader* const rootList[] = {&lampFace.header, nullptr};

// The gear lever's area lies inside a parent that carries its help text; the
// child's box is relative to that parent.
MouseArea lampsAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaParent, .x = 30, .y = 20, .width = 100, .height = 200, .cursor = CursorNone, .helpId = 0xA125},
    {.kind = AreaChild, .x = 30, .y = 20, .width = 100, .height = 200, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .keyEvent = key::gearLever},
    {.kind = AreaEndParent, .cursor = CursorNone},
    {.kind = AreaEndParent, .cursor = CursorNone},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<lampsGauge, lampsAreas>;

GaugeHeader lampsGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 40});
GaugeHeader* const gauges[] = {&lampsGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
