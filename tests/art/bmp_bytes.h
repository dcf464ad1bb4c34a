// Reading the BMP files the artwork generator writes, byte by byte, without
// the host's decoder: the art tests check the files against the format itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace art_tests {

using Bytes = std::vector<uint8_t>;

inline uint16_t u16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8); }
inline uint32_t u32(const Bytes& b, size_t at) { return u16(b, at) | uint32_t{u16(b, at + 2)} << 16; }
inline int32_t i32(const Bytes& b, size_t at) { return static_cast<int32_t>(u32(b, at)); }

struct Bgr {
    uint8_t b, g, r;
    bool operator==(const Bgr&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Bgr& c) {
    return os << "(r " << int(c.r) << ", g " << int(c.g) << ", b " << int(c.b) << ")";
}

// Reads a pixel of a BMP by its top-down coordinates, through the palette if any.
inline Bgr pixelAt(const Bytes& bmp, int x, int y) {
    const int width = i32(bmp, 18), height = i32(bmp, 22), bits = u16(bmp, 28);
    const size_t rowBytes = (static_cast<size_t>(width) * (bits / 8) + 3) & ~size_t{3};
    const size_t at = u32(bmp, 10) + static_cast<size_t>(height - 1 - y) * rowBytes;
    if (bits == 24) return {bmp.at(at + 3 * x), bmp.at(at + 3 * x + 1), bmp.at(at + 3 * x + 2)};
    const size_t entry = 54 + 4 * size_t{bmp.at(at + x)};
    return {bmp.at(entry), bmp.at(entry + 1), bmp.at(entry + 2)};
}

}  // namespace art_tests
