// The trainer's airspeed indicator: its pictures and its scale, shared by the
// gauge and the face's artwork so that the marks stand where the needle
// points.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace trainer_airspeed {

// The face, drawn at build time (face_artwork.cpp).
constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceSize = 200;
// The needle, a finished picture (needle.bmp): 84 x 9 pixels pointing right,
// turning about its pixel (6, 4).
constexpr int32_t kNeedleBitmap = 1001;
constexpr ElementPoint kNeedlePivot = {6, 4};

// The face pixel the needle turns about: the dial's centre.
constexpr ElementPoint kPivot = {100, 100};

// 0 knots straight up, then 1.5 degrees a knot clockwise up to 200 knots;
// angles as the host turns a needle (degrees clockwise from +x, 270 is up).
constexpr double kTopKnots = 200;
constexpr double kZeroDegrees = 270;
constexpr double kDegreesPerKnot = 1.5;

constexpr double needleDegrees(double knots) {
    const double shown = knots < 0 ? 0 : knots > kTopKnots ? kTopKnots : knots;
    return kZeroDegrees + shown * kDegreesPerKnot;
}

}  // namespace trainer_airspeed
