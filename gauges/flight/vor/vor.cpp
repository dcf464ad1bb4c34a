// Course deviation indicator of one NAV receiver: a compass card turned by
// the OBS course, the TO/FROM/NAV flag, the course deviation bar and, on the
// first receiver's indicator, the glideslope bar with its GS flag. Either half
// of the OBS knob clicks and turns the course down or up, repeating while
// held. vor_indicators.h says which receiver this plug-in is built for.
#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/value_callbacks.h"
#include "vor_indicators.h"
#include "vor_layout.h"

namespace {

using namespace vor_layout;
using vor::kThisIndicator;

extern GaugeHeader vorGauge;

// One wave, so one buffer.
ClickPlayer<1> clickPlayer;

int32_t obsDown(const MousePoint*, uint32_t) {
    clickPlayer.playWave(int32_t(kClickWave));
    sendKeyEvent(kThisIndicator.courseDownEvent, 0);
    return 0;
}

int32_t obsUp(const MousePoint*, uint32_t) {
    clickPlayer.playWave(int32_t(kClickWave));
    sendKeyEvent(kThisIndicator.courseUpEvent, 0);
    return 0;
}

// Flags, bars and the TO/FROM flag drop out with the instrument's failure.
constexpr FailureBinding kInstrumentFailure[] = {{1, 1, 0}, {0, 0, 0}};
constexpr uint32_t kFlags = ImageTransparent | ImageErase | ImageLuminous;

constexpr ElementPoint at(const Box& box) { return {box.x, box.y}; }

SliderElement deviationBar = {
    .header = {.kind = Slider, .resource = kDeviationBarBitmap, .position = at(kDeviationBar), .gauge = &vorGauge,
               .failures = kInstrumentFailure, .imageFlags = kFlags},
    .xSource = {.id = kThisIndicator.deviationVar},
    .xCallback = passThroughValue,
    .xScale = kBarPixelsPerUnit,
    .ySource = {},
    .yCallback = nullptr,
    .yScale = 0,
};
ElementHeader* const deviationBarList[] = {&deviationBar.header, nullptr};

SliderElement glideslopeBar = {
    .header = {.kind = Slider, .resource = kGlideslopeBarBitmap, .position = at(kGlideslopeBar), .gauge = &vorGauge,
               .children = deviationBarList, .failures = kInstrumentFailure, .imageFlags = kFlags},
    .xSource = {},
    .xCallback = nullptr,
    .xScale = 0,
    .ySource = {.id = var::nav1GlideslopeDeviation},
    .yCallback = passThroughValue,
    .yScale = kBarPixelsPerUnit,
};
ElementHeader* const glideslopeBarList[] = {&glideslopeBar.header, nullptr};

IconElement glideslopeFlag = {
    .header = {.kind = Icon, .resource = kGlideslopeFlagBitmap, .position = at(kGlideslopeFlag), .gauge = &vorGauge,
               .children = glideslopeBarList, .failures = kInstrumentFailure, .imageFlags = kFlags},
    .source = {.id = var::nav1GlideslopeReceived},
    .callback = stateOneWhenZero,
    .stateCount = 2,
};
ElementHeader* const glideslopeFlagList[] = {&glideslopeFlag.header, nullptr};

// The first indicator goes on to its glideslope elements, the second
// straight to its deviation bar.
ElementHeader* const* const toFromFlagChildren = kThisIndicator.glideslope ? glideslopeFlagList : deviationBarList;

IconElement toFromFlag = {
    .header = {.kind = Icon, .resource = kToFromFlagBitmap, .position = at(kToFromFlag), .gauge = &vorGauge,
               .children = toFromFlagChildren, .failures = kInstrumentFailure, .imageFlags = kFlags},
    .source = {.id = kThisIndicator.toFromVar},
    .callback = toFromFlagState,
    .stateCount = 3,
};
ElementHeader* const toFromFlagList[] = {&toFromFlag.header, nullptr};

// The card turns by 360 - course. The host turns a sprite clockwise for a
// positive value, so a scale of +1 turns the card counter-clockwise by the
// course, which brings the course under the index at the top.
SpriteElement compassCard = {
    .header = {.kind = Sprite, .resource = kCardBitmap, .position = {kCardMaskX, kCardMaskY},
               .offset = {kCardCentre, kCardCentre}, .gauge = &vorGauge, .children = toFromFlagList,
               .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {},
    .yScale = 0,
    .rotationSource = {.id = kThisIndicator.courseVar},
    .rotationCallback = cardRotationValue,
    .rotationScale = 1,
    .textureScaleX = kCardTextureScale,
    .textureScaleY = kCardTextureScale,
    .extra = {76, 76},
};
ElementHeader* const compassCardList[] = {&compassCard.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &vorGauge, .children = compassCardList,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

constexpr uint32_t kRepeatingClick = MouseLeftSingle | MouseDownRepeat;

MouseArea vorAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaChild, .x = kObsLeftHalf.x, .y = kObsLeftHalf.y, .width = kObsLeftHalf.width,
     .height = kObsLeftHalf.height, .cursor = CursorDown, .mouseFlags = kRepeatingClick, .callback = obsDown},
    {.kind = AreaChild, .x = kObsRightHalf.x, .y = kObsRightHalf.y, .width = kObsRightHalf.width,
     .height = kObsRightHalf.height, .cursor = CursorUp, .mouseFlags = kRepeatingClick, .callback = obsUp},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<vorGauge, vorAreas>;

GaugeHeader vorGauge =
    kit::gauge610<Routines>({.name = kThisIndicator.gaugeName, .elements = rootList, .defaultWidth = 68});
GaugeHeader* const gauges[] = {&vorGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
