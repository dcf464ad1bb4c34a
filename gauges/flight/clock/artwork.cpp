// Artwork of the clock: the twelve-hour dial with a screw in each corner, and
// the hour, minute and second hands, each pointing right from its pivot.
//
// Every mark and numeral stands where the host points a hand for that value:
// the angles come from the calibration tables in clock_dial.h, through the
// host's own calibration.
#include <numbers>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "clock_dial.h"
#include "host/rules/calibration.h"

namespace {

namespace dial = art::dial;
using namespace clock_dial;
using dial::pixelCentre;

constexpr double kCentreX = pixelCentre(kPivot.x), kCentreY = pixelCentre(kPivot.y);

// Radii of the dial, from the outside in.
constexpr double kBezelOuterRadius = 122.0;
constexpr double kFaceRadius = 108.0;
constexpr double kMarkOuterRadius = 104.0;
constexpr double kMinuteMarkInnerRadius = 97.0;
constexpr double kFiveMinuteMarkInnerRadius = 88.0;
constexpr double kNumeralRadius = 74.0;
constexpr double kNumeralSize = 21.0;

// The corner screws stand in the middle of their click boxes; the lower ones
// and the upper left one are split down the slot into a back and a forward half.
constexpr double kCaseCornerRadius = 22.0;
constexpr double kScrewRadius = 13.0;
struct Screw {
    double x, y, slotDegrees;
};
constexpr Screw kScrews[] = {
    {60, 250, 90},   // hours
    {250, 250, 90},  // minutes
    {250, 25, 40},   // seconds to zero
    {60, 25, 90},    // seconds
};

// The screws stay clear of the bezel.
constexpr bool clearOfBezel(const Screw& s) {
    const double dx = s.x - kCentreX, dy = s.y - kCentreY, r = kBezelOuterRadius + kScrewRadius;
    return dx * dx + dy * dy > r * r;
}
static_assert(clearOfBezel(kScrews[0]) && clearOfBezel(kScrews[1]) && clearOfBezel(kScrews[2]) &&
              clearOfBezel(kScrews[3]));

// The hands: bitmap, size, pivot pixel in the bitmap, and the shape (length
// from the pivot, tail, width at the pivot, width at the shoulder, length of
// the tip, hub radius).
struct HandArt {
    uint32_t number;
    int width, height;
    int pivotX, pivotY;
    double length, tail, rootWidth, shoulderWidth, tipLength, hubRadius;
};
// Short and broad, reaching the numerals.
constexpr HandArt kHourHand{kHourHandBitmap, 88, 23, 11, 11, 62.0, 8.0, 4.0, 9.0, 16.0, 8.0};
// Long, reaching into the minute marks.
constexpr HandArt kMinuteHand{kMinuteHandBitmap, 116, 23, 11, 11, 100.0, 8.0, 3.0, 6.0, 16.0, 7.0};
// Thin, with a long tail behind the pivot and a counterweight on it.
constexpr HandArt kSecondHand{kSecondHandBitmap, 155, 15, 51, 7, 102.0, 42.0, 1.6, 1.6, 6.0, 4.0};
constexpr double kCounterweightX = -30.0, kCounterweightRadius = 4.5;

constexpr bool fitsBitmap(const HandArt& n) {
    const double px = pixelCentre(n.pivotX), py = pixelCentre(n.pivotY), o = dial::kNeedleOutline;
    const double halfWidth = (n.rootWidth > n.shoulderWidth ? n.rootWidth : n.shoulderWidth) / 2;
    const double halfHeight = (halfWidth > n.hubRadius ? halfWidth : n.hubRadius) + o;
    const double back = (n.tail > n.hubRadius ? n.tail : n.hubRadius) + o;
    return px + n.length + o <= n.width && px - back >= 0 && py - halfHeight >= 0 && py + halfHeight <= n.height;
}
static_assert(fitsBitmap(kHourHand) && fitsBitmap(kMinuteHand) && fitsBitmap(kSecondHand));
static_assert(kMinuteHand.length > kMinuteMarkInnerRadius && kMinuteHand.length < kMarkOuterRadius);
static_assert(kCounterweightRadius + dial::kNeedleOutline <= pixelCentre(kSecondHand.pivotY));

// Where the host points a hand at `value` on `table`, in degrees.
template <size_t N>
double handDegrees(const std::array<NonlinearityPoint, N>& table, double value) {
    return rules::calibratedAngle(table.data(), uint32_t(N), kPivot, value);
}

void drawDial(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, kCentreX, kCentreY, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, kCentreX, kCentreY, kFaceRadius);

    // A mark for every minute where the minute and second hands point; every
    // fifth one longer and broader.
    for (int minute = 0; minute < 60; ++minute) {
        const double degrees = handDegrees(kSixty, minute);
        const bool five = minute % 5 == 0;
        dial::ticks(cr, kCentreX, kCentreY, five ? kFiveMinuteMarkInnerRadius : kMinuteMarkInnerRadius,
                    kMarkOuterRadius, degrees, degrees, 1, five ? 3.4 : 1.5);
    }
    // The hours where the hour hand points on the hour.
    for (int hour = 1; hour <= 12; ++hour) {
        const double degrees = handDegrees(kTwelveHourDial, kMinutesPerHour * (hour % 12));
        dial::numeral(cr, std::to_string(hour).c_str(), kCentreX, kCentreY, kNumeralRadius, degrees, kNumeralSize);
    }
    dial::text(cr, "8 DAY", kCentreX, kCentreY + 40, 10);

    for (const Screw& s : kScrews) dial::screw(cr, s.x, s.y, kScrewRadius, s.slotDegrees);
}

void addHand(art::Artwork& artwork, const HandArt& n) {
    artwork.bitmap(n.number, n.width, n.height, [n](cairo_t* cr, int, int) {
        const double px = pixelCentre(n.pivotX), py = pixelCentre(n.pivotY);
        dial::needle(cr, px, py, n.length, n.tail, n.rootWidth, n.shoulderWidth, n.tipLength, n.hubRadius);
        if (n.number == kSecondHandBitmap) {
            // The counterweight on the tail, outlined like the hand.
            cairo_arc(cr, px + kCounterweightX, py, kCounterweightRadius + dial::kNeedleOutline, 0, 2 * std::numbers::pi);
            dial::setGrey(cr, 0.05);
            cairo_fill(cr);
            cairo_arc(cr, px + kCounterweightX, py, kCounterweightRadius, 0, 2 * std::numbers::pi);
            cairo_set_source_rgb(cr, 0.98 * 0.93, 0.96 * 0.93, 0.89 * 0.93);
            cairo_fill(cr);
        }
    });
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kDialBitmap, kDialWidth, kDialHeight, drawDial);
    addHand(artwork, kHourHand);
    addHand(artwork, kMinuteHand);
    addHand(artwork, kSecondHand);
}
