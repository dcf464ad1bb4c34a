// Artwork of the three-pointer altimeter: the dial face and its three needles.
// The constants below tie the dial's marks to the angles at which the host
// turns the needles, so that each needle points at the mark of its value.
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

// Value to angle, as the host turns the needles about the pivot: the long
// needle at feet * 0.36 + 270, the middle one at thousands * 36 + 270, the
// short one at ten-thousands * 36 + 270. So all three read one ring of digits,
// 0 straight up and each digit 36 degrees further clockwise.
constexpr double kZeroDegrees = 270.0;
constexpr double kLongNeedleDegreesPerFoot = 0.36;
constexpr double longNeedleDegrees(double feet) { return feet * kLongNeedleDegreesPerFoot + kZeroDegrees; }

constexpr int kDigits = 10;
constexpr double kFeetPerDigit = 100;  // of the long needle
constexpr double digitDegrees(int digit) { return longNeedleDegrees(kFeetPerDigit * digit); }
constexpr int kMarksPerDigit = 5;  // a mark every 20 ft of the long needle
constexpr int kMarks = kDigits * kMarksPerDigit;

constexpr bool sameAngle(double a, double b) {
    const double d = a - b;
    return d < 1e-9 && d > -1e-9;
}
// The digits close the ring, 36 degrees apart, as the two slower needles count them.
static_assert(sameAngle(digitDegrees(kDigits) - digitDegrees(0), 360.0));
static_assert(sameAngle(digitDegrees(1) - digitDegrees(0), 360.0 / kDigits));
// At 1,500 ft the long needle is at 810 degrees, straight down, on the "5".
static_assert(sameAngle(longNeedleDegrees(1500), 810.0) && sameAngle(digitDegrees(5) + 360.0, 810.0));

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
// setting knob, centred between its click boxes (x 40..54 and 64..78, y
// 250..274), so each half of it raises or lowers the setting.
constexpr double kCaseCornerRadius = 22.0;
constexpr double kScrewInset = 22.0;
constexpr double kScrewRadius = 9.0;
constexpr double kKnobX = 59.0, kKnobY = 263.0;  // between the two click boxes
constexpr double kKnobRadius = 14.0;
constexpr int kKnobRidges = 24;

// Needles: each bitmap's size, the pivot pixel inside it, and the needle's
// shape (length from the pivot, tail, width at the pivot, width at the
// shoulder, length of the tip, hub radius).
using art::dial::NeedlePicture;

// Long and thin, reaching the marks: hundreds of feet.
constexpr NeedlePicture kHundredsNeedle{kHundredsNeedleBitmap, 130, 21, 9, 10, {118.5, 7.5, 3.0, 3.0, 18.0, 7.0}};
// Broader and shorter, reaching the numerals: thousands of feet.
constexpr NeedlePicture kThousandsNeedle{kThousandsNeedleBitmap, 93, 15, 6, 7, {84.0, 5.0, 3.0, 7.0, 14.0, 5.0}};
// Short and thick with a triangular tip: tens of thousands of feet. The pivot
// row leaves 3.5 px below the axis, which bounds its width.
constexpr NeedlePicture kTenThousandsNeedle{kTenThousandsNeedleBitmap, 58, 11, 6, 7, {49.5, 5.0, 5.0, 5.0, 11.0, 0.0}};

// The knob must stay clear of the marks (it may overlap the bezel, in front of it).
static_assert((kCentreX - kKnobX) * (kCentreX - kKnobX) + (kKnobY - kCentreY) * (kKnobY - kCentreY) >
              (kMarkOuterRadius + kKnobRadius) * (kMarkOuterRadius + kKnobRadius));
// The long needle's tip reaches the inner ends of the minor marks, so it reads to 20 ft.
static_assert(kHundredsNeedle.shape.length < kMarkOuterRadius &&
              kHundredsNeedle.shape.length > kMinorMarkInnerRadius - 2);

// Each needle, with its outline, lies inside its bitmap around the pivot pixel.
static_assert(fitsPicture(kHundredsNeedle) && fitsPicture(kThousandsNeedle) && fitsPicture(kTenThousandsNeedle));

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
    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 35, .topRight = 120, .bottomRight = 70});
    dial::knurledKnob(cr, kKnobX, kKnobY, kKnobRadius, kKnobRidges);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    art::dial::addNeedle(artwork, kHundredsNeedle);
    art::dial::addNeedle(artwork, kThousandsNeedle);
    art::dial::addNeedle(artwork, kTenThousandsNeedle);
}
