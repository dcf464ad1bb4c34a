// Flap lever: the wing-flap selector, a slot marked UP, 1/4, 1/2, 3/4 and
// DOWN with a marker that shows the flap position the simulator reports.
// Five stacked click areas each select one setting; neighbours overlap by
// five pixels and the first in the list takes a click in the overlap.
#include "flap_layout.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

using namespace flap_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Flaplever-2k2-v1s";

extern GaugeHeader flapGauge;

// Each notch's click sends its event, also when the flaps are there already.
int32_t flapsUpClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::flapsUp, 0);
    return 0;
}
int32_t flapsQuarterClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::flapsQuarter, 0);
    return 0;
}
int32_t flapsHalfClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::flapsHalf, 0);
    return 0;
}
int32_t flapsThreeQuarterClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::flapsThreeQuarters, 0);
    return 0;
}
int32_t flapsDownClick(const MousePoint*, uint32_t) {
    sendKeyEvent(key::flapsDown, 0);
    return 0;
}

// 150 pixels up the slot for 16383, fully down.
constexpr double kMarkerScale = -0.009155832265152902;
static_assert(kMarkerScale == -kMarkerTravel / kFullFlap);

SliderElement marker = {
    .header = {.kind = Slider, .resource = int32_t(kMarkerBitmap), .position = {kMarkerX, kMarkerUpY},
               .gauge = &flapGauge, .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .xSource = {},
    .xScale = 0,
    .ySource = {.id = var::flapLever},
    .yScale = kMarkerScale,
};
ElementHeader* const plateChildren[] = {&marker.header, nullptr};

StaticImageElement plate = {
    .header = {.kind = StaticImage, .resource = int32_t(kPlateBitmap), .gauge = &flapGauge,
               .children = plateChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&plate.header, nullptr};

constexpr uint32_t kNotchFlags = MouseLeftSingle;

MouseArea flapAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA414},
    {.kind = AreaChild, .x = 20, .y = 165, .width = 30, .height = 40, .cursor = CursorHand,
     .mouseFlags = kNotchFlags, .callback = flapsUpClick},
    {.kind = AreaChild, .x = 20, .y = 130, .width = 30, .height = 40, .cursor = CursorHand,
     .mouseFlags = kNotchFlags, .callback = flapsQuarterClick},
    {.kind = AreaChild, .x = 20, .y = 95, .width = 30, .height = 40, .cursor = CursorHand,
     .mouseFlags = kNotchFlags, .callback = flapsHalfClick},
    {.kind = AreaChild, .x = 20, .y = 60, .width = 30, .height = 40, .cursor = CursorHand,
     .mouseFlags = kNotchFlags, .callback = flapsThreeQuarterClick},
    {.kind = AreaChild, .x = 20, .y = 25, .width = 30, .height = 40, .cursor = CursorHand,
     .mouseFlags = kNotchFlags, .callback = flapsDownClick},
    {.kind = AreaEndParent, .cursor = CursorNone},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<flapGauge, flapAreas>;

GaugeHeader flapGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 40});
GaugeHeader* const gauges[] = {&flapGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
