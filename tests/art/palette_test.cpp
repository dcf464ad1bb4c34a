// Reducing a drawing to an 8-bit bitmap's palette.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "art/artwork.h"
#include "art/palette.h"

namespace {

// Paints one drawing with flat, graded, anti-aliased and faint parts, reduces it in place with
// art::reduceToPalette, and reads the pixels back as premultiplied words. The checks cover the
// number of opaque colours, full transparency or full opacity, and chosen spots of the drawing.
// Finally the reduced drawing must be accepted as an 8-bit bitmap.
std::vector<uint32_t> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    std::vector<uint32_t> out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            uint32_t argb;
            std::memcpy(&argb, data + y * stride + 4 * x, 4);
            out.push_back(argb);
        }
    return out;
}

// A shaded drawing: a flat grey area, a colour gradient of thousands of
// colours, an anti-aliased edge against transparency, and faint paint.
void shaded(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 64, 32);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 32, 128, 64);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0, 1, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.2, 1);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this one can be released before the
    // fill.
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 32, 128, 32);
    cairo_fill(cr);
    // The fractional radius gives partly covered edge pixels; 6.3 is just over a full turn, so the
    // circle closes.
    cairo_arc(cr, 96, 16, 12.3, 0, 6.3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_rectangle(cr, 64, 0, 8, 8);
    // An alpha of 0.2 is about 51 of 255, below the 128 from which the generator counts a pixel as
    // opaque.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill(cr);
}

TEST(Palette, ReducesToTheColoursAskedKeepingFlatAreasAndTransparency) {
    for (int colours : {255, 16, 1}) {
        SCOPED_TRACE(colours);
        // The reduction overwrites the drawing, so each count starts from a new, cleared surface.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 64);
        cairo_t* cr = cairo_create(s);
        shaded(cr);
        art::reduceToPalette(cr, colours);
        const std::vector<uint32_t> px = pixelsOf(s);
        std::set<uint32_t> opaque;
        for (uint32_t p : px) {
            const uint32_t alpha = p >> 24;
            EXPECT_TRUE(alpha == 0 || alpha == 255) << std::hex << p;
            // Transparent pixels are kept out of the count and must be zero in every channel.
            if (alpha == 255) opaque.insert(p);
            else EXPECT_EQ(p, 0u);
        }
        EXPECT_LE(opaque.size(), size_t(colours));
        EXPECT_EQ(px[70], 0u) << "faint paint is transparent, as the generator reads it";
        EXPECT_EQ(px[128 * 20 + 127], 0u) << "never-drawn pixels stay transparent";
        if (colours == 255) {
            EXPECT_EQ(px[128 * 10 + 10], 0xFF808080u) << "a flat area keeps its colour exactly";
            EXPECT_GT(opaque.size(), 200u) << "the gradient keeps many shades";
        }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    // The reduced drawing goes into an 8-bit bitmap.
    art::Artwork artwork;
    // Transparent black takes an entry too, so at most 255 opaque colours fit beside it in the
    // 256.
    EXPECT_NO_THROW(artwork.bitmap(1, 128, 64, [](cairo_t* cr, int, int) { shaded(cr); art::reduceToPalette(cr); },
                                   art::BitDepth::Palette8));
    EXPECT_THROW(art::reduceToPalette(nullptr, 0), std::invalid_argument);
}

}  // namespace
