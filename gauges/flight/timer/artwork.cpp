// Artwork and sound of the timer: a panel stopwatch case with a dark display
// window for minutes and seconds, and the Start and Stop/Reset push buttons;
// the buttons' click.
#include <cmath>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/synth.h"
#include "timer_layout.h"

namespace {

using art::dial::roundedRect;

using namespace timer_layout;
namespace dial = art::dial;
namespace synth = art::synth;

constexpr double kCaseCornerRadius = 16.0;
constexpr double kScrewInset = 15.0;
constexpr double kScrewRadius = 7.0;

// The display window reaches a few pixels beyond both displays.
constexpr double kWindowMargin = 5.0;
constexpr double kWindowLeft = kMinutesDisplay.x - kWindowMargin;
constexpr double kWindowTop = kMinutesDisplay.y - kWindowMargin;
constexpr double kWindowRight = kSecondsDisplay.x + kSecondsDisplay.width + kWindowMargin;
constexpr double kWindowBottom = kMinutesDisplay.y + kMinutesDisplay.height + kWindowMargin;
static_assert(kMinutesDisplay.y == kSecondsDisplay.y && kMinutesDisplay.height == kSecondsDisplay.height);
static_assert(kMinutesDisplay.x + kMinutesDisplay.width <= kSecondsDisplay.x, "minutes lie left of seconds");
static_assert(kWindowLeft > kScrewInset + kScrewRadius && kWindowRight < kCaseWidth - kScrewInset - kScrewRadius);

// The buttons' labels stand under them.
constexpr double kLabelGap = 11.0;
constexpr double kLabelSize = 9.0;
constexpr Box kStart = onCase(kStartButton);
constexpr Box kStopReset = onCase(kStopResetButton);
static_assert(kStart.y + kStart.height + kLabelGap + kLabelSize < kCaseHeight - 4);

// The display window: a bevelled frame round smoked glass, nearly black so
// that the displays' black boxes sit in it without an edge.
void drawWindow(cairo_t* cr) {
    const double w = kWindowRight - kWindowLeft, h = kWindowBottom - kWindowTop;
    roundedRect(cr, kWindowLeft - 4, kWindowTop - 4, w + 8, h + 8, 6);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, kWindowTop - 4, 0, kWindowBottom + 4);
    cairo_pattern_add_color_stop_rgb(frame, 0.0, 0.03, 0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(frame, 1.0, 0.42, 0.42, 0.43);
    cairo_set_source(cr, frame);
    cairo_pattern_destroy(frame);
    cairo_fill(cr);

    roundedRect(cr, kWindowLeft - 1.5, kWindowTop - 1.5, w + 3, h + 3, 4);
    dial::setGrey(cr, 0.01);
    cairo_fill(cr);

    cairo_rectangle(cr, kWindowLeft, kWindowTop, w, h);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, kWindowTop, 0, kWindowBottom);
    cairo_pattern_add_color_stop_rgb(glass, 0.0, 0.030, 0.014, 0.012);
    cairo_pattern_add_color_stop_rgb(glass, 0.3, 0.012, 0.006, 0.006);
    cairo_pattern_add_color_stop_rgb(glass, 1.0, 0.008, 0.004, 0.004);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill(cr);
}

// A push button seen from the front: a dark well round it, a square cap with
// rounded corners, lit from the top left, and a small pale index line.
void drawButton(cairo_t* cr, const Box& b) {
    roundedRect(cr, b.x - 3, b.y - 3, b.width + 6, b.height + 6, 5);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
    roundedRect(cr, b.x - 3, b.y - 3, b.width + 6, b.height + 6, 5);
    cairo_set_line_width(cr, 1.0);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, b.y - 3, 0, b.y + b.height + 3);
    cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.05, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.45, 0.45, 0.46);
    cairo_set_source(cr, rim);
    cairo_pattern_destroy(rim);
    cairo_stroke(cr);

    roundedRect(cr, b.x + 0.5, b.y + 0.5, b.width - 1, b.height - 1, 4);
    cairo_pattern_t* cap = cairo_pattern_create_linear(b.x, b.y, b.x + b.width * 0.4, b.y + b.height);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.46, 0.46, 0.47);
    cairo_pattern_add_color_stop_rgb(cap, 0.5, 0.25, 0.25, 0.26);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.12, 0.12, 0.13);
    cairo_set_source(cr, cap);
    cairo_pattern_destroy(cap);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // The cap's top face, slightly domed.
    roundedRect(cr, b.x + 4, b.y + 4, b.width - 8, b.height - 8, 3);
    cairo_pattern_t* top = cairo_pattern_create_radial(b.x + b.width * 0.35, b.y + b.height * 0.3, 1,
                                                       b.x + b.width / 2.0, b.y + b.height / 2.0, b.width * 0.6);
    cairo_pattern_add_color_stop_rgb(top, 0.0, 0.38, 0.38, 0.39);
    cairo_pattern_add_color_stop_rgb(top, 1.0, 0.20, 0.20, 0.21);
    cairo_set_source(cr, top);
    cairo_pattern_destroy(top);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);

    // A raised panel line between the display half and the button half.
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, 28, 127.5);
    cairo_line_to(cr, width - 28, 127.5);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
    cairo_stroke(cr);
    cairo_move_to(cr, 28, 128.5);
    cairo_line_to(cr, width - 28, 128.5);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.31);
    cairo_stroke(cr);

    dial::text(cr, "ELAPSED TIME", width / 2.0, 22, 10);
    dial::text(cr, "MIN", kMinutesDisplay.x + kMinutesDisplay.width / 2.0, kWindowTop - 10, 8.5);
    dial::text(cr, "SEC", kSecondsDisplay.x + kSecondsDisplay.width / 2.0, kWindowTop - 10, 8.5);
    drawWindow(cr);

    drawButton(cr, kStart);
    drawButton(cr, kStopReset);
    const double labelY = kStart.y + kStart.height + kLabelGap;
    dial::text(cr, "START", kStart.x + kStart.width / 2.0, labelY, kLabelSize);
    dial::text(cr, "STOP/RESET", kStopReset.x + kStopReset.width / 2.0, labelY, kLabelSize);

    // The maker's plate on the left of the button half.
    dial::text(cr, "TIMER", 86, 152, 15);
    dial::text(cr, "TALMIR-ZUNDA", 86, 171, 7.5);

    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 40, .topRight = 115, .bottomLeft = 75, .bottomRight = 160});
}

// The button click: the contact snapping shut, with the ring of the spring
// and the case, then a softer tick as the button comes back up.
constexpr synth::Partial kPressRing[] = {
    {.hertz = 640, .level = 0.22, .decaySeconds = 0.0060},    // the case's body
    {.hertz = 1630, .level = 0.30, .decaySeconds = 0.0070},
    {.hertz = 2760, .level = 0.50, .decaySeconds = 0.0045},   // the spring
    {.hertz = 4170, .level = 0.32, .decaySeconds = 0.0030},
    {.hertz = 5030, .level = 0.14, .decaySeconds = 0.0020},
};
constexpr synth::Partial kReleaseRing[] = {
    {.hertz = 1910, .level = 0.12, .decaySeconds = 0.0050},
    {.hertz = 3310, .level = 0.24, .decaySeconds = 0.0035},
    {.hertz = 4620, .level = 0.14, .decaySeconds = 0.0025},
};
constexpr synth::Strike kButtonClick[] = {
    {.atSeconds = 0.0004, .snapLevel = 1.0, .snapDecaySeconds = 0.0009, .brightness = 0.85, .ring = kPressRing},
    {.atSeconds = 0.0380, .snapLevel = 0.42, .snapDecaySeconds = 0.0007, .brightness = 0.90, .ring = kReleaseRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 1, .samplesPerSecond = kClickWaveRate, .bitsPerSample = 16};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kCaseBitmap, kCaseWidth, kCaseHeight, drawFace);
    artwork.wave(kClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kClickWaveBytes, kButtonClick, 0.8, 0.004, 2001));
}
