#include "lever_drag.h"

#include <cmath>

namespace quadrant {

bool leverDragValue(int32_t y, int32_t backgroundHeight, int32_t& value) {
    if (backgroundHeight <= 0) return false;
    const double span = backgroundHeight * 0.75;
    // T is the whole-pixel row of lever value 0: the integer part of -0.75 H.
    const int32_t zeroRow = int32_t(backgroundHeight * -0.75);
    // 64-bit, so a pointer dragged far off the gauge cannot wrap the product.
    const int64_t scaled = (-int64_t(y) - zeroRow) * 16384;
    const double v = std::trunc(double(scaled) / span);
    value = v < kLeverMinimum ? kLeverMinimum : v > kLeverMaximum ? kLeverMaximum : int32_t(v);
    return true;
}

}  // namespace quadrant
