// Artwork and sound of the DME display unit: the octagonal panel with its
// three drum windows, labels, mode-knob seat, lamps, TEST button and knobs;
// the digit strips and their windows; the knob's three positions; the lamps
// lit and dark; the red bar; the click.
#include <cmath>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/synth.h"
#include "dme_layout.h"

namespace {

using namespace dme_layout;
namespace dial = art::dial;
namespace synth = art::synth;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kWhite = {0.95, 0.94, 0.90};
constexpr Rgb kLampYellow = {1.0, 0.80, 0.12};
constexpr Rgb kLampRed = {0.95, 0.12, 0.08};
constexpr Rgb kBarRed = {0.82, 0.08, 0.06};

void setRgb(cairo_t* cr, const Rgb& c, double scale = 1.0) {
    cairo_set_source_rgb(cr, c.r * scale, c.g * scale, c.b * scale);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// The panel's outline: a rectangle with its corners cut off.
void octagonPath(cairo_t* cr, double w, double h, double cut) {
    cairo_move_to(cr, cut, 0);
    cairo_line_to(cr, w - cut, 0);
    cairo_line_to(cr, w, cut);
    cairo_line_to(cr, w, h - cut);
    cairo_line_to(cr, w - cut, h);
    cairo_line_to(cr, cut, h);
    cairo_line_to(cr, 0, h - cut);
    cairo_line_to(cr, 0, cut);
    cairo_close_path(cr);
}

void drumFace(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* curve = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(curve, 0.0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(curve, 0.5, 0.11, 0.11, 0.115);
    cairo_pattern_add_color_stop_rgb(curve, 1.0, 0.02, 0.02, 0.02);
    cairo_set_source(cr, curve);
    cairo_pattern_destroy(curve);
    cairo_fill(cr);
}

// One drum window of a row: a black recess round the row of drums, an index
// mark at its right edge, a decimal point before the last drum when asked.
void drumRow(cairo_t* cr, const Box& first, const Box& last, const char* label, bool decimalPoint) {
    const double left = first.x - 6, right = last.x + last.width + 4;
    const double top = last.y - 4, bottom = last.y + last.height + 4;
    cairo_rectangle(cr, left - 3, top - 3, right - left + 6, bottom - top + 6);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, top - 3, 0, bottom + 3);
    cairo_pattern_add_color_stop_rgb(frame, 0.0, 0.03, 0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(frame, 1.0, 0.38, 0.38, 0.39);
    cairo_set_source(cr, frame);
    cairo_pattern_destroy(frame);
    cairo_fill(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);
    // The drums' faces, lit in the middle and falling away top and bottom
    // as the drums curve from the window.
    drumFace(cr, first.x - 2, first.y - 2, last.x - first.x + 2, first.height + 4);
    drumFace(cr, last.x, last.y, last.width - 2, last.height);

    // The index mark: a white wedge at the right edge, at the drums' middle.
    const double mid = last.y + last.height / 2.0;
    cairo_move_to(cr, right + 1, mid);
    cairo_line_to(cr, right + 9, mid - 5);
    cairo_line_to(cr, right + 9, mid + 5);
    cairo_close_path(cr);
    setRgb(cr, kWhite);
    cairo_fill(cr);
    if (decimalPoint) {
        circlePath(cr, last.x - 3.5, first.y + first.height - 4, 2.2);
        setRgb(cr, kWhite);
        cairo_fill(cr);
    }
    dial::text(cr, label, (left + right) / 2.0, top - 12, 13);
}

// A lamp's lens as the face shows it while the lamp is out.
void lampLens(cairo_t* cr, const Box& box, const Rgb& colour) {
    const double cx = box.x + box.width / 2.0, cy = box.y + box.height / 2.0;
    const double r = std::min(box.width, box.height) / 2.0 - 8;
    circlePath(cr, cx, cy, r + 7);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.55, 0.55, 0.56);
    cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.12, 0.12, 0.13);
    cairo_set_source(cr, rim);
    cairo_pattern_destroy(rim);
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    setRgb(cr, colour, 0.28);
    cairo_fill(cr);
    circlePath(cr, cx - r * 0.35, cy - r * 0.35, r * 0.25);
    setRgb(cr, colour, 0.45);
    cairo_fill(cr);
}

// The lamp lit: the lens glowing from its middle.
void litLamp(cairo_t* cr, int width, int height, const Rgb& colour) {
    const double cx = width / 2.0, cy = height / 2.0;
    const double r = std::min(width, height) / 2.0 - 8;
    circlePath(cr, cx, cy, r);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.2, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 1.0, 1.0, 0.92);
    cairo_pattern_add_color_stop_rgb(glow, 0.35, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, colour.r * 0.7, colour.g * 0.7, colour.b * 0.7);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);
}

// A round knob with its centre (cx, cy) between the two halves of its areas.
void knobAt(cairo_t* cr, const Box& left, const Box& right) {
    const double cx = (left.x + right.x + right.width) / 2.0, cy = left.y + left.height / 2.0;
    circlePath(cr, cx + 2, cy + 3, 22);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    dial::knurledKnob(cr, cx, cy, 21, 26);
}

void drawFace(cairo_t* cr, int width, int height) {
    octagonPath(cr, width, height, 34);
    cairo_pattern_t* satin = cairo_pattern_create_linear(0, 0, width * 0.3, height);
    cairo_pattern_add_color_stop_rgb(satin, 0.0, 0.17, 0.17, 0.18);
    cairo_pattern_add_color_stop_rgb(satin, 0.5, 0.09, 0.09, 0.10);
    cairo_pattern_add_color_stop_rgb(satin, 1.0, 0.05, 0.05, 0.055);
    cairo_set_source(cr, satin);
    cairo_pattern_destroy(satin);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.32);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{44.0, 16.0}, std::pair{width - 44.0, 16.0}, std::pair{44.0, height - 16.0},
                        std::pair{width - 44.0, height - 16.0}}) {
        dial::screw(cr, x, y, 7, x * 0.7 + y);
    }

    drumRow(cr, kMilesTens, kMilesTenths, "NAUT. MILES", true);
    drumRow(cr, kBearingHundreds, kBearingUnits, "BEARING", false);
    drumRow(cr, kDistanceTens, kDistanceTenths, "DISTANCE", true);

    // The mode knob's seat, its positions lettered round it.
    const double kx = kModeKnob.x + kModeKnob.width / 2.0, ky = kModeKnob.y + kModeKnob.height / 2.0;
    circlePath(cr, kx, ky, 44);
    dial::setGrey(cr, 0.04);
    cairo_fill(cr);
    circlePath(cr, kx, ky, 44);
    dial::setGrey(cr, 0.30);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    dial::text(cr, "VOR", kVorDmeArea.x + 25, kVorDmeArea.y + 32, 12);
    dial::text(cr, "DME", kVorDmeArea.x + 25, kVorDmeArea.y + 47, 12);
    dial::text(cr, "R NAV", kRnavArea.x + 24, kRnavArea.y + 42, 12);
    dial::text(cr, "APPR", kApprArea.x + 26, kApprArea.y + 32, 12);
    for (int i = 0; i < 3; ++i) {
        const auto a = dial::polar(kx, ky, 48, kModePointerDegrees[i]);
        const auto b = dial::polar(kx, ky, 55, kModePointerDegrees[i]);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        setRgb(cr, kWhite);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    circlePath(cr, kRnavArea.x + 40, kRnavArea.y + 32, 3.5);
    setRgb(cr, kLampYellow);
    cairo_fill(cr);
    circlePath(cr, kApprArea.x + 50, kApprArea.y + 20, 3.5);
    setRgb(cr, kLampRed);
    cairo_fill(cr);

    lampLens(cr, kYellowLamp, kLampYellow);
    lampLens(cr, kRedLamp, kLampRed);

    // The TEST button: red, set in a bezel.
    const double tx = kTestRight.x, ty = kTestLeft.y + kTestLeft.height / 2.0;
    circlePath(cr, tx, ty, 20);
    dial::setGrey(cr, 0.35);
    cairo_fill(cr);
    circlePath(cr, tx, ty, 16);
    cairo_pattern_t* cap = cairo_pattern_create_radial(tx - 5, ty - 6, 1, tx, ty, 16);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.95, 0.35, 0.30);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.55, 0.05, 0.04);
    cairo_set_source(cr, cap);
    cairo_pattern_destroy(cap);
    cairo_fill(cr);
    dial::text(cr, "TEST", tx, kTestLeft.y - 9, 12);

    knobAt(cr, kCourseKnobLeft, kCourseKnobRight);
    knobAt(cr, kLowerKnobLeft, kLowerKnobRight);
    dial::text(cr, "CRS", kCourseKnobRight.x, kCourseKnobLeft.y + kCourseKnobLeft.height + 10, 11);

    dial::text(cr, "DME", 150, 355, 22);
}

// A plain digit strip: 0 to 9 and a second 0, one digit each 30 pixels.
void drawDigitStrip(cairo_t* cr, int width, int) {
    for (int i = 0; i <= 10; ++i) {
        const std::string digit = std::to_string(i % 10);
        dial::text(cr, digit.c_str(), width / 2.0, i * kDigitPitch + kDigitPitch / 2.0, 22,
                   {"DejaVu Sans Mono", kWhite.r, kWhite.g, kWhite.b});
    }
}

// The rolling strip: 9, 0 to 9, 0, 1, one digit each 29.6 pixels so that
// each digit passes the window's middle as its value comes round, and a
// scale of ticks down the right edge, one each tenth of a digit.
void drawRollingStrip(cairo_t* cr, int width, int height) {
    const int digits[] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int i = 0; i < 13; ++i) {
        const std::string digit = std::to_string(digits[i]);
        const double centre = kRollingZeroCentre + (i - 1) * kRollingPitch;
        dial::text(cr, digit.c_str(), (width - 8) / 2.0, centre, 22,
                   {"DejaVu Sans Mono", kWhite.r, kWhite.g, kWhite.b});
    }
    setRgb(cr, kWhite);
    for (int t = -5; t <= 115; ++t) {
        const double y = kRollingZeroCentre + t * kRollingPitch / 10.0;
        if (y < 0 || y > height) continue;
        const bool whole = t % 10 == 0, half = t % 5 == 0;
        const double length = whole ? 6 : (half ? 4 : 2.5);
        cairo_rectangle(cr, width - length, y - 0.5, length, 1);
        cairo_fill(cr);
    }
}

// A window of solid near-black: all of it shows the drum behind.
void drawWindow(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    dial::setGrey(cr, dial::kNearBlack);
    cairo_fill(cr);
}

// The mode knob: a black skirted knob with a red pointer line.
void drawModeKnob(cairo_t* cr, int width, int height, double pointerDegrees) {
    const double cx = width / 2.0, cy = height / 2.0;
    circlePath(cr, cx + 2, cy + 3, 37);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
    dial::knurledKnob(cr, cx, cy, 36, 32);
    circlePath(cr, cx, cy, 26);
    cairo_pattern_t* top = cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, 26);
    cairo_pattern_add_color_stop_rgb(top, 0.0, 0.30, 0.30, 0.31);
    cairo_pattern_add_color_stop_rgb(top, 1.0, 0.08, 0.08, 0.09);
    cairo_set_source(cr, top);
    cairo_pattern_destroy(top);
    cairo_fill(cr);
    const auto tip = dial::polar(cx, cy, 34, pointerDegrees);
    const auto tail = dial::polar(cx, cy, 6, pointerDegrees);
    cairo_move_to(cr, tail.x, tail.y);
    cairo_line_to(cr, tip.x, tip.y);
    setRgb(cr, kLampRed);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawBar(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 2, height / 2.0 - 6, width - 4, 12);
    setRgb(cr, kBarRed);
    cairo_fill(cr);
}

void drawNothing(cairo_t*, int, int) {}

// The mode switch and buttons: a firm detent snap with a dull ring.
constexpr synth::Partial kSwitchRing[] = {
    {.hertz = 820, .level = 0.25, .decaySeconds = 0.0070},
    {.hertz = 1950, .level = 0.40, .decaySeconds = 0.0050},
    {.hertz = 3400, .level = 0.30, .decaySeconds = 0.0030},
};
constexpr synth::Strike kSwitchClick[] = {
    {.atSeconds = 0.0004, .snapLevel = 1.0, .snapDecaySeconds = 0.0010, .brightness = 0.8, .ring = kSwitchRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 1, .samplesPerSecond = kClickWaveRate, .bitsPerSample = 16};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    artwork.bitmap(kDigitStripBitmap, kDigitStripWidth, kDigitStripHeight, drawDigitStrip);
    artwork.bitmap(kDigitStripBitmap + 3, kDigitWindowSide, kDigitWindowSide, drawWindow);
    artwork.bitmap(kRollingStripBitmap, kRollingStripWidth, kRollingStripHeight, drawRollingStrip);
    artwork.bitmap(kRollingStripBitmap + 3, kRollingWindowWidth, kRollingWindowHeight, drawWindow);
    for (int k = 0; k < 3; ++k) {
        artwork.bitmap(kModeKnobBitmap + 3 * k, kModeKnob.width, kModeKnob.height,
                       [k](cairo_t* cr, int w, int h) { drawModeKnob(cr, w, h, kModePointerDegrees[k]); });
    }
    artwork.bitmap(kYellowLampBitmap, kYellowLamp.width, kYellowLamp.height, drawNothing);
    artwork.bitmap(kYellowLampBitmap + 3, kYellowLamp.width, kYellowLamp.height,
                   [](cairo_t* cr, int w, int h) { litLamp(cr, w, h, kLampYellow); });
    artwork.bitmap(kRedLampBitmap, kRedLamp.width, kRedLamp.height, drawNothing);
    artwork.bitmap(kRedLampBitmap + 3, kRedLamp.width, kRedLamp.height,
                   [](cairo_t* cr, int w, int h) { litLamp(cr, w, h, kLampRed); });
    artwork.bitmap(kBarBitmap, kBarWidth, kBarHeight, drawBar);
    artwork.bitmap(kSpareSquareBitmap, 3, 3, drawNothing);
    artwork.bitmap(kSpareSquareBitmap + 3, 3, 3, [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        setRgb(cr, kWhite);
        cairo_fill(cr);
    });
    artwork.wave(kClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kClickWaveBytes, kSwitchClick, 0.8, 0.004, 7001));
}
