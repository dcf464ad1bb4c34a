// Where the marker lights' lamps, lever and click areas lie, shared by the
// gauge source and its artwork, so the lit lamps fall on the lenses and the
// lever's knob under the areas that throw it.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace marker {

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 217, kFaceHeight = 213;

// The lamps: state k of the icon at 2000 + 3k, 0 none lit, then O, A, I.
constexpr int32_t kLampsBitmap = 2000;
constexpr int kLampsWidth = 217, kLampsHeight = 120;
constexpr ElementPoint kLampsPosition = {0, 28};
constexpr uint32_t kLampStates = 4;

// A lamp's lens centre on the face.
struct Lens {
    double x, y;
};
constexpr double kLensRadius = 25;
constexpr Lens kOuterLens = {50.5, 102.5};    // O, blue, left
constexpr Lens kMiddleLens = {108.5, 62.5};   // A, white, top
constexpr Lens kInnerLens = {166.5, 102.5};   // I, red, right

// The HI/LO lever: 3000 pointing left (HI), 3003 right (LO), turning about
// its seat on the face.
constexpr int32_t kLeverBitmap = 3000;
constexpr int kLeverWidth = 78, kLeverHeight = 60;
constexpr ElementPoint kLeverPosition = {70, 158};
constexpr double kLeverPivotX = 109, kLeverPivotY = 197;   // face pixels
constexpr double kLeverLength = 30, kLeverDegrees = 40;     // from the vertical
static_assert(kLeverPivotX > kLeverPosition.x && kLeverPivotY > kLeverPosition.y);

// Click areas, in face pixels: right of the lever, left of it.
struct Box {
    int32_t x, y, width, height;
};
constexpr Box kRightOfLever = {114, 170, 40, 40};
constexpr Box kLeftOfLever = {64, 170, 40, 40};

// The lever's click: PCM, stereo, 8 bits, 22050 samples a second, 628 bytes.
constexpr uint32_t kLeverWave = 6001;
constexpr uint32_t kLeverWaveBytes = 628;
constexpr uint32_t kLeverWaveRate = 22050;

}  // namespace marker
