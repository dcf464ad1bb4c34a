// Where things lie on the DME display unit, shared by the gauge definition
// and its artwork: the drum windows under the drums the host moves, the
// mode knob, lamps, TEST button and knobs under their click areas.
//
// A drum is a strip of digits moved under its window in proportion to its
// value between its limits: value v shows the strip from v / (maximum -
// minimum) * (strip height - window height) at the window's top. The plain
// drums (a 330-pixel strip under a 30-pixel window, limits 0 to 10) move 30
// pixels a digit, so digit d fills the window at value d. The rolling drums
// (a 361-pixel strip under a 65-pixel window) move 296 pixels over their
// limits, 0 to 100 on the distance windows (hundredths of a mile, a digit
// each 10) and 0 to 10 on the bearing: either way 29.6 pixels a digit.
#pragma once

#include <cstdint>

namespace dme_layout {

struct Box {
    int x, y, width, height;
};

constexpr int32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 488, kFaceHeight = 394;

// Digit drums and their windows (the strip's number + 3).
constexpr int32_t kDigitStripBitmap = 4500;
constexpr int kDigitStripWidth = 22, kDigitStripHeight = 330;
constexpr int kDigitWindowSide = 30;
constexpr int kDigitPitch = 30;
constexpr int32_t kRollingStripBitmap = 4000;
constexpr int kRollingStripWidth = 34, kRollingStripHeight = 361;
constexpr int kRollingWindowWidth = 36, kRollingWindowHeight = 65;
constexpr double kRollingPitch = (kRollingStripHeight - kRollingWindowHeight) / 10.0;
// Where on the rolling strip digit 0 (the first after the leading 9) is
// centred: under the window's middle when the drum stands at 0.
constexpr double kRollingZeroCentre = kRollingWindowHeight / 2.0;
static_assert(kDigitPitch * 10 == kDigitStripHeight - kDigitWindowSide);

// Each drum's element position: the top-left of its window.
constexpr Box kMilesTens{250, 75, kDigitWindowSide, kDigitWindowSide};
constexpr Box kMilesUnits{290, 74, kDigitWindowSide, kDigitWindowSide};
constexpr Box kMilesTenths{327, 55, kRollingWindowWidth, kRollingWindowHeight};
constexpr Box kBearingHundreds{270, 192, kDigitWindowSide, kDigitWindowSide};
constexpr Box kBearingTens{295, 192, kDigitWindowSide, kDigitWindowSide};
constexpr Box kBearingUnits{327, 172, kRollingWindowWidth, kRollingWindowHeight};
constexpr Box kDistanceTens{270, 305, kDigitWindowSide, kDigitWindowSide};
constexpr Box kDistanceUnits{296, 305, kDigitWindowSide, kDigitWindowSide};
constexpr Box kDistanceTenths{327, 285, kRollingWindowWidth, kRollingWindowHeight};

// Mode knob and lamps (icons), the red bars over the distance windows.
constexpr int32_t kModeKnobBitmap = 2500;    // states at 2500, 2503, 2506
constexpr Box kModeKnob{90, 175, 111, 107};
constexpr int32_t kYellowLampBitmap = 3000;  // off, lit
constexpr Box kYellowLamp{3, 72, 92, 86};
constexpr int32_t kRedLampBitmap = 3500;
constexpr Box kRedLamp{6, 259, 87, 80};
constexpr int32_t kBarBitmap = 5000;
constexpr int kBarWidth = 118, kBarHeight = 35;
constexpr Box kMilesBar{245, 75, kBarWidth, kBarHeight};
constexpr Box kDistanceBar{260, 305, kBarWidth, kBarHeight};
// Two small squares that no element shows.
constexpr int32_t kSpareSquareBitmap = 2000;

// The click of every area: PCM, mono, 16 bits, 11025 samples a second.
constexpr uint32_t kClickWave = 7001;
constexpr uint32_t kClickWaveBytes = 1534;
constexpr uint32_t kClickWaveRate = 11025;

// Click areas on the face.
constexpr Box kVorDmeArea{100, 100, 50, 65};
constexpr Box kRnavArea{150, 100, 45, 65};
constexpr Box kApprArea{210, 125, 60, 60};
constexpr Box kTestLeft{405, 100, 30, 50};
constexpr Box kTestRight{435, 100, 30, 50};
constexpr Box kCourseKnobLeft{388, 200, 30, 50};
constexpr Box kCourseKnobRight{418, 200, 30, 50};
constexpr Box kLowerKnobLeft{388, 290, 30, 50};
constexpr Box kLowerKnobRight{418, 290, 30, 50};

// The mode knob's pointer, in degrees clockwise from +x, for VOR/DME, R NAV
// and APPR: towards each label.
constexpr double kModePointerDegrees[3] = {250.0, 287.0, 326.0};

}  // namespace dme_layout
