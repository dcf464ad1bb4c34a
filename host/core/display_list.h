// What a gauge shows after an update: one record per element to draw, in
// drawing order. Evaluation fills it; the renderer only plays it, and needs
// nothing else: the list speaks of what to draw (pictures, a turned needle,
// a line of text), not of the plug-in records it was evaluated from. It dumps
// as text, so most host tests compare text rather than pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Image;

// A colour as 0x00BBGGRR: red in the low byte.
using Colour = uint32_t;
constexpr Colour colourOf(uint8_t red, uint8_t green, uint8_t blue) {
    return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

// What an item draws; renderer.h says how each maps to pixels.
enum class DrawKind {
    Picture,   // a picture at a point
    Needle,    // a picture turned about a pivot
    Text,      // a line of text in a box
    Slider,    // a picture shifted from its point
    Icon,      // the picture of the state shown
    Strip,     // a picture moved under a window picture
    Sprite,    // a picture scaled, shifted and turned behind a mask picture
};

// Where a line of text sits in its box, across and down.
enum class TextAlign { Start, Centre, End };

struct DisplayItem {
    DrawKind kind = DrawKind::Picture;
    int index = 0;               // element number in tree order, from 0
    int depth = 0;               // 0 for the background
    bool hidden = false;         // by a failure, or an icon state below 0

    // How the item is drawn and lit.
    bool transparent = false;    // pure black pixels are not drawn
    bool luminous = false;       // at night, lit by the panel light: flagged so, on a lit
                                 // face, or in a gauge that lights nothing of its own
    bool bright = false;         // at night, kept at full brightness

    // The picture drawn (the icon state's picture for an icon, the strip of
    // a strip, the texture of a sprite), and its second picture (a strip's
    // window, a sprite's mask). Null when missing.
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
    double travelX = 0, travelY = 0; // strip offset under its window in pixels
    int state = 0;               // icon state
    // Sprite: texture pixels per face pixel (0.5 draws the texture twice its size).
    double textureScaleX = 1, textureScaleY = 1;

    // Text.
    std::string text;            // single-byte characters, read as Latin-1
    uint32_t boxWidth = 0, boxHeight = 0;
    Colour textColour = 0, backgroundColour = 0, highlightColour = 0;
    std::string fontFace;
    uint32_t fontWeight = 400;   // 100 thin to 900 black; 400 regular, 700 bold
    TextAlign alignX = TextAlign::Start, alignY = TextAlign::Start;
    int highlightFirst = -1, highlightLast = -1;   // characters drawn in the highlight colour

    // Field by field; the renderer redraws a placement only when its items differ.
    bool operator==(const DisplayItem&) const = default;
};

struct DisplayList {
    std::string gauge;
    int width = 0, height = 0;   // background size
    // Stamped with a new number (newRevision()) whenever what the list holds
    // changes, by whoever changes it, so that one who keeps what it drew
    // from a list (the panel canvas) need not look through lists that
    // carry the revision it drew: two lists of the same revision other than
    // 0 hold the same. 0 says nothing; such a list is looked through.
    uint64_t revision = 0;
    std::vector<DisplayItem> items;

    // One line per item, numbers in fixed precision.
    std::string dump() const;
};

// A revision no list has had, from 1.
uint64_t newRevision();

}  // namespace host
