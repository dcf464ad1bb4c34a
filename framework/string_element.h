// String elements with the fixed fields filled in.
//
// Every string window of our modules is a String element (resource -1) in a
// weight-400 font of character set 1, drawn on one line centred both ways
// (0x25), erasing what lies under it when its text changes, with no highlight
// unless its callback or table sets one. A gauge writes only the rest:
//
//     StringElement settingWindow = kit::stringElement({
//         .position = {200, 145}, .gauge = &altimeterGauge,
//         .sources = {{.id = var::pressureSettingInches}, {}, {}},
//         .callback = settingText,
//         .boxWidth = 64, .boxHeight = 22,
//         .textColour = colourWord(220, 220, 220), .backgroundColour = colourWord(8, 8, 8),
//         .fontFace = "Courier New",
//         .maxChars = 5,
//     });
//
// A field with a default can still be given where a window differs.
#pragma once

#include "framework/gauge_records.h"

namespace kit {

// The fields of a string element a gauge chooses, in the record's order;
// the element header's fields come first.
struct StringDefinition {
    ElementPoint position;                       // top-left on the face
    GaugeHeader* gauge;
    ElementHeader* const* children = nullptr;
    const FailureBinding* failures = nullptr;
    uint32_t imageFlags = ImageErase;
    HostVar sources[3] = {};                     // a source not needed carries id 0
    StringCallback callback = nullptr;
    uint32_t boxWidth = 0;
    uint32_t boxHeight = 0;
    ColourWord textColour = 0;
    ColourWord backgroundColour = 0;
    ColourWord highlightColour = 0;
    const char* fontFace = "";                   // at most 31 characters
    uint32_t fontWeight = 400;
    uint32_t characterSet = 1;
    uint32_t drawTextFlags = 0x25;               // one line, centred both ways
    uint32_t maxChars = 0;
    int16_t highlightFirst = 0;                  // (0, 0): no highlight
    int16_t highlightLast = 0;
    const HighlightEntry* highlightTable = nullptr;
};

consteval StringElement stringElement(const StringDefinition& d) {
    StringElement element = {
        .header = {.kind = String, .resource = -1, .position = d.position, .gauge = d.gauge,
                   .children = d.children, .failures = d.failures, .imageFlags = d.imageFlags},
        .sources = {d.sources[0], d.sources[1], d.sources[2]},
        .callback = d.callback,
        .boxWidth = d.boxWidth,
        .boxHeight = d.boxHeight,
        .textColour = d.textColour,
        .backgroundColour = d.backgroundColour,
        .highlightColour = d.highlightColour,
        .fontFace = {},
        .fontWeight = d.fontWeight,
        .characterSet = d.characterSet,
        .drawTextFlags = d.drawTextFlags,
        .maxChars = d.maxChars,
        .highlightFirst = d.highlightFirst,
        .highlightLast = d.highlightLast,
        .highlightTable = d.highlightTable,
    };
    // A face name too long for the record's 32 bytes stops the build.
    size_t i = 0;
    for (; d.fontFace[i] != '\0'; ++i) {
        if (i + 1 >= sizeof element.fontFace) throw "font face longer than 31 characters";
        element.fontFace[i] = d.fontFace[i];
    }
    return element;
}

}  // namespace kit
