// Artwork and sound of the marker lights: a square case with four screws and
// a round black bezel, the three dark lenses (blue O at the left, clear A at
// the top, red I at the right) with HI and LO under the side lamps and the
// lever's seat between them; each lamp lit; the lever thrown either way; and
// the lever's click.
#include <cmath>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/synth.h"
#include "marker_layout.h"

namespace {

using art::dial::circle;

namespace dial = art::dial;
namespace synth = art::synth;
using marker::Lens;

constexpr double kCentreX = marker::kFaceWidth / 2.0, kCentreY = marker::kFaceHeight / 2.0;
constexpr double kBezelOuter = 106, kBezelInner = 97;

struct Rgb {
    double r, g, b;
};
// A lamp's colour: dark as the lens looks unlit, bright as it glows.
struct LampColours {
    Rgb dark, lit, core;
};
constexpr LampColours kBlue = {{0.05, 0.09, 0.22}, {0.16, 0.42, 1.00}, {0.70, 0.86, 1.00}};
constexpr LampColours kWhite = {{0.20, 0.20, 0.19}, {0.86, 0.86, 0.80}, {1.00, 1.00, 0.97}};
constexpr LampColours kRed = {{0.22, 0.04, 0.03}, {1.00, 0.16, 0.08}, {1.00, 0.72, 0.58}};

struct Lamp {
    Lens lens;
    const char* letter;
    LampColours colours;
};
constexpr Lamp kLamps[] = {
    {marker::kOuterLens, "O", kBlue},
    {marker::kMiddleLens, "A", kWhite},
    {marker::kInnerLens, "I", kRed},
};

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0.0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

Rgb scaled(const Rgb& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// The lens's letter, in dark paint on the glass.
void letter(cairo_t* cr, const Lamp& lamp, double x, double y, double shade) {
    dial::text(cr, lamp.letter, x, y, 20, {"DejaVu Sans", shade, shade, shade});
}

// An unlit lens in its chrome ring, lettered.
void darkLens(cairo_t* cr, const Lamp& lamp) {
    const double x = lamp.lens.x, y = lamp.lens.y, r = marker::kLensRadius;
    circle(cr, x, y, r + 5);
    cairo_pattern_t* ring = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    cairo_pattern_add_color_stop_rgb(ring, 0.0, 0.70, 0.70, 0.72);
    cairo_pattern_add_color_stop_rgb(ring, 1.0, 0.18, 0.18, 0.19);
    cairo_set_source(cr, ring);
    cairo_pattern_destroy(ring);
    cairo_fill(cr);
    circle(cr, x, y, r + 1);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);
    circle(cr, x, y, r);
    fillRadial(cr, x, y, r, scaled(lamp.colours.dark, 1.8), lamp.colours.dark);
    letter(cr, lamp, x, y, 0.30);
    // A glint on the glass, from the top left.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r - 5, M_PI * 1.05, M_PI * 1.45);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 14);
    dial::cornerScrews(cr, width, height, 13, 6, {.topLeft = 30, .topRight = 110, .bottomLeft = 70, .bottomRight = 150});
    dial::bezel(cr, kCentreX, kCentreY, kBezelInner, kBezelOuter);
    circle(cr, kCentreX, kCentreY, kBezelInner);
    fillRadial(cr, kCentreX, kCentreY, kBezelInner, {0.10, 0.10, 0.10}, {0.03, 0.03, 0.03});

    for (const Lamp& lamp : kLamps) darkLens(cr, lamp);

    const double labelY = marker::kOuterLens.y + marker::kLensRadius + 17;
    dial::text(cr, "HI", marker::kOuterLens.x + 8, labelY, 12);
    dial::text(cr, "LO", marker::kInnerLens.x - 8, labelY, 12);
    dial::text(cr, "MKR", kCentreX, marker::kOuterLens.y + 4, 9);

    // The lever's seat: a slotted plate with the pivot boss in it.
    const double px = marker::kLeverPivotX, py = marker::kLeverPivotY;
    cairo_new_sub_path(cr);
    cairo_arc(cr, px - 20, py - 2, 8, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, px + 20, py - 2, 8, 3 * M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* plate = cairo_pattern_create_linear(px, py - 10, px, py + 6);
    cairo_pattern_add_color_stop_rgb(plate, 0.0, 0.40, 0.40, 0.42);
    cairo_pattern_add_color_stop_rgb(plate, 1.0, 0.12, 0.12, 0.13);
    cairo_set_source(cr, plate);
    cairo_pattern_destroy(plate);
    cairo_fill(cr);
    circle(cr, px, py, 6);
    dial::setGrey(cr, 0.04);
    cairo_fill(cr);
}

void drawNoLamp(cairo_t*, int, int) {}

// One lamp lit, in the lamps' band (which starts 28 rows down the face): the
// lens glowing from its centre, a halo on the ring, its letter dark on the glass.
void drawLitLamp(cairo_t* cr, const Lamp& lamp) {
    const double x = lamp.lens.x - marker::kLampsPosition.x, y = lamp.lens.y - marker::kLampsPosition.y;
    const double r = marker::kLensRadius;
    circle(cr, x, y, r);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 1, x, y, r);
    const Rgb &core = lamp.colours.core, &lit = lamp.colours.lit;
    const Rgb rim = scaled(lit, 0.55);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, core.r, core.g, core.b);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, rim.r, rim.g, rim.b);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);
    letter(cr, lamp, x, y, 0.22);
}

// The lever from its pivot to the knob, leaning `degrees` from upright
// (negative to the left).
void drawLever(cairo_t* cr, double degrees) {
    const double px = marker::kLeverPivotX - marker::kLeverPosition.x;
    const double py = marker::kLeverPivotY - marker::kLeverPosition.y;
    const double a = dial::radians(degrees);
    const double kx = px + marker::kLeverLength * std::sin(a), ky = py - marker::kLeverLength * std::cos(a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, kx, ky);
    dial::setGrey(cr, 0.04);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, kx, ky);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(px - 4, py, px + 4, py);
    cairo_pattern_add_color_stop_rgb(shaft, 0.0, 0.85, 0.85, 0.87);
    cairo_pattern_add_color_stop_rgb(shaft, 1.0, 0.35, 0.35, 0.37);
    cairo_set_source(cr, shaft);
    cairo_pattern_destroy(shaft);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The knob: a black ball, lit from the top left.
    circle(cr, kx, ky, 8);
    fillRadial(cr, kx, ky, 8, {0.55, 0.55, 0.56}, {0.03, 0.03, 0.03});
    circle(cr, px, py, 4.5);
    fillRadial(cr, px, py, 4.5, {0.80, 0.80, 0.82}, {0.25, 0.25, 0.26});
}

// The click of the lever going over: a sharp detent snap and the short ring
// of its spring in the case.
constexpr synth::Partial kDetentRing[] = {
    {.hertz = 1250, .level = 0.30, .decaySeconds = 0.0030},
    {.hertz = 2900, .level = 0.45, .decaySeconds = 0.0022},
    {.hertz = 4700, .level = 0.25, .decaySeconds = 0.0015},
};
constexpr synth::Strike kLeverClick[] = {
    {.atSeconds = 0.0003, .snapLevel = 1.0, .snapDecaySeconds = 0.0007, .brightness = 0.8, .ring = kDetentRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 2, .samplesPerSecond = marker::kLeverWaveRate, .bitsPerSample = 8};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(marker::kFaceBitmap, marker::kFaceWidth, marker::kFaceHeight, drawFace);
    artwork.bitmap(marker::kLampsBitmap, marker::kLampsWidth, marker::kLampsHeight, drawNoLamp);
    for (int k = 1; k <= 3; ++k) {
        const Lamp& lamp = kLamps[k - 1];
        artwork.bitmap(marker::kLampsBitmap + 3 * uint32_t(k), marker::kLampsWidth, marker::kLampsHeight,
                       [&lamp](cairo_t* cr, int, int) { drawLitLamp(cr, lamp); });
    }
    artwork.bitmap(marker::kLeverBitmap, marker::kLeverWidth, marker::kLeverHeight,
                   [](cairo_t* cr, int, int) { drawLever(cr, -marker::kLeverDegrees); });
    artwork.bitmap(marker::kLeverBitmap + 3, marker::kLeverWidth, marker::kLeverHeight,
                   [](cairo_t* cr, int, int) { drawLever(cr, marker::kLeverDegrees); });
    artwork.wave(marker::kLeverWave, kClickFormat,
                 synth::waveData(kClickFormat, marker::kLeverWaveBytes, kLeverClick, 0.8, 0.002, 6001));
}
