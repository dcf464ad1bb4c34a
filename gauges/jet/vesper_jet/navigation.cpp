// ADF and Compass: the same layout with their own pictures and variables.
// ADF: a compass card turned by its setting, the bearing pointer over it, the
// card knob. Compass: a fixed card, the broad course arrow, the heading
// pointer, the course knob. No callbacks: each needle's reading is its angle.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace navigation;

// Shared by the ADF bearing pointer and the compass heading pointer. The ADF card, the course
// arrow and both knobs pass nullptr instead and so carry no failure binding.
constexpr FailureBinding kPointerFailure[] = {{12, 1, 0}, {0, 0, 0}};

// A needle whose value is its angle, turned at once to where it must be.
constexpr NeedleElement directNeedle(int32_t resource, ElementPoint position, ElementPoint pivot, GaugeHeader* gauge,
                                     ElementHeader* const* children, const FailureBinding* failures,
                                     int32_t source) {
    // The table and its point count are left out and so start as null and zero: the reading is
    // used as degrees, with no lookup or clamp, and a reading of 90 is a turn of 90 degrees. The
    // children pointer is stored as given, so the list behind it must live as long as the element;
    // the arrays at namespace scope do.
    return {
        .header = {.kind = Needle, .resource = resource, .position = position, .offset = pivot, .gauge = gauge,
                   .children = children, .failures = failures, .imageFlags = kNeedleFlags},
        .source = {.id = source},
        .maxDegreesPerUpdate = 0,
    };
}

// --- ADF

Element700<NeedleElement> adfKnob = {
    .element = directNeedle(adf::kKnob, kKnobPosition, kKnobPivot, &adfGauge, nullptr, nullptr, var::adfCard),
};
// Elements are defined innermost first, since each parent needs the address of its child's list.
// The null entry ends the list.
ElementHeader* const adfKnobList[] = {&adfKnob.element.header, nullptr};

Element700<NeedleElement> adfPointer = {
    .element = directNeedle(adf::kPointer, kPivot, kPointerPivot, &adfGauge, adfKnobList, kPointerFailure,
                            var::adfBearing),
};
ElementHeader* const adfPointerList[] = {&adfPointer.element.header, nullptr};

// Reads the same variable as adfKnob, so card and knob stand at the same angle: a setting of 90
// turns both by 90 degrees. The pointer shares the card's pivot but has a variable of its own.
Element700<NeedleElement> adfCard = {
    .element = directNeedle(adf::kCard, kPivot, adf::kCardPivot, &adfGauge, adfPointerList, nullptr, var::adfCard),
};
ElementHeader* const adfCardList[] = {&adfCard.element.header, nullptr};

Element700<StaticImageElement> adfFace = {
    .element = {.header = {.kind = StaticImage, .resource = adf::kFace, .gauge = &adfGauge, .children = adfCardList,
                           .imageFlags = kFaceFlags}},
};
// Only the face is a root. Card, pointer and knob hang below it one inside the other, so a link
// taken out of the chain takes along everything behind it.
ElementHeader* const adfRoots[] = {&adfFace.element.header, nullptr};

// The two halves of the knob send key events and do not touch adfKnob itself; the knob's picture
// follows var::adfCard. The child areas must stay between the parent and its AreaEndParent, and
// AreaEnd must come last.
MouseArea adfAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB00},
    {.kind = AreaChild, .x = kKnobUp.x, .y = kKnobUp.y, .width = kKnobUp.width, .height = kKnobUp.height,
     .cursor = CursorUp, .mouseFlags = kKnobMouseFlags, .keyEvent = key::adfCardUp},
    {.kind = AreaChild, .x = kKnobDown.x, .y = kKnobDown.y, .width = kKnobDown.width, .height = kKnobDown.height,
     .cursor = CursorDown, .mouseFlags = kKnobMouseFlags, .keyEvent = key::adfCardDown},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// --- Compass

Element700<NeedleElement> compassKnob = {
    .element = directNeedle(compass::kKnob, kKnobPosition, kKnobPivot, &compassGauge, nullptr, nullptr,
                            var::setHeading),
};
ElementHeader* const compassKnobList[] = {&compassKnob.element.header, nullptr};

Element700<NeedleElement> headingPointer = {
    .element = directNeedle(compass::kPointer, kPivot, kPointerPivot, &compassGauge, compassKnobList,
                            kPointerFailure, var::magneticHeading),
};
ElementHeader* const headingPointerList[] = {&headingPointer.element.header, nullptr};

// Shares var::setHeading with compassKnob, so the arrow and the knob turn together, while
// headingPointer, further down the chain, follows the magnetic heading.
Element700<NeedleElement> courseArrow = {
    .element = directNeedle(compass::kCourseArrow, kPivot, compass::kCourseArrowPivot, &compassGauge,
                            headingPointerList, nullptr, var::setHeading),
};
ElementHeader* const courseArrowList[] = {&courseArrow.element.header, nullptr};

Element700<StaticImageElement> compassFace = {
    .element = {.header = {.kind = StaticImage, .resource = compass::kFace, .gauge = &compassGauge,
                           .children = courseArrowList, .imageFlags = kFaceFlags}},
};
ElementHeader* const compassRoots[] = {&compassFace.element.header, nullptr};

MouseArea compassAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA50E},
    {.kind = AreaChild, .x = kKnobUp.x, .y = kKnobUp.y, .width = kKnobUp.width, .height = kKnobUp.height,
     .cursor = CursorUp, .mouseFlags = kKnobMouseFlags, .keyEvent = key::setHeadingUp},
    {.kind = AreaChild, .x = kKnobDown.x, .y = kKnobDown.y, .width = kKnobDown.width, .height = kKnobDown.height,
     .cursor = CursorDown, .mouseFlags = kKnobMouseFlags, .keyEvent = key::setHeadingDown},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

// Defined outside the unnamed namespace because the module's gauge list takes its address. The
// elements above already point back to it, which needs only its declaration, so it can come after
// them.
GaugeHeader adfGauge = kit::gauge700<Routines>(
    {.name = "ADF", .elements = adfRoots, .defaultWidth = 133, .mouseAreas = adfAreas});
GaugeHeader compassGauge = kit::gauge700<Routines>(
    {.name = "Compass", .elements = compassRoots, .defaultWidth = 133, .mouseAreas = compassAreas});

}  // namespace jet
