// What a plug-in holds, for `panelhost inspect`: its gauges, their element
// trees and click areas, and its resources. The module is loaded and each gauge
// installed through the host (a version-610 gauge hands its click areas over
// only at install), then killed and the module unloaded; what was seen is
// kept here and printed as readable text or as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "host/check/geometry.h"
#include "host/check/resource_info.h"

namespace host::check {

struct SourceView {
    std::string axis;            // "value", "x", "y", "rotation", "1", "2", "3"
    int32_t id = 0;              // 0: the module's own value
    std::string variable;        // the host's name for it, or empty when it does not know it
    std::string unit;
    bool callback = false;       // a value callback on this axis
    std::optional<double> scale;
    std::optional<double> minimum, maximum;
};

struct PictureView {
    std::string role;            // "picture", "state 1", "strip", "window", "texture", "mask"
    int32_t number = 0;
    BitmapInfo bitmap;
};

struct StringView {
    bool callback = false;
    uint32_t boxWidth = 0, boxHeight = 0;
    ColourWord textColour = 0, backgroundColour = 0, highlightColour = 0;
    std::string fontFace;        // up to its NUL or its 32 bytes
    bool fontFaceTerminated = true;
    uint32_t fontWeight = 0, characterSet = 0, drawTextFlags = 0, maxChars = 0;
    int highlightFirst = 0, highlightLast = 0;
    std::vector<HighlightEntry> highlightTable;
};

struct ElementView {
    int index = 0, depth = 0, parent = -1;
    ElementKind kind = StaticImage;
    int32_t resource = 0;
    ElementPoint position{}, offset{};
    uint32_t imageFlags = 0, instrumentFlags = 0;
    std::vector<FailureBinding> failures;
    std::vector<SourceView> sources;
    bool updateCallback = false;               // version 700
    std::vector<PictureView> pictures;
    // Needle
    std::vector<NonlinearityPoint> calibration;
    int32_t maxDegreesPerUpdate = 0;
    // Icon
    uint32_t stateCount = 0;
    // Sprite
    float textureScaleX = 0, textureScaleY = 0;
    int32_t extra[2] = {0, 0};
    // String
    std::optional<StringView> text;
};

struct AreaView {
    int index = 0, depth = 0;
    AreaKind kind = AreaEnd;
    Box relative, absolute;
    bool wholeGauge = false;
    int32_t cursor = 0;
    uint32_t helpId = 0, mouseFlags = 0;
    KeyEventId keyEvent = 0;
    std::string keyEventName;                  // empty when the host does not know it
    bool callback = false;
};

struct GaugeView {
    std::string name;
    uint32_t headerVersion = 0, defaultWidth = 0;
    int backgroundWidth = 0, backgroundHeight = 0;
    std::vector<uint32_t> helpIds;             // every non-zero help id of its click areas
    std::vector<ElementView> elements;
    std::vector<AreaView> areas;
};

struct ResourceView {
    std::string type;
    uint32_t number = 0, size = 0;
    std::optional<BitmapInfo> bitmap;
    std::optional<WaveInfo> wave;
};

struct ModuleView {
    std::string fileName;
    uint32_t moduleId = 0;
    std::vector<GaugeView> gauges;
    std::vector<ResourceView> resources;
};

// Fills `out`, or returns false with the host's error when it refuses the
// plug-in.
bool inspectModule(const std::string& path, ModuleView& out, std::string& error);

std::string inspectionText(const ModuleView& module);
std::string inspectionJson(const ModuleView& module);

}  // namespace host::check
