// Where things lie on the course deviation indicator, shared by the gauge
// definition and its artwork, so the drawn face sits under the card, the
// flags and the bars the host places, and the OBS knob under its click areas.
#pragma once

#include <cstdint>

namespace vor_layout {

// Bitmaps. A sprite's mask and a flag's further states lie at + 3.
constexpr int32_t kFaceBitmap = 1000;
constexpr int32_t kCardBitmap = 2500;
constexpr int32_t kCardMaskBitmap = 2503;
constexpr int32_t kToFromFlagBitmap = 5500;   // states at 5500, 5503, 5506
constexpr int32_t kGlideslopeFlagBitmap = 5000;   // states at 5000, 5003
constexpr int32_t kGlideslopeBarBitmap = 1500;
constexpr int32_t kDeviationBarBitmap = 2000;

// The OBS click: PCM, stereo, 8 bits, 22050 samples a second.
constexpr uint32_t kClickWave = 7001;
constexpr uint32_t kClickWaveBytes = 628;
constexpr uint32_t kClickWaveRate = 22050;

constexpr int kFaceSide = 306;

// The compass card: a 256-pixel texture drawn at 0.95 texture pixels per face
// pixel (about 269 face pixels across), turning about the centre of face
// pixel (153, 153), seen through its mask whose top-left lies at (20, 20).
constexpr int kCardTextureSide = 256;
constexpr float kCardTextureScale = 0.95f;
constexpr int kCardCentre = 153;
constexpr int kCardMaskX = 20, kCardMaskY = 20;
constexpr int kCardMaskWidth = 267, kCardMaskHeight = 263;
// The dial's centre in face coordinates (the centre of pixel 153).
constexpr double kCentre = kCardCentre + 0.5;

// Radii on the face, from the dial's centre.
constexpr double kInnerFaceRadius = 93.0;    // the fixed inner face, inside the card's ring
constexpr double kCardSeenRadius = 128.0;    // how far out the mask lets the card be seen
constexpr double kBezelInnerRadius = 129.5;
constexpr double kBezelOuterRadius = 150.0;

// The card's ring in texture pixels about the texture's middle.
constexpr double kCardRingInner = 91.0;      // face radius about 96
constexpr double kCardRingOuter = 121.0;     // face radius about 127

struct Box {
    int x, y, width, height;
};

// The flags and bars, in face pixels (top-left corners).
constexpr Box kToFromFlag{164, 98, 20, 78};
constexpr Box kGlideslopeFlag{90, 130, 30, 17};
constexpr Box kGlideslopeBar{78, 156, 154, 5};
constexpr Box kDeviationBar{151, 82, 5, 154};

// The bars move 5/12 pixel per unit of deviation; the receivers give
// deviation from -127 to +127 at full scale, so full scale is about 53 pixels.
constexpr double kBarPixelsPerUnit = 5.0 / 12.0;
constexpr double kFullScaleUnits = 127.0;
constexpr double kFullScalePixels = kFullScaleUnits * kBarPixelsPerUnit;
// Five dots either side of centre, the fifth at full scale.
constexpr int kDotsEachSide = 5;
constexpr double kDotSpacing = kFullScalePixels / kDotsEachSide;
// The row of dots and the diamond lie where the two centred bars cross.
constexpr double kDotRowY = kGlideslopeBar.y + kGlideslopeBar.height / 2.0;
constexpr double kDotRowCentreX = kDeviationBar.x + kDeviationBar.width / 2.0;

// The OBS knob's two halves, as click areas on the face.
constexpr Box kObsLeftHalf{15, 230, 30, 70};
constexpr Box kObsRightHalf{50, 230, 30, 70};
constexpr double kObsKnobX = 47.5, kObsKnobY = 264.0, kObsKnobRadius = 25.0;

}  // namespace vor_layout
