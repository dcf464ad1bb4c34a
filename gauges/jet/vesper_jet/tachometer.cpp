// Tachometer: both needles show the engine speed in percent. The short
// needle reads the small inner scale and rests at 50 above it; the long
// needle reads the outer scale and rests at 50 below it.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace tachometer;

// Both callbacks read the same engine speed and differ only in their limits, so one needle waits
// at its end of the scale while the other moves. At 30 percent this returns 30 and rpmHighValue
// stays at 50; at 80 percent this one stays at 50.
double rpmLowValue(ElementHeader* element) { return clampValue(needleSource(element).value.number, 0, kInnerHighest); }
double rpmHighValue(ElementHeader* element) {
    return clampValue(needleSource(element).value.number, kOuterLowest, kOuterHighest);
}

// Limited to 6 degrees per update, so a jump of 90 degrees takes 15 updates; the short needle has
// 0 there and moves at once. The point count is taken from the table, so a point added to the
// table needs no change here.
Element700<NeedleElement> longNeedle = {
    .element = {
        .header = {.kind = Needle, .resource = kLongNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &tachometerGauge, .imageFlags = kNeedleFlags},
        .source = {.id = var::engineSpeedPercent},
        .table = kOuterTable,
        .pointCount = countOf(kOuterTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = rpmHighValue,
};
ElementHeader* const longNeedleList[] = {&longNeedle.element.header, nullptr};

// Holds the long needle as its child, and both turn about the same pivot.
Element700<NeedleElement> shortNeedle = {
    .element = {
        .header = {.kind = Needle, .resource = kShortNeedle, .position = kPivot, .offset = kNeedlePivot,
                   .gauge = &tachometerGauge, .children = longNeedleList, .imageFlags = kNeedleFlags},
        .source = {.id = var::engineSpeedPercent},
        .table = kInnerTable,
        .pointCount = countOf(kInnerTable),
        .maxDegreesPerUpdate = 0,
    },
    .update = rpmLowValue,
};
ElementHeader* const shortNeedleList[] = {&shortNeedle.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &tachometerGauge,
                           .children = shortNeedleList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// No child area, hence no key event: the gauge offers only its help id.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA872},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader tachometerGauge = kit::gauge700<Routines>(
    {.name = "Tachometer", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
