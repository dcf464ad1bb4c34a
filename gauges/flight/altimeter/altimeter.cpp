// Altimeter: three needles on one face (one turn per 1,000, 10,000 and
// 100,000 feet) and the pressure setting in a small window, in inches of
// mercury or millibars as the units selector says. The lower-left screw is
// the setting knob: its right half raises the setting, its left half lowers it.
#include <cstdio>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/string_element.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

constexpr uint32_t kNeedleFlags = ImageTransparent | ImageErase | ImageLuminous;
constexpr FailureBinding kStaticSystemFailure[] = {{7, 1, 0}, {0, 0, 0}};

extern GaugeHeader altimeterGauge;
extern StringElement settingWindow;

// Units selector, read fresh each time the setting text is made.
HostVar unitsSelector = {.id = var::pressureUnitsSelector};

double longNeedleAngle(HostVar* altitude) { return altitude->value.number * 0.36 + 270.0; }
double middleNeedleAngle(HostVar* altitude) { return (altitude->value.number * 0.1) * 0.36 + 270.0; }
double shortNeedleAngle(HostVar* altitude) { return (altitude->value.number * 0.01) * 0.36 + 270.0; }

// Serves both string elements, but always writes the visible window's buffer.
// snprintf cuts a text longer than the window's maximum characters.
double settingText(StringElement* element) {
    readVar(&unitsSelector);
    const size_t room = size_t(settingWindow.maxChars) + 1;
    if (unitsSelector.value.number == 0.0) {
        std::snprintf(settingWindow.text, room, "%5.2f", element->sources[0].value.number);
    } else {
        std::snprintf(settingWindow.text, room, "%4.0f ", element->sources[1].value.number);
    }
    return element->sources[0].value.number;
}

NeedleElement longNeedle = {
    .header = {.kind = Needle, .resource = 2003, .position = {153, 153}, .offset = {9, 10},
               .gauge = &altimeterGauge, .failures = kStaticSystemFailure, .imageFlags = kNeedleFlags},
    .source = {.id = var::altitude},
    .callback = longNeedleAngle,
    .maxDegreesPerUpdate = 6,
};
ElementHeader* const longNeedleList[] = {&longNeedle.header, nullptr};

NeedleElement middleNeedle = {
    .header = {.kind = Needle, .resource = 3003, .position = {153, 153}, .offset = {6, 7},
               .gauge = &altimeterGauge, .children = longNeedleList, .failures = kStaticSystemFailure,
               .imageFlags = kNeedleFlags},
    .source = {.id = var::altitude},
    .callback = middleNeedleAngle,
    .maxDegreesPerUpdate = 6,
};
ElementHeader* const middleNeedleList[] = {&middleNeedle.header, nullptr};

NeedleElement shortNeedle = {
    .header = {.kind = Needle, .resource = 3503, .position = {153, 153}, .offset = {6, 7},
               .gauge = &altimeterGauge, .children = middleNeedleList, .failures = kStaticSystemFailure,
               .imageFlags = kNeedleFlags},
    .source = {.id = var::altitude},
    .callback = shortNeedleAngle,
    .maxDegreesPerUpdate = 6,
};
ElementHeader* const shortNeedleList[] = {&shortNeedle.header, nullptr};

StringElement settingWindow = kit::stringElement({
    .position = {200, 145},
    .gauge = &altimeterGauge,
    .children = shortNeedleList,
    .sources = {{.id = var::pressureSettingInches}, {.id = var::pressureSettingMillibars}, {}},
    .callback = settingText,
    .boxWidth = 64,
    .boxHeight = 22,
    .textColour = colourWord(220, 220, 220),
    .backgroundColour = colourWord(8, 8, 8),
    .fontFace = "Courier New",
    .maxChars = 5,
});

// Placed far outside the face, so it is never seen.
StringElement hiddenWindow = kit::stringElement({
    .position = {8000, 2000},
    .gauge = &altimeterGauge,
    .sources = {{.id = var::pressureSettingInches}, {.id = var::pressureSettingMillibars}, {}},
    .callback = settingText,
    .boxWidth = 64,
    .boxHeight = 22,
    .fontFace = "Courier New",
    .maxChars = 5,
});

ElementHeader* const faceChildren[] = {&settingWindow.header, &hiddenWindow.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = 1000, .gauge = &altimeterGauge, .children = faceChildren,
               .failures = kStaticSystemFailure, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

constexpr uint32_t kKnobFlags = MouseLeftSingle | MouseDownRepeat;

// One parent with a zero box, so the boxes are in face pixels.
MouseArea altimeterAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaChild, .x = 64, .y = 250, .width = 14, .height = 24, .cursor = CursorUp,
     .mouseFlags = kKnobFlags, .keyEvent = key::pressureSettingUp},
    {.kind = AreaChild, .x = 40, .y = 250, .width = 14, .height = 24, .cursor = CursorDown,
     .mouseFlags = kKnobFlags, .keyEvent = key::pressureSettingDown},
    // These two lie far outside the face, so no click reaches them.
    {.kind = AreaChild, .x = 2355, .y = 250, .width = 14, .height = 24, .cursor = CursorUp,
     .mouseFlags = kKnobFlags, .keyEvent = key::pressureSettingUp},
    {.kind = AreaChild, .x = 2331, .y = 250, .width = 14, .height = 24, .cursor = CursorDown,
     .mouseFlags = kKnobFlags, .keyEvent = key::pressureSettingDown},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<altimeterGauge, altimeterAreas>;

GaugeHeader altimeterGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&altimeterGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
