/*
 * Decodes a picture file held in memory into pixels of the form 0x00RRGGBB, top row first.
 * decodeBackground chooses the reader from the leading bytes and the BMP header fields: PNG and
 * 32-bit BMP are read here, and everything else goes to decodeBitmap, whose result is returned as
 * it is. The two readers here check the sizes first and fill `out` only once nothing more can
 * fail, so a refused picture leaves it unchanged.
 */
#include "host/panel/background_picture.h"

#include <png.h>

#include <cstring>

namespace host {

namespace {

// As large as a plug-in's pictures may be.
constexpr uint32_t kLargestSide = 8192;

// Little-endian reads byte by byte, which work at any alignment; the caller makes sure that the
// bytes exist.
uint32_t u16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t u32(const uint8_t* p) { return u16(p) | (u16(p + 2) << 16); }

bool isPng(const uint8_t* data, size_t length) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return length >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

bool decodePng(const uint8_t* data, size_t length, Image& out, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) {
        error = std::string("PNG: ") + png.message;
        return false;
    }
    // The limits are tested on the header alone, before a buffer is sized from them. From here on,
    // leaving early has to free what libpng holds.
    if (png.width == 0 || png.height == 0 || png.width > kLargestSide || png.height > kLargestSide) {
        error = "PNG of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                " pixels; a background is from 1 to " + std::to_string(kLargestSide) + " pixels a side";
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGB;   // transparency composed over the black background below
    const png_color black{0, 0, 0};
    // PNG_IMAGE_SIZE depends on the format, so the format must be set first. The row stride of 0
    // passed below means rows without padding, which is why pixel i starts at byte 3 * i.
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, &black, rgb.data(), 0, nullptr)) {
        error = std::string("PNG: ") + png.message;
        png_image_free(&png);
        return false;
    }
    out.size = {int32_t(png.width), int32_t(png.height)};
    out.pixels.resize(size_t(png.width) * png.height);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        // Bytes 0x12, 0x34, 0x56 become 0x123456.
        out.pixels[i] = (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    }
    return true;
}

// A 32-bit BMP: BI_RGB, or BI_BITFIELDS with the usual 8-bit masks; the
// fourth byte is dropped.
bool decodeBmp32(const uint8_t* data, size_t length, Image& out, std::string& error) {
    // These header reads reach byte 33; decodeBackground has already made sure of 54 bytes.
    const uint32_t offset = u32(data + 10), compression = u32(data + 30);
    const int32_t width = int32_t(u32(data + 18)), rawHeight = int32_t(u32(data + 22));
    if (compression == 3) {
        // The masks follow the first 40 bytes of the header, whatever its size.
        if (length < 14 + 40 + 12) {
            error = "the BMP's colour masks run past the end of the file";
            return false;
        }
        // The masks start at 54, after 14 bytes of file header and 40 of picture header.
        const uint32_t red = u32(data + 54), green = u32(data + 58), blue = u32(data + 62);
        if (red != 0x00FF0000u || green != 0x0000FF00u || blue != 0x000000FFu) {
            error = "32-bit BMPs are read with 8-bit red, green and blue masks only";
            return false;
        }
    } else if (compression != 0) {
        error = "compressed BMPs are not supported";
        return false;
    }
    // INT32_MIN is refused before the height is negated, since its positive value does not fit an
    // int32_t.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || uint32_t(width) > kLargestSide ||
        uint32_t(rawHeight < 0 ? -rawHeight : rawHeight) > kLargestSide) {
        error = "bad dimensions " + std::to_string(width) + " x " + std::to_string(rawHeight);
        return false;
    }
    const bool topDown = rawHeight < 0;
    const uint32_t height = uint32_t(topDown ? -rawHeight : rawHeight);
    const size_t stride = size_t(width) * 4;
    // Testing the offset first keeps the subtraction from wrapping. A picture of 100 x 50 has a
    // stride of 400 and needs 20000 bytes after the offset. With sides of at most 8192 the product
    // is at most 2^28, so it cannot overflow.
    if (offset > length || stride * height > length - offset) {
        error = "pixel data runs past the end of the file";
        return false;
    }
    out.size = {width, int32_t(height)};
    out.pixels.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y) {
        // A positive height means the rows are stored bottom up: with three rows, y = 0 reads
        // stored row 2.
        const uint8_t* row = data + offset + stride * (topDown ? y : height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p = row + size_t(x) * 4;   // blue, green, red, unused
            out.pixels[size_t(y) * size_t(width) + size_t(x)] = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
    }
    return true;
}

}  // namespace

bool decodeBackground(const uint8_t* data, size_t length, Image& out, std::string& error) {
    if (isPng(data, length)) return decodePng(data, length, out, error);
    // The length test comes first because the tests after it read up to byte 29.
    if (length >= 54 && data[0] == 'B' && data[1] == 'M' && u16(data + 28) == 32 && u16(data + 26) == 1) {
        return decodeBmp32(data, length, out, error);
    }
    return decodeBitmap(data, length, out, error);
}

}  // namespace host
