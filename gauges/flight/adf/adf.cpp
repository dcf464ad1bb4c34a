// ADF indicator: a compass card set by hand with the HDG knob turns under a
// fixed top index and airplane symbol, and one needle points to the ADF
// station, its relative bearing read against the card. The knob's halves
// send the card events straight from their click areas: no sound.
#include "adf_layout.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/value_callbacks.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-ADF-2k2-v1s";

// While the instrument has failed the needle stays where it was.
constexpr FailureBinding kNeedleFailure[] = {{1, 1, 0}, {0, 0, 0}};

extern GaugeHeader adfGauge;

NeedleElement bearingNeedle = {
    .header = {.kind = Needle, .resource = adf::kNeedleBitmap, .position = adf::kPivot,
               .offset = adf::kNeedlePivot, .gauge = &adfGauge, .failures = kNeedleFailure,
               .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .source = {.id = var::adfBearing},
    .callback = passThroughValue,
    .table = adf::kBearingTable.data(),
    .pointCount = adf::kBearingTable.size(),
    .maxDegreesPerUpdate = 0,   // no limit: the needle swings straight to the station
};
ElementHeader* const cardChildren[] = {&bearingNeedle.header, nullptr};

// The card turns clockwise by the card setting: 360 minus the setting, at a
// rotation scale of -1.
SpriteElement card = {
    .header = {.kind = Sprite, .resource = adf::kCardBitmap, .position = adf::kCardPosition,
               .offset = adf::kCardCentre, .gauge = &adfGauge, .children = cardChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
    .xSource = {},
    .xScale = 0,
    .ySource = {},
    .yScale = 0,
    .rotationSource = {.id = var::adfCard},
    .rotationCallback = cardRotationValue,
    .rotationScale = -1,
    .textureScaleX = adf::kCardTextureScale,
    .textureScaleY = adf::kCardTextureScale,
    .extra = {76, 76},
};
ElementHeader* const faceChildren[] = {&card.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = adf::kFaceBitmap, .gauge = &adfGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

constexpr uint32_t kKnobFlags = MouseLeftSingle | MouseDownRepeat;

MouseArea adfAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA000},
    {.kind = AreaChild, .x = adf::kKnobLeft.x, .y = adf::kKnobLeft.y, .width = adf::kKnobLeft.width,
     .height = adf::kKnobLeft.height, .cursor = CursorDown, .mouseFlags = kKnobFlags, .keyEvent = key::adfCardDown},
    {.kind = AreaChild, .x = adf::kKnobRight.x, .y = adf::kKnobRight.y, .width = adf::kKnobRight.width,
     .height = adf::kKnobRight.height, .cursor = CursorUp, .mouseFlags = kKnobFlags, .keyEvent = key::adfCardUp},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<adfGauge, adfAreas>;

GaugeHeader adfGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 75});
GaugeHeader* const gauges[] = {&adfGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
