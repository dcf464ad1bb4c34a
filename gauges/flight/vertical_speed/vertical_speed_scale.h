// The vertical speed indicator's pictures and scale, shared by the gauge
// source and its artwork so that the dial's marks stand where the host points
// the needle.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace vertical_speed {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 302, kFaceHeight = 302;

constexpr int32_t kNeedleBitmap = 2000;
constexpr int kNeedleWidth = 135, kNeedleHeight = 13;
// The pixel of the needle picture the needle turns about.
constexpr ElementPoint kNeedlePivot = {8, 6};

// The face pixel the needle turns about.
constexpr ElementPoint kPivot = {153, 158};

// Where the needle tip points at each vertical speed (1/256 metre per
// second), seen from the pivot: 0 to the left, climb above, descent below.
// Each end is given twice at one pixel, so beyond 3600 either way the needle
// stays at its stop on the right.
constexpr NonlinearityPoint kScale[] = {
    {270, 170, -7200}, {270, 170, -3600}, {190, 268, -1250}, {96, 260, -625}, {37, 158, 0},
    {96, 52, 625},     {190, 41, 1250},   {270, 130, 3600},  {270, 130, 7200},
};

// The limiter keeps the value within the table's end points.
constexpr double kLimit = 7200;

// The source reads 1/256 metre per second: one foot per minute is 0.00508
// metre per second, 1.30048 units. The dial's marks and numbers stand where
// true feet per minute land through the table, so 1,000 ft/min is drawn at
// 1300.48 (the table's 625 and 1250 are only its points).
constexpr double kUnitsPerFootPerMinute = 1.30048;

}  // namespace vertical_speed
