// Artwork of the RMI: a square grey case with four screws and an octagonal
// inner frame round the card opening, the heading window at the top with the
// red index under it, the needle legends and the centre hub; the compass
// card and its mask, the ADF and NAV needles and the HDG flag.
//
// The card's mask is all black: the host then shows the card over the
// mask's whole box (docs/plugin-abi.md), and the card is a disc that lies
// inside that box whichever way it turns.
#include <cmath>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "rmi_layout.h"

namespace {

using art::dial::circle;
using art::dial::roundedRect;

namespace dial = art::dial;
using dial::pixelCentre;

// The card turns about its centre; the needles about their pivot, 3 pixels
// above it.
constexpr double kCardX = pixelCentre(rmi::kCardCentre.x), kCardY = pixelCentre(rmi::kCardCentre.y);
constexpr double kPivotX = pixelCentre(rmi::kPivot.x), kPivotY = pixelCentre(rmi::kPivot.y);

// Radii on the face about the card's centre, from the outside in.
constexpr double kFrameInscribed = 250;   // the octagon's sides
constexpr double kMarkOuter = 192, kMarkInner = 181;
constexpr double kOpening = 173;
constexpr double kCardRadius = 166;       // also the card's radius in texture pixels (scale 1)
// The card, a disc in a box it must not outgrow while it turns.
static_assert(kCardRadius + 2 < rmi::kCardMaskSide / 2.0 - 1);
static_assert(kOpening > kCardRadius);

constexpr double kTickOuter = 163, kShortTickInner = 153, kLongTickInner = 143;
constexpr double kLetterRadius = 124;
constexpr double kHoleRadius = 24;
constexpr double kHubRadius = 16;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kAdfYellow = {0.98, 0.80, 0.12};
constexpr Rgb kNavGreen = {0.16, 0.82, 0.32};
constexpr Rgb kFlagRed = {0.86, 0.10, 0.07};
constexpr Rgb kIndexRed = {0.90, 0.12, 0.08};

void setRgb(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// A regular octagon with flat sides top, bottom, left and right.
void octagon(cairo_t* cr, double cx, double cy, double inscribed) {
    const double corner = inscribed / std::cos(M_PI / 8);
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k) {
        const double a = M_PI / 8 + k * M_PI / 4;
        cairo_line_to(cr, cx + corner * std::cos(a), cy + corner * std::sin(a));
    }
    cairo_close_path(cr);
}

cairo_pattern_t* diagonal(double cx, double cy, double half, double lit, double shaded) {
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - half, cy - half, cx + half, cy + half);
    cairo_pattern_add_color_stop_rgb(p, 0.0, lit, lit, lit);
    cairo_pattern_add_color_stop_rgb(p, 1.0, shaded, shaded, shaded);
    return p;
}

void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_fill(cr);
}

// A legend: the word over a short arrow like the needle it names.
void legend(cairo_t* cr, const char* word, double x, double y, const Rgb& colour, bool doubleBar) {
    dial::text(cr, word, x, y, 15);
    const double left = x - 20, right = x + 20, ay = y + 21;
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setRgb(cr, colour);
    if (doubleBar) {
        for (double dy : {-3.2, 3.2}) {
            cairo_move_to(cr, left, ay + dy);
            cairo_line_to(cr, right - 8, ay + dy);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, right - 12, ay - 8);
        cairo_line_to(cr, right, ay);
        cairo_line_to(cr, right - 12, ay + 8);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, left, ay);
        cairo_line_to(cr, right - 10, ay);
        cairo_stroke(cr);
        cairo_move_to(cr, right, ay);
        cairo_line_to(cr, right - 12, ay - 7);
        cairo_line_to(cr, right - 12, ay + 7);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void drawFace(cairo_t* cr, int width, int height) {
    // The grey case, lit from the top left, with a rounded edge.
    roundedRect(cr, 0, 0, width, height, 22);
    fillWith(cr, diagonal(width / 2.0, height / 2.0, width / 2.0, 0.46, 0.25));
    roundedRect(cr, 2, 2, width - 4, height - 4, 20);
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* edge = diagonal(width / 2.0, height / 2.0, width / 2.0, 0.62, 0.14);
    cairo_set_source(cr, edge);
    cairo_pattern_destroy(edge);
    cairo_stroke(cr);
    dial::cornerScrews(cr, width, height, 27, 10, {.topLeft = 35, .topRight = 120, .bottomLeft = 80, .bottomRight = 165});

    // The octagonal frame: a raised rim round a black field.
    octagon(cr, kCardX, kCardY, kFrameInscribed + 6);
    fillWith(cr, diagonal(kCardX, kCardY, kFrameInscribed, 0.60, 0.12));
    octagon(cr, kCardX, kCardY, kFrameInscribed);
    fillWith(cr, diagonal(kCardX, kCardY, kFrameInscribed, 0.05, 0.10));

    // The card opening: a dark lip round the hole the card turns in.
    circle(cr, kCardX, kCardY, kOpening + 3);
    fillWith(cr, diagonal(kCardX, kCardY, kOpening, 0.02, 0.28));
    circle(cr, kCardX, kCardY, kOpening);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);

    // Small white marks every 45 degrees round the opening, but the top,
    // where the red index stands.
    for (int k = 1; k < 8; ++k) {
        const double degrees = 270 + 45 * k;
        const dial::Point a = dial::polar(kCardX, kCardY, kMarkInner, degrees);
        const dial::Point b = dial::polar(kCardX, kCardY, kMarkOuter, degrees);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_set_line_width(cr, 4);
    dial::setGrey(cr, 0.93);
    cairo_stroke(cr);

    // The heading window and the red index under it.
    const double wx = rmi::kHeadingWindow.x, wy = rmi::kHeadingWindow.y;
    const double ww = rmi::kHeadingWindowWidth, wh = rmi::kHeadingWindowHeight;
    roundedRect(cr, wx - 5, wy - 5, ww + 10, wh + 10, 6);
    fillWith(cr, diagonal(wx + ww / 2, wy + wh / 2, ww / 2 + 5, 0.03, 0.45));
    cairo_rectangle(cr, wx, wy, ww, wh);
    dial::setGrey(cr, 0.01);
    cairo_fill(cr);
    const double indexBase = wy + wh + 8, indexTip = kCardY - kCardRadius - 3;
    cairo_move_to(cr, kCardX, indexTip);
    cairo_line_to(cr, kCardX - 10, indexBase);
    cairo_line_to(cr, kCardX + 10, indexBase);
    cairo_close_path(cr);
    setRgb(cr, kIndexRed);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // The legends, in the frame's lower corners.
    const double legendY = kCardY + 149, legendDx = 152;
    legend(cr, "NAV", kCardX - legendDx, legendY, kNavGreen, false);
    legend(cr, "ADF", kCardX + legendDx, legendY, kAdfYellow, true);

    // The black centre hub the needles turn on, seen through the card's hole.
    circle(cr, kPivotX, kPivotY, kHubRadius);
    fillWith(cr, diagonal(kPivotX, kPivotY, kHubRadius, 0.30, 0.03));
    circle(cr, kPivotX, kPivotY, kHubRadius - 3);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
}

// The card: N, E, S, W and the tens of degrees between them every 30,
// running clockwise with their tops outwards, white ticks every 5 degrees
// (long every 10) on dark grey; the hole in the middle is left black, so the
// hub shows through it.
void drawCard(cairo_t* cr, int width, int) {
    const double c = width / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, c, c, kCardRadius);
    circle(cr, c, c, kHoleRadius);
    cairo_pattern_t* grey = cairo_pattern_create_radial(c, c, kHoleRadius, c, c, kCardRadius);
    cairo_pattern_add_color_stop_rgb(grey, 0.0, 0.17, 0.17, 0.18);
    cairo_pattern_add_color_stop_rgb(grey, 0.85, 0.23, 0.23, 0.24);
    cairo_pattern_add_color_stop_rgb(grey, 1.0, 0.19, 0.19, 0.20);
    cairo_set_source(cr, grey);
    cairo_pattern_destroy(grey);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    dial::ticks(cr, c, c, kShortTickInner, kTickOuter, 270, 270 + 360, 72, 2.0, 2);
    dial::ticks(cr, c, c, kLongTickInner, kTickOuter, 270, 270 + 360, 36, 3.2);
    static const char* const kLabels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
        const double degrees = 270 + 30 * k;
        const bool cardinal = k % 3 == 0;
        const dial::Point at = dial::polar(c, c, kLetterRadius, degrees);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, dial::radians(degrees + 90));
        dial::text(cr, kLabels[k], 0, 0, cardinal ? 27 : 22);
        cairo_restore(cr);
    }
}

// The mask: all black.
void drawCardMask(cairo_t*, int, int) {}

void outline(cairo_t* cr, double width) {
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The ADF needle: two yellow bars with an open arrow head at the station
// end and a crossbar at the tail, broken round the hub.
void drawAdfNeedle(cairo_t* cr, int, int) {
    const double px = pixelCentre(rmi::kAdfNeedlePivot.x), py = pixelCentre(rmi::kAdfNeedlePivot.y);
    constexpr double kTip = 150, kHeadBack = 124, kHeadHalf = 13, kBarGap = 5, kTail = -140, kHubGap = 21;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    auto bars = [&](double lineWidth, const Rgb* colour) {
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        for (double dy : {-kBarGap, kBarGap}) {
            cairo_move_to(cr, px + kHubGap, py + dy);
            cairo_line_to(cr, px + kTip - 6, py + dy * 0.4);
            cairo_move_to(cr, px - kHubGap, py + dy);
            cairo_line_to(cr, px + kTail, py + dy);
        }
        cairo_move_to(cr, px + kTail, py - kBarGap - 4);
        cairo_line_to(cr, px + kTail, py + kBarGap + 4);
        cairo_move_to(cr, px + kHeadBack, py - kHeadHalf);
        cairo_line_to(cr, px + kTip, py);
        cairo_line_to(cr, px + kHeadBack, py + kHeadHalf);
        if (colour) {
            setRgb(cr, *colour);
        } else {
            dial::setGrey(cr, 0.05);
        }
        cairo_stroke(cr);
    };
    bars(5.2, nullptr);
    bars(3.2, &kAdfYellow);
}

// The NAV needle: one green bar with a solid arrow head, a crossbar at the
// tail and a small hub ring.
void drawNavNeedle(cairo_t* cr, int, int) {
    const double px = pixelCentre(rmi::kNavNeedlePivot.x), py = pixelCentre(rmi::kNavNeedlePivot.y);
    constexpr double kTip = 150, kHeadBack = 120, kHeadHalf = 11, kHalf = 2.4, kTail = -140;
    cairo_move_to(cr, px + kTip, py);
    cairo_line_to(cr, px + kHeadBack, py - kHeadHalf);
    cairo_line_to(cr, px + kHeadBack + 4, py - kHalf);
    cairo_line_to(cr, px + kTail + 3, py - kHalf);
    cairo_line_to(cr, px + kTail + 3, py - 8);
    cairo_line_to(cr, px + kTail, py - 8);
    cairo_line_to(cr, px + kTail, py + 8);
    cairo_line_to(cr, px + kTail + 3, py + 8);
    cairo_line_to(cr, px + kTail + 3, py + kHalf);
    cairo_line_to(cr, px + kHeadBack + 4, py + kHalf);
    cairo_line_to(cr, px + kHeadBack, py + kHeadHalf);
    cairo_close_path(cr);
    setRgb(cr, kNavGreen);
    cairo_fill_preserve(cr);
    outline(cr, 1.0);
    circle(cr, px, py, 8);
    setRgb(cr, kNavGreen);
    cairo_fill_preserve(cr);
    outline(cr, 1.0);
    circle(cr, px, py, 3.5);
    dial::setGrey(cr, 0.06);
    cairo_fill(cr);
}

void drawNoFlag(cairo_t*, int, int) {}

// The HDG flag: a red plate with the word on it, tilted along the card's edge.
void drawHdgFlag(cairo_t* cr, int width, int height) {
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_rotate(cr, dial::radians(-20));
    roundedRect(cr, -42, -17, 84, 34, 3);
    setRgb(cr, kFlagRed);
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    dial::text(cr, "HDG", 0, 0, 20, {"DejaVu Sans", 0.97, 0.96, 0.94});
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(rmi::kFaceBitmap, rmi::kFaceWidth, rmi::kFaceHeight, drawFace);
    artwork.bitmap(rmi::kCardBitmap, rmi::kCardSide, rmi::kCardSide, drawCard);
    artwork.bitmap(rmi::kCardMaskBitmap, rmi::kCardMaskSide, rmi::kCardMaskSide, drawCardMask);
    artwork.bitmap(rmi::kAdfNeedleBitmap, rmi::kNeedleWidth, rmi::kNeedleHeight, drawAdfNeedle);
    artwork.bitmap(rmi::kNavNeedleBitmap, rmi::kNeedleWidth, rmi::kNeedleHeight, drawNavNeedle);
    artwork.bitmap(rmi::kFlagBitmap, rmi::kFlagWidth, rmi::kFlagHeight, drawNoFlag);
    artwork.bitmap(rmi::kFlagBitmap + 3, rmi::kFlagWidth, rmi::kFlagHeight, drawHdgFlag);
    artwork.bitmap(rmi::kFlagBitmap + 6, rmi::kFlagWidth, rmi::kFlagHeight, drawNoFlag);
}
