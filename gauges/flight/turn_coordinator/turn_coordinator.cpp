// Turn coordinator, needle and ball: the turn needle stands up from the lower
// middle of the face and points at the turn-rate marks at the top; the ball
// swings along a curved glass tube near the bottom and shows slip and skid.
// The gauge has no click areas.
#include <iterator>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "turn_coordinator_scale.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Turn-Coord-2k2-v1s";

extern GaugeHeader turnCoordinatorGauge;

constexpr uint32_t kMovingFlags = ImageTransparent | ImageErase | ImageLuminous;
constexpr FailureBinding kInstrumentFailure[] = {{1, 1, 0}, {0, 0, 0}};

// The needle never passes the standard-rate marks.
double turnLimiter(HostVar* turnRate) {
    const double rate = turnRate->value.number;
    if (rate < -turn_coordinator::kStandardRate) return -turn_coordinator::kStandardRate;
    if (rate > turn_coordinator::kStandardRate) return turn_coordinator::kStandardRate;
    return rate;
}

NeedleElement turnNeedle = {
    .header = {.kind = Needle, .resource = turn_coordinator::kNeedleBitmap,
               .position = turn_coordinator::kNeedleFacePivot, .offset = turn_coordinator::kNeedlePivot,
               .gauge = &turnCoordinatorGauge, .failures = kInstrumentFailure, .imageFlags = kMovingFlags},
    .source = {.id = var::turnRate},
    .callback = turnLimiter,
    .table = turn_coordinator::kTurnScale,
    .pointCount = std::size(turn_coordinator::kTurnScale),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const ballChildren[] = {&turnNeedle.header, nullptr};

// The ball follows its variable as it is; beyond the ends of its table it
// rests at the end of the tube.
NeedleElement ball = {
    .header = {.kind = Needle, .resource = turn_coordinator::kBallBitmap,
               .position = turn_coordinator::kBallFacePivot, .offset = turn_coordinator::kBallPivot,
               .gauge = &turnCoordinatorGauge, .children = ballChildren, .imageFlags = kMovingFlags},
    .source = {.id = var::ballPosition},
    .table = turn_coordinator::kBallScale,
    .pointCount = std::size(turn_coordinator::kBallScale),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const faceChildren[] = {&ball.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = turn_coordinator::kFaceBitmap, .gauge = &turnCoordinatorGauge,
               .children = faceChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// No click areas: install hands over only the elements, kill takes only them back.
using Routines = kit::Routines610<turnCoordinatorGauge>;

GaugeHeader turnCoordinatorGauge =
    kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&turnCoordinatorGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
