// The jet's pictures, where they sit and the calibration tables of its
// needles, shared by the gauge sources and the artwork, so that every dial's
// marks stand where the host points the needles.
//
// Positions are face pixels; a needle's position is the face pixel it turns
// about, its pivot the pixel of its own picture it turns about (outside the
// picture where the needle swings on an arc round a distant point). Icon
// state k is the picture at the icon's number + k, a sprite's mask is its
// texture's number + 1.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace jet {

struct Size {
    int width, height;
};

// --- Turn_Indicator: the inclinometer ball on an arc across the lower part,
// the turn pointer swinging across the marks at the top.
namespace turn {
constexpr int32_t kFace = 4096;
constexpr Size kFaceSize = {133, 130};
constexpr int32_t kBall = 4112;
constexpr Size kBallSize = {19, 16};
constexpr ElementPoint kBallPosition = {66, -105};
constexpr ElementPoint kBallPivot = {-175, 8};
constexpr int32_t kWires = 4113;   // the two reference wires over the ball's tube
constexpr Size kWiresSize = {24, 24};
constexpr ElementPoint kWiresPosition = {55, 67};
constexpr int32_t kPointer = 4128;
constexpr Size kPointerSize = {36, 7};
constexpr ElementPoint kPointerPosition = {67, 97};
constexpr ElementPoint kPointerPivot = {-44, 4};
constexpr NonlinearityPoint kBallTable[] = {{103, 87, 127}, {66, 90, 0}, {29, 87, -127}};
constexpr NonlinearityPoint kPointerTable[] = {
    {0, 0, -900}, {38, 0, -546}, {67, 0, 0}, {93, 0, 546}, {132, 0, 900},
};
constexpr double kRateMark = 546;   // the marks either side of the centre
}  // namespace turn

// --- Attitude: horizon bar and bank index sprites behind the face's window,
// the miniature aircraft, two knobs in the lower corners.
namespace attitude {
constexpr int32_t kFace = 4352;
constexpr Size kFaceSize = {133, 133};
constexpr int32_t kHorizon = 4368;   // mask 4369
constexpr int32_t kBankIndex = 4384; // mask 4385
constexpr Size kTextureSize = {256, 256};
constexpr Size kMaskSize = {133, 133};
constexpr ElementPoint kTextureCentre = {66, 64};
constexpr float kTextureScale = 2.25f;
constexpr double kPitchScale = 2;      // pixels per degree of pitch
constexpr double kPitchLimit = 30;     // degrees either way
constexpr int32_t kAircraft = 4400;
constexpr Size kAircraftSize = {63, 40};
constexpr ElementPoint kAircraftPosition = {35, 63};
constexpr double kAircraftScale = -0.1;  // pixels per unit of the setting: up for positive
constexpr int32_t kPedestal = 4401;
constexpr Size kPedestalSize = {16, 50};
constexpr ElementPoint kPedestalPosition = {59, 83};
constexpr int32_t kRightKnob = 4416;
constexpr int32_t kLeftKnob = 4432;
constexpr Size kKnobSize = {27, 27};
constexpr ElementPoint kKnobPivot = {14, 14};
constexpr ElementPoint kRightKnobPosition = {119, 119};
constexpr ElementPoint kLeftKnobPosition = {15, 119};
constexpr NonlinearityPoint kRightKnobTable[] = {{117, 103, 0}, {131, 117, 1}};
constexpr NonlinearityPoint kLeftKnobTable[] = {{1, 117, -100}, {29, 117, 100}};
}  // namespace attitude

// --- Altimeter: three hands on one pivot over a 0 to 9 dial.
namespace altimeter {
constexpr int32_t kFace = 4608;
constexpr Size kFaceSize = {133, 131};
constexpr ElementPoint kPivot = {66, 64};
constexpr int32_t kLongHand = 4624;    // one turn per 1,000 ft
constexpr Size kLongHandSize = {81, 13};
constexpr ElementPoint kLongHandPivot = {24, 6};
constexpr int32_t kBroadHand = 4640;   // one turn per 10,000 ft
constexpr Size kBroadHandSize = {51, 17};
constexpr ElementPoint kBroadHandPivot = {17, 8};
constexpr int32_t kShortHand = 4656;   // one turn per 100,000 ft
constexpr Size kShortHandSize = {31, 13};
constexpr ElementPoint kShortHandPivot = {6, 6};
constexpr double kHighest = 100000;
// The digits 0 to 9 and round to 0 again, as the short hand reads them.
constexpr NonlinearityPoint kShortHandTable[] = {
    {66, 6, 0},       {100, 18, 10000}, {121, 46, 20000}, {121, 83, 30000}, {100, 110, 40000}, {66, 122, 50000},
    {33, 111, 60000}, {11, 83, 70000},  {11, 46, 80000},  {32, 17, 90000},  {66, 6, 100000},
};
constexpr NonlinearityPoint kBroadHandTable[] = {
    {66, 6, 0},      {100, 18, 1000}, {121, 46, 2000}, {121, 83, 3000}, {100, 110, 4000}, {66, 122, 5000},
    {33, 111, 6000}, {11, 83, 7000},  {11, 46, 8000},  {32, 17, 9000},  {66, 6, 10000},
};
// Up at every thousand feet, down at every odd five hundred.
constexpr NonlinearityPoint kLongHandTable[] = {
    {66, 0, 0},     {66, 132, 500},  {66, 0, 1000},  {66, 132, 1500}, {66, 0, 2000},  {66, 132, 2500},
    {66, 0, 3000},  {66, 132, 3500}, {66, 0, 4000},  {66, 132, 4500}, {66, 0, 5000},  {66, 132, 5500},
    {66, 0, 6000},  {66, 132, 6500}, {66, 0, 7000},  {66, 132, 7500}, {66, 0, 8000},  {66, 132, 8500},
    {66, 0, 9000},  {66, 132, 9500}, {66, 0, 10000},
};
// The pressure-setting knob's two halves.
struct Box {
    int x, y, width, height;
};
constexpr Box kSettingDown = {1, 92, 12, 15};
constexpr Box kSettingUp = {13, 92, 12, 15};
}  // namespace altimeter

// --- Airspeed: 0 to 700 M.P.H.
namespace airspeed {
constexpr int32_t kFace = 4864;
constexpr Size kFaceSize = {133, 131};
constexpr int32_t kNeedle = 4880;
constexpr Size kNeedleSize = {88, 13};
constexpr ElementPoint kPivot = {66, 62};
constexpr ElementPoint kNeedlePivot = {31, 6};
constexpr double kMphPerKnot = 1.152;
constexpr double kHighestMph = 700;
constexpr NonlinearityPoint kTable[] = {
    {66, 5, 0},     {94, 13, 50},  {107, 21, 100}, {125, 62, 150}, {106, 108, 200}, {57, 123, 250},
    {16, 97, 300},  {6, 70, 400},  {9, 44, 500},   {24, 21, 600},  {47, 7, 700},
};
}  // namespace airspeed

// --- Vertical_Speed: thousands of feet per minute, climb above, 0 at the left.
namespace vertical_speed {
constexpr int32_t kFace = 5120;
constexpr Size kFaceSize = {133, 130};
constexpr int32_t kNeedle = 5136;
constexpr Size kNeedleSize = {83, 13};
constexpr ElementPoint kPivot = {66, 65};
constexpr ElementPoint kNeedlePivot = {31, 6};
// 1/256 metre per second in a foot per minute.
constexpr double kReadingPerFpm = 1.30048;
constexpr double kLimitFpm = 6000;
constexpr NonlinearityPoint kTable[] = {
    {122, 70, -6000}, {99, 110, -4000}, {75, 120, -2000}, {39, 114, -1000}, {19, 97, -500}, {9, 65, 0},
    {19, 32, 500},    {39, 15, 1000},   {74, 9, 2000},    {98, 19, 4000},   {122, 59, 6000},
};
}  // namespace vertical_speed

// --- ADF and Compass share one layout: a round dial with a pointer and a
// setting knob at the lower left, whose two halves step the setting.
namespace navigation {
constexpr Size kFaceSize = {133, 131};
constexpr ElementPoint kPivot = {66, 63};
constexpr Size kPointerSize = {8, 93};
constexpr ElementPoint kPointerPivot = {4, 52};
constexpr Size kKnobSize = {27, 27};
constexpr ElementPoint kKnobPivot = {14, 14};
constexpr ElementPoint kKnobPosition = {19, 113};
struct Box {
    int x, y, width, height;
};
constexpr Box kKnobUp = {20, 100, 13, 27};
constexpr Box kKnobDown = {6, 100, 13, 27};
}  // namespace navigation

namespace adf {
constexpr int32_t kFace = 5376;
constexpr int32_t kKnob = 5392;
constexpr int32_t kPointer = 5408;
constexpr int32_t kCard = 5424;
constexpr Size kCardSize = {111, 111};
constexpr ElementPoint kCardPivot = {56, 56};
}  // namespace adf

namespace compass {
constexpr int32_t kFace = 5632;
constexpr int32_t kKnob = 5648;
constexpr int32_t kPointer = 5664;
constexpr int32_t kCourseArrow = 5680;
constexpr Size kCourseArrowSize = {18, 82};
constexpr ElementPoint kCourseArrowPivot = {9, 41};
}  // namespace compass

// --- Tachometer: the long needle on the outer scale, 50 to 110 percent, the
// short one on the small inner scale, 0 to 50.
namespace tachometer {
constexpr int32_t kFace = 5888;
constexpr Size kFaceSize = {133, 131};
constexpr ElementPoint kPivot = {66, 64};
constexpr int32_t kLongNeedle = 5904;
constexpr Size kLongNeedleSize = {81, 13};
constexpr int32_t kShortNeedle = 5920;
constexpr Size kShortNeedleSize = {59, 13};
constexpr ElementPoint kNeedlePivot = {24, 6};
constexpr double kInnerHighest = 50;
constexpr double kOuterLowest = 50, kOuterHighest = 110;
constexpr NonlinearityPoint kInnerTable[] = {
    {32, 64, 0}, {46, 35, 10}, {79, 30, 20}, {101, 54, 30}, {96, 86, 40}, {67, 100, 50},
};
constexpr NonlinearityPoint kOuterTable[] = {
    {66, 124, 50}, {18, 100, 60}, {10, 46, 70}, {48, 8, 80}, {102, 16, 90}, {126, 64, 100}, {101, 112, 110},
};
}  // namespace tachometer

// --- EGT: degrees Celsius on an arc at the left; a short pointer swinging
// round a pivot near the right edge.
namespace egt {
constexpr int32_t kFace = 6144;
constexpr Size kFaceSize = {133, 131};
constexpr int32_t kNeedle = 6160;
constexpr Size kNeedleSize = {24, 13};
constexpr ElementPoint kPivot = {105, 64};
constexpr ElementPoint kNeedlePivot = {-38, 7};
constexpr double kRankineOffset = 491;
constexpr double kHighest = 1000;
constexpr NonlinearityPoint kTable[] = {
    {56, 116, 0}, {43, 98, 200}, {36, 77, 400}, {36, 53, 600}, {44, 30, 800}, {57, 12, 1000},
};
}  // namespace egt

// --- Fuel_Quantity: percent of full, E to F.
namespace fuel_quantity {
constexpr int32_t kFace = 6400;
constexpr Size kFaceSize = {96, 96};
constexpr int32_t kNeedle = 6416;
constexpr Size kNeedleSize = {66, 7};
constexpr ElementPoint kPivot = {48, 49};
constexpr ElementPoint kNeedlePivot = {29, 3};
constexpr NonlinearityPoint kTable[] = {{20, 77, 0}, {12, 32, 25}, {48, 8, 50}, {84, 32, 75}, {76, 78, 100}};
constexpr double kRedBelow = 25;   // red marks from E up to 1/4
}  // namespace fuel_quantity

// --- Fuel_Pressure: 0 to 5, twenty units of the needle's value a division.
namespace fuel_pressure {
constexpr int32_t kFace = 8192;
constexpr Size kFaceSize = {96, 96};
constexpr int32_t kNeedle = 8208;
constexpr Size kNeedleSize = {52, 8};
constexpr ElementPoint kPivot = {49, 48};
constexpr ElementPoint kNeedlePivot = {15, 4};
constexpr double kUnitsPerDivision = 20;
constexpr double kHighest = 100;
constexpr NonlinearityPoint kTable[] = {
    {28, 83, 0}, {8, 48, 20}, {28, 13, 40}, {69, 13, 60}, {88, 48, 80}, {69, 83, 100},
};
}  // namespace fuel_pressure

// --- Accelerometer: g units, -4 to 10 marked; the table's first point, -5,
// is the needle's stop below the scale.
namespace accelerometer {
constexpr int32_t kFace = 8448;
constexpr Size kFaceSize = {90, 91};
constexpr int32_t kNeedle = 8464;
constexpr Size kNeedleSize = {47, 8};
constexpr ElementPoint kPivot = {45, 45};
constexpr ElementPoint kNeedlePivot = {15, 4};
constexpr double kReadingPerG = 600;
constexpr double kLowestG = -5, kHighestG = 10;
constexpr NonlinearityPoint kTable[] = {
    {70, 69, -5}, {31, 77, -2}, {12, 58, 0}, {12, 31, 2}, {31, 11, 4}, {58, 12, 6}, {78, 31, 8}, {78, 59, 10},
};
}  // namespace accelerometer

// --- Landing_Gear: a red transit lamp and a green down lamp.
namespace landing_gear {
constexpr int32_t kFace = 8704;
constexpr Size kFaceSize = {80, 40};
constexpr int32_t kTransitLamp = 8720;   // 8720 dark, 8721 red
constexpr ElementPoint kTransitLampPosition = {8, 11};
constexpr int32_t kDownLamp = 8736;      // 8736 dark, 8737 green
constexpr ElementPoint kDownLampPosition = {49, 11};
constexpr Size kLampSize = {20, 20};
constexpr double kFullyDown = 16383;
}  // namespace landing_gear

// --- Airbrakes and Stall: one lamp each, whose dark picture is also the
// gauge's face.
namespace lamps {
constexpr Size kFaceSize = {38, 38};
constexpr int32_t kAirbrakes = 8960;     // 8960 dark, 8961 red
constexpr int32_t kStall = 9216;         // 9216 dark, 9217 red
}  // namespace lamps

// --- Flaps: a pointer sliding down a scale from UP to DN.
namespace flaps {
constexpr int32_t kFace = 9472;
constexpr Size kFaceSize = {50, 106};
constexpr int32_t kPointer = 9488;
constexpr Size kPointerSize = {13, 10};
constexpr ElementPoint kPointerPosition = {12, 19};
constexpr double kPixelsPerUnit = 0.00366;   // 16383 moves the pointer 59.96 pixels down
constexpr double kFullyDown = 16383;
constexpr int kMarks = 6;                    // UP, 20, 40, 60, 80, DN
}  // namespace flaps

}  // namespace jet
