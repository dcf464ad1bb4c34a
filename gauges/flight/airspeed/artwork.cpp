// Artwork of the airspeed indicator: the knots dial with its speed bands, and
// the needle. Every mark, number and band edge is placed at the angle the
// host gives the needle for that speed, from the same table the gauge uses.
#include "airspeed_scale.h"
#include "art/artwork.h"
#include "art/dial.h"
#include "host/rules/calibration.h"

#include <cstdio>

namespace {

using art::dial::pixelCentre;

constexpr double kCentreX = pixelCentre(airspeed::kPivot.x), kCentreY = pixelCentre(airspeed::kPivot.y);

// The needle angle at a speed, as the host draws it.
double speedDegrees(double knots) {
    return rules::calibratedAngle(airspeed::kScale, airspeed::kPivot, knots);
}

// Speeds of the aircraft, marked as on a light twin's dial.
constexpr double kStallFlapsDown = 65;     // white arc from here (full flap, gear down)
constexpr double kFlapLimit = 125;         // white arc to here (highest speed with flaps out)
constexpr double kStallClean = 75;         // green arc from here
constexpr double kNormalLimit = 165;       // green arc to here, yellow above
constexpr double kNeverExceed = 200;       // red line, end of the yellow arc
constexpr double kBestSingleEngineClimb = 105;  // blue line
static_assert(kStallFlapsDown < kStallClean && kFlapLimit < kNormalLimit && kNormalLimit < kNeverExceed);
static_assert(kNeverExceed < 260, "the scale is drawn up to 260 knots");

// Marks every 10 knots from 40 to 260; those at a point of the scale are
// numbered and long, the rest of the twenties medium.
constexpr double kFirstMark = 40, kLastMark = 260, kMarkStep = 10;

// Radii of the dial, from the outside in. The dial is centred on the needle's
// pivot, which lies a little left of the picture's centre.
constexpr double kBezelOuterRadius = 141.0;
constexpr double kFaceRadius = 127.0;
constexpr double kMarkOuterRadius = 125.0;
constexpr double kMinorMarkInnerRadius = 112.0;
constexpr double kMediumMarkInnerRadius = 107.0;
constexpr double kMajorMarkInnerRadius = 102.0;
constexpr double kColourBandOuter = 124.0, kColourBandInner = 117.0;  // green, yellow
constexpr double kWhiteBandOuter = 116.0, kWhiteBandInner = 110.0;    // inside the green, as usual
constexpr double kRedLineInner = 100.0, kRadialLineWidth = 4.0;
constexpr double kNumeralRadius = 87.0, kNumeralSize = 17.0;

constexpr double kCaseCornerRadius = 22.0, kScrewInset = 22.0, kScrewRadius = 9.0;

// The needle: long enough that its tip reaches into the minor marks.
constexpr art::dial::NeedlePicture kNeedle = {
    airspeed::kNeedleBitmap, airspeed::kNeedleWidth, airspeed::kNeedleHeight, airspeed::kNeedlePivot.x,
    airspeed::kNeedlePivot.y,
    {.length = 110.0, .tail = 26.0, .rootWidth = 5.0, .shoulderWidth = 5.0, .tipLength = 18.0, .hubRadius = 8.0},
};
static_assert(art::dial::fitsPicture(kNeedle));
static_assert(kNeedle.shape.length > kMinorMarkInnerRadius - 3 && kNeedle.shape.length < kMarkOuterRadius);
// The bezel stays inside the picture.
static_assert(kCentreX - kBezelOuterRadius >= 0 && kCentreY - kBezelOuterRadius >= 0);
static_assert(kCentreX + kBezelOuterRadius <= airspeed::kFaceWidth && kCentreY + kBezelOuterRadius <= airspeed::kFaceHeight);

bool isScalePoint(double knots) {
    for (const NonlinearityPoint& p : airspeed::kScale) {
        if (p.value == knots) return true;
    }
    return false;
}

// A coloured arc between two speeds.
void band(cairo_t* cr, double fromKnots, double toKnots, double inner, double outer, double r, double g, double b) {
    const double from = art::dial::radians(speedDegrees(fromKnots)), to = art::dial::radians(speedDegrees(toKnots));
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kCentreX, kCentreY, outer, from, to);
    cairo_arc_negative(cr, kCentreX, kCentreY, inner, to, from);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A radial line across the bands at one speed.
void radialLine(cairo_t* cr, double knots, double inner, double outer, double r, double g, double b) {
    const double degrees = speedDegrees(knots);
    const art::dial::Point from = art::dial::polar(kCentreX, kCentreY, inner, degrees);
    const art::dial::Point to = art::dial::polar(kCentreX, kCentreY, outer, degrees);
    cairo_save(cr);
    cairo_set_line_width(cr, kRadialLineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mark(cairo_t* cr, double knots, double inner, double width) {
    const double degrees = speedDegrees(knots);
    art::dial::ticks(cr, kCentreX, kCentreY, inner, kMarkOuterRadius, degrees, degrees, 1, width);
}

void drawFace(cairo_t* cr, int width, int height) {
    namespace dial = art::dial;
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, kCentreX, kCentreY, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, kCentreX, kCentreY, kFaceRadius);

    // Speed bands under the marks.
    band(cr, kStallFlapsDown, kFlapLimit, kWhiteBandInner, kWhiteBandOuter, 0.94, 0.94, 0.92);
    band(cr, kStallClean, kNormalLimit, kColourBandInner, kColourBandOuter, 0.09, 0.66, 0.22);
    band(cr, kNormalLimit, kNeverExceed, kColourBandInner, kColourBandOuter, 0.96, 0.80, 0.08);

    for (double knots = kFirstMark; knots <= kLastMark; knots += kMarkStep) {
        if (knots == kNeverExceed) continue;  // the red line is its mark
        if (isScalePoint(knots)) {
            mark(cr, knots, kMajorMarkInnerRadius, 3.2);
        } else if (int(knots) % 20 == 0) {
            mark(cr, knots, kMediumMarkInnerRadius, 2.2);
        } else {
            mark(cr, knots, kMinorMarkInnerRadius, 1.6);
        }
    }
    // The radial lines lie over the marks.
    radialLine(cr, kNeverExceed, kRedLineInner, kMarkOuterRadius, 0.90, 0.08, 0.06);
    radialLine(cr, kBestSingleEngineClimb, kColourBandInner, kMarkOuterRadius, 0.16, 0.45, 0.96);

    for (const NonlinearityPoint& p : airspeed::kScale) {
        if (p.value < kFirstMark || p.value > kLastMark) continue;
        char number[8];
        std::snprintf(number, sizeof number, "%d", int(p.value));
        dial::numeral(cr, number, kCentreX, kCentreY, kNumeralRadius, speedDegrees(p.value), kNumeralSize);
    }

    dial::text(cr, "AIRSPEED", kCentreX, kCentreY + 36, 12.5);
    dial::text(cr, "KNOTS", kCentreX, kCentreY + 54, 11);

    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 35, .topRight = 120, .bottomLeft = 160, .bottomRight = 70});
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(airspeed::kFaceBitmap, airspeed::kFaceWidth, airspeed::kFaceHeight, drawFace);
    art::dial::addNeedle(artwork, kNeedle);
}
