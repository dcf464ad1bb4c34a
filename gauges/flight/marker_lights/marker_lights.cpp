// Marker lights: the O (outer, blue), A (middle, white) and I (inner, red)
// lamps, one lit at a time for the marker the host reports, and the HI/LO
// lever under them. The module keeps the lever's position: a click plays the
// lever's click and, only when the lever really moves, sends the one toggle
// event and turns the lever picture. The host is never asked where the
// lever is; the two stay in step through the toggles alone.
#include <cstring>

#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "marker_layout.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-OMI-2k2-v1s";

constexpr uint32_t kOverlayFlags = ImageTransparent | ImageErase | ImageLuminous;
// While the receiver has failed no lamp lights.
constexpr FailureBinding kLampFailure[] = {{1, 3, 0}, {0, 0, 0}};

// The lever's position as the module knows it.
constexpr int32_t kLeverLeft = 0;    // HI
constexpr int32_t kLeverRight = 2;   // LO
int32_t markerLever = kLeverLeft;

// One wave, so one buffer.
ClickPlayer<1> clickPlayer;
int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }

extern GaugeHeader markerGauge;

// The lamp for the marker received: exactly 1, 2 or 3 lights the O, A or I
// lamp; 0 and anything else (1.5, 4, 2.0000001, -0.0) light none.
double markerLampState(HostVar* source) {
    const double v = source->value.number;
    if (v == 0) return 0;
    for (int lamp = 1; lamp <= 3; ++lamp) {
        const double exact = lamp;
        if (std::memcmp(&v, &exact, sizeof v) == 0) return lamp;
    }
    return 0;
}

// The lever picture: no source, its state written by the lever's callbacks.
IconElement leverIcon = {
    .header = {.kind = Icon, .resource = marker::kLeverBitmap, .position = marker::kLeverPosition,
               .gauge = &markerGauge, .imageFlags = kOverlayFlags},
    .source = {},
    .stateCount = 2,
};

IconElement lamps = {
    .header = {.kind = Icon, .resource = marker::kLampsBitmap, .position = marker::kLampsPosition,
               .gauge = &markerGauge, .failures = kLampFailure, .imageFlags = kOverlayFlags},
    .source = {.id = var::markerReceived},
    .callback = markerLampState,
    .stateCount = marker::kLampStates,
};

// Moves the lever to a side: the click always, the toggle and the picture
// only when it was on the other side.
int32_t throwLever(int32_t side, double picture) {
    playWave(int32_t(marker::kLeverWave));
    if (markerLever == side) return 0;
    markerLever = side;
    leverIcon.source.value.number = picture;
    sendKeyEvent(key::markerSensitivityToggle, 0);
    return 0;
}

int32_t markerLeverLeft(const MousePoint*, uint32_t) { return throwLever(kLeverLeft, 0.0); }
int32_t markerLeverRight(const MousePoint*, uint32_t) { return throwLever(kLeverRight, 1.0); }

ElementHeader* const faceChildren[] = {&lamps.header, &leverIcon.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = marker::kFaceBitmap, .gauge = &markerGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

MouseArea markerAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA41C},
    {.kind = AreaChild, .x = marker::kRightOfLever.x, .y = marker::kRightOfLever.y,
     .width = marker::kRightOfLever.width, .height = marker::kRightOfLever.height, .cursor = CursorRight,
     .mouseFlags = MouseLeftSingle, .callback = markerLeverRight},
    {.kind = AreaChild, .x = marker::kLeftOfLever.x, .y = marker::kLeftOfLever.y,
     .width = marker::kLeftOfLever.width, .height = marker::kLeftOfLever.height, .cursor = CursorLeft,
     .mouseFlags = MouseLeftSingle, .callback = markerLeverLeft},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<markerGauge, markerAreas>;

GaugeHeader markerGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 40});
GaugeHeader* const gauges[] = {&markerGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
