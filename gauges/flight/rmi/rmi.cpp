// RMI: a compass card turned by the heading under a fixed top index, a
// yellow double-bar ADF needle and a green single-bar NAV needle pointing
// across it, a red HDG flag while the second NAV receiver reports neither TO
// nor FROM, and the heading as three digits in a window at the top. The card
// and the needles take their variables as they are; only the flag and the
// digits have callbacks. No click areas, no sounds.
#include <cmath>
#include <cstdio>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/string_element.h"
#include "framework/value_callbacks.h"
#include "rmi_layout.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Complex-RMI-2k2-v1s";

constexpr uint32_t kMovingFlags = ImageTransparent | ImageErase | ImageLuminous;
// The needles jump to their bearings.
constexpr int32_t kNeedleTurnPerUpdate = 360;
// While the instrument has failed the heading window goes blank.
constexpr FailureBinding kDigitsFailure[] = {{1, 3, 0}, {0, 0, 0}};

extern GaugeHeader rmiGauge;

// The heading cut toward zero, at least three digits ("007", "275", "360").
// A value no whole number can hold leaves the window blank.
double headingDigitsText(StringElement* element) {
    const double heading = element->sources[0].value.number;
    const double whole = std::trunc(heading);
    if (std::fabs(whole) < 1e9) {
        std::snprintf(element->text, element->maxChars + 1, "%.3d", int(whole));
    } else {
        element->text[0] = '\0';
    }
    return heading;
}

StringElement headingDigits = kit::stringElement({
    .position = rmi::kHeadingWindow,
    .gauge = &rmiGauge,
    .failures = kDigitsFailure,
    .imageFlags = ImageErase | ImageBright,
    .sources = {{.id = var::heading}, {}, {}},
    .callback = headingDigitsText,
    .boxWidth = rmi::kHeadingWindowWidth,
    .boxHeight = rmi::kHeadingWindowHeight,
    .textColour = colourWord(248, 96, 0),
    .backgroundColour = colourWord(0, 0, 0),
    .highlightColour = colourWord(0, 0, 0),
    .fontFace = "quartz",
    .maxChars = 3,
});
ElementHeader* const flagChildren[] = {&headingDigits.header, nullptr};

// TO/FROM of the second NAV receiver: 0 (nothing received) shows the flag.
IconElement hdgFlag = {
    .header = {.kind = Icon, .resource = rmi::kFlagBitmap, .position = rmi::kFlagPosition, .gauge = &rmiGauge,
               .children = flagChildren, .imageFlags = kMovingFlags},
    .source = {.id = var::nav2ToFrom},
    .callback = toFromFlagState,
    .stateCount = 3,
};
ElementHeader* const navNeedleChildren[] = {&hdgFlag.header, nullptr};

NeedleElement navNeedle = {
    .header = {.kind = Needle, .resource = rmi::kNavNeedleBitmap, .position = rmi::kPivot,
               .offset = rmi::kNavNeedlePivot, .gauge = &rmiGauge, .children = navNeedleChildren,
               .imageFlags = kMovingFlags},
    .source = {.id = var::navBearing},
    .table = rmi::kBearingTable.data(),
    .pointCount = rmi::kBearingTable.size(),
    .maxDegreesPerUpdate = kNeedleTurnPerUpdate,
};
ElementHeader* const adfNeedleChildren[] = {&navNeedle.header, nullptr};

NeedleElement adfNeedle = {
    .header = {.kind = Needle, .resource = rmi::kAdfNeedleBitmap, .position = rmi::kPivot,
               .offset = rmi::kAdfNeedlePivot, .gauge = &rmiGauge, .children = adfNeedleChildren,
               .imageFlags = kMovingFlags},
    .source = {.id = var::adfBearing},
    .table = rmi::kBearingTable.data(),
    .pointCount = rmi::kBearingTable.size(),
    .maxDegreesPerUpdate = kNeedleTurnPerUpdate,
};
ElementHeader* const cardChildren[] = {&adfNeedle.header, nullptr};

// The card turns clockwise by its variable, degree for degree.
SpriteElement card = {
    .header = {.kind = Sprite, .resource = rmi::kCardBitmap, .position = rmi::kCardPosition,
               .offset = rmi::kCardCentre, .gauge = &rmiGauge, .children = cardChildren, .imageFlags = kMovingFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {},
    .yScale = 0,
    .rotationSource = {.id = var::rmiCardHeading},
    .rotationScale = 1,
    .textureScaleX = 1,
    .textureScaleY = 1,
    .extra = {0, 0},
};
ElementHeader* const faceChildren[] = {&card.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = rmi::kFaceBitmap, .gauge = &rmiGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// No click areas: the list is a whole-gauge parent and nothing in it.
MouseArea rmiAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<rmiGauge, rmiAreas>;

GaugeHeader rmiGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&rmiGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
