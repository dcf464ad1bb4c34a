// The turn coordinator's pictures and scales, shared by the gauge source and
// its artwork so that the turn marks and the ball tube stand where the host
// points the needle and swings the ball.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace turn_coordinator {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 302, kFaceHeight = 302;

// The turn needle stands up from the lower middle of the face.
constexpr int32_t kNeedleBitmap = 2000;
constexpr int kNeedleWidth = 186, kNeedleHeight = 26;
constexpr ElementPoint kNeedlePivot = {12, 13};   // in the needle picture
constexpr ElementPoint kNeedleFacePivot = {148, 217};

// The ball hangs on a transparent arm from a pivot on the face's top edge,
// so it swings along an arc: the curved tube near the bottom.
constexpr int32_t kBallBitmap = 3000;
constexpr int kBallWidth = 201, kBallHeight = 30;
constexpr ElementPoint kBallPivot = {0, 12};       // in the ball picture, the top of the arm
constexpr ElementPoint kBallFacePivot = {151, 0};

// Turn rate (1024 a standard-rate turn to the right) to needle direction:
// straight up at 0, on the side marks at 1024 either way.
constexpr NonlinearityPoint kTurnScale[] = {
    {82, 53, -1024},
    {148, 10, 0},
    {214, 53, 1024},
};
constexpr double kStandardRate = 1024;

// Ball position to arm direction: straight down at 0, positive to the right,
// at the ends of the tube at 127 either way.
constexpr NonlinearityPoint kBallScale[] = {
    {242, 228, 127},
    {151, 270, 0},
    {60, 228, -127},
};
constexpr double kBallEnd = 127;

}  // namespace turn_coordinator
