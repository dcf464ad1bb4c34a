// Radio and navigation instruments of the airliner.
#pragma once

#include <cstdint>

namespace var {
}  // namespace var

namespace key {
}  // namespace key
