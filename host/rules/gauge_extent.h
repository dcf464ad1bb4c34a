// How large a gauge is: the one rule the host sizes, places and draws a gauge
// by and the validator checks placement against.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/gauge_records.h"

namespace rules {

// A gauge's size in pixels, from the top left of its background picture.
struct GaugeExtent {
    int64_t width = 0, height = 0;
};

// The background picture's size, widened to take in a further static picture
// of the tree at `position`, `width` x `height`, that stands beside or below
// it: a gauge of two dials side by side carries the second face as a static
// picture to the right of the first. A picture reaching above or left of
// the background's corner widens nothing, and no other kind of element does
// (needles turn and sliders move; what they reach past is not the gauge's).
constexpr GaugeExtent widenedFor(GaugeExtent extent, ElementPoint position, int64_t width, int64_t height) {
    if (position.x < 0 || position.y < 0 || width <= 0 || height <= 0) return extent;
    return {std::max(extent.width, position.x + width), std::max(extent.height, position.y + height)};
}

}  // namespace rules
