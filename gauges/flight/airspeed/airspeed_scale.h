// The airspeed indicator's pictures and knots scale, shared by the gauge
// source and its artwork so that the dial's marks stand where the host points
// the needle.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace airspeed {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 302, kFaceHeight = 302;

constexpr int32_t kNeedleBitmap = 2000;
constexpr int kNeedleWidth = 142, kNeedleHeight = 21;
// The pixel of the needle picture the needle turns about.
constexpr ElementPoint kNeedlePivot = {30, 10};

// The face pixel the needle turns about.
constexpr ElementPoint kPivot = {145, 150};

// Where the needle tip points at each speed, seen from the pivot: 0 at the
// top, 40 to 260 clockwise round the dial, and 400 just left of 0, so that
// 260 to 400 carry the needle almost back to the top.
constexpr NonlinearityPoint kScale[] = {
    {146, 55, 0},    {184, 65, 40},   {218, 93, 60},   {237, 143, 80},  {222, 200, 100}, {174, 236, 120},
    {114, 236, 140}, {66, 198, 160},  {51, 150, 180},  {70, 94, 220},   {120, 58, 260},  {140, 56, 400},
};

// The limiter holds the value at 700 knots, beyond the last point, where the
// needle stands at the end of the scale anyway.
constexpr double kHighestSpeed = 700;

}  // namespace airspeed
