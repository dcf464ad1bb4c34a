// Artwork of the engine instrument pair: the tachometer face (revolutions a
// minute, in hundreds) and the manifold-pressure face (inches of mercury),
// each on a square plate with four screws, and the four needles, each with a
// number plate naming its engine. Every mark, numeral and band edge stands
// at the angle the host gives the needles for that value, from the tables
// the gauge hands the host.
#include <cstdio>
#include <numbers>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/palette.h"
#include "engine_set_layout.h"
#include "host/rules/calibration.h"

namespace {

using namespace engine_set;
namespace dial = art::dial;
using dial::pixelCentre;

// Both dials are centred on their needles' pivots; the manifold face is
// drawn in its own picture, whose origin lies at its position on the gauge.
constexpr double kTachX = pixelCentre(kTachometerPivot.x), kTachY = pixelCentre(kTachometerPivot.y);
constexpr double kManifoldX = pixelCentre(kManifoldPivot.x - kManifoldFacePosition.x);
constexpr double kManifoldY = pixelCentre(kManifoldPivot.y - kManifoldFacePosition.y);

constexpr double kBezelOuterRadius = 141.0, kFaceRadius = 128.0;
static_assert(kTachY + kBezelOuterRadius <= kFaceHeight && kTachY - kBezelOuterRadius >= 0);
static_assert(kTachX + kBezelOuterRadius <= kFaceWidth && kTachX - kBezelOuterRadius >= 0);
static_assert(kManifoldX == kTachX && kManifoldY == kTachY, "the two faces are alike");

constexpr double kCaseCornerRadius = 20.0, kScrewInset = 18.0, kScrewRadius = 8.0;

double rpmDegrees(double rpm) {
    return rules::calibratedAngle(kTachometerScale.data(), uint32_t(kTachometerScale.size()), kTachometerPivot, rpm);
}
double inchesDegrees(double inches) {
    return rules::calibratedAngle(kManifoldScale.data(), uint32_t(kManifoldScale.size()), kManifoldPivot,
                                  inches * kManifoldPerInch);
}

// One dial's rings, from the outside in: bands under the outer ends of the
// marks, marks of three lengths, the numerals inside them.
struct Rings {
    double markOuter, minorInner, mediumInner, majorInner;
    double bandOuter, bandInner;
    double numeral, numeralSize;
};

// The tachometer needle reaches into the minor marks; the manifold needle,
// shorter, into its dial's smaller rings.
constexpr Rings kTachRings = {.markOuter = 124, .minorInner = 115, .mediumInner = 109, .majorInner = 102,
                              .bandOuter = 124, .bandInner = 117, .numeral = 86, .numeralSize = 19};
constexpr Rings kManifoldRings = {.markOuter = 115, .minorInner = 103, .mediumInner = 98, .majorInner = 92,
                                  .bandOuter = 115, .bandInner = 108, .numeral = 76, .numeralSize = 17};

// Engine speeds of the aircraft's engines: the normal operating range, and
// the take-off limit.
constexpr double kRpmGreenFrom = 2000, kRpmGreenTo = 2500, kRpmRedLine = 2700;
constexpr int kRpmFiftiesFrom = 1200;
// Manifold pressures: normal range, caution range, limit.
constexpr double kInchesGreenFrom = 30, kInchesGreenTo = 40, kInchesYellowFrom = 43, kInchesYellowTo = 50;
constexpr double kInchesRedLine = 52;

// The needles. The number plate sits on the shaft between the hub and the
// marks, where it is read with the needle at any angle.
constexpr dial::NeedleShape kTachNeedleShape = {
    .length = 116, .tail = 8, .rootWidth = 5, .shoulderWidth = 4, .tipLength = 16};
constexpr dial::NeedleShape kManifoldNeedleShape = {
    .length = 105, .tail = 8, .rootWidth = 5, .shoulderWidth = 4, .tipLength = 15};
static_assert(kTachNeedleShape.length > kTachRings.minorInner && kTachNeedleShape.length < kTachRings.markOuter);
static_assert(kManifoldNeedleShape.length > kManifoldRings.minorInner &&
              kManifoldNeedleShape.length < kManifoldRings.markOuter);
static_assert(dial::fitsPicture(kTachNeedleShape, kNeedlePivot.x, kNeedlePivot.y, kTachometerNeedleWidth, kNeedleHeight));
static_assert(dial::fitsPicture(kManifoldNeedleShape, kNeedlePivot.x, kNeedlePivot.y, kManifoldNeedleWidth,
                                kNeedleHeight));
// The dark hub, and the square number plate: its centre's distance from the
// pivot and half its side.
constexpr double kHubRadius = 8.0;
constexpr double kPlateCentre = 44.0, kPlateHalf = 6.5;
static_assert(kHubRadius + 1 <= kNeedlePivot.y && kPlateHalf + 1 <= kNeedlePivot.y);

// A coloured arc between two angles.
void band(cairo_t* cr, double cx, double cy, double fromDegrees, double toDegrees, const Rings& rings, double r,
          double g, double b) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, rings.bandOuter, dial::radians(fromDegrees), dial::radians(toDegrees));
    cairo_arc_negative(cr, cx, cy, rings.bandInner, dial::radians(toDegrees), dial::radians(fromDegrees));
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A red radial line across the marks: a limit.
void redLine(cairo_t* cr, double cx, double cy, double degrees, const Rings& rings) {
    const dial::Point from = dial::polar(cx, cy, rings.majorInner - 2, degrees);
    const dial::Point to = dial::polar(cx, cy, rings.markOuter + 3, degrees);
    cairo_save(cr);
    cairo_set_line_width(cr, 4.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_source_rgb(cr, 0.88, 0.08, 0.06);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mark(cairo_t* cr, double cx, double cy, double degrees, double inner, double outer, double width) {
    dial::ticks(cr, cx, cy, inner, outer, degrees, degrees, 1, width);
}

void plate(cairo_t* cr, int width, int height, double cx, double cy) {
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, cx, cy, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, cx, cy, kFaceRadius);
}

void screws(cairo_t* cr, int width, int height) {
    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 30, .topRight = 105, .bottomLeft = 150, .bottomRight = 75});
}

// The tachometer: 0 to 35 hundred rpm, a mark every hundred, long and
// numbered every five hundred, and short ones between the hundreds above
// 1200, where the scale opens out.
void drawTachometer(cairo_t* cr, int width, int height) {
    const Rings& r = kTachRings;
    plate(cr, width, height, kTachX, kTachY);
    band(cr, kTachX, kTachY, rpmDegrees(kRpmGreenFrom), rpmDegrees(kRpmGreenTo), r, 0.10, 0.64, 0.22);
    for (int rpm = 0; rpm <= 3500; rpm += 50) {
        const double degrees = rpmDegrees(rpm);
        if (rpm % 500 == 0) {
            mark(cr, kTachX, kTachY, degrees, r.majorInner, r.markOuter, 3.4);
            char number[8];
            std::snprintf(number, sizeof number, "%d", rpm / 100);
            dial::numeral(cr, number, kTachX, kTachY, r.numeral, degrees, r.numeralSize);
        } else if (rpm % 100 == 0) {
            mark(cr, kTachX, kTachY, degrees, r.mediumInner, r.markOuter, 2.2);
        } else if (rpm > kRpmFiftiesFrom) {
            mark(cr, kTachX, kTachY, degrees, r.minorInner, r.markOuter, 1.8);
        }
    }
    redLine(cr, kTachX, kTachY, rpmDegrees(kRpmRedLine), r);
    dial::text(cr, "R.P.M.", kTachX, kTachY - 38, 15);
    dial::text(cr, "HUNDREDS", kTachX, kTachY + 40, 10.5);
    dial::text(cr, "ENGINE 1 - 2", kTachX, kTachY + 58, 7.5);
    screws(cr, width, height);
    art::reduceToPalette(cr);
}

// The manifold pressure: 10 to 65 inches, a mark every inch, longer every
// five, numbered every ten.
void drawManifold(cairo_t* cr, int width, int height) {
    const Rings& r = kManifoldRings;
    plate(cr, width, height, kManifoldX, kManifoldY);
    band(cr, kManifoldX, kManifoldY, inchesDegrees(kInchesGreenFrom), inchesDegrees(kInchesGreenTo), r, 0.10, 0.64,
         0.22);
    band(cr, kManifoldX, kManifoldY, inchesDegrees(kInchesYellowFrom), inchesDegrees(kInchesYellowTo), r, 0.95, 0.78,
         0.08);
    for (int inches = 10; inches <= 65; ++inches) {
        const double degrees = inchesDegrees(inches);
        if (inches % 10 == 0) {
            mark(cr, kManifoldX, kManifoldY, degrees, r.majorInner, r.markOuter, 3.2);
            char number[8];
            std::snprintf(number, sizeof number, "%d", inches);
            dial::numeral(cr, number, kManifoldX, kManifoldY, r.numeral, degrees, r.numeralSize);
        } else if (inches % 5 == 0) {
            mark(cr, kManifoldX, kManifoldY, degrees, r.mediumInner, r.markOuter, 2.4);
        } else {
            mark(cr, kManifoldX, kManifoldY, degrees, r.minorInner, r.markOuter, 1.8);
        }
    }
    redLine(cr, kManifoldX, kManifoldY, inchesDegrees(kInchesRedLine), r);
    dial::text(cr, "MANIFOLD", kManifoldX, kManifoldY - 40, 12);
    dial::text(cr, "PRESSURE", kManifoldX, kManifoldY - 25, 12);
    dial::text(cr, "IN. HG", kManifoldX, kManifoldY + 38, 10.5);
    dial::text(cr, "ENGINE 1 - 2", kManifoldX, kManifoldY + 56, 7.5);
    screws(cr, width, height);
    art::reduceToPalette(cr);
}

// A needle of one engine: white, from a dark hub, with a small white number
// plate on the shaft carrying the engine's number in black.
void drawNeedle(cairo_t* cr, const dial::NeedleShape& shape, const char* engine) {
    const double px = pixelCentre(kNeedlePivot.x), py = pixelCentre(kNeedlePivot.y);
    dial::needle(cr, px, py, shape);

    // The plate: outlined, with the numeral in the needle's outline colour.
    cairo_save(cr);
    cairo_rectangle(cr, px + kPlateCentre - kPlateHalf - 1, py - kPlateHalf - 1, 2 * kPlateHalf + 2, 2 * kPlateHalf + 2);
    dial::setGrey(cr, 0.05);
    cairo_fill(cr);
    cairo_rectangle(cr, px + kPlateCentre - kPlateHalf, py - kPlateHalf, 2 * kPlateHalf, 2 * kPlateHalf);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_fill(cr);
    cairo_restore(cr);
    dial::text(cr, engine, px + kPlateCentre, py, 10.5, {"DejaVu Sans", 0.05, 0.05, 0.05});

    // The dark hub over the pivot, its rim catching the light.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, px, py, kHubRadius, 0, 2 * std::numbers::pi);
    cairo_pattern_t* hub = cairo_pattern_create_radial(px - 2.5, py - 2.5, 0.5, px, py, kHubRadius);
    cairo_pattern_add_color_stop_rgb(hub, 0.0, 0.34, 0.34, 0.35);
    cairo_pattern_add_color_stop_rgb(hub, 0.7, 0.12, 0.12, 0.13);
    cairo_pattern_add_color_stop_rgb(hub, 1.0, 0.05, 0.05, 0.05);
    cairo_set_source(cr, hub);
    cairo_pattern_destroy(hub);
    cairo_fill(cr);
    cairo_restore(cr);
}

void addNeedle(art::Artwork& artwork, int32_t number, int width, const dial::NeedleShape& shape, const char* engine) {
    artwork.bitmap(uint32_t(number), width, kNeedleHeight,
                   [&shape, engine](cairo_t* cr, int, int) { drawNeedle(cr, shape, engine); });
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kTachometerFace, kFaceWidth, kFaceHeight, drawTachometer, art::BitDepth::Palette8);
    artwork.bitmap(kManifoldFace, kFaceWidth, kFaceHeight, drawManifold, art::BitDepth::Palette8);
    addNeedle(artwork, kTachometerNeedle1, kTachometerNeedleWidth, kTachNeedleShape, "1");
    addNeedle(artwork, kTachometerNeedle2, kTachometerNeedleWidth, kTachNeedleShape, "2");
    addNeedle(artwork, kManifoldNeedle1, kManifoldNeedleWidth, kManifoldNeedleShape, "1");
    addNeedle(artwork, kManifoldNeedle2, kManifoldNeedleWidth, kManifoldNeedleShape, "2");
}
