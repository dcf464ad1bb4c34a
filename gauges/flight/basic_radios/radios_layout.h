// Where things lie on the radio stack's face, shared by the gauge definition
// and the artwork, so the display windows surround their fields and the drawn
// knobs and buttons sit exactly under their click areas.
//
// The face carries four radios: two COM/NAV units side by side on top (COM
// window on the left, NAV window on the right), the ADF receiver with the
// elapsed timer at the bottom left and the transponder at the bottom right.
#pragma once

#include <cstdint>

namespace radios_layout {

struct Box {
    int x, y, width, height;
};

constexpr int centreX(const Box& b) { return b.x + b.width / 2; }
constexpr int centreY(const Box& b) { return b.y + b.height / 2; }

constexpr uint32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 1004, kFaceHeight = 288;

// The lamp: lit at 2000, dark at 2003 (icon state 1).
constexpr uint32_t kLampLitBitmap = 2000;
constexpr uint32_t kLampDarkBitmap = 2003;
constexpr int kLampSize = 10;

// The buttons' click: PCM, mono, 16 bits, 11025 samples a second.
constexpr uint32_t kClickWave = 9001;
constexpr uint32_t kClickWaveBytes = 1534;
constexpr uint32_t kClickWaveRate = 11025;
// Carried, never played: PCM, mono, 16 bits, 22050 samples a second.
constexpr uint32_t kSpareWave = 9101;
constexpr uint32_t kSpareWaveBytes = 1712;
constexpr uint32_t kSpareWaveRate = 22050;

// The string fields, in face pixels.
constexpr int kFieldWidth = 105, kFieldHeight = 36;
constexpr Box kComActive1{10, 19, kFieldWidth, kFieldHeight};
constexpr Box kComStandby1{130, 19, kFieldWidth, kFieldHeight};
constexpr Box kNav1Active{270, 19, kFieldWidth, kFieldHeight};
constexpr Box kNav1Standby{380, 19, kFieldWidth, kFieldHeight};
constexpr Box kComActive2{510, 19, kFieldWidth, kFieldHeight};
constexpr Box kComStandby2{630, 19, kFieldWidth, kFieldHeight};
constexpr Box kNav2Active{770, 19, kFieldWidth, kFieldHeight};
constexpr Box kNav2Standby{880, 19, kFieldWidth, kFieldHeight};
constexpr Box kAdfActive{20, 165, kFieldWidth, kFieldHeight};
constexpr Box kAdfStandby{150, 165, kFieldWidth, kFieldHeight};
constexpr Box kTimerMinutes{310, 165, 58, 36};
constexpr Box kTimerSeconds{365, 165, 58, 36};
// The code field reaches past the face's right edge; its text is centred on
// x = 905, so the code stands in the window's right part.
constexpr Box kTransponderCode{650, 180, 510, 36};

// The labels stand right of the face, where they are never seen.
constexpr int kLabelX = 1030;
constexpr int kLabelWidth = 40, kLabelHeight = 18;
constexpr int kNav1LabelY = 9, kNav2LabelY = 34, kAdfLabelY = 59, kComLabelY = 84, kTransponderLabelY = 109;

// The lamps' top-left corners.
constexpr Box kAdfLamp{125, 170, kLampSize, kLampSize};
constexpr Box kNav2Lamp{750, 128, kLampSize, kLampSize};
constexpr Box kNav1Lamp{248, 128, kLampSize, kLampSize};

// Click areas, in face pixels. Each tuning group has a left (down) and a
// right (up) half where it tunes both ways.
constexpr Box kNav1Ident{300, 100, 30, 30};
constexpr Box kNav1WholeDown{270, 20, 30, 40};
constexpr Box kNav1WholeUp{300, 20, 30, 40};
constexpr Box kNav1FractionDown{330, 20, 30, 40};
constexpr Box kNav1FractionUp{360, 20, 30, 40};
constexpr Box kNav2Ident{810, 100, 30, 30};
constexpr Box kNav2WholeDown{770, 20, 30, 40};
constexpr Box kNav2WholeUp{800, 20, 30, 40};
constexpr Box kNav2FractionDown{830, 20, 30, 40};
constexpr Box kNav2FractionUp{860, 20, 30, 40};
constexpr Box kAdfButton{70, 220, 30, 40};
constexpr Box kAdfVolumeKnob{360, 220, 30, 30};
constexpr Box kAdfHundreds{25, 165, 25, 40};
constexpr Box kAdfTens{50, 165, 25, 40};
constexpr Box kAdfUnits{75, 165, 25, 40};
constexpr Box kCom1WholeDown{10, 20, 30, 40};
constexpr Box kCom1WholeUp{40, 20, 30, 40};
constexpr Box kCom1FractionDown{70, 20, 30, 40};
constexpr Box kCom1FractionUp{100, 20, 30, 40};
constexpr Box kCom2WholeDown{510, 20, 30, 40};
constexpr Box kCom2WholeUp{540, 20, 30, 40};
constexpr Box kCom2FractionDown{570, 20, 30, 40};
constexpr Box kCom2FractionUp{600, 20, 30, 40};
constexpr Box kTransponderModeKnob{530, 200, 60, 40};
constexpr Box kTransponderDigit1{680, 210, 40, 40};
constexpr Box kTransponderDigit2{765, 210, 40, 40};
constexpr Box kTransponderDigit3{850, 210, 40, 40};
constexpr Box kTransponderDigit4{935, 210, 40, 40};
constexpr Box kTimerStart{270, 220, 35, 35};
constexpr Box kTimerStopZero{310, 220, 35, 35};

// The two COM/NAV units and the two lower radios, as drawn.
constexpr int kUnitWidth = 497, kUnitHeight = 152;
constexpr Box kLeftUnit{2, 2, kUnitWidth, kUnitHeight};
constexpr Box kRightUnit{505, 2, kUnitWidth, kUnitHeight};
constexpr Box kAdfUnit{2, 157, kUnitWidth, 129};
constexpr Box kTransponderUnit{505, 157, kUnitWidth, 129};

}  // namespace radios_layout
