// Airspeed indicator: one needle on a non-linear knots scale, 0 at the top
// and 40 to 260 clockwise round the dial. The gauge has no click areas.
#include <iterator>

#include "airspeed_scale.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-ASI-2k2-v1s";

extern GaugeHeader airspeedGauge;

// No speed below 0 and none above the highest the scale is drawn for.
double airspeedLimiter(HostVar* airspeed) {
    const double knots = airspeed->value.number;
    if (knots > airspeed::kHighestSpeed) return airspeed::kHighestSpeed;
    if (knots < 0) return 0;
    return knots;
}

NeedleElement needle = {
    .header = {.kind = Needle, .resource = airspeed::kNeedleBitmap, .position = airspeed::kPivot,
               .offset = airspeed::kNeedlePivot, .gauge = &airspeedGauge,
               .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .source = {.id = var::airspeed},
    .callback = airspeedLimiter,
    .table = airspeed::kScale,
    .pointCount = std::size(airspeed::kScale),
    .maxDegreesPerUpdate = 6,
};
ElementHeader* const faceChildren[] = {&needle.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = airspeed::kFaceBitmap, .gauge = &airspeedGauge,
               .children = faceChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// No click areas: install hands over only the elements, kill takes only them back.
using Routines = kit::Routines610<airspeedGauge>;

GaugeHeader airspeedGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&airspeedGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
