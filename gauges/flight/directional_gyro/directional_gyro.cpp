// Directional gyro: the heading on a horizontal scale strip that slides
// behind a window in the face, read against the lubber mark over the
// window's middle.
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "heading_strip.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Gyro-2k2-v1s";

// While the gyro has failed the strip stays where it was.
constexpr FailureBinding kGyroFailure[] = {{11, 1, 0}, {0, 0, 0}};

extern GaugeHeader gyroGauge;

// The strip value of a heading: 360 - heading, so a heading of 90 puts the
// strip at 270 of its 0-to-360 travel. A heading outside 0 to 360 shows 0.
double headingMapper(HostVar* heading) {
    const double r = gyro::kTravelMaximum - heading->value.number;
    if (r < 0) return 0;
    if (r > gyro::kTravelMaximum) return 0;
    return r;
}

// The strip never moves vertically: its y range is 0 to 0.
double stripLevel(HostVar*) { return 1; }

MovingImageElement headingStrip = {
    .header = {.kind = MovingImage, .resource = gyro::kStripBitmap,
               .position = {gyro::kWindowX, gyro::kWindowY}, .gauge = &gyroGauge, .failures = kGyroFailure,
               .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .xSource = {.id = var::heading},
    .xCallback = headingMapper,
    .xMin = gyro::kTravelMinimum,
    .xMax = gyro::kTravelMaximum,
    .ySource = {},
    .yCallback = stripLevel,
    .yMin = 0,
    .yMax = 0,
};
ElementHeader* const faceChildren[] = {&headingStrip.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = gyro::kFaceBitmap, .gauge = &gyroGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// No clickable box: the one parent carries the gauge's tool tip.
MouseArea gyroAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA005},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<gyroGauge, gyroAreas>;

GaugeHeader gyroGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&gyroGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
