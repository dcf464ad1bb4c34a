// Artwork of the clock: the twelve-hour dial with a screw in each corner, and
// the hour, minute and second hands, each pointing right from its pivot.
//
// Every mark and numeral stands where the host points a hand for that value:
// the angles come from the calibration tables in clock_dial.h, through the
// host's own calibration.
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
// the tip, hub radius, and where the counterweight sits and its radius).
using dial::NeedlePicture;
// Short and broad, reaching the numerals.
constexpr NeedlePicture kHourHand{kHourHandBitmap, 88, 23, 11, 11, {62.0, 8.0, 4.0, 9.0, 16.0, 8.0}};
// Long, reaching into the minute marks.
constexpr NeedlePicture kMinuteHand{kMinuteHandBitmap, 116, 23, 11, 11, {100.0, 8.0, 3.0, 6.0, 16.0, 7.0}};
// Thin, with a long tail behind the pivot and a counterweight on it.
constexpr NeedlePicture kSecondHand{kSecondHandBitmap, 155, 15, 51, 7, {102.0, 42.0, 1.6, 1.6, 6.0, 4.0, -30.0, 4.5}};

static_assert(fitsPicture(kHourHand) && fitsPicture(kMinuteHand) && fitsPicture(kSecondHand));
static_assert(kMinuteHand.shape.length > kMinuteMarkInnerRadius && kMinuteHand.shape.length < kMarkOuterRadius);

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

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kDialBitmap, kDialWidth, kDialHeight, drawDial);
    dial::addNeedle(artwork, kHourHand);
    dial::addNeedle(artwork, kMinuteHand);
    dial::addNeedle(artwork, kSecondHand);
}
