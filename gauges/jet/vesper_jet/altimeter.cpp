// Altimeter: three hands on one pivot. Each hand is given the altitude held
// between 0 and 100,000 feet; the short hand's table covers that range, the
// broad and long hands' tables end at 10,000 feet, where they then stay.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace altimeter;

double altitudeValue(ElementHeader* element) { return clampValue(needleSource(element).value.number, 0, kHighest); }

Element700<NeedleElement> longHand = {
    .element = {
        .header = {.kind = Needle, .resource = kLongHand, .position = kPivot, .offset = kLongHandPivot,
                   .gauge = &altimeterGauge, .imageFlags = kNeedleFlags},
        .source = {.id = var::altitude},
        .table = kLongHandTable,
        .pointCount = countOf(kLongHandTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = altitudeValue,
};
ElementHeader* const longHandList[] = {&longHand.element.header, nullptr};

Element700<NeedleElement> broadHand = {
    .element = {
        .header = {.kind = Needle, .resource = kBroadHand, .position = kPivot, .offset = kBroadHandPivot,
                   .gauge = &altimeterGauge, .children = longHandList, .imageFlags = kNeedleFlags},
        .source = {.id = var::altitude},
        .table = kBroadHandTable,
        .pointCount = countOf(kBroadHandTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = altitudeValue,
};
ElementHeader* const broadHandList[] = {&broadHand.element.header, nullptr};

Element700<NeedleElement> shortHand = {
    .element = {
        .header = {.kind = Needle, .resource = kShortHand, .position = kPivot, .offset = kShortHandPivot,
                   .gauge = &altimeterGauge, .children = broadHandList, .imageFlags = kNeedleFlags},
        .source = {.id = var::altitude},
        .table = kShortHandTable,
        .pointCount = countOf(kShortHandTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = altitudeValue,
};
ElementHeader* const shortHandList[] = {&shortHand.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &altimeterGauge,
                           .children = shortHandList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// The setting knob at the lower left: its left half lowers the pressure
// setting, its right half raises it.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB07},
    {.kind = AreaChild, .x = kSettingDown.x, .y = kSettingDown.y, .width = kSettingDown.width,
     .height = kSettingDown.height, .cursor = CursorDown, .mouseFlags = kKnobMouseFlags,
     .keyEvent = key::pressureSettingDown},
    {.kind = AreaChild, .x = kSettingUp.x, .y = kSettingUp.y, .width = kSettingUp.width,
     .height = kSettingUp.height, .cursor = CursorUp, .mouseFlags = kKnobMouseFlags,
     .keyEvent = key::pressureSettingUp},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader altimeterGauge = kit::gauge700<Routines>(
    {.name = "Altimeter", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
