// Throttle quadrant: the airliner's engine controls seen from the side. Three
// pairs of levers (propellers, throttles, mixtures) are dragged with the
// mouse, the pointer's height turned into a lever value; a narrow area
// between the two levers of a pair moves both. The carburettor-air levers
// take three positions by click, and the elevator trim is stepped or centred
// by click, its wheel and position indicator following the trim.
#include <cmath>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "lever_drag.h"
#include "quadrant_layout.h"

namespace {

using namespace quadrant_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Quadrant-2k2-v1s";

extern GaugeHeader quadrantGauge;
extern IconElement carbAirLevers;

// --- Lever drags -------------------------------------------------------------

// The lever value for the drag point, measured against the background's
// height as installed at this moment; false when there is no background.
bool dragValue(const MousePoint* point, int32_t& value) {
    return point && quadrant::leverDragValue(point->y, kit::backgroundSize(quadrantGauge).height, value);
}

int32_t dragOne(const MousePoint* point, KeyEventId lever) {
    int32_t value = 0;
    if (dragValue(point, value)) sendKeyEvent(lever, value);
    return 0;
}

// Both levers of a pair, engine 1 first, with the same value.
int32_t dragPair(const MousePoint* point, KeyEventId engine1Lever, KeyEventId engine2Lever) {
    int32_t value = 0;
    if (dragValue(point, value)) {
        sendKeyEvent(engine1Lever, value);
        sendKeyEvent(engine2Lever, value);
    }
    return 0;
}

int32_t throttle1Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine1ThrottleSet); }
int32_t throttle2Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine2ThrottleSet); }
int32_t throttleBothDrag(const MousePoint* p, uint32_t) {
    return dragPair(p, key::engine1ThrottleSet, key::engine2ThrottleSet);
}
int32_t prop1Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine1PropellerSet); }
int32_t prop2Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine2PropellerSet); }
int32_t propBothDrag(const MousePoint* p, uint32_t) {
    return dragPair(p, key::engine1PropellerSet, key::engine2PropellerSet);
}
int32_t mixture1Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine1MixtureSet); }
int32_t mixture2Drag(const MousePoint* p, uint32_t) { return dragOne(p, key::engine2MixtureSet); }
int32_t mixtureBothDrag(const MousePoint* p, uint32_t) {
    return dragPair(p, key::engine1MixtureSet, key::engine2MixtureSet);
}

// --- Carburettor air ---------------------------------------------------------

// The levers' position as last clicked: the module never reads the
// simulator's carburettor air, so the picture shows what the pilot chose.
enum CarbAirPosition : int32_t { CarbAirMiddle = 0, CarbAirDown = 1, CarbAirUp = 2 };
int32_t carbAirPosition = CarbAirMiddle;

// The icon shows the value written into its source record, which has no
// variable behind it.
void showCarbAir(int32_t position) {
    carbAirPosition = position;
    carbAirLevers.source.value.number = double(position);
}

// The event goes on every click; the picture changes only with the position.
int32_t carbAirClick(KeyEventId event, int32_t position) {
    sendKeyEvent(event, 0);
    if (carbAirPosition != position) showCarbAir(position);
    return 0;
}

int32_t carbAirUpClick(const MousePoint*, uint32_t) { return carbAirClick(key::carburettorAirUp, CarbAirUp); }
int32_t carbAirMiddleClick(const MousePoint*, uint32_t) {
    return carbAirClick(key::carburettorAirMiddleOrDown, CarbAirMiddle);
}
int32_t carbAirDownClick(const MousePoint*, uint32_t) {
    return carbAirClick(key::carburettorAirMiddleOrDown, CarbAirDown);
}

// --- Elevator trim -----------------------------------------------------------

constexpr int32_t kTrimStep = 512;
constexpr double kTrimLimit = 16383.0;

HostVar trimVar = {.id = var::elevatorTrim};

// The trim as the host reports it now, truncated toward zero, stepped and
// kept within the trim's travel.
int32_t trimStep(int32_t step) {
    readVar(&trimVar);
    double t = std::trunc(trimVar.value.number) + step;
    if (!(t > -kTrimLimit)) t = -kTrimLimit;   // also a reading that is not a number
    if (t > kTrimLimit) t = kTrimLimit;
    sendKeyEvent(key::elevatorTrimSet, int32_t(t));
    return 0;
}

int32_t trimDecreaseClick(const MousePoint*, uint32_t) { return trimStep(-kTrimStep); }
int32_t trimIncreaseClick(const MousePoint*, uint32_t) { return trimStep(kTrimStep); }
int32_t trimCentreClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::elevatorTrimSet, 0);
    return 0;
}

// --- Elements ----------------------------------------------------------------

constexpr uint32_t kPartFlags = ImageTransparent | ImageErase | ImageLuminous;

constexpr SliderElement leverSlider(const Lever& lever, int32_t variable, ElementHeader* const* children) {
    return {
        .header = {.kind = Slider, .resource = int32_t(lever.bitmap), .position = {lever.position.x, lever.position.y},
                   .gauge = &quadrantGauge, .children = children, .imageFlags = kPartFlags},
        .xSource = {},
        .xScale = 0,
        .ySource = {.id = variable},
        .yScale = sliderScale(lever),
    };
}

// Drawn in this order over the trim: the mixtures (engine 2's first), the
// propellers (engine 1's first), then the throttles (engine 2's first), which
// lie over everything.
constinit SliderElement throttle1 = leverSlider(kThrottle1, var::engine1Throttle, nullptr);
ElementHeader* const throttle1List[] = {&throttle1.header, nullptr};
constinit SliderElement throttle2 = leverSlider(kThrottle2, var::engine2Throttle, throttle1List);
ElementHeader* const throttle2List[] = {&throttle2.header, nullptr};
constinit SliderElement propeller2 = leverSlider(kPropeller2, var::engine2Propeller, throttle2List);
ElementHeader* const propeller2List[] = {&propeller2.header, nullptr};
constinit SliderElement propeller1 = leverSlider(kPropeller1, var::engine1Propeller, propeller2List);
ElementHeader* const propeller1List[] = {&propeller1.header, nullptr};
constinit SliderElement mixture1 = leverSlider(kMixture1, var::engine1Mixture, propeller1List);
ElementHeader* const mixture1List[] = {&mixture1.header, nullptr};
constinit SliderElement mixture2 = leverSlider(kMixture2, var::engine2Mixture, mixture1List);
ElementHeader* const mixture2List[] = {&mixture2.header, nullptr};

// The indicator runs opposite to the wheel: nose-down trim lifts the dot.
MovingImageElement trimIndicator = {
    .header = {.kind = MovingImage, .resource = int32_t(kTrimIndicator),
               .position = {kTrimIndicatorPosition.x, kTrimIndicatorPosition.y}, .gauge = &quadrantGauge,
               .children = mixture2List, .imageFlags = kPartFlags},
    .xSource = {},
    .xMin = 0,
    .xMax = 0,
    .ySource = {.id = var::elevatorTrim},
    .yMin = kTrimLimit,
    .yMax = -kTrimLimit,
};
ElementHeader* const trimIndicatorList[] = {&trimIndicator.header, nullptr};

MovingImageElement trimWheel = {
    .header = {.kind = MovingImage, .resource = int32_t(kTrimWheel),
               .position = {kTrimWheelPosition.x, kTrimWheelPosition.y}, .gauge = &quadrantGauge,
               .children = trimIndicatorList, .imageFlags = kPartFlags},
    .xSource = {},
    .xMin = 0,
    .xMax = 0,
    .ySource = {.id = var::elevatorTrim},
    .yMin = -kTrimLimit,
    .yMax = kTrimLimit,
};
ElementHeader* const trimWheelList[] = {&trimWheel.header, nullptr};

IconElement carbAirLevers = {
    .header = {.kind = Icon, .resource = int32_t(kCarbAir), .position = {kCarbAirPosition.x, kCarbAirPosition.y},
               .gauge = &quadrantGauge, .children = trimWheelList, .imageFlags = kPartFlags},
    .source = {},
    .stateCount = 3,
};
ElementHeader* const carbAirList[] = {&carbAirLevers.header, nullptr};

StaticImageElement quadrantBody = {
    .header = {.kind = StaticImage, .resource = int32_t(kBackground), .gauge = &quadrantGauge,
               .children = carbAirList, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&quadrantBody.header, nullptr};

// --- Click areas -------------------------------------------------------------

// The lever areas reach from 75 pixels above the picture to 59 below it, the
// engine-2 mixture's out past its right edge, so a drag keeps its lever as
// the pointer overshoots. The engine-1 mixture's area comes before the
// carburettor-air buttons it overlaps, and takes a press there.
constexpr int kDragTop = -75, kDragHeight = 300;

MouseArea quadrantAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaChild, .x = 226, .y = kDragTop, .width = 45, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = throttle1Drag},
    {.kind = AreaChild, .x = 300, .y = kDragTop, .width = 45, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = throttle2Drag},
    {.kind = AreaChild, .x = 273, .y = kDragTop, .width = 25, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = throttleBothDrag},
    {.kind = AreaChild, .x = 35, .y = -20, .width = 40, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = prop1Drag},
    {.kind = AreaChild, .x = 99, .y = -50, .width = 45, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = prop2Drag},
    {.kind = AreaChild, .x = 77, .y = -50, .width = 20, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = propBothDrag},
    {.kind = AreaChild, .x = 414, .y = -50, .width = 45, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = mixture1Drag},
    {.kind = AreaChild, .x = 487, .y = -20, .width = 45, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = mixture2Drag},
    {.kind = AreaChild, .x = 460, .y = -20, .width = 20, .height = kDragHeight, .cursor = CursorHand,
     .mouseFlags = MouseLeftDrag, .callback = mixtureBothDrag},
    {.kind = AreaChild, .x = 400, .y = 65, .width = 25, .height = 25, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = carbAirUpClick},
    {.kind = AreaChild, .x = 400, .y = 95, .width = 25, .height = 15, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = carbAirMiddleClick},
    {.kind = AreaChild, .x = 400, .y = 120, .width = 25, .height = 25, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = carbAirDownClick},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 34, .height = 40, .cursor = CursorDown,
     .mouseFlags = MouseLeftSingle | MouseDownRepeat, .callback = trimDecreaseClick},
    {.kind = AreaChild, .x = 0, .y = 60, .width = 34, .height = 50, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = trimCentreClick},
    {.kind = AreaChild, .x = 0, .y = 115, .width = 34, .height = 40, .cursor = CursorUp,
     .mouseFlags = MouseLeftSingle | MouseDownRepeat, .callback = trimIncreaseClick},
    {.kind = AreaEndParent, .cursor = CursorNone},
    {.kind = AreaEnd},
};

// --- Routines ----------------------------------------------------------------

using Standard = kit::Routines610<quadrantGauge, quadrantAreas>;
struct Routines : Standard {
    // Every initialize starts with the carburettor-air levers down.
    static void initialize() {
        showCarbAir(CarbAirDown);
        Standard::initialize();
    }
};

GaugeHeader quadrantGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&quadrantGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
