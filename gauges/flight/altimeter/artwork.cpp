// Artwork of the three-pointer altimeter: the dial and its three needles.
//
// The host turns each needle about its pivot by the angle the gauge computes,
// in degrees clockwise from +x: the long needle at altitude * 0.36 + 270, one
// turn per 1,000 ft, so 0 ft points up. The dial's marks use the same angle for
// the same value, which is what makes the needles read true.
#include "art/artwork.h"
#include "art/dial.h"

namespace {

using art::dial::pixelCentre;

// Resource numbers, as the gauge source asks for them.
constexpr uint32_t kFaceBitmap = 1000;
constexpr uint32_t kHundredsNeedleBitmap = 2003;
constexpr uint32_t kThousandsNeedleBitmap = 3003;
constexpr uint32_t kTenThousandsNeedleBitmap = 3503;

// The dial face.
constexpr int kFaceWidth = 308, kFaceHeight = 306;
// Every needle turns about this pixel of the face.
constexpr int kPivotPixelX = 153, kPivotPixelY = 153;
constexpr double kCentreX = pixelCentre(kPivotPixelX), kCentreY = pixelCentre(kPivotPixelY);

// Value to angle, as the host turns the needles: 0 is up, 36 degrees per digit.
constexpr double kZeroDegrees = 270.0;
constexpr int kDigits = 10;
constexpr double kDegreesPerDigit = 360.0 / kDigits;
constexpr int kMarksPerDigit = 5;  // a mark every 20 ft of the long needle
constexpr int kMarks = kDigits * kMarksPerDigit;
// The long needle turns 0.36 degrees per foot: the digit marks are 100 ft apart.
static_assert(kDegreesPerDigit == 100 * 0.36);

constexpr double digitDegrees(int digit) { return kZeroDegrees + kDegreesPerDigit * digit; }
// The "5" is straight down, where the long needle points at 500 ft (810 = 90 + 2 * 360).
static_assert(digitDegrees(5) - 360.0 == 90.0);

// Radii of the dial, from the outside in.
constexpr double kBezelOuterRadius = 151.0;
constexpr double kFaceRadius = 135.0;
constexpr double kMarkOuterRadius = 130.0;
constexpr double kMinorMarkInnerRadius = 120.0;
constexpr double kMajorMarkInnerRadius = 110.0;
constexpr double kNumeralRadius = 93.0;
constexpr double kNumeralSize = 29.0;

// The pressure-setting window, where the host writes the setting.
constexpr double kWindowLeft = 200, kWindowTop = 145, kWindowRight = 264, kWindowBottom = 167;
constexpr double kWindowGrey = 8.0 / 255.0;

// The case and what sits on it: three screws and, in the fourth corner, the
// setting knob, whose click boxes are x 40..78, y 250..274.
constexpr double kCaseCornerRadius = 22.0;
constexpr double kScrewInset = 22.0;
constexpr double kScrewRadius = 9.0;
constexpr double kKnobX = 54.0, kKnobY = 262.0;
constexpr double kKnobRadius = 17.0;
constexpr int kKnobRidges = 24;

// Needles: the pivot pixel inside each needle bitmap, and the needle's shape
// (length from the pivot, tail, width at the pivot, width at the shoulder,
// length of the tip, hub radius).
struct NeedleArt {
    uint32_t number;
    int width, height;
    int pivotX, pivotY;
    double length, tail, rootWidth, shoulderWidth, tipLength, hubRadius;
};

// Long and thin, reaching the marks: hundreds of feet.
constexpr NeedleArt kHundredsNeedle{kHundredsNeedleBitmap, 130, 21, 9, 10, 118.5, 7.5, 3.0, 3.0, 18.0, 7.0};
// Broader and shorter, reaching the numerals: thousands of feet.
constexpr NeedleArt kThousandsNeedle{kThousandsNeedleBitmap, 93, 15, 6, 7, 84.0, 5.0, 3.0, 7.0, 14.0, 5.0};
// Short and thick with a triangular tip: tens of thousands of feet. The pivot
// row leaves 3.5 px below the axis, which bounds its width.
constexpr NeedleArt kTenThousandsNeedle{kTenThousandsNeedleBitmap, 58, 11, 6, 7, 49.5, 5.0, 5.0, 5.0, 11.0, 0.0};

// The knob must stay clear of the marks (it may overlap the bezel, in front of it).
static_assert((kCentreX - kKnobX) * (kCentreX - kKnobX) + (kKnobY - kCentreY) * (kKnobY - kCentreY) >
              (kMarkOuterRadius + kKnobRadius) * (kMarkOuterRadius + kKnobRadius));
// The long needle's tip reaches the inner ends of the minor marks, so it reads to 20 ft.
static_assert(kHundredsNeedle.length < kMarkOuterRadius && kHundredsNeedle.length > kMinorMarkInnerRadius - 2);

void drawPressureWindow(cairo_t* cr) {
    // A bevelled frame round the window: shaded above and left, lit below and right.
    const double w = kWindowRight - kWindowLeft + 1, h = kWindowBottom - kWindowTop + 1;
    cairo_rectangle(cr, kWindowLeft - 2, kWindowTop - 2, w + 4, h + 4);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, kWindowTop - 2, 0, kWindowBottom + 3);
    cairo_pattern_add_color_stop_rgb(frame, 0.0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(frame, 1.0, 0.40, 0.40, 0.40);
    cairo_set_source(cr, frame);
    cairo_pattern_destroy(frame);
    cairo_fill(cr);
    cairo_rectangle(cr, kWindowLeft - 1, kWindowTop - 1, w + 2, h + 2);
    art::dial::setGrey(cr, 0.02);
    cairo_fill(cr);
    // The window itself, on whole pixels so every pixel is exactly the window grey.
    cairo_rectangle(cr, kWindowLeft, kWindowTop, w, h);
    cairo_set_source_rgb(cr, kWindowGrey, kWindowGrey, kWindowGrey);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    namespace dial = art::dial;
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::bezel(cr, kCentreX, kCentreY, kFaceRadius, kBezelOuterRadius);
    dial::face(cr, kCentreX, kCentreY, kFaceRadius);

    const double first = digitDegrees(0), last = digitDegrees(kDigits);
    dial::ticks(cr, kCentreX, kCentreY, kMinorMarkInnerRadius, kMarkOuterRadius, first, last, kMarks, 1.6,
                kMarksPerDigit);
    dial::ticks(cr, kCentreX, kCentreY, kMajorMarkInnerRadius, kMarkOuterRadius, first, last, kDigits, 3.6);
    for (int digit = 0; digit < kDigits; ++digit) {
        const char numeral[] = {static_cast<char>('0' + digit), '\0'};
        dial::numeral(cr, numeral, kCentreX, kCentreY, kNumeralRadius, digitDegrees(digit), kNumeralSize);
    }

    dial::text(cr, "ALT", kCentreX, kCentreY - 44, 15);
    dial::text(cr, "100 FEET", kCentreX, kCentreY + 40, 10.5);
    drawPressureWindow(cr);

    // Screws in three corners; the setting knob takes the lower-left one.
    dial::screw(cr, kScrewInset, kScrewInset, kScrewRadius, 35);
    dial::screw(cr, width - kScrewInset, kScrewInset, kScrewRadius, 120);
    dial::screw(cr, width - kScrewInset, height - kScrewInset, kScrewRadius, 70);
    dial::knurledKnob(cr, kKnobX, kKnobY, kKnobRadius, kKnobRidges);
}

void addNeedle(art::Artwork& artwork, const NeedleArt& n) {
    artwork.bitmap(n.number, n.width, n.height, [n](cairo_t* cr, int, int) {
        art::dial::needle(cr, pixelCentre(n.pivotX), pixelCentre(n.pivotY), n.length, n.tail, n.rootWidth,
                          n.shoulderWidth, n.tipLength, n.hubRadius);
    });
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    addNeedle(artwork, kHundredsNeedle);
    addNeedle(artwork, kThousandsNeedle);
    addNeedle(artwork, kTenThousandsNeedle);
}
