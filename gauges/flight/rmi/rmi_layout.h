// The RMI's pictures and where things sit, shared by the gauge source and
// its artwork: the card turning about its texture centre, the two needles
// about one pivot and one bearing table, the HDG flag and the heading window.
#pragma once

#include <array>
#include <cstdint>

#include "framework/gauge_records.h"

namespace rmi {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 551, kFaceHeight = 536;

// The compass card: a 347-pixel texture drawn at its own size about face
// pixel (280, 265); its mask, all black, lies at (111, 95).
constexpr int32_t kCardBitmap = 2000;
constexpr int32_t kCardMaskBitmap = 2003;
constexpr int kCardSide = 347;
constexpr int kCardMaskSide = 340;
constexpr ElementPoint kCardPosition = {111, 95};
constexpr ElementPoint kCardCentre = {280, 265};

// The two bearing needles share a pivot on the face.
constexpr ElementPoint kPivot = {280, 262};
constexpr int32_t kAdfNeedleBitmap = 3000;
constexpr int32_t kNavNeedleBitmap = 4000;
constexpr int kNeedleWidth = 310, kNeedleHeight = 43;
constexpr ElementPoint kAdfNeedlePivot = {154, 23};
constexpr ElementPoint kNavNeedlePivot = {154, 21};

// Where either needle's tip points for a bearing: 0 straight up, rising
// clockwise; 359 stands two pixels left of 0.
constexpr std::array<NonlinearityPoint, 5> kBearingTable = {{
    {280, 94, 0},
    {452, 262, 90},
    {280, 436, 180},
    {108, 262, 270},
    {278, 94, 359},
}};

// The HDG flag: three states of 110 x 64 at (110, 110); only state 1 shows a flag.
constexpr int32_t kFlagBitmap = 4500;
constexpr int kFlagWidth = 110, kFlagHeight = 64;
constexpr ElementPoint kFlagPosition = {110, 110};

// The heading window at the top centre.
constexpr ElementPoint kHeadingWindow = {245, 25};
constexpr int kHeadingWindowWidth = 78, kHeadingWindowHeight = 45;

}  // namespace rmi
