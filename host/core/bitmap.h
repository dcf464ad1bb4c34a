// Decoding of the plug-ins' bitmap resources: Windows BMP files, 8-bit
// palettised or 24-bit, bottom-up or top-down, uncompressed. The decoder is
// strict: every size and offset is checked against the bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/gauge_records.h"

namespace host {

// A decoded picture. Starts with the record plug-ins read (width, height).
struct Image {
    InstalledImage size{0, 0};
    int32_t resource = 0;
    // One 0x00RRGGBB word per pixel, rows top to bottom.
    std::vector<uint32_t> pixels;

    int width() const { return size.width; }
    int height() const { return size.height; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(size.width) + size_t(x)]; }
};
static_assert(offsetof(Image, size) == 0, "plug-ins read width and height at the start of the record");

// Decodes a BMP. On failure returns false and says why in `error`.
bool decodeBitmap(const uint8_t* data, size_t length, Image& out, std::string& error);

}  // namespace host
