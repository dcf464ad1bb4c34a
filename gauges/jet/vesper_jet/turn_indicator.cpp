// Turn_Indicator: the turn pointer swings across the rate marks at the top,
// the inclinometer ball runs along its curved tube below, between two wires.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace turn;

// Holds the reading to the range from -900 to 900 before the needle uses it: 1200 becomes 900 and
// -1200 becomes -900. A change of these limits has to be checked against kPointerTable, which
// turns the value into an angle.
double turnRateValue(ElementHeader* element) { return clampValue(needleSource(element).value.number, -900, 900); }
// The same for the ball, at 127 to either side: a reading of -200 leaves it at the -127 end of its
// tube.
double inclinometerBallValue(ElementHeader* element) {
    return clampValue(needleSource(element).value.number, -127, 127);
}

Element700<NeedleElement> pointer = {
    .element = {
        .header = {.kind = Needle, .resource = kPointer, .position = kPointerPosition, .offset = kPointerPivot,
                   .gauge = &turnIndicatorGauge, .imageFlags = kNeedleFlags},
        .source = {.id = var::turnRate},
        .table = kPointerTable,
        .pointCount = countOf(kPointerTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = turnRateValue,
};
ElementHeader* const pointerList[] = {&pointer.element.header, nullptr};

// A fixed overlay: no source and no callback, so it always shows state 0.
Element700<IconElement> wires = {
    .element = {
        .header = {.kind = Icon, .resource = kWires, .position = kWiresPosition, .gauge = &turnIndicatorGauge,
                   .children = pointerList, .imageFlags = kOverlayFlags},
        .stateCount = 1,
    },
};
ElementHeader* const wiresList[] = {&wires.element.header, nullptr};

// The ball is a needle too: turning its picture about kBallPivot carries it along an arc, as the
// curved tube requires. The wires are its child so that they lie over it; with the two swapped in
// the chain, the ball would cover them. Its limit of 0 lets it move at once, unlike the pointer
// with its 6 degrees per update.
Element700<NeedleElement> ball = {
    .element = {
        .header = {.kind = Needle, .resource = kBall, .position = kBallPosition, .offset = kBallPivot,
                   .gauge = &turnIndicatorGauge, .children = wiresList, .imageFlags = kNeedleFlags},
        .source = {.id = var::ballPosition},
        .table = kBallTable,
        .pointCount = countOf(kBallTable),
        .maxDegreesPerUpdate = 0,
    },
    .update = inclinometerBallValue,
};
ElementHeader* const ballList[] = {&ball.element.header, nullptr};

Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &turnIndicatorGauge,
                           .children = ballList, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// A parent without child areas: the gauge has a help id but nothing to click.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB71},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader turnIndicatorGauge = kit::gauge700<Routines>(
    {.name = "Turn_Indicator", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
