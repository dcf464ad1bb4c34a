// Artwork of the ADF indicator: a square case with a round black bezel, a
// dark grey dial with the fixed index and the 45-degree marks round the
// card, the airplane symbol in the middle and the HDG knob in the lower right
// corner; the compass card, the mask it is seen through and the bearing
// needle.
//
// The host draws the card only where its mask is not black. So the mask is
// the card's round opening, with the index line at the top and the airplane
// symbol cut out of it: those two are painted on the dial below and stay in
// front of the card whichever way it turns.
#include <cmath>
#include <string>

#include "adf_layout.h"
#include "art/artwork.h"
#include "art/dial.h"

namespace {

using art::dial::circle;

namespace dial = art::dial;
using dial::pixelCentre;

// Everything round is centred where the card turns.
constexpr double kCentreX = pixelCentre(adf::kCardCentre.x), kCentreY = pixelCentre(adf::kCardCentre.y);

// Radii on the face, from the outside in.
constexpr double kBezelOuter = 147, kBezelInner = 131;   // the dial fills the bezel's opening
constexpr double kMarkOuter = 130, kMarkInner = 121;     // the fixed index and 45-degree marks
constexpr double kCardOpening = 121;                     // the mask's opening
constexpr double kTickOuter = 119, kShortTickInner = 111, kLongTickInner = 104;
constexpr double kNumeralRadius = 91, kNumeralSize = 18;
constexpr double kLubberInner = 103;                     // the index line reaches down over the ticks
constexpr double kLubberHalfWidth = 1.6;

// The card texture is drawn 1 / 0.93 times its size, so a radius of r face
// pixels is r x 0.93 texture pixels.
constexpr double kTexturePerFace = double(adf::kCardTextureScale);
constexpr double kTextureMiddle = adf::kCardSide / 2.0;

// The knob and its label.
constexpr double kKnobX = adf::kKnobLeft.x + (adf::kKnobRight.x + adf::kKnobRight.width - adf::kKnobLeft.x) / 2.0;
constexpr double kKnobY = adf::kKnobLeft.y + adf::kKnobLeft.height / 2.0;
constexpr double kKnobRadius = 21;

constexpr double kWhite = 0.95;

// The airplane symbol, nose up, about (cx, cy): fuselage, wings and tailplane.
void airplanePath(cairo_t* cr, double cx, double cy) {
    cairo_rectangle(cr, cx - 2.5, cy - 30, 5, 56);          // fuselage
    cairo_rectangle(cr, cx - 30, cy - 6, 60, 6.5);          // wings
    cairo_rectangle(cr, cx - 11, cy + 19, 22, 4.5);         // tailplane
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - 30, 2.5, M_PI, 2 * M_PI);        // rounded nose
    cairo_close_path(cr);
}

// A white triangle on the dial at `degrees`, its point at the inner radius.
void dialTriangle(cairo_t* cr, double degrees, double halfWidth) {
    const dial::Point tip = dial::polar(kCentreX, kCentreY, kMarkInner, degrees);
    const double spread = halfWidth / kMarkOuter * 180 / M_PI;
    const dial::Point baseA = dial::polar(kCentreX, kCentreY, kMarkOuter, degrees - spread);
    const dial::Point baseB = dial::polar(kCentreX, kCentreY, kMarkOuter, degrees + spread);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, baseA.x, baseA.y);
    cairo_line_to(cr, baseB.x, baseB.y);
    cairo_close_path(cr);
    dial::setGrey(cr, kWhite);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 18);
    dial::bezel(cr, kCentreX, kCentreY, kBezelInner, kBezelOuter);

    // The dark grey dial, a little lighter towards the light.
    circle(cr, kCentreX, kCentreY, kBezelInner);
    cairo_pattern_t* grey = cairo_pattern_create_radial(kCentreX - 40, kCentreY - 45, 10, kCentreX, kCentreY, kBezelInner);
    cairo_pattern_add_color_stop_rgb(grey, 0.0, 0.24, 0.24, 0.25);
    cairo_pattern_add_color_stop_rgb(grey, 1.0, 0.15, 0.15, 0.16);
    cairo_set_source(cr, grey);
    cairo_pattern_destroy(grey);
    cairo_fill(cr);
    // The bezel's shadow on the dial's rim.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, kCentreX, kCentreY, kBezelInner);
    circle(cr, kCentreX, kCentreY, kBezelInner - 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // The fixed index at the top with its line down over the card's ticks,
    // and a smaller white triangle every 45 degrees round the card.
    dialTriangle(cr, 270, 7);
    for (int k = 1; k < 8; ++k) dialTriangle(cr, 270 + 45 * k, 4.5);
    cairo_rectangle(cr, kCentreX - kLubberHalfWidth, kCentreY - kMarkInner - 1, 2 * kLubberHalfWidth,
                    kMarkInner + 1 - kLubberInner);
    dial::setGrey(cr, kWhite);
    cairo_fill(cr);

    // The airplane symbol, white with a thin dark edge.
    airplanePath(cr, kCentreX, kCentreY);
    dial::setGrey(cr, kWhite);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    dial::text(cr, "ADF", kCentreX, kCentreY + 52, 11);

    dial::knurledKnob(cr, kKnobX, kKnobY, kKnobRadius, 26);
    dial::text(cr, "HDG", kKnobX + 14, kKnobY - 32, 10);
    dial::cornerScrews(cr, width, height, 16, 7, {.topLeft = 40, .topRight = 115, .bottomLeft = 70});
}

// The card: white ticks every 5 degrees, long ones every 10, and the tens of
// degrees every 30 (0, 3, ... 33) running clockwise, their tops outwards, on
// black, which the host leaves out so the dial shows through.
void drawCard(cairo_t* cr, int, int) {
    const double c = kTextureMiddle, k = kTexturePerFace;
    dial::ticks(cr, c, c, kShortTickInner * k, kTickOuter * k, 270, 270 + 360, 72, 1.4 * k, 2);
    dial::ticks(cr, c, c, kLongTickInner * k, kTickOuter * k, 270, 270 + 360, 36, 2.4 * k);
    for (int tens = 0; tens < 36; tens += 3) {
        const double degrees = 270 + 10 * tens;
        const dial::Point at = dial::polar(c, c, kNumeralRadius * k, degrees);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, dial::radians(degrees + 90));
        dial::text(cr, std::to_string(tens).c_str(), 0, 0, kNumeralSize * k);
        cairo_restore(cr);
    }
}

// The mask lies unscaled at the sprite's position, its middle on the card's
// centre: the opening, less the index line and the airplane symbol.
void drawCardMask(cairo_t* cr, int, int) {
    const double dx = kCentreX - adf::kCardPosition.x, dy = kCentreY - adf::kCardPosition.y;
    circle(cr, dx, dy, kCardOpening);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, dx - kLubberHalfWidth - 1, dy - kCardOpening - 1, 2 * (kLubberHalfWidth + 1),
                    kCardOpening + 2 - kLubberInner);
    cairo_fill(cr);
    airplanePath(cr, dx, dy);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// The needle: a white pointer with an arrow head at the station end and a
// forked tail, a hub over the pivot.
void drawNeedle(cairo_t* cr, int, int) {
    const double px = pixelCentre(adf::kNeedlePivot.x), py = pixelCentre(adf::kNeedlePivot.y);
    constexpr double kTip = 89, kHeadBase = 68, kHeadHalf = 5.5, kShaftHalf = 1.7;
    constexpr double kTail = -80, kFork = -68, kForkHalf = 4.2;
    cairo_move_to(cr, px + kTip, py);
    cairo_line_to(cr, px + kHeadBase, py - kHeadHalf);
    cairo_line_to(cr, px + kHeadBase + 3, py - kShaftHalf);
    cairo_line_to(cr, px + kFork, py - kShaftHalf);
    cairo_line_to(cr, px + kTail, py - kForkHalf);
    cairo_line_to(cr, px + kTail + 4, py);
    cairo_line_to(cr, px + kTail, py + kForkHalf);
    cairo_line_to(cr, px + kFork, py + kShaftHalf);
    cairo_line_to(cr, px + kHeadBase + 3, py + kShaftHalf);
    cairo_line_to(cr, px + kHeadBase, py + kHeadHalf);
    cairo_close_path(cr);
    dial::setGrey(cr, kWhite);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    circle(cr, px, py, 5.5);
    dial::setGrey(cr, 0.85);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.05);
    cairo_stroke(cr);
    circle(cr, px, py, 2.2);
    dial::setGrey(cr, 0.08);
    cairo_fill(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(adf::kFaceBitmap, adf::kFaceWidth, adf::kFaceHeight, drawFace);
    artwork.bitmap(adf::kCardBitmap, adf::kCardSide, adf::kCardSide, drawCard);
    artwork.bitmap(adf::kCardMaskBitmap, adf::kCardSide, adf::kCardSide, drawCardMask);
    artwork.bitmap(adf::kNeedleBitmap, adf::kNeedleWidth, adf::kNeedleHeight, drawNeedle);
}
