// Airspeed: one needle over a 0 to 700 M.P.H scale; the reading in knots is
// turned into miles per hour and held between 0 and 700.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace airspeed;

// Two bindings share the one needle; the all-zero entry must stay last to end the list.
constexpr FailureBinding kFailures[] = {{20, 2, 0}, {3, 2, 0}, {0, 0, 0}};

// Converts first, so the limits and kTable are both in miles per hour, as are the face's marks,
// which use the same table. A reading of 100 knots gives about 115; 650 gives about 748 and is
// held at 700.
double airspeedMphValue(ElementHeader* element) {
    const double mph = needleSource(element).value.number * kMphPerKnot;
    return clampValue(mph, 0, kHighestMph);
}

// Only the gauge's address is taken here, so the gauge itself can be defined last, after the
// elements and areas it needs.
Element700<NeedleElement> needle = {
    .element = {
        .header = {.kind = Needle, .resource = kNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &airspeedGauge, .failures = kFailures, .imageFlags = kNeedleFlags},
        .source = {.id = var::airspeed},
        .table = kTable,
        .pointCount = countOf(kTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = airspeedMphValue,
};
ElementHeader* const needleList[] = {&needle.element.header, nullptr};

// The face is the sole root and reaches the needle through its child list.
Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &airspeedGauge, .children = needleList,
                           .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA86B},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader airspeedGauge = kit::gauge700<Routines>(
    {.name = "Airspeed", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
