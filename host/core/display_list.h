// What a gauge shows after an update: one record per element to draw, in
// drawing order. Evaluation fills it; the renderer only plays it. It dumps as
// text, so most host tests compare text rather than pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/gauge_records.h"

namespace host {

struct Image;

struct DisplayItem {
    ElementKind kind = StaticImage;
    int index = 0;               // element number in tree order, from 0
    int depth = 0;               // 0 for the background
    uint32_t imageFlags = 0;
    bool hidden = false;         // by a failure, or an icon state below 0

    // The picture drawn (the icon state's picture for an icon, the strip for a
    // moving image, the texture for a sprite), and its second picture (a
    // moving image's window, a sprite's mask). Null when missing.
    int32_t resource = -1;
    const Image* image = nullptr;
    int32_t secondResource = -1;
    const Image* secondImage = nullptr;

    // Top-left on the face; for a needle, the pivot on the face.
    double x = 0, y = 0;
    // Needle: pivot in its bitmap. Sprite: the texture centre, a face pixel:
    // the renderer puts the texture's own centre at that pixel's centre and
    // turns the texture about it (renderer.h).
    double pivotX = 0, pivotY = 0;

    double angle = 0;            // needle angle, or sprite turn, in degrees clockwise
    double shiftX = 0, shiftY = 0;   // slider and sprite shift in pixels
    double travelX = 0, travelY = 0; // moving image: strip offset under its window in pixels
    int state = 0;               // icon state
    double textureScaleX = 1, textureScaleY = 1;

    // String elements.
    std::string text;
    uint32_t boxWidth = 0, boxHeight = 0;
    ColourWord textColour = 0, backgroundColour = 0, highlightColour = 0;
    std::string fontFace;
    uint32_t fontWeight = 400;
    uint32_t drawTextFlags = 0;
    int highlightFirst = -1, highlightLast = -1;   // characters drawn in the highlight colour

    // Field by field; the renderer redraws a placement only when its items differ.
    bool operator==(const DisplayItem&) const = default;
};

struct DisplayList {
    std::string gauge;
    int width = 0, height = 0;   // background size
    std::vector<DisplayItem> items;

    // One line per item, numbers in fixed precision.
    std::string dump() const;
};

}  // namespace host
