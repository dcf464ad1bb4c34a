// Vertical_Speed: the reading, in 1/256 metre per second, turned into feet
// per minute and held between -6,000 and 6,000.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace vertical_speed;

double verticalSpeedFpmValue(ElementHeader* element) {
    // A reading of 256 is 1 metre per second and comes out as about 197 feet per minute.
    const double fpm = needleSource(element).value.number / kReadingPerFpm;
    // Held after the conversion, so the limit is in feet per minute. A reading of 10240, or 40
    // metres per second, gives about 7874 and is held at 6000; the limit is reached at a reading
    // of about 7803.
    return clampValue(fpm, -kLimitFpm, kLimitFpm);
}

// The table is entered with feet per minute, the callback's result, not with the raw reading.
Element700<NeedleElement> needle = {
    .element = {
        .header = {.kind = Needle, .resource = kNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &verticalSpeedGauge, .imageFlags = kNeedleFlags},
        .source = {.id = var::verticalSpeed},
        .table = kTable,
        .pointCount = countOf(kTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = verticalSpeedFpmValue,
};
ElementHeader* const needleList[] = {&needle.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &verticalSpeedGauge,
                           .children = needleList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB76},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader verticalSpeedGauge = kit::gauge700<Routines>(
    {.name = "Vertical_Speed", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
