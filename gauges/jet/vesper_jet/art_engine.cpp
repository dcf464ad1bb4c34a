// Artwork of the engine gauges and the g meter: Tachometer, EGT,
// Fuel_Quantity, Fuel_Pressure and Accelerometer. Marks stand where the host
// points each needle (angleOf, from the shared tables).
#include <cmath>
#include <cstdio>

#include "jet_art.h"

namespace jet_art {

namespace dial = art::dial;

namespace {

constexpr double kRed[] = {0.88, 0.14, 0.10};

void redMark(cairo_t* cr, Centre c, double inner, double outer, double degrees, double width) {
    cairo_save(cr);
    const dial::Point a = dial::polar(c.x, c.y, inner, degrees), b = dial::polar(c.x, c.y, outer, degrees);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_source_rgb(cr, kRed[0], kRed[1], kRed[2]);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Tachometer

namespace tachometer_art {
using namespace jet::tachometer;
constexpr Centre kCentre = centreOf(kPivot);
// The inner scale's ring lies well inside the outer numerals, so 100 fits
// between it and the outer marks.
constexpr double kOuterMarks = 57, kInnerMarks = 30.5;

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 58.5, 64);
    // The outer scale, every percent from 50, with marks on past 100.
    for (int percent = 50; percent <= 110; ++percent) {
        const double a = angleOf(kOuterTable, kPivot, percent);
        const bool ten = percent % 10 == 0, five = percent % 5 == 0;
        // The 100 mark, red, a little shorter, so its numeral has room.
        const double length = percent == 100 ? 5 : ten ? 8 : five ? 5.5 : 3.5;
        mark(cr, kCentre, kOuterMarks - length, kOuterMarks, a, ten ? 2.3 : five ? 1.4 : 1.0);
        if (ten && percent <= 100) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", percent);
            // 100 stands across the gap between the inner scale's ring and
            // the outer marks: a little smaller, it clears both.
            const bool hundred = percent == 100;
            label(cr, text, kCentre, hundred ? 40.5 : 43.5, a, hundred ? 8.5 : 9.5);
        }
    }
    redMark(cr, kCentre, kOuterMarks - 5, kOuterMarks + 1, angleOf(kOuterTable, kPivot, 100) + 0.01, 1.6);
    // The small inner scale, 0 to 50, every 2 percent.
    cairo_save(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, kCentre.x, kCentre.y, kInnerMarks, dial::radians(angleOf(kInnerTable, kPivot, 0)),
              dial::radians(angleOf(kInnerTable, kPivot, 50)));
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int percent = 0; percent <= 50; percent += 2) {
        const double a = angleOf(kInnerTable, kPivot, percent);
        const bool ten = percent % 10 == 0;
        mark(cr, kCentre, kInnerMarks - (ten ? 5 : 3), kInnerMarks, a, ten ? 1.8 : 0.9);
        if (ten) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", percent / 10);
            label(cr, text, kCentre, 21, a, 7);
        }
    }
    // In the lower left, where neither scale has marks inside the outer
    // one; the inner scale's multiplier under the legend, clear of its 5.
    dial::text(cr, "% RPM", kCentre.x - 17, kCentre.y + 17, 6);
    dial::text(cr, "x10", kCentre.x - 17, kCentre.y + 25, 4.8);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kLongNeedle, kLongNeedleSize, kNeedlePivot, {55.0, 16.0, 2.6, 2.6, 9.0, 4.0});
    addNeedle(artwork, kShortNeedle, kShortNeedleSize, kNeedlePivot, {29.5, 14.0, 3.6, 3.6, 7.0, 4.5});
}
}  // namespace tachometer_art

// ---------------------------------------------------------------------------
// EGT

namespace egt_art {
using namespace jet::egt;
constexpr Centre kDial = {66.5, 64.5};
constexpr Centre kCentre = centreOf(kPivot);
// The pointer's tip reaches this far from its pivot; the marks lie beyond.
constexpr double kTip = 60.0;
constexpr double kMarksInner = kTip + 1.5;

double at(double celsius) { return angleOf(kTable, kPivot, celsius); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kDial, 58.5, 64);
    // The arc of the scale, a mark every 50 degrees, longer every 100.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kCentre.x, kCentre.y, kMarksInner, dial::radians(at(0)), dial::radians(at(1000)));
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int celsius = 0; celsius <= 1000; celsius += 50) {
        const bool hundred = celsius % 100 == 0;
        mark(cr, kCentre, kMarksInner, kMarksInner + (hundred ? 7.5 : 4.5), at(celsius), hundred ? 2.0 : 1.0);
    }
    for (int celsius : {200, 400, 600, 800}) {
        const char text[] = {char('0' + celsius / 100), '\0'};
        label(cr, text, kCentre, kMarksInner + 14, at(celsius), 10);
    }
    redMark(cr, kCentre, kMarksInner - 1, kMarksInner + 8, at(1000), 2.0);
    dial::text(cr, "EXHAUST", 92, 50, 6.5);
    dial::text(cr, "TEMP", 92, 60, 6.5);
    dial::text(cr, "\xC2\xB0" "C x 100", 92, 76, 6);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    // Only the pointer's outer end is in its picture, which begins 38
    // pixels out from the pivot.
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {kTip, 0, 3.0, 3.0, 7.0, 0});
}
}  // namespace egt_art

// ---------------------------------------------------------------------------
// Fuel_Quantity

namespace fuel_quantity_art {
using namespace jet::fuel_quantity;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 38.5;

double at(double percent) { return angleOf(kTable, kPivot, percent); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 41, 46);
    arcBand(cr, kCentre, kMarkOuter - 2.2, kMarkOuter, at(0), at(kRedBelow), kRed[0], kRed[1], kRed[2]);
    for (int percent = 0; percent <= 100; percent += 5) {
        const bool quarter = percent % 25 == 0;
        const double a = at(percent);
        if (percent < kRedBelow) {
            redMark(cr, kCentre, kMarkOuter - (quarter ? 7 : 4.5), kMarkOuter, a, quarter ? 2.2 : 1.3);
        } else {
            mark(cr, kCentre, kMarkOuter - (quarter ? 7 : 4), kMarkOuter, a, quarter ? 2.2 : 1.0);
        }
    }
    const char* names[] = {"E", "1/4", "2/4", "3/4", "F"};
    for (int q = 0; q <= 4; ++q) label(cr, names[q], kCentre, q % 4 ? 25.5 : 26.5, at(25.0 * q), q % 4 ? 6.5 : 9);
    dial::text(cr, "FUEL", kCentre.x, kCentre.y + 17, 6.5);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {35.0, 12.0, 2.2, 2.2, 7.0, 2.4});
}
}  // namespace fuel_quantity_art

// ---------------------------------------------------------------------------
// Fuel_Pressure

namespace fuel_pressure_art {
using namespace jet::fuel_pressure;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 38.5;

double at(double value) { return angleOf(kTable, kPivot, value); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 41, 46);
    // Five divisions, each marked in fifths.
    for (int value = 0; value <= 100; value += 4) {
        const bool division = value % 20 == 0;
        mark(cr, kCentre, kMarkOuter - (division ? 7 : 4), kMarkOuter, at(value), division ? 2.2 : 1.0);
    }
    for (int division = 0; division <= 5; ++division) {
        const char text[] = {char('0' + division), '\0'};
        label(cr, text, kCentre, 25.5, at(division * kUnitsPerDivision), 9);
    }
    // Below the 0 and the 5, at the foot of the dial where the needle never
    // stands, so no reading covers the legend.
    dial::text(cr, "FUEL", kCentre.x, kCentre.y + 28, 5);
    dial::text(cr, "PRESS", kCentre.x, kCentre.y + 34.5, 5);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {35.0, 11.0, 2.2, 2.2, 7.0, 2.4});
}
}  // namespace fuel_pressure_art

// ---------------------------------------------------------------------------
// Accelerometer

namespace accelerometer_art {
using namespace jet::accelerometer;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 37;

double at(double g) { return angleOf(kTable, kPivot, g); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 39.5, 44, AllCorners & ~BottomLeft);
    for (double g = -4; g <= 10; g += 0.5) {
        const bool whole = std::fmod(g, 1.0) == 0, even = std::fmod(g, 2.0) == 0;
        mark(cr, kCentre, kMarkOuter - (even ? 6.5 : whole ? 4.5 : 2.5), kMarkOuter, at(g),
             even ? 2.0 : whole ? 1.2 : 0.8);
    }
    // The needle's stop at -5, beyond the last mark: a red pin that ends the
    // scale, so the gap after 10 does not read as more scale.
    redMark(cr, kCentre, kMarkOuter - 7, kMarkOuter + 1, at(kLowestG), 2.4);
    for (int g = -4; g <= 10; g += 2) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", g);
        label(cr, text, kCentre, g == 10 ? 23.5 : 24.5, at(g), 7.5);
    }
    dial::text(cr, "ACCELERATION", kCentre.x, kCentre.y - 15, 4);
    dial::text(cr, "g UNITS", kCentre.x, kCentre.y + 13, 5);
    // The reset knob at the lower left.
    dial::knurledKnob(cr, 11, 80, 6.5, 14);
    dial::text(cr, "PUSH", 27, 86.5, 4.5);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {30.0, 12.0, 2.4, 2.4, 6.0, 2.8});
}
}  // namespace accelerometer_art

}  // namespace

void addEngineArtwork(art::Artwork& artwork) {
    tachometer_art::add(artwork);
    egt_art::add(artwork);
    fuel_quantity_art::add(artwork);
    fuel_pressure_art::add(artwork);
    accelerometer_art::add(artwork);
}

}  // namespace jet_art
