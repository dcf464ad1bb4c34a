// Flight and time instruments of the airliner (airspeed, vertical speed, turn
// coordinator, attitude, directional gyro, clock, timer).
#pragma once

#include <cstdint>

namespace var {
// Airspeed, vertical speed and the turn coordinator.
constexpr int32_t airspeed = 61;                 // knots
constexpr int32_t verticalSpeed = 65;            // 1/256 metre per second, climb positive
constexpr int32_t ballPosition = 69;             // -127 (left end of the tube) to 127 (right end)
constexpr int32_t turnRate = 70;                 // 1024 is a standard-rate turn to the right
// Attitude and heading, in degrees.
constexpr int32_t pitch = 78;                    // nose up positive
constexpr int32_t bank = 80;                     // right bank positive
constexpr int32_t heading = 84;                  // directional gyro heading, 0 to 360
}  // namespace var

namespace key {
// Clock adjustment (the clock's corner screws).
constexpr uint32_t clockHoursDown = 0x10079;
constexpr uint32_t clockHoursUp = 0x1007A;
constexpr uint32_t clockMinutesDown = 0x1007B;
constexpr uint32_t clockMinutesUp = 0x1007C;
constexpr uint32_t clockSecondsZero = 0x1007D;
constexpr uint32_t clockSecondsUp = 0x100FD;
constexpr uint32_t clockSecondsDown = 0x100FE;
}  // namespace key
