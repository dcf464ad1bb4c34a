// Accelerometer: the g meter. The reading, 600 to the g, is held between -5
// (the needle's stop below the -4 mark) and 10.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace accelerometer;

// The all-zero entry ends the list, as the needle's header takes it without a count.
constexpr FailureBinding kFailure[] = {{20, 1, 0}, {0, 0, 0}};

// Divides before holding, so both limits are in g, the unit kTable is read in: 600 gives 1, while
// 7200 gives 12 and is held at 10.
double gLoadValue(ElementHeader* element) {
    const double g = needleSource(element).value.number / kReadingPerG;
    return clampValue(g, kLowestG, kHighestG);
}

Element700<NeedleElement> needle = {
    .element = {
        .header = {.kind = Needle, .resource = kNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &accelerometerGauge, .failures = kFailure, .imageFlags = kPlainNeedleFlags},
        .source = {.id = var::gLoad},
        .table = kTable,
        .pointCount = countOf(kTable),
        .maxDegreesPerUpdate = 0,
    },
    .update = gLoadValue,
};
// Child and root lists carry no count, so the closing null pointer must stay last.
ElementHeader* const needleList[] = {&needle.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &accelerometerGauge,
                           .children = needleList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// The parent area encloses no child areas, so the gauge has a help id but no key event to send.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA51C},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader accelerometerGauge = kit::gauge700<Routines>(
    {.name = "Accelerometer", .elements = roots, .defaultWidth = 90, .mouseAreas = areas});

}  // namespace jet
