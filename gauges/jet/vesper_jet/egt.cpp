// EGT: exhaust gas temperature in degrees Celsius, from a reading in degrees
// Rankine, held between 0 and 1,000.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace egt;

// Ended by the all-zero entry, which must stay last. Only the needle carries this list; the face
// has none.
constexpr FailureBinding kFailure[] = {{20, 2, 0}, {0, 0, 0}};

// The offset is 491, not 491.67: the gauge's own conversion.
double egtCelsiusValue(ElementHeader* element) {
    // The offset comes off before the scaling, and the reading is a double, so 5 / 9 is never an
    // integer division. A reading of 1,491 gives 1,000 * 5 / 9, about 555.6, and 2,291 gives
    // exactly 1,000, the top of the range.
    const double celsius = (needleSource(element).value.number - kRankineOffset) * 5 / 9;
    return clampValue(celsius, 0, kHighest);
}

// The source stays in Rankine and the callback returns Celsius, so the table's points have to be
// in Celsius.
Element700<NeedleElement> needle = {
    .element = {
        .header = {.kind = Needle, .resource = kNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &egtGauge, .failures = kFailure, .imageFlags = kNeedleFlags},
        .source = {.id = var::exhaustGasTemperature},
        .table = kTable,
        .pointCount = countOf(kTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = egtCelsiusValue,
};
ElementHeader* const needleList[] = {&needle.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &egtGauge, .children = needleList,
                           .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// There are no child areas, so the gauge offers a help topic but sends no key events.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAA28},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader egtGauge = kit::gauge700<Routines>(
    {.name = "EGT", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
