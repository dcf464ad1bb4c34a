// The ADF indicator's pictures and where things sit, shared by the gauge
// source and its artwork: the card turns about its texture centre under the
// fixed index and airplane symbol, the needle about its own pivot, and the
// knob's two halves lie under its click areas.
#pragma once

#include <array>
#include <cstdint>

#include "framework/gauge_records.h"

namespace adf {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 302, kFaceHeight = 302;

// The card: a texture drawn 1 / 0.93 times its size about the face pixel
// (148, 153), seen through its mask, which lies unscaled at (20, 25) with
// its middle on that same pixel.
constexpr int32_t kCardBitmap = 3000;
constexpr int32_t kCardMaskBitmap = 3003;
constexpr int kCardSide = 256;
constexpr ElementPoint kCardPosition = {20, 25};
constexpr ElementPoint kCardCentre = {148, 153};
constexpr float kCardTextureScale = 0.93f;
static_assert(kCardPosition.x + kCardSide / 2 == kCardCentre.x && kCardPosition.y + kCardSide / 2 == kCardCentre.y);

// The bearing needle: 179 x 15, turning about (87, 7) of its picture, which
// stands on face pixel (150, 152).
constexpr int32_t kNeedleBitmap = 2000;
constexpr int kNeedleWidth = 179, kNeedleHeight = 15;
constexpr ElementPoint kNeedlePivot = {87, 7};
constexpr ElementPoint kPivot = {150, 152};

// Where the needle tip points for a bearing: 0 straight up, rising
// clockwise; the last point stands two pixels left of the first so that 359
// still turns the short way round to the top.
constexpr std::array<NonlinearityPoint, 5> kBearingTable = {{
    {151, 17, 0},
    {280, 152, 90},
    {151, 281, 180},
    {19, 152, 270},
    {149, 17, 359},
}};

// The HDG knob in the lower right corner: its left half turns the card
// down, its right half (running 8 pixels past the face's right edge) up.
struct Box {
    int32_t x, y, width, height;
};
constexpr Box kKnobLeft = {230, 245, 35, 45};
constexpr Box kKnobRight = {275, 245, 35, 45};

}  // namespace adf
