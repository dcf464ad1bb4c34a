// Artwork and sound of the course deviation indicator: the case with its
// bezel, the fixed inner face (course index, flag windows, the row of
// deviation dots), the OBS knob; the compass card and the mask it is seen
// through; the TO/FROM/NAV flag, the GS flag, the two bars; the OBS click.
//
// The host draws the card only through its mask's non-black pixels and
// leaves the card's black centre undrawn, so the inner face seen there is the
// face's own: both indicators carry it on their face, the second without the
// GS window. The mask is that same inner face on a disc as wide as the card
// is seen, with the OBS knob cut out of it, so the card never covers the knob.
#include <cmath>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/synth.h"
#include "vor_indicators.h"
#include "vor_layout.h"

namespace {

using namespace vor_layout;
namespace dial = art::dial;
namespace synth = art::synth;

constexpr bool kGlideslope = vor::kThisIndicator.glideslope;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kWhite = {0.95, 0.94, 0.90};
constexpr Rgb kFlagRed = {0.86, 0.10, 0.08};
constexpr Rgb kIndexYellow = {0.98, 0.80, 0.20};

void setRgb(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// A recessed window in the inner face, the flag seen in it.
void flagWindow(cairo_t* cr, const Box& b) {
    cairo_rectangle(cr, b.x - 1.5, b.y - 1.5, b.width + 3, b.height + 3);
    dial::setGrey(cr, 0.30);
    cairo_fill(cr);
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    dial::setGrey(cr, 0.025);
    cairo_fill(cr);
}

// A triangle with its tip at (x, tipY) and its base at baseY, halfWidth either side.
void triangle(cairo_t* cr, double x, double tipY, double baseY, double halfWidth) {
    cairo_move_to(cr, x, tipY);
    cairo_line_to(cr, x - halfWidth, baseY);
    cairo_line_to(cr, x + halfWidth, baseY);
    cairo_close_path(cr);
}

// The fixed inner face about the dial's centre (cx, cy): a dark disc inside
// the card's ring, the course index and its reciprocal, the TO/FROM window
// with TO above and FR below, the GS window, the dots and the diamond.
// dx, dy shift face coordinates into the picture drawn on.
void innerFace(cairo_t* cr, double dx, double dy, bool glideslopeWindow) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    const double cx = kCentre, cy = kCentre;
    circlePath(cr, cx, cy, kInnerFaceRadius);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 20, cy - 25, 5, cx, cy, kInnerFaceRadius);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0.11, 0.11, 0.115);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0.045, 0.045, 0.05);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);
    circlePath(cr, cx, cy, kInnerFaceRadius);
    dial::setGrey(cr, 0.22);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // The course index at the top points out at the card; the reciprocal at
    // the bottom is smaller.
    triangle(cr, cx, cy - kInnerFaceRadius + 1, cy - kInnerFaceRadius + 17, 8);
    setRgb(cr, kIndexYellow);
    cairo_fill(cr);
    triangle(cr, cx, cy + kInnerFaceRadius - 1, cy + kInnerFaceRadius - 11, 5.5);
    setRgb(cr, kWhite);
    cairo_fill(cr);

    flagWindow(cr, kToFromFlag);
    const double flagX = kToFromFlag.x + kToFromFlag.width / 2.0;
    dial::text(cr, "TO", flagX, kToFromFlag.y - 8, 8.5);
    dial::text(cr, "FR", flagX, kToFromFlag.y + kToFromFlag.height + 8, 8.5);
    if (glideslopeWindow) flagWindow(cr, kGlideslopeFlag);

    // Five hollow dots either side of the centre and the diamond between.
    cairo_set_line_width(cr, 1.4);
    setRgb(cr, kWhite);
    for (int k = 1; k <= kDotsEachSide; ++k) {
        for (double side : {-1.0, 1.0}) {
            circlePath(cr, kDotRowCentreX + side * k * kDotSpacing, kDotRowY, 2.4);
            cairo_stroke(cr);
        }
    }
    cairo_move_to(cr, kDotRowCentreX, kDotRowY - 4.5);
    cairo_line_to(cr, kDotRowCentreX + 4.5, kDotRowY);
    cairo_line_to(cr, kDotRowCentreX, kDotRowY + 4.5);
    cairo_line_to(cr, kDotRowCentreX - 4.5, kDotRowY);
    cairo_close_path(cr);
    cairo_stroke(cr);

    const char* receiver = glideslopeWindow ? "NAV 1" : "NAV 2";
    dial::text(cr, receiver, cx - 42, cy + 46, 8);
    cairo_restore(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 18.0);
    dial::screw(cr, 16, 16, 7, 35);
    dial::screw(cr, width - 16, 16, 7, 120);
    dial::screw(cr, width - 16, height - 16, 7, 80);
    dial::screw(cr, 12, height - 12, 6, 150);
    dial::bezel(cr, kCentre, kCentre, kBezelInnerRadius, kBezelOuterRadius);
    dial::face(cr, kCentre, kCentre, kBezelInnerRadius);
    innerFace(cr, 0, 0, kGlideslope);

    // The OBS knob at the lower left, over the bezel.
    circlePath(cr, kObsKnobX + 1.5, kObsKnobY + 2.5, kObsKnobRadius + 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    dial::knurledKnob(cr, kObsKnobX, kObsKnobY, kObsKnobRadius, 28);
    dial::text(cr, "OBS", kObsKnobX + 44, kObsKnobY + 32, 9);
}

// The card: a dark ring with white marks every 5 degrees, long every 10,
// and N, 3, 6, E, 12, ... 33 every 30, running clockwise; its centre and
// outside left black, which the host does not draw.
void drawCard(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, cx, cy, kCardRingOuter);
    circlePath(cr, cx, cy, kCardRingInner);
    dial::setGrey(cr, 0.06);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    setRgb(cr, kWhite);
    for (int d = 0; d < 360; d += 5) {
        const bool longMark = d % 10 == 0;
        const double a = 270.0 + d;
        const auto inner = dial::polar(cx, cy, kCardRingOuter - (longMark ? 12.0 : 7.0), a);
        const auto outer = dial::polar(cx, cy, kCardRingOuter - 0.5, a);
        cairo_set_line_width(cr, longMark ? 2.0 : 1.3);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, outer.x, outer.y);
        cairo_stroke(cr);
    }
    // Lettering reads upright when it stands under the index.
    const char* const labels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        const double d = i * 30.0;
        const auto p = dial::polar(cx, cy, kCardRingInner + 9.5, 270.0 + d);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, dial::radians(d));
        const bool cardinal = i % 3 == 0;
        dial::text(cr, labels[i], 0, 0, cardinal ? 14.0 : 12.0);
        cairo_restore(cr);
    }
}

void drawCardMask(cairo_t* cr, int, int) {
    const double dx = -kCardMaskX, dy = -kCardMaskY;
    circlePath(cr, kCentre + dx, kCentre + dy, kCardSeenRadius);
    dial::setGrey(cr, 0.04);
    cairo_fill(cr);
    innerFace(cr, dx, dy, kGlideslope);
    // The knob stays in front of the card.
    circlePath(cr, kObsKnobX + dx, kObsKnobY + dy, kObsKnobRadius + 2.5);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// TO: a white triangle pointing up in the lower middle of the strip.
void drawToState(cairo_t* cr, int width, int) {
    triangle(cr, width / 2.0, 40, 57, 8.5);
    setRgb(cr, kWhite);
    cairo_fill(cr);
}

// NAV: a red flag at the top, lettered down its length.
void drawNavState(cairo_t* cr, int width, int) {
    cairo_rectangle(cr, 1, 0, width - 2, 36);
    setRgb(cr, kFlagRed);
    cairo_fill(cr);
    const char* const letters[] = {"N", "A", "V"};
    for (int i = 0; i < 3; ++i) dial::text(cr, letters[i], width / 2.0, 7 + i * 11.0, 9, {"DejaVu Sans", 1, 1, 1});
}

// FROM: a white triangle pointing down at the bottom of the strip.
void drawFromState(cairo_t* cr, int width, int height) {
    triangle(cr, width / 2.0, height - 2, height - 19, 8.5);
    setRgb(cr, kWhite);
    cairo_fill(cr);
}

void drawGlideslopeOut(cairo_t*, int, int) {}

void drawGlideslopeFlag(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    setRgb(cr, kFlagRed);
    cairo_fill(cr);
    dial::text(cr, "GS", width / 2.0, height / 2.0, 10, {"DejaVu Sans", 1, 1, 1});
}

// A bar: white, with a darker edge so it stands out over the white dots.
void drawBar(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    dial::setGrey(cr, 0.35);
    cairo_fill(cr);
    if (width > height) {
        cairo_rectangle(cr, 0, 1, width, height - 2);
    } else {
        cairo_rectangle(cr, 1, 0, width - 2, height);
    }
    setRgb(cr, kWhite);
    cairo_fill(cr);
}

// The OBS detent: a small sharp tick of the knob's spring, with a short ring.
constexpr synth::Partial kDetentRing[] = {
    {.hertz = 2300, .level = 0.35, .decaySeconds = 0.0030},
    {.hertz = 3900, .level = 0.45, .decaySeconds = 0.0022},
    {.hertz = 6100, .level = 0.20, .decaySeconds = 0.0012},
};
constexpr synth::Strike kObsClick[] = {
    {.atSeconds = 0.0003, .snapLevel = 1.0, .snapDecaySeconds = 0.0006, .brightness = 0.9, .ring = kDetentRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 2, .samplesPerSecond = kClickWaveRate, .bitsPerSample = 8};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceSide, kFaceSide, drawFace);
    artwork.bitmap(kCardBitmap, kCardTextureSide, kCardTextureSide, drawCard);
    artwork.bitmap(kCardMaskBitmap, kCardMaskWidth, kCardMaskHeight, drawCardMask);
    artwork.bitmap(kToFromFlagBitmap, kToFromFlag.width, kToFromFlag.height, drawToState);
    artwork.bitmap(kToFromFlagBitmap + 3, kToFromFlag.width, kToFromFlag.height, drawNavState);
    artwork.bitmap(kToFromFlagBitmap + 6, kToFromFlag.width, kToFromFlag.height, drawFromState);
    if (kGlideslope) {
        artwork.bitmap(kGlideslopeFlagBitmap, kGlideslopeFlag.width, kGlideslopeFlag.height, drawGlideslopeOut);
        artwork.bitmap(kGlideslopeFlagBitmap + 3, kGlideslopeFlag.width, kGlideslopeFlag.height,
                       drawGlideslopeFlag);
        artwork.bitmap(kGlideslopeBarBitmap, kGlideslopeBar.width, kGlideslopeBar.height, drawBar);
    }
    artwork.bitmap(kDeviationBarBitmap, kDeviationBar.width, kDeviationBar.height, drawBar);
    artwork.wave(kClickWave, kClickFormat, synth::waveData(kClickFormat, kClickWaveBytes, kObsClick, 0.8, 0.002, 7001));
}
