// Artwork of the flap lever: a dark pedestal plate with the lever's slot, the
// five notches marked on their side from UP at the bottom to DOWN at the
// top, WING FLAPS along the slot, and the lever's knob stub above; the marker
// is a small white tab that rides in the slot.
#include <cmath>

#include "art/artwork.h"
#include "art/dial.h"
#include "flap_layout.h"

namespace {

using namespace flap_layout;
namespace dial = art::dial;

struct Notch {
    const char* label;
    double flap;
};
constexpr Notch kNotches[] = {
    {"UP", 0}, {"1/4", kFullFlap / 4}, {"1/2", kFullFlap / 2}, {"3/4", kFullFlap * 3 / 4}, {"DOWN", kFullFlap},
};
constexpr double kSlotHalfWidth = 3.5;
constexpr double kSlotTop = markerCentreY(kFullFlap) - 8, kSlotBottom = markerCentreY(0) + 8;
static_assert(kSlotTop > 26 && kSlotBottom < kPlateHeight - 6, "the slot lies on the plate below the stub");

// Text turned a quarter to the left, reading upward, centred at (x, y).
void sideways(cairo_t* cr, const char* s, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -M_PI / 2);
    dial::text(cr, s, 0, 0, size);
    cairo_restore(cr);
}

void drawPlate(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 22, width, height - 22, 6);

    // The lever's stub above the plate: a black handle on a short shank.
    cairo_rectangle(cr, kSlotX - 3, 8, 6, 18);
    cairo_pattern_t* shank = cairo_pattern_create_linear(kSlotX - 3, 0, kSlotX + 3, 0);
    cairo_pattern_add_color_stop_rgb(shank, 0.0, 0.55, 0.55, 0.56);
    cairo_pattern_add_color_stop_rgb(shank, 1.0, 0.20, 0.20, 0.21);
    cairo_set_source(cr, shank);
    cairo_pattern_destroy(shank);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kSlotX, 8);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* knob = cairo_pattern_create_radial(kSlotX - 4, 5, 1, kSlotX, 8, 13);
    cairo_pattern_add_color_stop_rgb(knob, 0.0, 0.40, 0.40, 0.42);
    cairo_pattern_add_color_stop_rgb(knob, 1.0, 0.04, 0.04, 0.05);
    cairo_set_source(cr, knob);
    cairo_pattern_destroy(knob);
    cairo_fill(cr);

    // The slot, a dark recess with a lit lower lip.
    cairo_rectangle(cr, kSlotX - kSlotHalfWidth, kSlotTop, 2 * kSlotHalfWidth, kSlotBottom - kSlotTop);
    dial::setGrey(cr, 0.015);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, kSlotX + kSlotHalfWidth + 0.5, kSlotTop);
    cairo_line_to(cr, kSlotX + kSlotHalfWidth + 0.5, kSlotBottom);
    dial::setGrey(cr, 0.38);
    cairo_stroke(cr);

    // A notch mark across the slot's left side and its label for each setting.
    for (const Notch& n : kNotches) {
        const double y = markerCentreY(n.flap);
        cairo_rectangle(cr, kSlotX - kSlotHalfWidth - 9, y - 0.75, 8, 1.5);
        dial::setGrey(cr, 0.92);
        cairo_fill(cr);
        sideways(cr, n.label, 13, y, 8.5);
    }
    sideways(cr, "WING FLAPS", width - 7.5, (kSlotTop + kSlotBottom) / 2, 8);
}

// A white tab with a dark centre line, so it reads against the slot.
void drawMarker(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
    cairo_set_source_rgb(cr, 0.95, 0.94, 0.88);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    dial::setGrey(cr, 0.35);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1, height / 2.0 - 0.5, width - 2, 1);
    dial::setGrey(cr, 0.10);
    cairo_fill(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kPlateBitmap, kPlateWidth, kPlateHeight, drawPlate);
    artwork.bitmap(kMarkerBitmap, kMarkerSize, kMarkerSize, drawMarker);
}
