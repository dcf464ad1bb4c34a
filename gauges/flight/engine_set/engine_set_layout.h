// The engine instrument pair's pictures, pivots and scales, shared by the
// gauge source and its artwork so that every mark on the two dials stands
// where the host points the needles for its value.
#pragma once

#include <array>
#include <cstdint>

#include "framework/gauge_records.h"

namespace engine_set {

// Two faces side by side: the tachometer is the background, the manifold
// pressure face stands 8 pixels to the right of it.
constexpr int32_t kTachometerFace = 1000;
constexpr int32_t kManifoldFace = 2000;
constexpr int kFaceWidth = 302, kFaceHeight = 302;
constexpr ElementPoint kManifoldFacePosition = {310, 0};

// The needles, one per engine on each dial; the number plate on each says
// which engine it shows.
constexpr int32_t kTachometerNeedle1 = 1100, kTachometerNeedle2 = 1200;
constexpr int32_t kManifoldNeedle1 = 2100, kManifoldNeedle2 = 2200;
constexpr int kTachometerNeedleWidth = 130, kManifoldNeedleWidth = 119, kNeedleHeight = 21;
constexpr ElementPoint kNeedlePivot = {10, 10};  // the hub's centre in each needle picture

// The dial centres, in gauge pixels.
constexpr ElementPoint kTachometerPivot = {150, 153};
constexpr ElementPoint kManifoldPivot = {460, 153};

// Engine speed in rpm: 0 just left of the bottom, 1200 at the left, then
// clockwise over the top and down the right to 3500 just right of the
// bottom, beside the 0.
constexpr std::array<NonlinearityPoint, 3> kTachometerScale = {{
    {125, 258, 0}, {40, 159, 1200}, {176, 258, 3500},
}};

// Manifold pressure, 75 to the inch of mercury: 500 at the lower left,
// 2250 (30 in.) at the top, then clockwise down the right to 5000 at the
// bottom.
constexpr std::array<NonlinearityPoint, 5> kManifoldScale = {{
    {375, 215, 500}, {460, 38, 2250}, {558, 88, 3150}, {560, 212, 4200}, {498, 260, 5000},
}};
constexpr double kManifoldPerInch = 75.0;

}  // namespace engine_set
