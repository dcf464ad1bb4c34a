// Where the renderer's test gauge puts its elements and what its pictures
// look like; shared by the gauge, its artwork and the rendering tests.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace render_kinds {

// The face: plain mid grey.
constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 160, kFaceHeight = 120;
constexpr uint8_t kFaceGrey = 128;

// A luminous lamp: white, with a black square in its middle that is drawn.
constexpr int32_t kLampBitmap = 1100;
constexpr int32_t kLampX = 130, kLampY = 95;
constexpr int kLampSize = 20, kLampHoleFrom = 7, kLampHoleTo = 13;  // hole columns and rows [from, to)

// A green square slider.
constexpr int32_t kSliderBitmap = 1200;
constexpr int32_t kSliderX = 5, kSliderY = 30;
constexpr int kSliderSize = 10;

// Icon states 0, 1, 2: red, green, blue squares.
constexpr int32_t kIconBitmap = 1300;
constexpr int32_t kIconX = 70, kIconY = 30;
constexpr int kIconSize = 8;

// The moving image: a strip of six bands, each kBandWidth wide, seen through
// a window whose left half is clear and right half black (closed).
constexpr int32_t kStripBitmap = 1400;
constexpr int kBands = 6, kBandWidth = 10, kStripHeight = 10;
constexpr int32_t kWindowX = 10, kWindowY = 70;
constexpr int kWindowWidth = 20, kWindowOpenWidth = 10;

// The sprite: a texture of four coloured quadrants about its middle (20, 20),
// seen through a round mask whose centre is (110, 60). Its texture centre is
// face pixel (107, 57): the texture's middle lands on (107.5, 57.5), off the
// mask's centre, and the texture turns about that point.
constexpr int32_t kTextureBitmap = 1500;
constexpr int kTextureSize = 40;
constexpr int32_t kSpriteCentreX = 107, kSpriteCentreY = 57;
// Texture pixels per face pixel: the texture is drawn half as wide.
constexpr double kTextureScaleX = 2.0, kTextureScaleY = 1.0;
constexpr int32_t kMaskX = 95, kMaskY = 45;
constexpr int kMaskSize = 30;

// Two text windows showing the altitude; the first is bright and highlights
// its characters 1 and 2.
constexpr int32_t kBrightTextX = 5, kPlainTextX = 55, kTextY = 5;
constexpr uint32_t kTextWidth = 40, kTextHeight = 14;
constexpr ColourWord kTextColour = colourWord(0, 255, 0);
constexpr ColourWord kTextBackground = colourWord(8, 8, 8);
constexpr ColourWord kHighlightColour = colourWord(255, 0, 0);

// A picture the module does not carry.
constexpr int32_t kMissingBitmap = 1900;

// Colours as 0x00RRGGBB, the decoded pictures' pixel form.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00, kMagenta = 0xFF00FF,
                   kCyan = 0x00FFFF, kWhite = 0xFFFFFF;
constexpr uint32_t kIconColours[3] = {kRed, kGreen, kBlue};
constexpr uint32_t kBandColours[kBands] = {kRed, kGreen, kBlue, kYellow, kMagenta, kCyan};
// Texture quadrants: top left, top right, bottom left, bottom right.
constexpr uint32_t kQuadrantColours[4] = {kRed, kGreen, kBlue, kYellow};

}  // namespace render_kinds
