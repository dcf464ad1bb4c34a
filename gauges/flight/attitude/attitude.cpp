// Attitude indicator: a horizon card that moves up and down with pitch and
// turns with bank, inside a bank ring that turns with bank alone, both seen
// through the instrument's face.
#include "attitude_geometry.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Attitude-2k2-v1s";

constexpr uint32_t kFlags = ImageTransparent | ImageLuminous;
// While the vacuum system has failed everything shows zero.
constexpr FailureBinding kVacuumFailure[] = {{8, 0, 0}, {0, 0, 0}};

extern GaugeHeader attitudeGauge;

// Pitch beyond +-43 degrees draws the card as at the limit.
double pitchLimiter(HostVar* pitch) {
    const double v = pitch->value.number;
    if (v > attitude::kPitchLimit) return attitude::kPitchLimit;
    if (v < -attitude::kPitchLimit) return -attitude::kPitchLimit;
    return v;
}

constexpr ElementPoint positionOf(const attitude::SpriteGeometry& s) { return {s.x, s.y}; }
constexpr ElementPoint textureCentreOf(const attitude::SpriteGeometry& s) { return {s.centreX, s.centreY}; }

SpriteElement bankRing = {
    .header = {.kind = Sprite, .resource = attitude::kRingBitmap, .position = positionOf(attitude::kRing),
               .offset = textureCentreOf(attitude::kRing), .gauge = &attitudeGauge, .failures = kVacuumFailure,
               .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {},
    .yScale = 0,
    .rotationSource = {.id = var::bank},
    .rotationScale = -1,
    .textureScaleX = attitude::kRing.textureScale,
    .textureScaleY = attitude::kRing.textureScale,
    .extra = {48, 48},
};
ElementHeader* const bankRingList[] = {&bankRing.header, nullptr};

SpriteElement horizonCard = {
    .header = {.kind = Sprite, .resource = attitude::kCardBitmap, .position = positionOf(attitude::kCard),
               .offset = textureCentreOf(attitude::kCard), .gauge = &attitudeGauge, .children = bankRingList,
               .failures = kVacuumFailure, .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {.id = var::pitch},
    .yCallback = pitchLimiter,
    .yScale = attitude::kPitchPixelsPerDegree,
    .rotationSource = {.id = var::bank},
    .rotationScale = -1,
    .textureScaleX = attitude::kCard.textureScale,
    .textureScaleY = attitude::kCard.textureScale,
    .extra = {76, 76},
};
ElementHeader* const horizonCardList[] = {&horizonCard.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = attitude::kFaceBitmap, .gauge = &attitudeGauge,
               .children = horizonCardList, .failures = kVacuumFailure, .imageFlags = kFlags},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// No clickable box: the one parent carries the gauge's tool tip.
MouseArea attitudeAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA40A},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<attitudeGauge, attitudeAreas>;

GaugeHeader attitudeGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&attitudeGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
