// Attitude: the horizon bar moves with pitch (limited to 30 degrees either
// way) and turns with bank; the bank index turns with bank alone. The
// miniature aircraft rises with its setting; the left knob shows that
// setting, the right knob the caging knob's state.
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

using namespace attitude;

// The list carries no count, so the all-zero entry has to stay last to end it. The face, the
// horizon and the bank index share this list, so a change here affects all three.
constexpr FailureBinding kGyroFailure[] = {{8, 0, 0}, {0, 0, 0}};

// Limits only the reading that moves the horizon up and down: a pitch of 42 degrees is drawn as
// 30. Bank comes from the sprite's separate rotation source, which this callback leaves alone. It
// reads the element as a sprite, so it suits only sprite elements with pitch in ySource.
double pitchValue(ElementHeader* element) {
    return clampValue(spriteYSource(element).value.number, -kPitchLimit, kPitchLimit);
}
double attitudeRightKnobValue(ElementHeader* element) { return clampValue(needleSource(element).value.number, 0, 1); }
// Holds the knob's reading within -100 to 100, so a setting of 130 turns it no further than 100
// does. The aircraft symbol reads the same variable without this callback, so the limit applies to
// the knob alone.
double attitudeLeftKnobValue(ElementHeader* element) {
    return clampValue(needleSource(element).value.number, -100, 100);
}

// The last link in a chain of children: face, horizon, bank index, aircraft, pedestal, right knob,
// left knob. Each element names the next through its children list, so they are defined here in
// reverse, innermost first.
Element700<NeedleElement> leftKnob = {
    .element = {
        .header = {.kind = Needle, .resource = kLeftKnob, .position = kLeftKnobPosition, .offset = kKnobPivot,
                   .gauge = &attitudeGauge, .imageFlags = kNeedleFlags},
        .source = {.id = var::aircraftSymbolSetting},
        .table = kLeftKnobTable,
        .pointCount = countOf(kLeftKnobTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = attitudeLeftKnobValue,
};
// Lists of elements end with a null pointer instead of carrying a count, so the null must remain
// last when an entry is added.
ElementHeader* const leftKnobList[] = {&leftKnob.element.header, nullptr};

Element700<NeedleElement> rightKnob = {
    .element = {
        .header = {.kind = Needle, .resource = kRightKnob, .position = kRightKnobPosition, .offset = kKnobPivot,
                   .gauge = &attitudeGauge, .children = leftKnobList, .imageFlags = kNeedleFlags},
        .source = {.id = var::attitudeCageKnob},
        .table = kRightKnobTable,
        .pointCount = countOf(kRightKnobTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = attitudeRightKnobValue,
};
ElementHeader* const rightKnobList[] = {&rightKnob.element.header, nullptr};

// The aircraft symbol's stand: a fixed overlay, always state 0.
Element700<IconElement> pedestal = {
    .element = {
        .header = {.kind = Icon, .resource = kPedestal, .position = kPedestalPosition, .gauge = &attitudeGauge,
                   .children = rightKnobList, .imageFlags = kOverlayFlags},
        .stateCount = 1,
    },
};
ElementHeader* const pedestalList[] = {&pedestal.element.header, nullptr};

// Moves vertically only: the x source is empty and its scale is 0. The symbol is displaced from
// kAircraftPosition by the setting times kAircraftScale.
Element700<SliderElement> aircraft = {
    .element = {
        .header = {.kind = Slider, .resource = kAircraft, .position = kAircraftPosition, .gauge = &attitudeGauge,
                   .children = pedestalList, .imageFlags = ImageTransparent | ImageErase},
        .xSource = {},
        .xScale = 0,
        .ySource = {.id = var::aircraftSymbolSetting},
        .yScale = kAircraftScale,
    },
};
ElementHeader* const aircraftList[] = {&aircraft.element.header, nullptr};

// No callback: the index always follows the bank directly.
Element700<SpriteElement> bankIndex = {
    .element = {
        .header = {.kind = Sprite, .resource = kBankIndex, .offset = kTextureCentre, .gauge = &attitudeGauge,
                   .children = aircraftList, .failures = kGyroFailure,
                   .imageFlags = ImageTransparent | ImageBilinear},
        .xSource = {},
        .xScale = 0,
        .ySource = {},
        .yScale = 0,
        .rotationSource = {.id = var::bank},
        .rotationScale = -1,
        .textureScaleX = kTextureScale,
        .textureScaleY = kTextureScale,
        .extra = {76, 76},
    },
};
ElementHeader* const bankIndexList[] = {&bankIndex.element.header, nullptr};

// Uses the same texture centre, scale, extent and bank rotation as bankIndex, so the two turn
// together; keep these values equal in both. The rotation scale of -1 turns the picture against
// the sign of the bank reading. Only this sprite has a y source, so only it shifts with pitch.
Element700<SpriteElement> horizon = {
    .element = {
        .header = {.kind = Sprite, .resource = kHorizon, .offset = kTextureCentre, .gauge = &attitudeGauge,
                   .children = bankIndexList, .failures = kGyroFailure,
                   .imageFlags = ImageTransparent | ImageBilinear},
        .xSource = {},
        .xScale = 0,
        .ySource = {.id = var::pitch},
        .yScale = kPitchScale,
        .rotationSource = {.id = var::bank},
        .rotationScale = -1,
        .textureScaleX = kTextureScale,
        .textureScaleY = kTextureScale,
        .extra = {76, 76},
    },
    .update = pitchValue,
};
ElementHeader* const horizonList[] = {&horizon.element.header, nullptr};

// The root of the gauge: everything else is reached through its children, and roots lists this
// element alone.
Element700<StaticImageElement> face = {
    .element = {.header = {.kind = StaticImage, .resource = kFace, .gauge = &attitudeGauge, .children = horizonList,
                           .failures = kGyroFailure, .imageFlags = kFaceFlags}},
};
ElementHeader* const roots[] = {&face.element.header, nullptr};

// The right knob is one click area, while the left knob is split in two: columns 2 to 14 lower the
// symbol and columns 16 to 28 raise it, with column 15 in neither. Child areas must stay between
// the parent and end-parent entries, and AreaEnd closes the array.
MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA86D},
    {.kind = AreaChild, .x = 104, .y = 104, .width = 27, .height = 27, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .keyEvent = key::attitudeCageKnob},
    {.kind = AreaChild, .x = 2, .y = 104, .width = 13, .height = 27, .cursor = CursorDown,
     .mouseFlags = kKnobMouseFlags, .keyEvent = key::aircraftSymbolDown},
    {.kind = AreaChild, .x = 16, .y = 104, .width = 13, .height = 27, .cursor = CursorUp,
     .mouseFlags = kKnobMouseFlags, .keyEvent = key::aircraftSymbolUp},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

// Defined outside the unnamed namespace so that other source files can link to it. The elements
// above only store its address, so they can refer to it before this definition, while the header
// in turn points back to them through roots.
GaugeHeader attitudeGauge = kit::gauge700<Routines>(
    {.name = "Attitude", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});

}  // namespace jet
