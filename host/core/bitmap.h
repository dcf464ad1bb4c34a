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
    // One 0x00RRGGBB word per pixel, rows top to bottom.
    std::vector<uint32_t> pixels;

    int width() const { return size.width; }
    int height() const { return size.height; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(size.width) + size_t(x)]; }
};

// Decodes a BMP. On failure returns false and says why in `error`.
bool decodeBitmap(const uint8_t* data, size_t length, Image& out, std::string& error);

}  // namespace host
