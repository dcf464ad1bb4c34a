// The strict BMP decoder on small hand-made files.
#include <gtest/gtest.h>

#include <cstring>

#include "host/core/bitmap.h"

namespace {

// Builds tiny BMP files byte by byte and checks how the decoder reads or refuses them. put16 and
// put32 store header fields in little-endian order, and makeBitmap uses them to lay out a valid 3
// x 2 file with 8 or 24 bits per pixel. The decoding tests compare single pixels with values that
// follow from that layout. The rejection test damages one thing at a time in an otherwise valid
// file, so any change to the layout must keep the byte offsets used there in step.
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
// The low half goes first. put16 keeps just the low 16 bits of what it is given, so the shift
// alone is enough for the high half.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A 3 x 2 bitmap; rows padded to four bytes.
std::vector<uint8_t> makeBitmap(int bits, int32_t height = 2) {
    const int width = 3;
    // Rounds the row up to a multiple of four bytes: at 24 bits 9 becomes 12, at 8 bits 3 becomes
    // 4.
    const size_t stride = (size_t(width) * size_t(bits) / 8 + 3) & ~size_t(3);
    const size_t palette = bits == 8 ? 4 * 4 : 0;
    // File header, info header, then the palette if there is one: pixels start at 54 for 24 bits
    // and at 70 for 8 bits. Both files come to 78 bytes, 54 + 2 x 12 and 70 + 2 x 4.
    const size_t offset = 14 + 40 + palette;
    std::vector<uint8_t> b(offset + stride * 2, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(b.size()));
    put32(b, 10, uint32_t(offset));
    put32(b, 14, 40);
    put32(b, 18, width);
    // A negative height wraps to its two's complement bit pattern, which is how a BMP marks rows
    // stored from the top down.
    put32(b, 22, uint32_t(height));
    put16(b, 26, 1);
    put16(b, 28, uint32_t(bits));
    if (bits == 8) {
        // The number of palette entries in use; the palette index case below relies on there being
        // just four.
        put32(b, 46, 4);
        const uint8_t colours[4][4] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};  // B G R x
        std::memcpy(&b[54], colours, sizeof colours);
        // Bottom row first: 1 2 3, then the top row 3 2 1.
        const uint8_t rows[2][3] = {{1, 2, 3}, {3, 2, 1}};
        for (int r = 0; r < 2; ++r) std::memcpy(&b[offset + stride * size_t(r)], rows[r], 3);
    } else {
        for (int r = 0; r < 2; ++r) {
            for (int x = 0; x < width; ++x) {
                // Here r counts rows as stored, not as seen. Green therefore tells which stored
                // row a pixel came from, and blue tells its column.
                uint8_t* p = &b[offset + stride * size_t(r) + 3 * size_t(x)];
                p[0] = uint8_t(10 * x);      // blue
                p[1] = uint8_t(100 + r);     // green
                p[2] = 200;                  // red
            }
        }
    }
    return b;
}

TEST(Bitmap, Decodes24BitBottomUpAndTopDown) {
    auto bytes = makeBitmap(24);
    host::Image image;
    std::string error;
    ASSERT_TRUE(host::decodeBitmap(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 2);
    // Column 2 of the first stored row has blue 20, green 100 and red 200, which is 0xC86414. The
    // top row is stored second, so its green is 101, or 0x65.
    EXPECT_EQ(image.at(2, 1), 0xC86414u);  // bottom row stored first
    EXPECT_EQ(image.at(0, 0), 0xC86500u);

    bytes = makeBitmap(24, -2);
    ASSERT_TRUE(host::decodeBitmap(bytes.data(), bytes.size(), image, error)) << error;
    // With the rows top down the first stored row is the top one, so green at (0, 0) drops from
    // 0x65 to 0x64.
    EXPECT_EQ(image.at(0, 0), 0xC86400u);
}

TEST(Bitmap, Decodes8BitPalettised) {
    auto bytes = makeBitmap(8);
    host::Image image;
    std::string error;
    ASSERT_TRUE(host::decodeBitmap(bytes.data(), bytes.size(), image, error)) << error;
    // The bottom row holds indices 1 2 3: entry 1 is red and entry 3 blue. The top row starts with
    // 3, hence blue at (0, 0) as well.
    EXPECT_EQ(image.at(0, 1), 0xFF0000u);
    EXPECT_EQ(image.at(2, 1), 0x0000FFu);
    EXPECT_EQ(image.at(0, 0), 0x0000FFu);
}

// The words are Cairo's ARGB32 with black keyed out: opaque colour, and 0
// for pure black, so that a transparent item is drawn from them as they are.
TEST(Bitmap, DecodesIntoKeyedWords) {
    for (int bits : {24, 8}) {
        SCOPED_TRACE(bits);
        auto bytes = makeBitmap(bits);
        // The two low bytes of the offset are enough, as it is 54 or 70 here.
        const uint32_t pixelOffset = uint32_t(bytes[10]) | uint32_t(bytes[11]) << 8;
        // The bottom row's first pixel made pure black (palette entry 0).
        std::fill_n(bytes.begin() + pixelOffset, bits / 8, uint8_t(0));
        host::Image image;
        std::string error;
        ASSERT_TRUE(host::decodeBitmap(bytes.data(), bytes.size(), image, error)) << error;
        EXPECT_TRUE(image.keyed);
        // Words run row by row from the top, three to a row, so index 3 is (0, 1) and index 5 is
        // (2, 1).
        EXPECT_EQ(image.pixels[3], 0u);
        EXPECT_EQ(image.at(0, 1), 0u);
        EXPECT_EQ(image.pixels[5], 0xFF000000u | image.at(2, 1));
        // Makes sure the pixel compared above has a colour, so that it really stands for the
        // opaque case.
        EXPECT_NE(image.at(2, 1), 0u);
    }
}

TEST(Bitmap, RejectsMalformedFiles) {
    // Each case spoils a fresh valid file and names a part of the message expected, so a refusal
    // for another reason fails too. In the palette index case, size - 8 is 78 - 8 = 70, the first
    // pixel byte of the 8-bit file.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* error;
    } cases[] = {
        {"signature", [](auto& b) { b[0] = 'X'; }, "not a BMP"},
        {"truncated pixels", [](auto& b) { b.resize(b.size() - 1); }, "pixel data runs past the end"},
        {"bits", [](auto& b) { put16(b, 28, 32); }, "only 8-bit palettised and 24-bit"},
        {"compression", [](auto& b) { put32(b, 30, 1); }, "compressed"},
        {"zero width", [](auto& b) { put32(b, 18, 0); }, "bad dimensions"},
        {"huge height", [](auto& b) { put32(b, 22, 0x7FFFFFFF); }, "bad dimensions"},
        {"most negative height", [](auto& b) { put32(b, 22, 0x80000000u); }, "bad dimensions"},
        {"pixel offset", [](auto& b) { put32(b, 10, 0xFFFFFFF0u); }, "pixel data runs past the end"},
        {"info size", [](auto& b) { put32(b, 14, 0xFFFFFFFFu); }, "info header"},
        {"palette index", [](auto& b) { b[b.size() - 8] = 9; }, "palette entry 9 of 4"},
        {"palette size", [](auto& b) { put32(b, 46, 300); }, "more than 256"},
    };
    for (const Case& c : cases) {
        // The word "palette" in a case's name selects the 8-bit file, so a new case that touches
        // the palette must carry it.
        auto bytes = makeBitmap(std::string(c.what).find("palette") != std::string::npos ? 8 : 24);
        c.spoil(bytes);
        host::Image image;
        std::string error;
        EXPECT_FALSE(host::decodeBitmap(bytes.data(), bytes.size(), image, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // No data at all must be refused as well, with a null pointer and a length of 0.
    host::Image image;
    std::string error;
    EXPECT_FALSE(host::decodeBitmap(nullptr, 0, image, error));
}

}  // namespace
