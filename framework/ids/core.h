// The simulation clock and the altimeter.
#pragma once

#include <cstdint>

namespace var {
constexpr int32_t clockHours = 3;
constexpr int32_t clockMinutes = 4;
constexpr int32_t clockSeconds = 5;
constexpr int32_t runningTime = 604;             // seconds since the flight began

constexpr int32_t altitude = 74;                 // feet
constexpr int32_t pressureSettingMillibars = 75;
constexpr int32_t pressureSettingInches = 76;    // inches of mercury
constexpr int32_t pressureUnitsSelector = 335;   // 0 selects inches of mercury
}  // namespace var

namespace key {
constexpr uint32_t pressureSettingUp = 0x1015B;
constexpr uint32_t pressureSettingDown = 0x1015C;
}  // namespace key
