// 32-bit pixels (Cairo's RGB24: blue, green, red, unused in the machine's
// byte order) to 4:2:0 Y'CbCr, BT.601 with limited range (16 to 235 for
// luma), the colours a player assumes for a picture of this size without
// telling. Chroma is the mean of each 2 x 2 block. The planes are the size
// rounded up to even sides, an odd side padded by repeating its last column
// or row. Written out rather than through swscale, whose general path took
// most of an encoding run's time for a picture this plain.
#pragma once

#include <cstdint>

namespace host::video {

void toYuv420(const uint8_t* pixels, int stride, int width, int height, uint8_t* const planes[3],
              const int lineSizes[3]);

// Luma of one pixel by the same formula, for comparisons.
inline uint8_t lumaOf(int r, int g, int b) { return uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16); }

}  // namespace host::video
