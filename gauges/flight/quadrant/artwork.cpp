// Artwork of the throttle quadrant: the pedestal seen from the left, in the
// black crackle paint of the period, with the trim wheel in its housing and
// the trim scale, the lever slots and their placards, the propeller levers
// (white balls), throttles (black balls), mixtures (red balls) and the two
// carburettor-air levers in their three positions.
#include <cmath>

#include "art/artwork.h"
#include "art/dial.h"
#include "quadrant_layout.h"

namespace {

using namespace quadrant_layout;
namespace dial = art::dial;

struct Colour {
    double red, green, blue;
};

constexpr dial::Lettering kPlacard = {"DejaVu Sans", 0.93, 0.92, 0.86};
constexpr dial::Lettering kDarkLetter = {"DejaVu Sans", 0.08, 0.08, 0.08};

constexpr Colour kBlackBall{0.10, 0.10, 0.11};
constexpr Colour kWhiteBall{0.90, 0.89, 0.84};
constexpr Colour kRedBall{0.70, 0.07, 0.05};

// --- Painters ----------------------------------------------------------------

// A ball knob lit from the top left, with its letter.
void ball(cairo_t* cr, double x, double y, double radius, const Colour& c, const char* letter,
          const dial::Lettering& lettering) {
    cairo_arc(cr, x + 1.5, y + 2, radius, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.4, radius * 0.1, x, y, radius);
    cairo_pattern_add_color_stop_rgb(body, 0.0, std::min(1.0, c.red + 0.45), std::min(1.0, c.green + 0.45),
                                     std::min(1.0, c.blue + 0.45));
    cairo_pattern_add_color_stop_rgb(body, 0.55, c.red, c.green, c.blue);
    cairo_pattern_add_color_stop_rgb(body, 1.0, c.red * 0.45 + 0.01, c.green * 0.45 + 0.01, c.blue * 0.45 + 0.01);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill(cr);
    dial::text(cr, letter, x, y + 0.5, radius * 1.05, lettering);
}

// A round steel shaft, shaded across its width, along a path of points.
void shaft(cairo_t* cr, const dial::Point* points, int count, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double shades[] = {0.08, 0.30, 0.52};
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(cr, points[0].x - pass * 0.6, points[0].y);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x - pass * 0.6, points[i].y);
        cairo_set_line_width(cr, width * (1.0 - pass * 0.33));
        dial::setGrey(cr, shades[pass]);
        cairo_stroke(cr);
    }
}

// The crackle-black paint: a dark grey ground with a fine irregular grain.
void crackle(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(ground, 0.0, 0.17, 0.17, 0.18);
    cairo_pattern_add_color_stop_rgb(ground, 1.0, 0.09, 0.09, 0.10);
    cairo_set_source(cr, ground);
    cairo_pattern_destroy(ground);
    cairo_fill(cr);
    uint32_t seed = 0x2545F491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return (seed & 0xFFFF) / 65535.0;
    };
    const int grains = int(w * h / 14);
    for (int i = 0; i < grains; ++i) {
        const double gx = x + next() * w, gy = y + next() * h;
        cairo_rectangle(cr, gx, gy, 1, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.03 + next() * 0.05);
        cairo_fill(cr);
    }
}

// A slot cut through the face for a lever: a dark recess with a lit lower
// edge.
void slot(cairo_t* cr, double x, double top, double bottom, double halfWidth) {
    cairo_rectangle(cr, x - halfWidth, top, 2 * halfWidth, bottom - top);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x + halfWidth + 0.5, top);
    cairo_line_to(cr, x + halfWidth + 0.5, bottom);
    dial::setGrey(cr, 0.34);
    cairo_stroke(cr);
    cairo_move_to(cr, x - halfWidth - 0.5, top);
    cairo_line_to(cr, x - halfWidth - 0.5, bottom);
    dial::setGrey(cr, 0.05);
    cairo_stroke(cr);
}

// A raised panel edge: dark on the bottom right, lit on the top left.
void raisedFrame(cairo_t* cr, double x, double y, double w, double h) {
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x + 0.5, y + h);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w, y + 0.5);
    dial::setGrey(cr, 0.36);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - 0.5, y);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x, y + h - 0.5);
    dial::setGrey(cr, 0.03);
    cairo_stroke(cr);
}

// --- The background ----------------------------------------------------------

// The knob height of a lever at a value, on the face.
double leverY(const Lever& lever, double value) { return knobY(lever, value); }

// The trim scale's rows: 4 units of trim every 20 pixels of the dot's run,
// nose down above the zero.
void trimScale(cairo_t* cr) {
    const double x = kTrimIndicatorPosition.x + kIndicatorWindowWidth / 2.0;
    slot(cr, x, kTrimIndicatorPosition.y - 1, kBackgroundHeight, 4.5);
    const double zero = trimDotY(0), unit = (trimDotY(kTrimFull) - zero) / 12.0;
    struct Mark {
        const char* label;
        double units;   // negative: nose down
    } marks[] = {{"12", -12}, {"8", -8}, {"4", -4}, {"0", 0}, {"4", 4}, {"8", 8}};
    for (const Mark& m : marks) {
        const double y = zero + m.units * unit;
        cairo_rectangle(cr, x + 5.5, y - 0.6, 5, 1.2);
        dial::setGrey(cr, 0.9);
        cairo_fill(cr);
        dial::text(cr, m.label, x + 16, y, 7, kPlacard);
    }
    dial::text(cr, "NOSE", x + 4, 18, 7, kPlacard);
    dial::text(cr, "DN", x + 4, 29, 7, kPlacard);
    dial::text(cr, "UP", x + 16, zero + 11.6 * unit, 6.5, kPlacard);
}

// The trim wheel's housing: a recess the wheel's rim shows through, with the
// arrows of the step areas above and below the centring area.
void trimHousing(cairo_t* cr) {
    const double x = kTrimWheelPosition.x, y = kTrimWheelPosition.y;
    cairo_rectangle(cr, x - 3, y - 3, kTrimWindowWidth + 6, kBackgroundHeight - y + 6);
    dial::setGrey(cr, 0.05);
    cairo_fill(cr);
    raisedFrame(cr, x - 4, y - 4, kTrimWindowWidth + 8, kBackgroundHeight - y + 8);
    cairo_rectangle(cr, x, y, kTrimWindowWidth, kBackgroundHeight - y);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
}

void placardText(cairo_t* cr, const char* s, double x, double y, double size) { dial::text(cr, s, x, y, size, kPlacard); }

void drawBackground(cairo_t* cr, int width, int height) {
    crackle(cr, 0, 0, width, height);
    raisedFrame(cr, 0, 0, width, height);

    trimHousing(cr);
    trimScale(cr);

    // Propellers: two slots, INCREASE at the top, DECREASE at the bottom.
    const double propTop = 12, slotBottom = height - 4;
    slot(cr, knobX(kPropeller1), propTop, slotBottom, 3);
    slot(cr, knobX(kPropeller2), propTop, slotBottom, 3);
    // The trim scale stands between the two propeller slots, so the
    // propellers' placard goes to the right of the second.
    const double propPlacard = knobX(kPropeller2) + 34;
    placardText(cr, "PROP", propPlacard, 8, 7);
    placardText(cr, "INCREASE", propPlacard, leverY(kPropeller2, kFullForward), 6.5);
    placardText(cr, "DECREASE", propPlacard, leverY(kPropeller2, 0), 6.5);
    const double arrowX = propPlacard;
    cairo_move_to(cr, arrowX, leverY(kPropeller2, kFullForward) + 8);
    cairo_line_to(cr, arrowX, leverY(kPropeller2, 0) - 8);
    cairo_set_line_width(cr, 1.0);
    dial::setGrey(cr, 0.5);
    cairo_stroke(cr);

    // Throttles: OPEN at the top, CLOSE at the bottom.
    slot(cr, knobX(kThrottle1), 8, slotBottom, 2.5);
    slot(cr, knobX(kThrottle2), 8, slotBottom, 2.5);
    const double throttleMiddle = (knobX(kThrottle1) + knobX(kThrottle2)) / 2;
    placardText(cr, "THROTTLE", throttleMiddle, 8, 7);
    placardText(cr, "OPEN", throttleMiddle, 20, 6.5);
    placardText(cr, "CLOSE", throttleMiddle, leverY(kThrottle1, 0) + 14, 6.5);
    for (int i = 0; i <= 8; ++i) {
        const double y = leverY(kThrottle1, kFullForward * (0.25 + 0.075 * i));
        cairo_rectangle(cr, throttleMiddle - 4, y - 0.5, 8, 1);
        dial::setGrey(cr, 0.55);
        cairo_fill(cr);
    }

    // Mixtures: the placard between the throttles and the mixture slots.
    slot(cr, knobX(kMixture1), 12, slotBottom, 3);
    slot(cr, knobX(kMixture2), 12, slotBottom, 3);
    const double placardX = 372;
    cairo_rectangle(cr, placardX - 24, leverY(kMixture1, kFullForward) - 10, 48,
                    leverY(kMixture1, 0) - leverY(kMixture1, kFullForward) + 20);
    dial::setGrey(cr, 0.06);
    cairo_fill(cr);
    raisedFrame(cr, placardX - 24, leverY(kMixture1, kFullForward) - 10, 48,
                leverY(kMixture1, 0) - leverY(kMixture1, kFullForward) + 20);
    struct Setting {
        const char* top;
        const char* bottom;
        double value;
    } settings[] = {{"EMER", "RICH", kFullForward},
                    {"AUTO", "RICH", kFullForward * 0.72},
                    {"AUTO", "LEAN", kFullForward * 0.36},
                    {"IDLE", "CUT OFF", 0}};
    for (const Setting& s : settings) {
        const double y = leverY(kMixture1, s.value);
        placardText(cr, s.top, placardX, y - 4, 6.5);
        placardText(cr, s.bottom, placardX, y + 4.5, 6.5);
        cairo_rectangle(cr, placardX + 24, y - 0.6, 6, 1.2);
        dial::setGrey(cr, 0.8);
        cairo_fill(cr);
    }
    placardText(cr, "MIXTURE", (knobX(kMixture1) + knobX(kMixture2)) / 2, 8, 7);

    // Carburettor air: the buttons' arrows, and the two levers' captions.
    const double carbX = 412.5;
    auto triangle = [&](double y, double dir) {
        cairo_move_to(cr, carbX - 5, y - 3 * dir);
        cairo_line_to(cr, carbX + 5, y - 3 * dir);
        cairo_line_to(cr, carbX, y + 4 * dir);
        cairo_close_path(cr);
        dial::setGrey(cr, 0.85);
        cairo_fill(cr);
    };
    triangle(77.5, -1);
    cairo_arc(cr, carbX, 102.5, 3, 0, 2 * M_PI);
    dial::setGrey(cr, 0.85);
    cairo_fill(cr);
    triangle(132.5, 1);
    const double carbCaption = kCarbAirPosition.x + (kCarbAirKnobX[0] + kCarbAirKnobX[1]) / 2.0;
    placardText(cr, "CARB AIR", carbX, 50, 6);
    placardText(cr, "CARB AIR", carbCaption, kCarbAirPosition.y + kCarbAirHeight + 10, 6);
}

// --- Levers ------------------------------------------------------------------

// A lever: its knob on a shaft that runs down out of the picture, cranked
// sideways on the propellers and mixtures so the pairs clear each other.
void drawLever(cairo_t* cr, const Lever& lever, double crank, double shaftWidth, const Colour& colour,
               const char* letter, const dial::Lettering& lettering) {
    const double x = lever.knob.x + 0.5, y = lever.knob.y + 0.5;
    const dial::Point path[] = {
        {x, y}, {x, y + 24}, {x + crank, y + 24 + std::fabs(crank)}, {x + crank, double(lever.height)}};
    shaft(cr, path, 4, shaftWidth);
    ball(cr, x, y, kKnobRadius, colour, letter, lettering);
}

void drawCarbAir(cairo_t* cr, int position) {
    const double pivotY = kCarbAirHeight - 6;
    for (int k = 0; k < 2; ++k) {
        const double x = kCarbAirKnobX[k] + 0.5, y = kCarbAirKnobY[position] + 0.5;
        const dial::Point path[] = {{x, y}, {x, pivotY}};
        shaft(cr, path, 2, 3.5);
        ball(cr, x, y, kCarbAirKnobRadius, kBlackBall, "C", kPlacard);
    }
}

// --- Trim --------------------------------------------------------------------

// The wheel's rim seen edge on: knurled ribs across it, shaded as a
// cylinder, with a white index stripe every 400 pixels so its turning shows.
void drawTrimWheel(cairo_t* cr, int width, int height) {
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, width, 0);
    cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.05, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(rim, 0.45, 0.34, 0.34, 0.35);
    cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.06, 0.06, 0.06);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, rim);
    cairo_pattern_destroy(rim);
    cairo_fill(cr);
    for (int y = 0; y < height; y += 6) {
        cairo_rectangle(cr, 0, y, width, 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.65);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y + 2, width, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
    }
    for (int y = 200; y < height; y += 400) {
        cairo_rectangle(cr, 2, y, width - 4, 3);
        cairo_set_source_rgb(cr, 0.92, 0.91, 0.86);
        cairo_fill(cr);
    }
}

void drawTrimWindow(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The indicator's yellow dot in the middle of an otherwise empty strip.
void drawIndicator(cairo_t* cr, int width, int height) {
    const double x = width / 2.0, y = height / 2.0;
    cairo_pattern_t* dot = cairo_pattern_create_radial(x - 1, y - 1, 0.5, x, y, 3.6);
    cairo_pattern_add_color_stop_rgb(dot, 0.0, 1.0, 0.97, 0.62);
    cairo_pattern_add_color_stop_rgb(dot, 1.0, 0.88, 0.70, 0.05);
    cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
    cairo_set_source(cr, dot);
    cairo_pattern_destroy(dot);
    cairo_fill(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kBackground, kBackgroundWidth, kBackgroundHeight, drawBackground);

    struct LeverArt {
        const Lever& lever;
        double crank, shaftWidth;
        Colour colour;
        const char* letter;
        const dial::Lettering& lettering;
    };
    const LeverArt levers[] = {
        {kThrottle1, 0, 3.5, kBlackBall, "T", kPlacard},
        {kThrottle2, 0, 3.5, kBlackBall, "T", kPlacard},
        {kPropeller1, 10, 4.5, kWhiteBall, "P", kDarkLetter},
        {kPropeller2, -10, 4.5, kWhiteBall, "P", kDarkLetter},
        {kMixture1, 8, 4.5, kRedBall, "M", kPlacard},
        {kMixture2, -8, 4.5, kRedBall, "M", kPlacard},
    };
    for (const LeverArt& l : levers) {
        artwork.bitmap(l.lever.bitmap, l.lever.width, l.lever.height, [&l](cairo_t* cr, int, int) {
            drawLever(cr, l.lever, l.crank, l.shaftWidth, l.colour, l.letter, l.lettering);
        });
    }

    const int carbWidths[3] = {kCarbAirMiddleWidth, kCarbAirWidth, kCarbAirWidth};
    for (int position = 0; position < 3; ++position) {
        artwork.bitmap(kCarbAir + 3 * uint32_t(position), carbWidths[position], kCarbAirHeight,
                       [position](cairo_t* cr, int, int) { drawCarbAir(cr, position); });
    }

    artwork.bitmap(kTrimWheel, kTrimWheelWidth, kTrimWheelHeight, drawTrimWheel);
    artwork.bitmap(kTrimWheel + 3, kTrimWindowWidth, kTrimWindowHeight, drawTrimWindow);
    artwork.bitmap(kTrimIndicator, kIndicatorWidth, kIndicatorHeight, drawIndicator);
    artwork.bitmap(kTrimIndicator + 3, kIndicatorWindowWidth, kIndicatorWindowHeight, drawTrimWindow);
}
