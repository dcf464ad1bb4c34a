// Pictures of the renderer's test gauge: flat colours on whole pixels, so a
// render can tell every element and every part of a picture apart. What is
// left unpainted is pure black.
#include "art/artwork.h"
#include "render_kinds_layout.h"

namespace {

using namespace render_kinds;

// Takes 0x00RRGGBB and ignores the top byte; cairo wants channels from 0 to 1, so kYellow
// (0xFFFF00) becomes 1, 1, 0.
void setColour(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The colour is captured by value, so the returned function stays valid after this call ends.
art::DrawFunction fill(uint32_t rgb) {
    return [=](cairo_t* cr, int, int) {
        setColour(cr, rgb);
        cairo_paint(cr);
    };
}

void box(cairo_t* cr, uint32_t rgb, double x, double y, double w, double h) {
    setColour(cr, rgb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    const double grey = kFaceGrey / 255.0;
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, [grey](cairo_t* cr, int, int) {
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_paint(cr);
    });
    artwork.bitmap(kLampBitmap, kLampSize, kLampSize, [](cairo_t* cr, int w, int h) {
        setColour(cr, kWhite);
        cairo_rectangle(cr, 0, 0, w, h);
        const double hole = kLampHoleTo - kLampHoleFrom;
        cairo_rectangle(cr, kLampHoleFrom, kLampHoleFrom, hole, hole);
        // Both rectangles are in one path and run the same way round, so the default winding rule
        // would fill the hole too. Even-odd leaves columns and rows 7 to 12 unpainted, hence
        // black.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    });
    artwork.bitmap(kSliderBitmap, kSliderSize, kSliderSize, fill(kGreen));
    // Each state's picture is 3 numbers after the last: 1300, 1303 and 1306.
    for (int k = 0; k < 3; ++k) {
        artwork.bitmap(uint32_t(kIconBitmap + 3 * k), kIconSize, kIconSize, fill(kIconColours[k]),
                       art::BitDepth::Palette8);
    }
    // Band k covers columns 10k to 10k + 9 of the 60.
    artwork.bitmap(kStripBitmap, kBands * kBandWidth, kStripHeight, [](cairo_t* cr, int, int h) {
        for (int k = 0; k < kBands; ++k) box(cr, kBandColours[k], k * kBandWidth, 0, kBandWidth, h);
    });
    // The strip's window: columns 0 to 9 are white, and 10 to 19 stay black.
    artwork.bitmap(kStripBitmap + 3, kWindowWidth, kStripHeight,
                   [](cairo_t* cr, int, int h) { box(cr, kWhite, 0, 0, kWindowOpenWidth, h); });
    artwork.bitmap(kTextureBitmap, kTextureSize, kTextureSize, [](cairo_t* cr, int w, int h) {
        // The middle, 20, is a whole number, so quadrant edges fall between pixels and colours
        // don't blend.
        const double c = kTextureSize / 2.0;
        box(cr, kQuadrantColours[0], 0, 0, c, c);
        box(cr, kQuadrantColours[1], c, 0, w - c, c);
        box(cr, kQuadrantColours[2], 0, c, c, h - c);
        box(cr, kQuadrantColours[3], c, c, w - c, h - c);
    });
    artwork.bitmap(kTextureBitmap + 3, kMaskSize, kMaskSize, [](cairo_t* cr, int w, int h) {
        setColour(cr, kWhite);
        // A circle of radius 15 about (15, 15); 6.2832 slightly exceeds a full turn, so no gap
        // remains.
        cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0, 0, 6.2832);
        cairo_fill(cr);
    });
}
