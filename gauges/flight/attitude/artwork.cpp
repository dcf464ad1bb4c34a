// Artwork of the attitude indicator: the case and face with the fixed
// aircraft symbol and bank index, the horizon card and the bank ring
// textures, and their masks.
//
// The host puts each texture's middle on the sprite's texture centre, a face
// point, and turns the texture about it (attitude_geometry.h). So the card's
// horizon and ladder and the ring's marks are drawn about the middle of their
// textures. The bank ring turns about (152.5, 158.5), 5 px right of and 6 px
// below the card's (147.5, 152.5): everything round on the face, the ring's
// window and the window the card is seen through inside it, is centred on the
// ring, and the aircraft symbol sits where the card turns, on the horizon at
// zero pitch whatever the bank.
//
// Texture scale. A sprite's texture scale is read as texture pixels per face
// pixel: the card's 0.45 draws its 256 px texture 569 px wide, which is what
// fills a 242 px window while the card moves 86 px either way; the ring's 0.95
// draws it 269 px wide over its 256 x 250 mask. The card is drawn for that
// reading (its pitch marks 2 face pixels, 0.9 texture pixels, per degree).
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/artwork.h"
#include "art/dial.h"
#include "attitude_geometry.h"

namespace {

namespace dial = art::dial;
using namespace attitude;

// Face pixels per texture pixel, as the scale is read.
constexpr double kCardMagnification = 1.0 / double(kCard.textureScale);
constexpr double kRingMagnification = 1.0 / double(kRing.textureScale);

// Everything round is centred on the ring's turning point; the aircraft
// symbol stands at the card's.
constexpr double kCentreX = kRing.pivotX(), kCentreY = kRing.pivotY();
constexpr double kSymbolX = kCard.pivotX(), kSymbolY = kCard.pivotY();

// Radii on the face, from the outside in.
constexpr double kBezelOuterRadius = 136.0;
constexpr double kBezelInnerRadius = 112.0;
constexpr double kRingOuterRadius = 98.0;     // the ring's window
constexpr double kRingInnerRadius = 84.0;
constexpr double kCardRadius = 86.0;          // the card's window, just under the ring's inner edge
constexpr double kIndexTipRadius = 99.0;      // the fixed bank index points down at the ring
constexpr double kIndexLength = 11.0, kIndexHalfWidth = 6.5;

// Ring marks, as radii in the ring texture, inside the ring's window.
constexpr double kRingMarkOuter = 91.5, kRingMarkInner = 86.5, kRingMarkLongInner = 81.5;
static_assert(kRingMarkOuter * kRingMagnification <= kRingOuterRadius - 1);
static_assert(kRingMarkLongInner * kRingMagnification >= kRingInnerRadius + 1.5);

// The card's pitch marks: texture pixels per degree of pitch.
constexpr double kTexelsPerDegree = kPitchPixelsPerDegree / kCardMagnification;

// Both windows stay covered: the card moves at most 86 px, the ring not at
// all, and each texture reaches half its side from its middle every way.
constexpr double kReach = kTextureSide / 2.0;
constexpr double kCentresApart = (kCentreX - kSymbolX) + (kCentreY - kSymbolY);  // at least their distance
static_assert(kReach * kCardMagnification >= kCardRadius + kCentresApart + kPitchLimit * kPitchPixelsPerDegree);
static_assert(kReach * kRingMagnification >= kRingOuterRadius + 2);
// At the nose-up limit the horizon still shows, at the bottom of the card's
// window, below the aircraft symbol.
static_assert(kSymbolY + kPitchLimit * kPitchPixelsPerDegree + 2 < kCentreY + kRingInnerRadius);

// Colours.
constexpr double kSky[] = {0.38, 0.64, 0.90}, kSkyHigh[] = {0.20, 0.42, 0.74};
constexpr double kGround[] = {0.36, 0.23, 0.12}, kGroundLow[] = {0.20, 0.12, 0.06};
constexpr double kSymbolOrange[] = {0.98, 0.58, 0.10};

void setRgb(cairo_t* cr, const double (&c)[3]) { cairo_set_source_rgb(cr, c[0], c[1], c[2]); }
void setMarkPaint(cairo_t* cr) { cairo_set_source_rgb(cr, 0.96, 0.96, 0.93); }

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

// The fixed aircraft symbol about (x, y): a centre dot and two wings, each
// with a short drop at its inner end.
void aircraftSymbolPath(cairo_t* cr, double x, double y) {
    circlePath(cr, x, y, 3.5);
    for (double side : {-1.0, 1.0}) {
        const double inner = x + side * 12, outer = x + side * 48;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, inner, y + 6);
        cairo_line_to(cr, inner, y - 2);
        cairo_line_to(cr, outer, y - 2);
        cairo_line_to(cr, outer, y + 2);
        cairo_line_to(cr, inner + side * 4, y + 2);
        cairo_line_to(cr, inner + side * 4, y + 6);
        cairo_close_path(cr);
    }
}
constexpr double kSymbolOutline = 1.2;

// Lettering for the card's pitch marks.
void smallText(cairo_t* cr, const std::string& s, double x, double y, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, s.c_str(), &ink);
    cairo_move_to(cr, x - (ink.x_bearing + ink.width / 2), y - (ink.y_bearing + ink.height / 2));
    cairo_text_path(cr, s.c_str());
    setMarkPaint(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The horizon card: sky above the horizon, ground below, pitch marks every
// 5 degrees (the tens longer and numbered) up and down to 60, all about the
// texture's middle. The horizon line is the two rows either side of it.
void drawCard(cairo_t* cr, int width, int height) {
    const double cx = kCard.textureX(), cy = kCard.textureY();
    const double horizonTop = cy - 1, horizonBottom = cy + 1;

    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizonTop);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, kSkyHigh[0], kSkyHigh[1], kSkyHigh[2]);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, kSky[0], kSky[1], kSky[2]);
    cairo_rectangle(cr, 0, 0, width, horizonTop);
    cairo_set_source(cr, sky);
    cairo_pattern_destroy(sky);
    cairo_fill(cr);

    cairo_pattern_t* ground = cairo_pattern_create_linear(0, horizonBottom, 0, height);
    cairo_pattern_add_color_stop_rgb(ground, 0.0, kGround[0], kGround[1], kGround[2]);
    cairo_pattern_add_color_stop_rgb(ground, 1.0, kGroundLow[0], kGroundLow[1], kGroundLow[2]);
    cairo_rectangle(cr, 0, horizonBottom, width, height - horizonBottom);
    cairo_set_source(cr, ground);
    cairo_pattern_destroy(ground);
    cairo_fill(cr);

    // The horizon line.
    cairo_rectangle(cr, 0, horizonTop, width, horizonBottom - horizonTop);
    setMarkPaint(cr);
    cairo_fill(cr);

    cairo_set_line_width(cr, 0.8);
    for (int degrees = 5; degrees <= 60; degrees += 5) {
        const bool ten = degrees % 10 == 0;
        const double halfWidth = (ten ? 26.0 : 8.0) / kCardMagnification;
        for (double side : {-1.0, 1.0}) {  // nose up marks above the horizon, nose down below
            const double y = cy - side * degrees * kTexelsPerDegree;
            setMarkPaint(cr);
            cairo_move_to(cr, cx - halfWidth, y);
            cairo_line_to(cr, cx + halfWidth, y);
            cairo_stroke(cr);
            if (ten) {
                const std::string number = std::to_string(degrees);
                smallText(cr, number, cx - halfWidth - 4.6, y, 5.4);
                smallText(cr, number, cx + halfWidth + 4.6, y, 5.4);
            }
        }
    }
}

void drawCardMask(cairo_t* cr, int, int) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, kCentreX - kCard.x, kCentreY - kCard.y, kCardRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The aircraft symbol, drawn on the face below, shows through.
    aircraftSymbolPath(cr, kSymbolX - kCard.x, kSymbolY - kCard.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, 2 * kSymbolOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// The bank ring: dark, with marks at 10, 20, 30, 45 and 60 degrees either
// side and a pointer at the top, all about the texture's middle.
void drawRing(cairo_t* cr, int width, int height) {
    const double cx = kRing.textureX(), cy = kRing.textureY();
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, kRingMarkLongInner - 4, cx, cy, kRingMarkOuter + 8);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0.05, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, 0.12, 0.12, 0.12);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0.06, 0.06, 0.06);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);

    struct Mark {
        double degrees;  // from the top, clockwise
        bool long_;
    };
    constexpr Mark kMarks[] = {{10, false}, {20, false}, {30, true}, {60, true}};
    setMarkPaint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const Mark& m : kMarks) {
        for (double side : {-1.0, 1.0}) {
            const double a = 270.0 + side * m.degrees;
            const auto inner = dial::polar(cx, cy, m.long_ ? kRingMarkLongInner : kRingMarkInner, a);
            const auto outer = dial::polar(cx, cy, kRingMarkOuter, a);
            cairo_set_line_width(cr, m.long_ ? 2.6 : 1.6);
            cairo_move_to(cr, inner.x, inner.y);
            cairo_line_to(cr, outer.x, outer.y);
            cairo_stroke(cr);
        }
    }
    // Small triangles at 45 and the pointer at the top, pointing out at the
    // fixed index.
    auto triangle = [&](double a, double halfDegrees, double inner, double outer) {
        const auto tip = dial::polar(cx, cy, outer, a);
        const auto left = dial::polar(cx, cy, inner, a - halfDegrees);
        const auto right = dial::polar(cx, cy, inner, a + halfDegrees);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, left.x, left.y);
        cairo_line_to(cr, right.x, right.y);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    triangle(270.0 - 45, 2.2, kRingMarkInner, kRingMarkOuter);
    triangle(270.0 + 45, 2.2, kRingMarkInner, kRingMarkOuter);
    triangle(270.0, 4.5, kRingMarkLongInner, kRingMarkOuter);
}

void drawRingMask(cairo_t* cr, int, int) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, kCentreX - kRing.x, kCentreY - kRing.y, kRingOuterRadius);
    circlePath(cr, kCentreX - kRing.x, kCentreY - kRing.y, kRingInnerRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 24.0);
    for (auto [x, y, slot] : {std::array{20.0, 20.0, 30.0}, std::array{282.0, 20.0, 120.0},
                              std::array{20.0, 282.0, 75.0}, std::array{282.0, 282.0, 10.0}}) {
        dial::screw(cr, x, y, 9.0, slot);
    }
    dial::bezel(cr, kCentreX, kCentreY, kBezelInnerRadius, kBezelOuterRadius);
    dial::face(cr, kCentreX, kCentreY, kBezelInnerRadius);

    // The fixed bank index at the top, pointing down at the ring.
    const double top = kCentreY - kIndexTipRadius;
    cairo_move_to(cr, kCentreX, top);
    cairo_line_to(cr, kCentreX - kIndexHalfWidth, top - kIndexLength);
    cairo_line_to(cr, kCentreX + kIndexHalfWidth, top - kIndexLength);
    cairo_close_path(cr);
    setRgb(cr, kSymbolOrange);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // The aircraft symbol, seen through the hole the card's mask leaves for it.
    aircraftSymbolPath(cr, kSymbolX, kSymbolY);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 2 * kSymbolOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setRgb(cr, kSymbolOrange);
    cairo_fill(cr);

    // The caging knob under the dial.
    dial::knurledKnob(cr, kCentreX, kCentreY + kBezelOuterRadius - 12, 13.0, 20);
    dial::text(cr, "PULL TO CAGE", kCentreX, kCentreY + kRingOuterRadius + 9, 7);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace);
    artwork.bitmap(kCardBitmap, kTextureSide, kTextureSide, drawCard);
    artwork.bitmap(kCardMaskBitmap, kCard.maskWidth, kCard.maskHeight, drawCardMask);
    artwork.bitmap(kRingBitmap, kTextureSide, kTextureSide, drawRing);
    artwork.bitmap(kRingMaskBitmap, kRing.maskWidth, kRing.maskHeight, drawRingMask);
}
