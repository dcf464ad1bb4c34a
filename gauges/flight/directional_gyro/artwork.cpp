// Artwork of the directional gyro: the face with its window and lubber mark,
// the heading strip, and the window through which the strip is seen.
//
// The strip's labels and marks stand where heading_strip.h says the host puts
// them under the lubber mark, so the label under the mark is the heading.
#include <cmath>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "heading_strip.h"

namespace {

namespace dial = art::dial;
using namespace gyro;

// The face: the case, a screw in each corner, the window's recess with the
// lubber mark above and below it, and the caging knob under it.
constexpr double kCaseCornerRadius = 12.0;
constexpr double kScrewInset = 9.0, kScrewRadius = 4.5;
constexpr double kLubberCentreX = kWindowX + kLubberX;
constexpr double kLubberHalfWidth = 4.0, kLubberLength = 6.0;
constexpr double kRecessMargin = 3.0;   // the recess frames the window by this much
constexpr double kKnobX = kFaceWidth / 2.0, kKnobY = 101.0, kKnobRadius = 11.0;

// The strip: a drum card, marks every 5 degrees along its lower edge, the
// tens longer and labelled above in tens of degrees (9 is 90).
constexpr double kMinorMarkTop = 22.0, kMajorMarkTop = 16.0;
constexpr double kMarkWidth = 1.2;
constexpr double kLabelCentreY = 8.5;
constexpr double kLabelSize = 10.0;
constexpr int kMarkDegrees = 5;

// Lubber mark orange, as on the instrument.
constexpr double kLubberRed = 0.98, kLubberGreen = 0.55, kLubberBlue = 0.12;

void setMarkPaint(cairo_t* cr) {
    const dial::Lettering& paint = dial::kDialLettering;
    cairo_set_source_rgb(cr, paint.red, paint.green, paint.blue);
}

// Condensed lettering, so that two-digit labels 16 px apart stay apart.
constexpr dial::Lettering kCondensed = {"DejaVu Sans Condensed", dial::kDialLettering.red,
                                       dial::kDialLettering.green, dial::kDialLettering.blue};
void label(cairo_t* cr, const std::string& s, double x, double y) {
    dial::text(cr, s.c_str(), x, y, kLabelSize, kCondensed);
}

// The label of a heading in tens of degrees: 0 for north, 9 for 90, 35 for 350.
std::string tensLabel(int degrees) {
    const int d = ((degrees % 360) + 360) % 360;
    return std::to_string(d / 10);
}

void drawStrip(cairo_t* cr, int width, int height) {
    // The drum's face, darker toward its upper and lower edges where it turns away.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_pattern_t* drum = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(drum, 0.0, 0.03, 0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(drum, 0.45, 0.13, 0.13, 0.13);
    cairo_pattern_add_color_stop_rgb(drum, 1.0, 0.04, 0.04, 0.04);
    cairo_set_source(cr, drum);
    cairo_pattern_destroy(drum);
    cairo_fill(cr);

    // Every heading whose mark falls on the strip, from its left end (the
    // highest) to its right end; headings past 360 and below 0 are the
    // stretches repeated at the ends.
    const double highest = kTravelMaximum + kLubberX / kPixelsPerDegree;
    const double lowest = highest - width / kPixelsPerDegree;
    setMarkPaint(cr);
    cairo_set_line_width(cr, kMarkWidth);
    for (int d = int(std::floor(highest / kMarkDegrees)) * kMarkDegrees; d >= lowest; d -= kMarkDegrees) {
        const double x = stripXUnderLubber(d);
        const bool tens = d % 10 == 0;
        cairo_move_to(cr, x, tens ? kMajorMarkTop : kMinorMarkTop);
        cairo_line_to(cr, x, height);
    }
    cairo_stroke(cr);
    for (int d = int(std::floor(highest / 10)) * 10; d >= lowest; d -= 10) {
        label(cr, tensLabel(d), stripXUnderLubber(d), kLabelCentreY);
    }
}

// The whole window shows the strip.
void drawWindow(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void lubberMark(cairo_t* cr, double apexY, double direction) {
    cairo_move_to(cr, kLubberCentreX, apexY);
    cairo_line_to(cr, kLubberCentreX - kLubberHalfWidth, apexY - direction * kLubberLength);
    cairo_line_to(cr, kLubberCentreX + kLubberHalfWidth, apexY - direction * kLubberLength);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kLubberRed, kLubberGreen, kLubberBlue);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, kCaseCornerRadius);
    dial::cornerScrews(cr, width, height, kScrewInset, kScrewRadius,
                       {.topLeft = 30, .topRight = 125, .bottomLeft = 80, .bottomRight = 10});

    // The recess the strip lies in, shaded above and lit below.
    const double left = kWindowX - kRecessMargin, top = kWindowY - kRecessMargin;
    const double w = kWindowWidth + 2 * kRecessMargin, h = kWindowHeight + 2 * kRecessMargin;
    cairo_rectangle(cr, left, top, w, h);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, top, 0, top + h);
    cairo_pattern_add_color_stop_rgb(frame, 0.0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(frame, 1.0, 0.38, 0.38, 0.38);
    cairo_set_source(cr, frame);
    cairo_pattern_destroy(frame);
    cairo_fill(cr);
    cairo_rectangle(cr, kWindowX - 1, kWindowY - 1, kWindowWidth + 2, kWindowHeight + 2);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);

    lubberMark(cr, top - 0.5, +1);
    lubberMark(cr, top + h + 0.5, -1);

    dial::text(cr, "DIRECTIONAL", kFaceWidth / 2.0, 17, 7.5);
    dial::text(cr, "GYRO", kFaceWidth / 2.0, 27, 7.5);
    dial::knurledKnob(cr, kKnobX, kKnobY, kKnobRadius, 18);
    dial::text(cr, "PUSH", kKnobX - 29, kKnobY - 3, 6);
    dial::text(cr, "CAGE", kKnobX - 29, kKnobY + 5, 6);
    dial::text(cr, "SET", kKnobX + 27, kKnobY + 1, 6);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    artwork.bitmap(kStripBitmap, kStripWidth, kStripHeight, drawStrip);
    artwork.bitmap(kWindowBitmap, kWindowWidth, kWindowHeight, drawWindow);
}
