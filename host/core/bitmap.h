// Decoding of the plug-ins' bitmap resources: Windows BMP files, 8-bit
// palettised or 24-bit, bottom-up or top-down, uncompressed. The decoder is
// strict: every size and offset is checked against the bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct PictureSize {
    int32_t width = 0, height = 0;
};

// A decoded picture.
struct Image {
    PictureSize size;
    int32_t resource = 0;      // the bitmap resource it was decoded from
    // One word per pixel, rows top to bottom, its colour 0xRRGGBB in the low
    // 24 bits. When `keyed` is set the top byte is 0xFF for every pixel but
    // pure black, which is the word 0: the words are then Cairo's ARGB32
    // with black keyed out, and a transparent item is drawn from them as
    // they are. Otherwise the top byte means nothing.
    std::vector<uint32_t> pixels;
    bool keyed = false;

    int width() const { return size.width; }
    int height() const { return size.height; }
    // The pixel's colour, 0xRRGGBB.
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(size.width) + size_t(x)] & 0x00FFFFFFu; }
};

// Decodes a BMP into a keyed picture. On failure returns false and says why
// in `error`.
bool decodeBitmap(const uint8_t* data, size_t length, Image& out, std::string& error);

}  // namespace host
