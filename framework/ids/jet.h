// The jet fighter module.
#pragma once

#include <cstdint>

namespace var {
}  // namespace var

namespace key {
}  // namespace key
