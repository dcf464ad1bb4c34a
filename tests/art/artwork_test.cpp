// The artwork generator's encoders: the files must be exactly what the host's
// BMP and RIFF readers expect, and the colour conversion must keep the host's
// transparent black apart from opaque paint.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "bmp_bytes.h"

namespace {

using namespace art_tests;

// Feeds small drawings and sample data to art::Artwork and compares the bytes of its resources
// with headers, rows and chunks worked out by hand. Bitmap tests go through onlyBitmap, which
// returns one finished file, and many use storePixels to set exact pixel words. The files are then
// read at fixed offsets; tag does no bounds check, so the size is asserted before it is used. Two
// tests of refused input also count the resources, to show that a failed call adds nothing.
std::string tag(const Bytes& b, size_t at, size_t n) { return std::string(b.begin() + at, b.begin() + at + n); }

// A drawing that stores the given premultiplied ARGB words, row by row, straight
// into the surface: exact control over alpha and premultiplied channels.
art::DrawFunction storePixels(std::vector<uint32_t> argb) {
    // The words are captured by value, so the drawing stays valid after the caller changes or
    // drops its vector. They are indexed as y * width + x; a vector too short for the bitmap makes
    // at() throw.
    return [argb](cairo_t* cr, int width, int height) {
        cairo_surface_t* target = cairo_get_target(cr);
        // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards;
        // without them pending drawing or cached contents could hide the stored words.
        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        // Rows are stepped by the stride, in bytes, which Cairo may make longer than 4 * width.
        const int stride = cairo_image_surface_get_stride(target);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                std::memcpy(data + y * stride + 4 * x, &argb.at(static_cast<size_t>(y * width + x)), 4);
        cairo_surface_mark_dirty(target);
    };
}

// Uses a fresh Artwork for each call, so number 1 never clashes and the bitmap is resource 0. The
// bytes are returned as a copy because the Artwork ends with the call.
Bytes onlyBitmap(int width, int height, art::DrawFunction draw, art::BitDepth depth = art::BitDepth::Bits24) {
    art::Artwork artwork;
    artwork.bitmap(1, width, height, std::move(draw), depth);
    return artwork.resources().at(0).bytes;
}

TEST(BitmapTest, HeadersDescribeTheFileExactly) {
    struct Case {
        art::BitDepth depth;
        int width, height;
        size_t rowBytes;
    };
    // The last number is the row length rounded up to a multiple of four: 3 pixels of 24 bits take
    // 9 bytes, stored as 12, and 5 palette indices are stored as 8.
    const Case cases[] = {
        {art::BitDepth::Bits24, 1, 1, 4},  {art::BitDepth::Bits24, 3, 2, 12}, {art::BitDepth::Bits24, 4, 3, 12},
        {art::BitDepth::Bits24, 5, 1, 16}, {art::BitDepth::Palette8, 1, 2, 4}, {art::BitDepth::Palette8, 4, 1, 4},
        {art::BitDepth::Palette8, 5, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.depth == art::BitDepth::Bits24 ? "24-bit " : "8-bit ") << c.width
                                        << "x" << c.height);
        // Two colours, so the palette has more than one entry.
        const Bytes b = onlyBitmap(c.width, c.height, [](cairo_t* cr, int, int) {
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_rectangle(cr, 0, 0, 1, 1);
            cairo_fill(cr);
        }, c.depth);
        // Each palette case has at least two pixels, so the red one and the cleared rest make two
        // entries. A 24-bit file has no palette.
        const size_t colours = c.depth == art::BitDepth::Palette8 ? 2 : 0;
        // A 14-byte file header, a 40-byte info header, then 4 bytes for each palette entry. The 5
        // by 3 palette case has its pixels at 62 and is 62 + 8 * 3 = 86 bytes long.
        const size_t offset = 14 + 40 + 4 * colours;
        const size_t imageBytes = c.rowBytes * static_cast<size_t>(c.height);

        ASSERT_EQ(b.size(), offset + imageBytes);
        EXPECT_EQ(tag(b, 0, 2), "BM");
        EXPECT_EQ(u32(b, 2), b.size());
        EXPECT_EQ(u32(b, 6), 0u);  // reserved
        EXPECT_EQ(u32(b, 10), offset);
        EXPECT_EQ(u32(b, 14), 40u);
        EXPECT_EQ(i32(b, 18), c.width);
        EXPECT_EQ(i32(b, 22), c.height);  // positive: bottom-up
        EXPECT_EQ(u16(b, 26), 1);
        EXPECT_EQ(u16(b, 28), c.depth == art::BitDepth::Palette8 ? 8 : 24);
        EXPECT_EQ(u32(b, 30), 0u);  // uncompressed
        EXPECT_EQ(u32(b, 34), imageBytes);
        EXPECT_EQ(u32(b, 46), colours);
    }
}

TEST(BitmapTest, RowsAreStoredBottomUpInBgrOrderAndZeroPadded) {
    // 3 pixels wide: 9 bytes of 24-bit pixels and 3 of padding, 3 bytes of
    // indices and 1 of padding.
    const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, grey = 0xFF102030;
    const std::vector<uint32_t> pixels = {red, green, blue,   // top row
                                          grey, red, green};  // bottom row

    const Bytes b24 = onlyBitmap(3, 2, storePixels(pixels));
    // Grey 0xFF102030 is written blue first as 30 20 10, and the bottom row comes before the top
    // one.
    const Bytes bottomThenTop = {0x30, 0x20, 0x10, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0, 0,
                                 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0};
    EXPECT_EQ(Bytes(b24.begin() + 54, b24.end()), bottomThenTop);

    const Bytes b8 = onlyBitmap(3, 2, storePixels(pixels), art::BitDepth::Palette8);
    // Red, green, blue and grey make four entries, so the indices start at 54 + 4 * 4 = 70.
    ASSERT_EQ(u32(b8, 46), 4u);
    ASSERT_EQ(b8.size(), 54u + 4 * 4 + 2 * 4);
    const Bytes indices(b8.begin() + 70, b8.end());
    EXPECT_EQ(indices[3], 0);  // padding
    EXPECT_EQ(indices[7], 0);
    // Colours are compared through the palette, not by index, so the test does not depend on the
    // order of the entries.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelAt(b8, x, y), pixelAt(b24, x, y)) << "pixel " << x << "," << y;
    EXPECT_EQ(pixelAt(b8, 0, 1), (Bgr{0x30, 0x20, 0x10}));
    EXPECT_EQ(b8[54 + 3], 0);  // palette entries' reserved byte
}

TEST(BitmapTest, TransparencyAndDarkPaintFollowTheHostRules) {
    struct Case {
        const char* what;
        uint32_t argb;  // premultiplied, as Cairo stores it
        Bgr expected;
    };
    // Expected values are in blue, green, red order. Un-premultiplying is channel * 255 / alpha,
    // rounded: in 0x80400020 red 64 gives 127.5, so 128, and blue 32 gives 63.75, so 64. In
    // 0x80FF0000 red would be 508 and is held at 255.
    const Case cases[] = {
        {"cleared", 0x00000000, {0, 0, 0}},
        {"alpha 127 is transparent", 0x7F7F7F7F, {0, 0, 0}},
        {"alpha 128 counts as opaque", 0x80808080, {255, 255, 255}},
        {"half-covered colour is un-premultiplied", 0x80400020, {64, 0, 128}},
        {"opaque black is kept visible", 0xFF000000, {1, 1, 1}},
        {"translucent black is kept visible", 0xC0000000, {1, 1, 1}},
        {"near-black stays as it is", 0xFF000100, {0, 1, 0}},
        {"the window grey is exact", 0xFF080808, {8, 8, 8}},
        {"channels land in BGR order", 0xFF102030, {0x30, 0x20, 0x10}},
        {"an overflowing channel is clamped", 0x80FF0000, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both depths must give the same colour, so the conversion may not differ between direct
        // pixels and palette entries.
        for (art::BitDepth depth : {art::BitDepth::Bits24, art::BitDepth::Palette8})
            EXPECT_EQ(pixelAt(onlyBitmap(1, 1, storePixels({c.argb}), depth), 0, 0), c.expected);
    }
}

TEST(BitmapTest, DrawsOnAClearedSurfaceOfTheBitmapSize) {
    int seenWidth = 0, seenHeight = 0, surfaceWidth = 0, surfaceHeight = 0;
    const Bytes b = onlyBitmap(7, 5, [&](cairo_t* cr, int width, int height) {
        seenWidth = width;
        seenHeight = height;
        surfaceWidth = cairo_image_surface_get_width(cairo_get_target(cr));
        surfaceHeight = cairo_image_surface_get_height(cairo_get_target(cr));
    });
    EXPECT_EQ(seenWidth, 7);
    EXPECT_EQ(seenHeight, 5);
    EXPECT_EQ(surfaceWidth, 7);
    EXPECT_EQ(surfaceHeight, 5);
    // Nothing was drawn, so everything after the 54 header bytes must be zero, row padding
    // included.
    for (size_t i = 54; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "byte " << i;
}

TEST(BitmapTest, FailuresAreReported) {
    art::Artwork artwork;
    // 257 distinct colours cannot be palettised; 256 can.
    std::vector<uint32_t> colours(257);
    // Counting from 1 leaves out opaque black, which the generator would change to 1, 1, 1.
    for (uint32_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000 | (i + 1);
    EXPECT_THROW(artwork.bitmap(1, 257, 1, storePixels(colours), art::BitDepth::Palette8), std::runtime_error);
    colours.pop_back();
    EXPECT_NO_THROW(artwork.bitmap(2, 256, 1, storePixels(colours), art::BitDepth::Palette8));
    EXPECT_EQ(u32(artwork.resources().back().bytes, 46), 256u);

    // A drawing that leaves the context in error.
    EXPECT_THROW(artwork.bitmap(3, 4, 4, [](cairo_t* cr, int, int) { cairo_restore(cr); }), std::runtime_error);
    EXPECT_THROW(artwork.bitmap(4, 0, 4, [](cairo_t*, int, int) {}), std::runtime_error);
    // Only bitmap 2 was accepted; the calls that threw must not leave a partial resource behind.
    EXPECT_EQ(artwork.resources().size(), 1u);
}

TEST(WaveTest, ChunkLayoutAndOddLengthPad) {
    struct Case {
        art::WaveFormat format;
        size_t dataBytes;
        uint32_t byteRate;
        uint16_t blockAlign;
    };
    // The byte rate is samples per second * channels * bytes per sample, 22050 * 2 * 2 = 88200 in
    // the first case, and the block align is the last two factors, 4. The case without data must
    // still give a whole 44-byte file.
    const Case cases[] = {
        {{2, 22050, 16}, 8, 88200, 4},
        {{1, 11025, 16}, 6, 22050, 2},
        {{1, 11025, 8}, 5, 11025, 1},  // odd: padded
        {{2, 8000, 8}, 0, 16000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.channels << " ch, " << c.format.bitsPerSample << " bit, "
                                        << c.dataBytes << " bytes");
        Bytes data(c.dataBytes);
        // Rising values from 0xA0 show a shifted or swapped byte, and none of them can be taken
        // for the zero pad.
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0xA0 + i);
        art::Artwork artwork;
        artwork.wave(9, c.format, data);
        const Bytes& w = artwork.resources().at(0).bytes;

        const size_t pad = c.dataBytes % 2;
        // 44 is the 12-byte RIFF header, the 24-byte format chunk and the 8-byte data chunk
        // header. Five data bytes give 44 + 5 + 1 = 50.
        ASSERT_EQ(w.size(), 44 + c.dataBytes + pad);
        EXPECT_EQ(tag(w, 0, 4), "RIFF");
        // The RIFF size leaves out its own tag and size field but counts the pad: 42 for the
        // 50-byte file.
        EXPECT_EQ(u32(w, 4), w.size() - 8);
        EXPECT_EQ(tag(w, 8, 4), "WAVE");
        EXPECT_EQ(tag(w, 12, 4), "fmt ");
        EXPECT_EQ(u32(w, 16), 16u);
        EXPECT_EQ(u16(w, 20), 1);  // PCM
        EXPECT_EQ(u16(w, 22), c.format.channels);
        EXPECT_EQ(u32(w, 24), c.format.samplesPerSecond);
        EXPECT_EQ(u32(w, 28), c.byteRate);
        EXPECT_EQ(u16(w, 32), c.blockAlign);
        EXPECT_EQ(u16(w, 34), c.format.bitsPerSample);
        EXPECT_EQ(tag(w, 36, 4), "data");
        EXPECT_EQ(u32(w, 40), c.dataBytes);  // the pad is not counted
        EXPECT_EQ(Bytes(w.begin() + 44, w.begin() + 44 + static_cast<ptrdiff_t>(c.dataBytes)), data);
        if (pad) {
            EXPECT_EQ(w.back(), 0);
        }
    }
}

TEST(WaveTest, FormatsTheHostCannotPlayAreRejected) {
    // Each entry breaks one limit: no channels, three channels, 12 bits, 0 bits, and a rate of
    // zero.
    const art::WaveFormat bad[] = {{0, 11025, 16}, {3, 11025, 16}, {1, 11025, 12}, {1, 11025, 0}, {1, 0, 16}};
    for (const art::WaveFormat& f : bad) {
        art::Artwork artwork;
        EXPECT_THROW(artwork.wave(1, f, {0, 0}), std::runtime_error)
            << f.channels << " ch, " << f.samplesPerSecond << " Hz, " << f.bitsPerSample << " bit";
    }
}

TEST(ArtworkTest, EachTypeAndNumberIsAddedOnce) {
    art::Artwork artwork;
    auto blank = [](cairo_t*, int, int) {};
    artwork.bitmap(1000, 2, 2, blank);
    artwork.wave(1000, {}, {0, 0});  // another type: no clash
    artwork.raw("TEST", 1000, {1, 2, 3});
    artwork.bitmap(1001, 2, 2, blank);

    EXPECT_THROW(artwork.bitmap(1000, 2, 2, blank), std::runtime_error);
    EXPECT_THROW(artwork.wave(1000, {}, {}), std::runtime_error);
    // The type string and number together form the key, however the resource was added.
    EXPECT_THROW(artwork.raw("BITMAP", 1001, {}), std::runtime_error);  // raw bytes clash with a drawn bitmap
    EXPECT_THROW(artwork.raw("TEST", 1000, {}), std::runtime_error);
    // Numbers are 16-bit for the host; types name files and generated code.
    EXPECT_THROW(artwork.raw("TEST", 65536, {}), std::runtime_error);
    EXPECT_THROW(artwork.raw("", 1, {}), std::runtime_error);
    EXPECT_THROW(artwork.raw("A\"B", 1, {}), std::runtime_error);
    EXPECT_THROW(artwork.raw("../x", 1, {}), std::runtime_error);

    const auto& r = artwork.resources();
    // The eight refused calls must leave the list as it was, with the four accepted resources in
    // the order they were added.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].type, "BITMAP");
    EXPECT_EQ(r[0].fileName, "bitmap_1000.bmp");
    EXPECT_EQ(r[1].type, "WAVE");
    EXPECT_EQ(r[1].fileName, "wave_1000.wav");
    EXPECT_EQ(r[2].type, "TEST");
    EXPECT_EQ(r[2].fileName, "raw_TEST_1000.bin");
    EXPECT_EQ(r[2].bytes, (Bytes{1, 2, 3}));
    EXPECT_EQ(r[3].number, 1001u);
}

}  // namespace
