// Where things lie on the autopilot's face, and the pictures' numbers and
// sizes, shared by the gauge definition and the artwork.
#pragma once

#include <cstdint>

namespace autopilot_layout {

struct Size {
    int width, height;
};

// The face reaches down over the row of sensitivity knobs (y 416 to 444),
// so that every click on them lands on it.
constexpr uint32_t kFaceBitmap = 4096;
constexpr Size kFace{787, 445};
constexpr uint32_t kSetHeadingCard = 4608;      // its window is at + 3
constexpr uint32_t kGyroHeadingCard = 4352;     // its window is at + 3
constexpr Size kCard{734, 39};
constexpr Size kCardWindow{160, 39};
constexpr uint32_t kLubberLine = 12544;
constexpr Size kLubber{4, 73};
constexpr uint32_t kPitchBar = 5376;
constexpr Size kPitchBarSize{19, 3};
constexpr uint32_t kPitchIndex = 6144;
constexpr Size kPitchIndexSize{10, 15};
constexpr uint32_t kBankPointer = 5888;
constexpr Size kBankPointerSize{15, 10};
constexpr uint32_t kBankRing = 5632;
constexpr Size kBankRingSize{161, 161};
constexpr uint32_t kHorizonBar = 12288;          // its mask is at + 3
constexpr Size kHorizonTexture{256, 256};
constexpr Size kHorizonMask{230, 210};
constexpr uint32_t kSuctionNeedle = 5120;
constexpr Size kSuctionNeedleSize{10, 42};
constexpr uint32_t kEngageLever = 4864;          // state 1 at + 3
constexpr Size kLever{50, 49};
constexpr uint32_t kSensitivityScale = 16384;
constexpr Size kScale{237, 86};

// Picture numbers the host finds beside their element's own number.
constexpr uint32_t kSecondPicture = 3;

// Centres on the face.
constexpr int kHorizonCentreX = 491, kHorizonCentreY = 211;
constexpr int kHorizonX = 387, kHorizonY = 106;   // the horizon sprite's position
constexpr int kSuctionCentreX = 705, kSuctionCentreY = 155;
constexpr int kScaleCentreY = 321;
constexpr int kScaleCentreX[3] = {202, 438, 667};   // rudder, aileron, elevator
// A sensitivity scale turns about a point this far above its bitmap's top.
constexpr int kScalePivotAbove = 32;
// Degrees one sensitivity step turns its scale.
constexpr double kScaleDegreesPerStep = 1.4;

// Heading cards: where they sit and how many pixels a degree takes. The
// cards run 0 to 360 across the strip's travel, the window showing 160 px.
constexpr int kSetCardX = 80, kSetCardY = 137;
constexpr int kGyroCardX = 80, kGyroCardY = 177;
constexpr int kLubberX = 158, kLubberY = 141;

// The sensitivity knobs' row: each knob's down, centre and up parts.
constexpr int kKnobRowY = 416, kKnobRowHeight = 28;
constexpr int kKnobRowX[3] = {129, 365, 591};

// Engage lever and the instruction plate.
constexpr int kLeverX = 594, kLeverY = 343;
constexpr int kPlateX = 624, kPlateY = 204, kPlateWidth = 122, kPlateHeight = 119;

}  // namespace autopilot_layout
