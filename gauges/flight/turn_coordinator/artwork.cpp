// Artwork of the turn coordinator: the face with its three turn marks at the
// top and the curved ball tube near the bottom, the turn needle, and the ball
// on its transparent arm. The side marks stand where the host points the
// needle at a standard-rate turn, and the tube follows the arc the ball swings
// along, its ends where the ball stands at the ends of its table.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/artwork.h"
#include "art/dial.h"
#include "host/rules/calibration.h"
#include "turn_coordinator_scale.h"

namespace {

namespace tc = turn_coordinator;
using art::dial::pixelCentre;

// The round face, centred between the needle's and the ball's pivots.
constexpr double kFaceCentreX = 150.0, kFaceCentreY = 151.0;
constexpr double kBezelOuterRadius = 141.0, kFaceRadius = 128.0;

// The turn needle turns about this point of the face.
constexpr double kNeedleX = pixelCentre(tc::kNeedleFacePivot.x), kNeedleY = pixelCentre(tc::kNeedleFacePivot.y);
double turnDegrees(double rate) {
    return rules::calibratedAngle(tc::kTurnScale, tc::kNeedleFacePivot, rate);
}

// The ball's arm hangs from this point on the top edge.
constexpr double kArmX = pixelCentre(tc::kBallFacePivot.x), kArmY = pixelCentre(tc::kBallFacePivot.y);
double ballDegrees(double position) {
    return rules::calibratedAngle(tc::kBallScale, tc::kBallFacePivot, position);
}

// The needle, and the turn marks just beyond its tip: "doghouse" marks, a
// bar with a pointed roof, pointing away from the needle's pivot.
constexpr art::dial::NeedlePicture kNeedle = {
    tc::kNeedleBitmap, tc::kNeedleWidth, tc::kNeedleHeight, tc::kNeedlePivot.x, tc::kNeedlePivot.y,
    {.length = 160.0, .tail = 10.0, .rootWidth = 7.0, .shoulderWidth = 7.0, .tipLength = 24.0, .hubRadius = 10.0},
};
constexpr double kMarkInner = 162.0, kMarkWall = 15.0, kMarkRoof = 6.0, kMarkWidth = 14.0;

// The ball: its centre this far along the arm from the pivot, the tube's
// channel just wider than the ball, in a darker glass housing.
constexpr double kArmLength = 187.0, kBallRadius = 11.5;
constexpr double kChannelHalfWidth = 12.5, kHousingHalfWidth = 17.0;

constexpr double kBallPivotX = pixelCentre(tc::kBallPivot.x), kBallPivotY = pixelCentre(tc::kBallPivot.y);
static_assert(art::dial::fitsPicture(kNeedle));
static_assert(kBallPivotX + kArmLength + kBallRadius <= tc::kBallWidth);
static_assert(kBallPivotY - kBallRadius >= 0 && kBallPivotY + kBallRadius <= tc::kBallHeight);
static_assert(kNeedle.shape.length < kMarkInner);
// The tube lies above the needle's hub, which stands below it.
static_assert(kArmY + kArmLength + kHousingHalfWidth < kNeedleY - kNeedle.shape.hubRadius);

constexpr double kCaseCornerRadius = 22.0, kScrewInset = 20.0, kScrewRadius = 8.0;

constexpr double kWhite = 0.94;

// A doghouse mark on the ray from the needle's pivot at degrees.
void turnMark(cairo_t* cr, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, kNeedleX, kNeedleY);
    cairo_rotate(cr, art::dial::radians(degrees));
    const double half = kMarkWidth / 2;
    cairo_move_to(cr, kMarkInner, -half);
    cairo_line_to(cr, kMarkInner + kMarkWall, -half);
    cairo_line_to(cr, kMarkInner + kMarkWall + kMarkRoof, 0);
    cairo_line_to(cr, kMarkInner + kMarkWall, half);
    cairo_line_to(cr, kMarkInner, half);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kWhite, kWhite * 0.99, kWhite * 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A path along the ball's arc from one angle to the other (degrees).
void ballArc(cairo_t* cr, double radius, double from, double to) {
    cairo_new_path(cr);
    cairo_arc(cr, kArmX, kArmY, radius, art::dial::radians(from), art::dial::radians(to));
}

// The glass channel's fluid: pale, brightest along its middle, darker
// towards its walls, as a lit glass cylinder looks; radial about the ball's
// arm pivot at (cx, cy).
cairo_pattern_t* glassPattern(double cx, double cy) {
    cairo_pattern_t* glass =
        cairo_pattern_create_radial(cx, cy, kArmLength - kChannelHalfWidth, cx, cy, kArmLength + kChannelHalfWidth);
    cairo_pattern_add_color_stop_rgb(glass, 0.0, 0.55, 0.56, 0.52);
    cairo_pattern_add_color_stop_rgb(glass, 0.35, 0.90, 0.90, 0.85);
    cairo_pattern_add_color_stop_rgb(glass, 0.65, 0.86, 0.86, 0.80);
    cairo_pattern_add_color_stop_rgb(glass, 1.0, 0.50, 0.50, 0.46);
    return glass;
}

void drawTube(cairo_t* cr) {
    // From the ball's centre at one end of its table to the other.
    const double left = ballDegrees(-tc::kBallEnd), right = ballDegrees(tc::kBallEnd);
    const double from = std::min(left, right), to = std::max(left, right);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The housing: a dark rim round the glass, lit along its upper edge.
    ballArc(cr, kArmLength, from, to);
    cairo_set_line_width(cr, 2 * kHousingHalfWidth);
    art::dial::setGrey(cr, 0.03);
    cairo_stroke(cr);
    ballArc(cr, kArmLength - kHousingHalfWidth + 1.0, from, to);
    cairo_set_line_width(cr, 1.2);
    art::dial::setGrey(cr, 0.30);
    cairo_stroke(cr);

    // The glass channel with its fluid: pale, brightest along its middle,
    // darker towards its walls, as a lit glass cylinder looks.
    ballArc(cr, kArmLength, from, to);
    cairo_set_line_width(cr, 2 * kChannelHalfWidth);
    cairo_pattern_t* glass = glassPattern(kArmX, kArmY);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_stroke(cr);

    // Two reference wires, one each side of the ball at rest.
    const double rest = ballDegrees(0);
    const double spread = (kBallRadius + 1.5) / kArmLength * 180.0 / std::numbers::pi;
    art::dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (double degrees : {rest - spread, rest + spread}) {
        const art::dial::Point a = art::dial::polar(kArmX, kArmY, kArmLength - kHousingHalfWidth, degrees);
        const art::dial::Point b = art::dial::polar(kArmX, kArmY, kArmLength + kHousingHalfWidth, degrees);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    namespace dial = art::dial;
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, kFaceCentreX, kFaceCentreY, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, kFaceCentreX, kFaceCentreY, kFaceRadius);

    const double left = turnDegrees(-tc::kStandardRate), centre = turnDegrees(0), right = turnDegrees(tc::kStandardRate);
    turnMark(cr, left);
    turnMark(cr, centre);
    turnMark(cr, right);
    const double letterRadius = kMarkInner + kMarkWall / 2;
    const dial::Point l = dial::polar(kNeedleX, kNeedleY, letterRadius, left - 8.5);
    const dial::Point r = dial::polar(kNeedleX, kNeedleY, letterRadius, right + 8.5);
    dial::text(cr, "L", l.x, l.y, 22);
    dial::text(cr, "R", r.x, r.y, 22);
    dial::text(cr, "2 MIN TURN", kFaceCentreX, 104, 11);

    drawTube(cr);
    dial::text(cr, "D.C.", kFaceCentreX - 40, 244, 10);
    dial::text(cr, "ELEC.", kFaceCentreX + 40, 244, 10);

    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 35, .topRight = 120, .bottomLeft = 160, .bottomRight = 70});
}

// The ball's picture is keyed (a pixel is drawn whole or not at all), so its
// round edge is smoothed onto a thin ring of the glass it floats in: the
// same fluid, radial about the arm's pivot, so wherever the arm swings the
// ring matches the channel under it and only the ball's own soft edge shows.
// The ring stays inside the channel and clear of the reference wires.
constexpr double kBallHaloRadius = kBallRadius + 0.5;
static_assert(kBallHaloRadius <= kChannelHalfWidth);

// Only the ball is painted; the arm up to the pivot stays transparent.
void drawBall(cairo_t* cr, int, int) {
    const double x = kBallPivotX + kArmLength, y = kBallPivotY;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, kBallHaloRadius, 0, 2 * std::numbers::pi);
    cairo_pattern_t* glass = glassPattern(kBallPivotX, kBallPivotY);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, kBallRadius, 0, 2 * std::numbers::pi);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(x - kBallRadius * 0.35, y - kBallRadius * 0.4, 0.5, x, y, kBallRadius);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0.62, 0.62, 0.62);
    cairo_pattern_add_color_stop_rgb(shade, 0.25, 0.20, 0.20, 0.20);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0.03, 0.03, 0.03);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(tc::kFaceBitmap, tc::kFaceWidth, tc::kFaceHeight, drawFace);
    art::dial::addNeedle(artwork, kNeedle);
    artwork.bitmap(tc::kBallBitmap, tc::kBallWidth, tc::kBallHeight, drawBall);
}
