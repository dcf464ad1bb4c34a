// Artwork and sound of the fuel quantity indicator: the face with its upper
// window (the gallons scale, E to F) and the four tank labels round the
// selector; the thin needle; the selector knob turned to each tank; and the
// selector's click. The scale's marks and numerals stand at the angles the
// host gives the needle for those quantities, from the gauge's own table.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/palette.h"
#include "art/synth.h"
#include "fuel_quantity_layout.h"
#include "host/rules/calibration.h"

namespace {

using namespace fuel_quantity;
namespace dial = art::dial;
namespace synth = art::synth;
using dial::pixelCentre;

constexpr double kPivotX = pixelCentre(kPivot.x), kPivotY = pixelCentre(kPivot.y);
// The knob's centre: the centre of its picture, on the face.
constexpr double kKnobX = kKnobPosition.x + kKnobSide / 2.0, kKnobY = kKnobPosition.y + kKnobSide / 2.0;
constexpr double kKnobRadius = 34.0, kKnobSkirtRadius = 41.0;
static_assert(kKnobSkirtRadius + 4 <= kKnobSide / 2.0, "the knob and its shadow stay inside its picture");

// The needle's angle for a quantity of fuel in gallons.
double gallonsDegrees(double gallons) {
    return rules::calibratedAngle(kScale, kPivot, gallons / kCapacityGallons * kFullTank);
}

// The upper window, an arc-shaped opening round the pivot, and its rings.
constexpr double kWindowInner = 80.0, kWindowOuter = 131.0;
constexpr double kMarkOuter = 123.0, kMinorInner = 112.0, kMajorInner = 104.0;
constexpr double kNumeralRadius = 94.0, kNumeralSize = 10.5;
constexpr double kWindowMarginDegrees = 7.0;
// The needle: its tip runs in the marks.
constexpr double kNeedleLength = kNeedleWidth - 1.0;
static_assert(kNeedleLength > kMinorInner && kNeedleLength < kMarkOuter);
// The window stays on the face.
static_assert(kPivotY - kWindowOuter > 30);

constexpr double kCaseCornerRadius = 18.0, kScrewInset = 16.0, kScrewRadius = 7.0;

// The window's outline, from `from` to `to` degrees, between two radii.
void windowPath(cairo_t* cr, double from, double to, double inner, double outer) {
    cairo_new_path(cr);
    cairo_arc(cr, kPivotX, kPivotY, outer, dial::radians(from), dial::radians(to));
    cairo_arc_negative(cr, kPivotX, kPivotY, inner, dial::radians(to), dial::radians(from));
    cairo_close_path(cr);
}

// The window: a bevelled frame round a near-black dial, lit from the top left.
void drawWindow(cairo_t* cr) {
    const double from = gallonsDegrees(0) - kWindowMarginDegrees, to = gallonsDegrees(kCapacityGallons) + kWindowMarginDegrees;
    cairo_save(cr);
    windowPath(cr, from - 1.5, to + 1.5, kWindowInner - 3, kWindowOuter + 3);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, kPivotY - kWindowOuter, 0, kPivotY - kWindowInner);
    cairo_pattern_add_color_stop_rgb(frame, 0.0, 0.03, 0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(frame, 1.0, 0.40, 0.40, 0.41);
    cairo_set_source(cr, frame);
    cairo_pattern_destroy(frame);
    cairo_fill(cr);
    windowPath(cr, from, to, kWindowInner, kWindowOuter);
    cairo_pattern_t* glass = cairo_pattern_create_radial(kPivotX, kPivotY - 110, 5, kPivotX, kPivotY - 100, 120);
    cairo_pattern_add_color_stop_rgb(glass, 0.0, 0.10, 0.10, 0.10);
    cairo_pattern_add_color_stop_rgb(glass, 1.0, 0.04, 0.04, 0.04);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill(cr);
    cairo_restore(cr);
}

void mark(cairo_t* cr, double gallons, double inner, double width) {
    const double degrees = gallonsDegrees(gallons);
    dial::ticks(cr, kPivotX, kPivotY, inner, kMarkOuter, degrees, degrees, 1, width);
}

// A small white triangle between the marks and the window's rim, pointing
// in at a level.
void quarterIndex(cairo_t* cr, double level) {
    const double degrees = rules::calibratedAngle(kScale, kPivot, level);
    const dial::Point tip = dial::polar(kPivotX, kPivotY, kMarkOuter + 1, degrees);
    const dial::Point left = dial::polar(kPivotX, kPivotY, kWindowOuter - 1, degrees - 1.8);
    const dial::Point right = dial::polar(kPivotX, kPivotY, kWindowOuter - 1, degrees + 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, left.x, left.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, dial::kDialLettering.red, dial::kDialLettering.green, dial::kDialLettering.blue);
    cairo_fill(cr);
}

// A label of two lines centred in its click area, on the side away from the knob.
void tankLabel(cairo_t* cr, const Box& box, const char* first, const char* second, bool left) {
    const double x = left ? box.x + 34.0 : box.x + box.width - 34.0;
    const double y = box.y + box.height / 2.0;
    dial::text(cr, first, x, y - 8, 11.5);
    dial::text(cr, second, x, y + 8, 11.5);
}

// A white index dot on the face, where the knob's pointer stands for a tank.
void indexDot(cairo_t* cr, double degrees) {
    const dial::Point p = dial::polar(kKnobX, kKnobY, kKnobSkirtRadius + 5, degrees);
    cairo_new_path(cr);
    cairo_arc(cr, p.x, p.y, 2.2, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, dial::kDialLettering.red, dial::kDialLettering.green, dial::kDialLettering.blue);
    cairo_fill(cr);
}

// The direction from the knob's centre to a label's centre: where the knob
// points for that tank.
double towards(const Box& box) {
    return std::atan2(box.y + box.height / 2.0 - kKnobY, box.x + box.width / 2.0 - kKnobX) * 180.0 / std::numbers::pi;
}
// The knob's directions by tank number: left main, left aux, right main, right aux.
const Box kLabels[kTankCount] = {kLeftMainLabel, kLeftAuxLabel, kRightMainLabel, kRightAuxLabel};

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    drawWindow(cr);

    // Marks every 10 gallons; the numbered ones long.
    constexpr int kNumbered[] = {20, 50, 90, 130, 160, 190};
    for (int gallons = 10; gallons < int(kCapacityGallons); gallons += 10) {
        bool numbered = false;
        for (int n : kNumbered) numbered = numbered || n == gallons;
        if (!numbered) mark(cr, gallons, kMinorInner, 1.4);
    }
    for (int gallons : kNumbered) {
        mark(cr, gallons, kMajorInner, 2.6);
        char number[8];
        std::snprintf(number, sizeof number, "%d", gallons);
        dial::numeral(cr, number, kPivotX, kPivotY, kNumeralRadius, gallonsDegrees(gallons), kNumeralSize);
    }
    // The quarters, where the scale's table points lie: white index
    // triangles outside the marks.
    for (int quarter = 1; quarter <= 3; ++quarter) quarterIndex(cr, kFullTank * quarter / 4);
    mark(cr, 0, kMajorInner - 4, 3.2);
    mark(cr, kCapacityGallons, kMajorInner - 4, 3.2);
    dial::numeral(cr, "E", kPivotX, kPivotY, kNumeralRadius - 4, gallonsDegrees(0), 14);
    dial::numeral(cr, "F", kPivotX, kPivotY, kNumeralRadius - 4, gallonsDegrees(kCapacityGallons), 14);

    dial::text(cr, "R.H. MAIN", kPivotX, kPivotY - 64, 9);
    dial::text(cr, "CAP. 202 GAL.", kPivotX, kPivotY - 52, 7.5);

    tankLabel(cr, kLeftMainLabel, "LEFT", "MAIN", true);
    tankLabel(cr, kLeftAuxLabel, "LEFT", "AUX.", true);
    tankLabel(cr, kRightMainLabel, "RIGHT", "MAIN", false);
    tankLabel(cr, kRightAuxLabel, "RT.", "AUX.", false);
    for (const Box& label : kLabels) indexDot(cr, towards(label));

    dial::text(cr, "FUEL QUANTITY", width / 2.0, height - 26, 10);
    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 40, .topRight = 115, .bottomLeft = 75, .bottomRight = 160});
    art::reduceToPalette(cr);
}

// The thin white needle from its left end, outlined dark, ending in a point.
void drawNeedle(cairo_t* cr, int, int) {
    const double y = pixelCentre(kNeedlePivot.y);
    auto shape = [&](double half) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y - half);
        cairo_line_to(cr, kNeedleLength - 12, y - half);
        cairo_line_to(cr, kNeedleLength, y);
        cairo_line_to(cr, kNeedleLength - 12, y + half);
        cairo_line_to(cr, 0, y + half);
        cairo_close_path(cr);
    };
    shape(2.5);
    dial::setGrey(cr, 0.05);
    cairo_fill(cr);
    shape(1.5);
    cairo_set_source_rgb(cr, 0.98, 0.97, 0.93);
    cairo_fill(cr);
    art::reduceToPalette(cr);
}

// The selector knob, a bar across a round skirt, its white pointer turned
// toward a tank's label.
void drawKnob(cairo_t* cr, double degrees) {
    const double c = kKnobSide / 2.0;
    // Its shadow on the face, down and right.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_arc(cr, c + i * 0.8, c + i * 1.0, kKnobSkirtRadius + i * 0.6, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, 0.9);
        cairo_fill(cr);
    }
    // The skirt, a fluted ring.
    dial::knurledKnob(cr, c, c, kKnobSkirtRadius, 36);

    // The bar, lit from the top left, across the knob along its pointer.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, dial::radians(degrees));
    const double length = kKnobRadius + 4, half = 9;
    cairo_new_path(cr);
    cairo_move_to(cr, length, -half * 0.55);
    cairo_line_to(cr, length, half * 0.55);
    cairo_line_to(cr, -length + 6, half);
    cairo_arc(cr, -length + 6, 0, half, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
    cairo_pattern_t* bar = cairo_pattern_create_linear(-length, -half, length, half);
    cairo_pattern_add_color_stop_rgb(bar, 0.0, 0.30, 0.30, 0.31);
    cairo_pattern_add_color_stop_rgb(bar, 1.0, 0.10, 0.10, 0.11);
    cairo_set_source(cr, bar);
    cairo_pattern_destroy(bar);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.03);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The white pointer line along the bar to its pointed end.
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, length - 4, 0);
    cairo_set_source_rgb(cr, dial::kDialLettering.red, dial::kDialLettering.green, dial::kDialLettering.blue);
    cairo_stroke(cr);
    cairo_restore(cr);
    art::reduceToPalette(cr);
}

// The selector's click: the detent snapping over with the knob's body and
// the spring ringing, then the ball settling into the next notch.
constexpr synth::Partial kDetentRing[] = {
    {.hertz = 410, .level = 0.30, .decaySeconds = 0.0180},   // the knob and its shaft
    {.hertz = 1180, .level = 0.38, .decaySeconds = 0.0110},
    {.hertz = 2350, .level = 0.42, .decaySeconds = 0.0060},  // the detent spring
    {.hertz = 3720, .level = 0.20, .decaySeconds = 0.0035},
};
constexpr synth::Partial kSettleRing[] = {
    {.hertz = 1460, .level = 0.22, .decaySeconds = 0.0080},
    {.hertz = 2890, .level = 0.18, .decaySeconds = 0.0045},
};
constexpr synth::Strike kSelectorClick[] = {
    {.atSeconds = 0.0005, .snapLevel = 1.0, .snapDecaySeconds = 0.0014, .brightness = 0.55, .ring = kDetentRing},
    {.atSeconds = 0.0290, .snapLevel = 0.35, .snapDecaySeconds = 0.0009, .brightness = 0.75, .ring = kSettleRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 1, .samplesPerSecond = kClickWaveRate, .bitsPerSample = 16};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace, art::BitDepth::Palette8);
    artwork.bitmap(kNeedleBitmap, kNeedleWidth, kNeedleHeight, drawNeedle, art::BitDepth::Palette8);
    for (uint32_t tank = 0; tank < kTankCount; ++tank) {
        const double degrees = towards(kLabels[tank]);
        artwork.bitmap(uint32_t(kKnobBitmap) + 3 * tank, kKnobSide, kKnobSide,
                       [degrees](cairo_t* cr, int, int) { drawKnob(cr, degrees); }, art::BitDepth::Palette8);
    }
    artwork.wave(kClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kClickWaveBytes, kSelectorClick, 0.8, 0.01, 6001));
}
