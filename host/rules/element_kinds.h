// The names of the element kinds, as findings, listings and display-list
// dumps spell them.
#pragma once

#include <cstdint>

namespace rules {

// "StaticImage", "Needle", "String", "Slider", "Icon", "MovingImage",
// "Sprite"; "unknown kind" for any other number.
const char* elementKindName(uint32_t kind);

}  // namespace rules
