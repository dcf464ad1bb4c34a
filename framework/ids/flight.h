// Flight and time instruments of the airliner (airspeed, vertical speed, turn
// coordinator, attitude, directional gyro, clock, timer).
#pragma once

#include <cstdint>

namespace var {
}  // namespace var

namespace key {
}  // namespace key
