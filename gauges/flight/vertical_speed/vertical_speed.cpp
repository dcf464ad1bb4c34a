// Vertical speed indicator: one needle that points left at zero, turns up
// for climb and down for descent, and stops at the right-hand end of either
// half of the dial. Its click-area list holds no clickable box.
#include <iterator>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "vertical_speed_scale.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Basic-VSI-2k2-v1s";

extern GaugeHeader verticalSpeedGauge;

constexpr FailureBinding kInstrumentFailure[] = {{1, 1, 0}, {0, 0, 0}};

// Limits the needle's own source record to the ends of the scale, so the
// record holds the limited value too.
double verticalSpeedLimiter(HostVar* source) {
    if (source->value.number > vertical_speed::kLimit) source->value.number = vertical_speed::kLimit;
    if (source->value.number < -vertical_speed::kLimit) source->value.number = -vertical_speed::kLimit;
    return source->value.number;
}

NeedleElement needle = {
    .header = {.kind = Needle, .resource = vertical_speed::kNeedleBitmap, .position = vertical_speed::kPivot,
               .offset = vertical_speed::kNeedlePivot, .gauge = &verticalSpeedGauge,
               .failures = kInstrumentFailure, .imageFlags = ImageTransparent | ImageErase | ImageLuminous},
    .source = {.id = var::verticalSpeed},
    .callback = verticalSpeedLimiter,
    .table = vertical_speed::kScale,
    .pointCount = std::size(vertical_speed::kScale),
    .maxDegreesPerUpdate = 0,  // follows its value at once
};
ElementHeader* const faceChildren[] = {&needle.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = vertical_speed::kFaceBitmap, .gauge = &verticalSpeedGauge,
               .children = faceChildren, .failures = kInstrumentFailure,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// One parent standing for the whole gauge, closed at once: nothing to click.
MouseArea verticalSpeedAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// This gauge takes its elements back before its areas.
using Routines = kit::Routines610<verticalSpeedGauge, verticalSpeedAreas, kit::KillOrder::ElementsFirst>;

GaugeHeader verticalSpeedGauge =
    kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&verticalSpeedGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
