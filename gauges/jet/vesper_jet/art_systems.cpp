// Artwork of the airframe gauges: the Landing_Gear lamps, the Airbrakes and
// Stall legend lamps, and the Flaps scale with its pointer.
#include <cstdio>

#include "jet_art.h"

namespace jet_art {

namespace dial = art::dial;

namespace {

// ---------------------------------------------------------------------------
// Landing_Gear

namespace gear_art {
using namespace jet::landing_gear;
// Half the lamp picture's width. Adding it to a lamp's position turns the picture's corner into
// the lamp's centre, which the recesses, the captions and the lamp drawings all rely on.
constexpr double kLampRadius = kLampSize.width / 2.0;

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 5);
    // The recesses the two lamps sit in.
    for (ElementPoint at : {kTransitLampPosition, kDownLampPosition}) {
        const double cx = at.x + kLampRadius, cy = at.y + kLampRadius;
        // Starts each recess on an empty path; cairo_arc would otherwise draw a line from any
        // current point to the start of the arc.
        cairo_new_path(cr);
        // The recess is 1.5 pixels wider in radius than the lamp picture, so a dark ring still
        // shows round the lamp once it is laid on top.
        cairo_arc(cr, cx, cy, kLampRadius + 1.5, 0, 6.2832);
        dial::setGrey(cr, 0.03);
        cairo_fill(cr);
    }
    dial::text(cr, "UNSAFE", kTransitLampPosition.x + kLampRadius, 5.5, 5);
    dial::text(cr, "DOWN", kDownLampPosition.x + kLampRadius, 5.5, 5);
    dial::text(cr, "GEAR", 38.5, 21, 5.5);
    dial::screw(cr, 75, 35, 2.5, 40);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    // Each lamp takes two consecutive picture numbers: lit adds 0 for the dark picture and 1 for
    // the lit one. The number after each lamp's base must therefore stay reserved for its lit
    // state.
    for (bool lit : {false, true}) {
        artwork.bitmap(kTransitLamp + lit, kLampSize.width, kLampSize.height, [lit](cairo_t* cr, int, int) {
            // The radius stops 0.3 short of half the picture, so the lamp's soft edge is not cut
            // off at the border of the bitmap.
            lamp(cr, kLampRadius, kLampRadius, kLampRadius - 0.3, kRedLamp, lit);
        });
        artwork.bitmap(kDownLamp + lit, kLampSize.width, kLampSize.height, [lit](cairo_t* cr, int, int) {
            lamp(cr, kLampRadius, kLampRadius, kLampRadius - 0.3, kGreenLamp, lit);
        });
    }
}
}  // namespace gear_art

// ---------------------------------------------------------------------------
// Airbrakes and Stall: the dark lamp is also the face.

namespace lamps_art {
using namespace jet::lamps;

// Draws one legend lamp as two full-face pictures, dark at number and lit at number + 1. Since
// each one includes the case, swapping pictures changes the whole gauge. A null line2 gives a
// legend of one line, as Stall does.
void addLamp(art::Artwork& artwork, int32_t number, const char* line1, const char* line2) {
    for (bool lit : {false, true}) {
        artwork.bitmap(uint32_t(number + lit), kFaceSize.width, kFaceSize.height,
                       [=](cairo_t* cr, int width, int height) {
                           dial::instrumentCase(cr, 0, 0, width, height, 4);
                           // Starting at 3 and taking 6 off each dimension leaves a 3-pixel border
                           // of the case on all four sides.
                           legendLamp(cr, 3, 3, width - 6, height - 6, line1, line2, kRedLamp, lit);
                       });
    }
}

void add(art::Artwork& artwork) {
    addLamp(artwork, kAirbrakes, "AIR", "BRAKE");
    addLamp(artwork, kStall, "STALL", nullptr);
}
}  // namespace lamps_art

// ---------------------------------------------------------------------------
// Flaps

namespace flaps_art {
using namespace jet::flaps;
// The pointer's tip, on its picture's middle row, points at the marks.
constexpr double kTipRow = kPointerSize.height / 2.0;
// Gives the row of a mark from the pointer's own geometry: its resting position, plus the row of
// its tip, plus its travel. Notch 0 adds no travel and notch kMarks - 1 adds the full kFullyDown *
// kPixelsPerUnit. The slider in flaps.cpp uses the same position and scale, so changing either one
// moves the marks and the pointer together.
constexpr double markY(int notch) {
    return kPointerPosition.y + kTipRow + kFullyDown * notch / (kMarks - 1) * kPixelsPerUnit;
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 5);
    dial::text(cr, "FLAPS", width / 2.0, 9, 6.5);
    // The slot the pointer rides in.
    const double slotLeft = kPointerPosition.x - 1, slotRight = kPointerPosition.x + kPointerSize.width + 1;
    // The slot runs 7 pixels past the first and last marks, which is why 14 is added to the
    // height, so the wedge has room above and below its tip at both ends of its travel.
    cairo_rectangle(cr, slotLeft, markY(0) - 7, slotRight - slotLeft, markY(kMarks - 1) - markY(0) + 14);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);
    // Indexed by notch, so the order must run from the top of the scale to the bottom and there
    // must be one name for each mark.
    const char* names[kMarks] = {"UP", "20", "40", "60", "80", "DN"};
    for (int notch = 0; notch < kMarks; ++notch) {
        const double y = markY(notch);
        // notch % 5 is zero for notches 0 and 5, the UP and DN ends, which get longer and thicker
        // marks. Subtracting half the thickness (0.6 of 1.2, or 0.9 of 1.8) centres the bar on the
        // row the tip points at.
        cairo_rectangle(cr, slotRight + 1, y - (notch % 5 ? 0.6 : 0.9), notch % 5 ? 5 : 7, notch % 5 ? 1.2 : 1.8);
        cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
        cairo_fill(cr);
        dial::text(cr, names[notch], 41, y, notch % 5 ? 6.5 : 7);
    }
    dial::screw(cr, width / 2.0, height - 7, 2.8, 60);
}

// A white wedge pointing right at the scale.
void drawPointer(cairo_t* cr, int width, int height) {
    const double mid = kTipRow;
    // The corners are inset because the 1.4-wide outline reaches 0.7 beyond the path; drawn at the
    // very edge, it would be clipped.
    cairo_move_to(cr, 1.2, 1.2);
    cairo_line_to(cr, width - 1.0, mid);
    cairo_line_to(cr, 1.2, height - 1.2);
    cairo_close_path(cr);
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill that follows. The fill then covers the inner half of the
    // outline, leaving about 0.7 pixels of dark edge round the wedge.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_fill(cr);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    artwork.bitmap(kPointer, kPointerSize.width, kPointerSize.height, drawPointer);
}
}  // namespace flaps_art

}  // namespace

void addSystemsArtwork(art::Artwork& artwork) {
    gear_art::add(artwork);
    lamps_art::add(artwork);
    flaps_art::add(artwork);
}

}  // namespace jet_art
