// The lever value for a drag point: the pointer's height against the height
// of the background as installed, so the levers answer the same way at any
// size the host installs the picture at.
#pragma once

#include <cstdint>

namespace quadrant {

constexpr int32_t kLeverMinimum = -4096;
constexpr int32_t kLeverMaximum = 16384;

// The top three quarters of the background carry the forward range, 16384 at
// the top edge down to 0; the next three sixteenths carry 0 down to -4096;
// beyond either end the value stays at that end. y grows downward and may lie
// far outside the picture while a drag goes on. False, and no value, when
// there is no installed background to measure against.
bool leverDragValue(int32_t y, int32_t backgroundHeight, int32_t& value);

}  // namespace quadrant
