/*
 * Turns the bytes of a BMP into an Image of keyed words, top row first. decodeBitmap checks the
 * headers, then the dimensions, then that pixel rows and palette lie inside the data, and starts
 * writing the picture only after that. The order matters, since the later size sums rely on limits
 * set by the earlier checks. A failed check sets the error text and returns false.
 */
#include "host/core/bitmap.h"

#include <cstring>

namespace host {

namespace {
// Built byte by byte, low byte first, so neither alignment nor the host's byte order matters: 34
// 12 reads as 0x1234. The caller checks the bounds.
uint32_t u16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t u32(const uint8_t* p) { return u16(p) | (u16(p + 2) << 16); }
int32_t s32(const uint8_t* p) { return int32_t(u32(p)); }

constexpr int32_t kMaxSide = 8192;

// A colour as a keyed picture holds it (bitmap.h).
uint32_t keyed(uint32_t rgb) { return rgb ? 0xFF000000u | rgb : 0; }
}  // namespace

bool decodeBitmap(const uint8_t* data, size_t length, Image& out, std::string& error) {
    // 14 bytes of file header and 40 of info header cover every fixed offset read below, the last
    // ending at byte 50.
    if (!data || length < 14 + 40) {
        error = "too short for a BMP header";
        return false;
    }
    if (data[0] != 'B' || data[1] != 'M') {
        error = "not a BMP (no 'BM' signature)";
        return false;
    }
    const uint32_t pixelOffset = u32(data + 10);
    const uint32_t infoSize = u32(data + 14);
    if (infoSize < 40 || 14 + size_t(infoSize) > length) {
        error = "unsupported or truncated info header";
        return false;
    }
    const int32_t width = s32(data + 18);
    const int32_t rawHeight = s32(data + 22);
    const uint32_t planes = u16(data + 26);
    const uint32_t bits = u16(data + 28);
    const uint32_t compression = u32(data + 30);
    uint32_t paletteCount = u32(data + 46);
    if (planes != 1) {
        error = "plane count is not 1";
        return false;
    }
    if (compression != 0) {
        error = "compressed BMPs are not supported";
        return false;
    }
    if (bits != 8 && bits != 24) {
        error = "only 8-bit palettised and 24-bit BMPs are supported (this one has " + std::to_string(bits) + " bits)";
        return false;
    }
    // INT32_MIN has no positive counterpart, so it must be refused before the height is negated
    // below.
    if (rawHeight == INT32_MIN || width <= 0 || rawHeight == 0 || width > kMaxSide || rawHeight > kMaxSide ||
        rawHeight < -kMaxSide) {
        error = "bad dimensions " + std::to_string(width) + " x " + std::to_string(rawHeight);
        return false;
    }
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, so the
    // stride is 16.
    const size_t stride = (size_t(width) * bits / 8 + 3) & ~size_t(3);
    // The offset is compared first so that the subtraction cannot wrap.
    if (size_t(pixelOffset) > length || stride * size_t(height) > length - pixelOffset) {
        error = "pixel data runs past the end of the file";
        return false;
    }

    uint32_t palette[256] = {};
    if (bits == 8) {
        // A count of 0 stands for the full 256 entries.
        if (paletteCount == 0) paletteCount = 256;
        if (paletteCount > 256) {
            error = "palette has more than 256 entries";
            return false;
        }
        const size_t paletteStart = 14 + size_t(infoSize);
        // The pixel offset is already known to lie within the data, so ending before it keeps the
        // palette inside too.
        if (paletteStart + 4 * size_t(paletteCount) > pixelOffset) {
            error = "palette overlaps the pixel data or the end of the file";
            return false;
        }
        for (uint32_t i = 0; i < paletteCount; ++i) {
            const uint8_t* entry = data + paletteStart + 4 * i;
            palette[i] = keyed((uint32_t(entry[2]) << 16) | (uint32_t(entry[1]) << 8) | entry[0]);
        }
    }

    out.size = {width, height};
    out.keyed = true;
    // From here on the picture is being overwritten: a bad palette index below returns false with
    // it partly filled.
    out.pixels.assign(size_t(width) * size_t(height), 0);
    for (int32_t row = 0; row < height; ++row) {
        // Bottom-up files store the last row first: with height 3, file row 0 lands at y = 2.
        const int32_t y = topDown ? row : height - 1 - row;
        const uint8_t* src = data + pixelOffset + stride * size_t(row);
        uint32_t* dst = out.pixels.data() + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 24) {
                const uint8_t* p = src + 3 * size_t(x);
                dst[x] = keyed((uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]);
            } else {
                const uint8_t index = src[x];
                if (index >= paletteCount) {
                    error = "pixel uses palette entry " + std::to_string(index) + " of " + std::to_string(paletteCount);
                    return false;
                }
                dst[x] = palette[index];
            }
        }
    }
    return true;
}

}  // namespace host
