// Artwork of the gear and door warning lights: press-to-test lamp housings of
// the period, a red lens over a green one on a dark plate, and the single red
// door lamp; the lit pictures are the glowing lenses alone on black, which
// the host leaves out.
#include <cmath>

#include "art/artwork.h"
#include "art/dial.h"
#include "lamps_layout.h"

namespace {

using namespace lamps_layout;
namespace dial = art::dial;

struct Colour {
    double red, green, blue;
};
// Unlit lenses: coloured glass with no light behind it.
constexpr Colour kRedGlass{0.30, 0.035, 0.03};
constexpr Colour kGreenGlass{0.03, 0.20, 0.06};
// Lit lenses: the hot centre and the colour at the rim.
constexpr Colour kRedHot{1.0, 0.62, 0.50}, kRedRim{0.78, 0.06, 0.03};
constexpr Colour kGreenHot{0.78, 1.0, 0.70}, kGreenRim{0.06, 0.62, 0.14};

// The housing's ring beyond the lens.
constexpr double kRingWidth = 8.0;

// A lamp housing: a knurled dimmer cap round the lens, seen from the front,
// with its own shadow on the plate.
void housing(cairo_t* cr, const Lens& lens) {
    const double outer = lens.radius + kRingWidth;
    cairo_arc(cr, lens.x + 2, lens.y + 3, outer + 1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    dial::knurledKnob(cr, lens.x, lens.y, outer, 48);
    dial::bezel(cr, lens.x, lens.y, lens.radius, lens.radius + 3.5);
}

// Coloured glass without light: dark, with the cut facets catching a little
// of the cockpit's light and a highlight at the top left.
void unlitLens(cairo_t* cr, const Lens& lens, const Colour& glass) {
    cairo_pattern_t* body = cairo_pattern_create_radial(lens.x - lens.radius * 0.3, lens.y - lens.radius * 0.3, 1,
                                                        lens.x, lens.y, lens.radius);
    cairo_pattern_add_color_stop_rgb(body, 0.0, glass.red * 1.5, glass.green * 1.5, glass.blue * 1.5);
    cairo_pattern_add_color_stop_rgb(body, 1.0, glass.red * 0.45 + 0.01, glass.green * 0.45 + 0.01,
                                     glass.blue * 0.45 + 0.01);
    cairo_arc(cr, lens.x, lens.y, lens.radius, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill(cr);

    // Facets: concentric rings moulded into the glass.
    cairo_set_line_width(cr, 1.0);
    for (double r = lens.radius * 0.3; r < lens.radius; r += lens.radius * 0.18) {
        cairo_arc(cr, lens.x, lens.y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
        cairo_stroke(cr);
    }
    cairo_pattern_t* shine = cairo_pattern_create_radial(lens.x - lens.radius * 0.4, lens.y - lens.radius * 0.45, 0,
                                                         lens.x - lens.radius * 0.4, lens.y - lens.radius * 0.45,
                                                         lens.radius * 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 0.0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shine, 1.0, 1, 1, 1, 0.0);
    cairo_arc(cr, lens.x, lens.y, lens.radius, 0, 2 * M_PI);
    cairo_set_source(cr, shine);
    cairo_pattern_destroy(shine);
    cairo_fill(cr);
}

// The same glass with the bulb behind it: a glowing disc, hottest in the
// middle, that covers the unlit lens exactly; everything else stays black.
void litLens(cairo_t* cr, const Lens& lens, const Colour& hot, const Colour& rim) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(lens.x, lens.y, 1, lens.x, lens.y, lens.radius);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, hot.red, hot.green, hot.blue);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, rim.red * 1.1 + 0.1, rim.green * 1.1 + 0.1, rim.blue * 1.1 + 0.1);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, rim.red * 0.8, rim.green * 0.8, rim.blue * 0.8 + 0.01);
    cairo_arc(cr, lens.x, lens.y, lens.radius, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    for (double r = lens.radius * 0.3; r < lens.radius; r += lens.radius * 0.18) {
        cairo_arc(cr, lens.x, lens.y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_stroke(cr);
    }
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 12);
    housing(cr, kUpperLens);
    unlitLens(cr, kUpperLens, kRedGlass);
    housing(cr, kLowerLens);
    unlitLens(cr, kLowerLens, kGreenGlass);
    dial::text(cr, "GEAR", width / 2.0, 12, 9);
    dial::text(cr, "LANDING", width / 2.0, height - 11, 7.5);
    dial::screw(cr, 12, 12, 5, 30);
    dial::screw(cr, width - 12, 12, 5, 120);
    dial::screw(cr, 12, height - 12, 5, 75);
    dial::screw(cr, width - 12, height - 12, 5, 160);
}

void drawWarningHousing(cairo_t* cr, int, int height) {
    // A small plate behind the lamp and its caption; the rest stays black.
    const double plateRight = kWarningLens.x + kWarningLens.radius + kRingWidth + 60;
    dial::instrumentCase(cr, 2, 2, plateRight, height - 4, 8);
    housing(cr, kWarningLens);
    unlitLens(cr, kWarningLens, kRedGlass);
    const double captionX = kWarningLens.x + kWarningLens.radius + kRingWidth + 30;
    dial::text(cr, "DOOR", captionX, height / 2.0 - 8, 9);
    dial::text(cr, "OPEN", captionX, height / 2.0 + 8, 9);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    artwork.bitmap(kGearLamps, kGearLampsWidth, kGearLampsHeight,
                   [](cairo_t* cr, int, int) { litLens(cr, kLowerLens, kGreenHot, kGreenRim); });
    artwork.bitmap(kGearLamps + 3, kDarkSize, kDarkSize, [](cairo_t*, int, int) {});
    artwork.bitmap(kGearLamps + 6, kGearLampsWidth, kGearLampsHeight,
                   [](cairo_t* cr, int, int) { litLens(cr, kUpperLens, kRedHot, kRedRim); });
    artwork.bitmap(kWarningHousing, kWarningHousingWidth, kWarningHousingHeight, drawWarningHousing);
    artwork.bitmap(kWarningLamp, kWarningLitWidth, kWarningLampHeight,
                   [](cairo_t* cr, int, int) { litLens(cr, kWarningLens, kRedHot, kRedRim); });
    artwork.bitmap(kWarningLamp + 3, kWarningDarkWidth, kWarningLampHeight, [](cairo_t*, int, int) {});
}
