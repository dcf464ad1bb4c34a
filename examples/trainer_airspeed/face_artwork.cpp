// The face of the trainer's airspeed indicator, drawn with Cairo at build
// time: case, bezel, a mark every 10 knots (long ones every 50, numbered
// every 20) and the lettering. The needle is a finished bitmap (needle.bmp).
#include <cstdio>

#include "art/artwork.h"
#include "art/dial.h"
#include "trainer_airspeed_dial.h"

namespace {

namespace dial = art::dial;
using trainer_airspeed::needleDegrees;

constexpr double kCentre = dial::pixelCentre(trainer_airspeed::kPivot.x);
static_assert(trainer_airspeed::kPivot.x == trainer_airspeed::kPivot.y);

constexpr double kBezelRadius = 94, kFaceRadius = 84;
constexpr double kMarkOuter = 82, kShortMarkInner = 74, kLongMarkInner = 67;
constexpr double kNumeralRadius = 55, kNumeralSize = 14;

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 16);
    dial::bezel(cr, kCentre, kCentre, kFaceRadius, kBezelRadius);
    dial::face(cr, kCentre, kCentre, kFaceRadius);
    for (int knots = 0; knots <= trainer_airspeed::kTopKnots; knots += 10) {
        const bool long_ = knots % 50 == 0;
        const double degrees = needleDegrees(knots);
        dial::ticks(cr, kCentre, kCentre, long_ ? kLongMarkInner : kShortMarkInner, kMarkOuter, degrees, degrees, 1,
                    long_ ? 3.0 : 1.6);
        if (knots % 40 == 0) {
            char numeral[8];
            std::snprintf(numeral, sizeof numeral, "%d", knots);
            dial::numeral(cr, numeral, kCentre, kCentre, kNumeralRadius, degrees, kNumeralSize);
        }
    }
    dial::text(cr, "AIRSPEED", kCentre, kCentre + 26, 9);
    dial::text(cr, "KNOTS", kCentre, kCentre + 38, 8);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(trainer_airspeed::kFaceBitmap, trainer_airspeed::kFaceSize, trainer_airspeed::kFaceSize, drawFace);
}
