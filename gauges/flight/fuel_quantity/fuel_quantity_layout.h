// The fuel quantity indicator's pictures, scale and selector, shared by the
// gauge source and its artwork so that the marks stand where the host
// points the needle and the labels lie under their click areas.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace fuel_quantity {

struct Box {
    int x, y, width, height;
};

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 248, kFaceHeight = 295;

constexpr int32_t kNeedleBitmap = 2000;
constexpr int kNeedleWidth = 115, kNeedleHeight = 5;
constexpr ElementPoint kNeedlePivot = {0, 2};  // its left end
constexpr ElementPoint kPivot = {124, 173};    // on the face

// The selector knob, one picture per tank, at 5000 + 3 x tank.
constexpr int32_t kKnobBitmap = 5000;
constexpr int kKnobSide = 120;
constexpr ElementPoint kKnobPosition = {64, 123};
constexpr uint32_t kTankCount = 4;

// The selector's click. PCM, mono, 16 bits, 22050 samples a second.
constexpr uint32_t kClickWave = 6001;
constexpr uint32_t kClickWaveBytes = 7008;
constexpr uint32_t kClickWaveRate = 22050;

// Tank levels: 0 empty, 8388608 (2 to the 23rd) full.
constexpr double kFullTank = 8388608;
// The needle at E, the quarters and F, across the top of the face.
constexpr NonlinearityPoint kScale[] = {
    {37, 83, 0}, {83, 63, 2097152}, {121, 60, 4194304}, {155, 65, 6291456}, {209, 82, 8388608},
};
// What a full tank holds, as the face says.
constexpr double kCapacityGallons = 202;

// The selector labels' click areas, in face pixels, by tank number.
constexpr Box kLeftMainLabel{15, 124, 95, 50};
constexpr Box kLeftAuxLabel{15, 200, 95, 50};
constexpr Box kRightMainLabel{139, 124, 95, 50};
constexpr Box kRightAuxLabel{139, 200, 95, 50};

}  // namespace fuel_quantity
