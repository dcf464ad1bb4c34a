// The clock's dial geometry, shared by the gauge source and its artwork: the
// pivot of the three hands and the calibration tables that turn the hands,
// so that the dial's marks stand where the host points each hand.
#pragma once

#include <array>
#include <cstdint>

#include "framework/gauge_records.h"

namespace clock_dial {

constexpr uint32_t kDialBitmap = 1000;
constexpr uint32_t kHourHandBitmap = 2003;
constexpr uint32_t kMinuteHandBitmap = 3003;
constexpr uint32_t kSecondHandBitmap = 4003;

constexpr int kDialWidth = 306, kDialHeight = 302;

// Every hand turns about this face pixel.
constexpr ElementPoint kPivot = {150, 145};

// The hour hand reads minutes since twelve o'clock, 0 to 720, against the
// hour marks. Face pixel the hand points at, then the value.
constexpr std::array<NonlinearityPoint, 13> kTwelveHourDial = {{
    {155, 50, 0},    {202, 64, 60},   {240, 98, 120},  {250, 146, 180}, {236, 193, 240},
    {201, 226, 300}, {155, 238, 360}, {108, 226, 420}, {72, 194, 480},  {55, 146, 540},
    {68, 100, 600},  {106, 63, 660},  {155, 50, 720},
}};

// The minute and second hands read 0 to 59 against the minute marks.
constexpr std::array<NonlinearityPoint, 5> kSixty = {{
    {155, 50, 0}, {250, 146, 15}, {155, 238, 30}, {55, 146, 45}, {145, 50, 59},
}};

constexpr double kMinutesPerHour = 60.0;

}  // namespace clock_dial
