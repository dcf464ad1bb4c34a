// Artwork of the vertical speed indicator: the dial in hundreds of feet per
// minute, 0 on the left, climb above and descent below, and the needle.
// Every mark and number stands at the angle the host gives the needle for
// that vertical speed, from the same table the gauge uses.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "art/artwork.h"
#include "art/dial.h"
#include "host/rules/calibration.h"
#include "vertical_speed_scale.h"

namespace {

using art::dial::pixelCentre;

constexpr double kCentreX = pixelCentre(vertical_speed::kPivot.x), kCentreY = pixelCentre(vertical_speed::kPivot.y);

// The needle angle for a reading in hundreds of feet per minute (negative
// for descent), as the host draws it.
double hundredsDegrees(double hundreds) {
    const double units = hundreds * 100 * vertical_speed::kUnitsPerFootPerMinute;
    return rules::calibratedAngle(vertical_speed::kScale, vertical_speed::kPivot, units);
}
double unitsDegrees(double units) {
    return rules::calibratedAngle(vertical_speed::kScale, vertical_speed::kPivot, units);
}

// Marks every hundred feet per minute up to 10, then every 250 up to 25,
// long ones every 500; numbered at 5, 10 and 20 (beyond 10 the scale closes
// up and there is no room for more). The needle stops a little past 27 (the
// table's 3600), where a stop mark is drawn.
constexpr double kNumbers[] = {5, 10, 20};
constexpr double kLongStep = 5, kLastMark = 25;
constexpr double kFineLimit = 10, kFineStep = 1, kCoarseStep = 2.5;
static_assert(kLastMark * 100 * vertical_speed::kUnitsPerFootPerMinute < 3600);

// Radii of the dial, from the outside in. The dial is centred on the needle's
// pivot, a little below the picture's centre.
constexpr double kBezelOuterRadius = 139.0;
constexpr double kFaceRadius = 125.0;
constexpr double kMarkOuterRadius = 122.0;
constexpr double kMinorMarkInnerRadius = 111.0;
constexpr double kMajorMarkInnerRadius = 102.0;
constexpr double kStopMarkInnerRadius = 107.0;
constexpr double kNumeralRadius = 87.0, kNumeralSize = 22.0;

constexpr double kCaseCornerRadius = 22.0, kScrewInset = 20.0, kScrewRadius = 8.0;

// The needle reaches into the minor marks.
constexpr art::dial::NeedlePicture kNeedle = {
    vertical_speed::kNeedleBitmap, vertical_speed::kNeedleWidth, vertical_speed::kNeedleHeight,
    vertical_speed::kNeedlePivot.x, vertical_speed::kNeedlePivot.y,
    {.length = 115.0, .tail = 7.0, .rootWidth = 3.4, .shoulderWidth = 3.4, .tipLength = 16.0, .hubRadius = 5.0},
};
static_assert(art::dial::fitsPicture(kNeedle));
static_assert(kNeedle.shape.length > kMinorMarkInnerRadius && kNeedle.shape.length < kMarkOuterRadius);
static_assert(kCentreX - kBezelOuterRadius >= 0 && kCentreY - kBezelOuterRadius >= 0);
static_assert(kCentreX + kBezelOuterRadius <= vertical_speed::kFaceWidth &&
              kCentreY + kBezelOuterRadius <= vertical_speed::kFaceHeight);

void markAt(cairo_t* cr, double degrees, double inner, double width) {
    art::dial::ticks(cr, kCentreX, kCentreY, inner, kMarkOuterRadius, degrees, degrees, 1, width);
}

void drawScale(cairo_t* cr, int sign) {
    for (double h = kFineStep; h <= kLastMark + 1e-9; h += h < kFineLimit - 1e-9 ? kFineStep : kCoarseStep) {
        const bool longMark = std::fmod(h, kLongStep) == 0;
        markAt(cr, hundredsDegrees(sign * h), longMark ? kMajorMarkInnerRadius : kMinorMarkInnerRadius,
               longMark ? 3.2 : 1.7);
    }
    for (double h : kNumbers) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", int(h));
        art::dial::numeral(cr, number, kCentreX, kCentreY, kNumeralRadius, hundredsDegrees(sign * h), kNumeralSize);
    }
    // The stop at the end of this half: the table's doubled end point.
    const NonlinearityPoint& stop = vertical_speed::kScale[sign > 0 ? std::size(vertical_speed::kScale) - 2 : 1];
    markAt(cr, unitsDegrees(stop.value), kStopMarkInnerRadius, 5.0);
}

// A small arrow head beside UP and DOWN, pointing the way the needle turns.
void arrow(cairo_t* cr, double x, double y, double direction) {
    cairo_save(cr);
    cairo_move_to(cr, x - 5, y);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x, y + 7 * direction);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    namespace dial = art::dial;
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, kCentreX, kCentreY, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, kCentreX, kCentreY, kFaceRadius);

    markAt(cr, hundredsDegrees(0), kMajorMarkInnerRadius - 4, 3.6);
    dial::numeral(cr, "0", kCentreX, kCentreY, kNumeralRadius, hundredsDegrees(0), kNumeralSize);
    drawScale(cr, +1);
    drawScale(cr, -1);

    dial::text(cr, "UP", kCentreX - 52, kCentreY - 28, 13);
    arrow(cr, kCentreX - 52, kCentreY - 45, -1);
    dial::text(cr, "DOWN", kCentreX - 52, kCentreY + 28, 13);
    arrow(cr, kCentreX - 52, kCentreY + 45, +1);
    dial::text(cr, "VERTICAL", kCentreX + 40, kCentreY - 30, 10);
    dial::text(cr, "SPEED", kCentreX + 40, kCentreY - 16, 10);
    dial::text(cr, "100 FEET", kCentreX + 40, kCentreY + 16, 8.5);
    dial::text(cr, "PER MIN", kCentreX + 40, kCentreY + 29, 8.5);

    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 35, .topRight = 120, .bottomLeft = 160, .bottomRight = 70});
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(vertical_speed::kFaceBitmap, vertical_speed::kFaceWidth, vertical_speed::kFaceHeight, drawFace);
    art::dial::addNeedle(artwork, kNeedle);
}
