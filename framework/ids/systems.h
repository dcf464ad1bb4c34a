// Engine, fuel, airframe, upper panel and autopilot of the airliner.
#pragma once

#include <cstdint>

namespace var {
}  // namespace var

namespace key {
}  // namespace key
