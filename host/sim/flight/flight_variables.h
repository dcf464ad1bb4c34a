// The host variables of the flight controls and of the flight model itself
// (besides the instruments' readings, framework/ids). The controls are
// positions in the simulator's 16384-unit scale.
#pragma once

#include <cstdint>

namespace host::flightvar {
constexpr int32_t suction = 353;            // inches of mercury, from the engine-driven vacuum pumps
constexpr int32_t elevator = 1200;           // -16384 full nose down to 16384 full nose up
constexpr int32_t aileron = 1201;            // -16384 full left roll to 16384 full right roll
constexpr int32_t rudder = 1202;             // -16384 full right yaw to 16384 full left yaw
constexpr int32_t brakes = 1203;             // 0 off to 16384 full, both wheels
constexpr int32_t engaged = 1204;            // 0 the model off, 1 flying the aircraft
constexpr int32_t groundElevation = 1205;    // feet above sea level, the ground under the aircraft
}  // namespace host::flightvar
