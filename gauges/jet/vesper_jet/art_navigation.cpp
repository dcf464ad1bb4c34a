// Artwork of the ADF and the Compass: the ADF's plain dial with its turning
// card, the compass's fixed card, the pointers, the course arrow and knobs.
// These needles have no tables: a reading is the angle the host turns the
// picture from where it is drawn, so every pointer and card is drawn with 0
// straight up.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "jet_art.h"

namespace jet_art {

namespace dial = art::dial;

namespace {

using namespace jet::navigation;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kFaceRadius = 58.5, kBezelRadius = 63.5;
// Headings on the dials, 0 up and clockwise, as the needles turn.
constexpr double headingDegrees(double heading) { return heading + 270; }

const char* cardLabel(int heading) {
    static char text[16];
    switch (heading) {
        case 0: return "N";
        case 90: return "E";
        case 180: return "S";
        case 270: return "W";
        default: std::snprintf(text, sizeof text, "%d", heading / 10); return text;
    }
}

// A small fixed aircraft seen from above, nose up, at the dial's centre.
void aircraftSymbol(cairo_t* cr, Centre c) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
    cairo_rectangle(cr, c.x - 1.3, c.y - 11, 2.6, 20);    // fuselage
    cairo_rectangle(cr, c.x - 11, c.y - 2.5, 22, 2.6);    // wings
    cairo_rectangle(cr, c.x - 5, c.y + 7, 10, 2.2);       // tailplane
    cairo_fill(cr);
    cairo_restore(cr);
}

// The lubber index at the top and marks every 45 degrees, on the face's rim
// outside the card.
void rimMarks(cairo_t* cr, double inner) {
    for (int heading = 45; heading < 360; heading += 45) {
        mark(cr, kCentre, inner, kFaceRadius - 0.5, headingDegrees(heading), 2.0);
    }
    const dial::Point tip = dial::polar(kCentre.x, kCentre.y, inner - 0.5, 270);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tip.x - 3.5, tip.y - 6);
    cairo_line_to(cr, tip.x + 3.5, tip.y - 6);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.12);
    cairo_fill(cr);
}

// The pointer and the setting knob, alike on both dials.
void addPointerAndKnob(art::Artwork& artwork, int32_t pointer, int32_t knob) {
    addUprightPointer(artwork, pointer, kPointerSize, kPointerPivot, 50.5, 38.5, 6.5, 11);
    addKnob(artwork, knob, kKnobSize, kKnobPivot);
}

// ---------------------------------------------------------------------------
// ADF

namespace adf_art {
using namespace jet::adf;
constexpr double kCardOuter = 52.5, kCardInner = 31;

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, kFaceRadius, kBezelRadius, AllCorners & ~BottomLeft);
    rimMarks(cr, kCardOuter + 0.5);
    aircraftSymbol(cr, kCentre);
    dial::text(cr, "ADF", kCentre.x, kCentre.y + 20, 6.5);
}

// The card: a ring lettered N, 3, 6, E ... 33 clockwise, with a mark every
// 5 degrees; open in the middle, where the face's aircraft shows.
void drawCard(cairo_t* cr, int, int) {
    const Centre c = centreOf(kCardPivot);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, c.x, c.y, kCardOuter);
    circle(cr, c.x, c.y, kCardInner);
    dial::setGrey(cr, 0.09);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int heading = 0; heading < 360; heading += 5) {
        const bool ten = heading % 10 == 0;
        mark(cr, c, kCardOuter - (ten ? 6 : 3.5), kCardOuter - 0.5, headingDegrees(heading), ten ? 1.5 : 1.0);
    }
    for (int heading = 0; heading < 360; heading += 30) {
        radialLabel(cr, cardLabel(heading), c, kCardOuter - 12.5, headingDegrees(heading), heading % 90 ? 8 : 9.5);
    }
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    artwork.bitmap(kCard, kCardSize.width, kCardSize.height, drawCard);
    addPointerAndKnob(artwork, kPointer, kKnob);
}
}  // namespace adf_art

// ---------------------------------------------------------------------------
// Compass

namespace compass_art {
using namespace jet::compass;
constexpr double kMarkOuter = 56.5;

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, kFaceRadius, kBezelRadius, AllCorners & ~BottomLeft);
    for (int heading = 0; heading < 360; heading += 5) {
        const bool ten = heading % 10 == 0, thirty = heading % 30 == 0;
        mark(cr, kCentre, kMarkOuter - (thirty ? 8 : ten ? 5.5 : 3.5), kMarkOuter, headingDegrees(heading),
             thirty ? 2.2 : ten ? 1.4 : 1.0);
    }
    for (int heading = 0; heading < 360; heading += 30) {
        label(cr, cardLabel(heading), kCentre, 41.5, headingDegrees(heading), heading % 90 ? 9.5 : 11);
    }
    dial::text(cr, "COMPASS", kCentre.x, kCentre.y + 24, 5.5);
}

// The broad course arrow: a hollow arrow with a forked tail, upright.
void drawCourseArrow(cairo_t* cr, int, int) {
    const Centre p = centreOf(kCourseArrowPivot);
    const double head = p.y - 40.0, tail = p.y + 39.5;
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, p.x, head);
        cairo_line_to(cr, p.x + 7.5, head + 13);
        cairo_line_to(cr, p.x + 3, head + 13);
        cairo_line_to(cr, p.x + 3, tail - 7);
        cairo_line_to(cr, p.x + 7, tail);
        cairo_line_to(cr, p.x, tail - 4);
        cairo_line_to(cr, p.x - 7, tail);
        cairo_line_to(cr, p.x - 3, tail - 7);
        cairo_line_to(cr, p.x - 3, head + 13);
        cairo_line_to(cr, p.x - 7.5, head + 13);
        cairo_close_path(cr);
    };
    outline();
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1.0, 0.68, 0.16);
    cairo_fill(cr);
    // Open down the middle, so the heading pointer reads through it.
    cairo_rectangle(cr, p.x - 1.2, head + 15, 2.4, tail - head - 24);
    dial::setGrey(cr, 0.05);
    cairo_fill(cr);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    artwork.bitmap(kCourseArrow, kCourseArrowSize.width, kCourseArrowSize.height, drawCourseArrow);
    addPointerAndKnob(artwork, kPointer, kKnob);
}
}  // namespace compass_art

}  // namespace

void addNavigationArtwork(art::Artwork& artwork) {
    adf_art::add(artwork);
    compass_art::add(artwork);
}

}  // namespace jet_art
