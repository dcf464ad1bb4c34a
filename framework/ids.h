// Host variables and key events by role. Shared by the plug-ins and the host,
// so both sides name a number the same way. The host's variable table
// (host/sim/variables.cpp) gives each variable's unit, type and default; its
// key-event table (host/sim/key_events.cpp) says what each event does.
#pragma once

#include <cstdint>

namespace var {
// Simulation clock
constexpr int32_t clockHours = 3;
constexpr int32_t clockMinutes = 4;
constexpr int32_t clockSeconds = 5;
constexpr int32_t runningTime = 604;

// Altimeter
constexpr int32_t altitude = 74;                 // feet
constexpr int32_t pressureSettingMillibars = 75;
constexpr int32_t pressureSettingInches = 76;    // inches of mercury
constexpr int32_t pressureUnitsSelector = 335;   // 0 selects inches of mercury
}  // namespace var

namespace key {
constexpr uint32_t pressureSettingUp = 0x1015B;
constexpr uint32_t pressureSettingDown = 0x1015C;
}  // namespace key
