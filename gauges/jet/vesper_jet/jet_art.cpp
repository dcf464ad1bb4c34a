/*
 * Draws cases, scale marks, lettering, colour bands, pointers, knobs and lamps with Cairo, largely
 * by passing the layout on to art::dial. Functions that take a cairo_t paint straight onto that
 * context, while those that take an Artwork hand over a picture's number, size and shape or
 * painting routine. No state is kept between calls, so the picture depends on call order: later
 * paint covers earlier paint, and roundInstrument has to come before the marks and lettering that
 * sit on its face.
 */
#include "jet_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace jet_art {

namespace dial = art::dial;

void roundInstrument(cairo_t* cr, int width, int height, Centre centre, double faceRadius, double bezelRadius,
                     unsigned screws) {
    dial::instrumentCase(cr, 0, 0, width, height, 7);
    dial::bezel(cr, centre.x, centre.y, faceRadius, bezelRadius);
    dial::face(cr, centre.x, centre.y, faceRadius);
    // Turns the corner bits into optional slot angles, where an empty optional stands for a corner
    // without a screw. With screws = 7, BottomLeft (8) gives 7 & 8 = 0 and so no angle, while the
    // other three corners get theirs.
    auto slot = [screws](Corners corner, double degrees) {
        return screws & corner ? std::optional<double>(degrees) : std::nullopt;
    };
    dial::cornerScrews(cr, width, height, 6.5, 3.2,
                       {.topLeft = slot(TopLeft, 30), .topRight = slot(TopRight, 115),
                        .bottomLeft = slot(BottomLeft, 160), .bottomRight = slot(BottomRight, 70)});
}

// Asks for a run of ticks that starts and ends at the same angle with a count of 1, which leaves a
// single mark.
void mark(cairo_t* cr, Centre centre, double inner, double outer, double degrees, double width) {
    dial::ticks(cr, centre.x, centre.y, inner, outer, degrees, degrees, 1, width);
}

void label(cairo_t* cr, const char* text, Centre centre, double radius, double degrees, double size) {
    dial::numeral(cr, text, centre.x, centre.y, radius, degrees, size);
}

void radialLabel(cairo_t* cr, const char* text, Centre centre, double radius, double degrees, double size) {
    const dial::Point p = dial::polar(centre.x, centre.y, radius, degrees);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // The extra 90 degrees turns the text's top outwards. At 270 degrees, the top of the dial, the
    // turn is a full 360 and the text stands upright; at 0, the right-hand side, it is turned a
    // quarter clockwise and its top faces +x.
    cairo_rotate(cr, dial::radians(degrees + 90));
    dial::text(cr, text, 0, 0, size);
    cairo_restore(cr);
}

// Keeps the dial lettering's font family and replaces just its colour.
void colourText(cairo_t* cr, const char* text, double x, double y, double size, double r, double g, double b) {
    dial::text(cr, text, x, y, size, {dial::kDialLettering.family, r, g, b});
}

void arcBand(cairo_t* cr, Centre centre, double inner, double outer, double fromDegrees, double toDegrees, double r,
             double g, double b) {
    cairo_save(cr);
    // cairo_arc joins its start to any current point with a straight line, so a leftover path
    // would add a stray wedge to the band.
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, outer, dial::radians(fromDegrees), dial::radians(toDegrees));
    // Runs back along the inner radius, so the two arcs enclose a ring segment instead of a pie
    // slice. Cairo adds or subtracts full turns to keep each arc's direction, so a band from 350
    // to 10 degrees covers the 20 degrees through +x.
    cairo_arc_negative(cr, centre.x, centre.y, inner, dial::radians(toDegrees), dial::radians(fromDegrees));
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_restore(cr);
}

void addNeedle(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot, NeedleShape shape) {
    dial::addNeedle(artwork, {uint32_t(number), size.width, size.height, pivot.x, pivot.y, shape});
}

void addUprightPointer(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot, double length,
                       double tail, double headWidth, double headLength) {
    // The painter captures by value, so it does not depend on this call's parameters staying
    // alive.
    artwork.bitmap(uint32_t(number), size.width, size.height, [=](cairo_t* cr, int, int) {
        const double px = pixelCentre(pivot.x), py = pixelCentre(pivot.y);
        // The shaft and its head, drawn pointing up from the pivot.
        auto outline = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, px, py - length);
            cairo_line_to(cr, px + headWidth / 2, py - length + headLength);
            cairo_line_to(cr, px + 0.9, py - length + headLength);
            cairo_line_to(cr, px + 0.9, py + tail);
            cairo_line_to(cr, px - 0.9, py + tail);
            cairo_line_to(cr, px - 0.9, py - length + headLength);
            cairo_line_to(cr, px - headWidth / 2, py - length + headLength);
            cairo_close_path(cr);
        };
        // Stroking consumes the path, hence the second outline() before the fill. The fill then
        // covers the inner half of the 1.4 stroke and leaves a dark edge 0.7 wide around the
        // white; in the opposite order the stroke would eat into the 1.8 wide shaft.
        outline();
        dial::setGrey(cr, 0.05);
        cairo_set_line_width(cr, 1.4);
        // Round joins keep the sharp tip from growing a long mitred spike.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        outline();
        cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
        cairo_fill(cr);
        // A dark hub over the pivot.
        circle(cr, px, py, 2.6);
        dial::setGrey(cr, 0.05);
        cairo_fill(cr);
        circle(cr, px, py, 1.6);
        dial::setGrey(cr, 0.30);
        cairo_fill(cr);
    });
}

void addKnob(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot) {
    artwork.bitmap(uint32_t(number), size.width, size.height, [pivot](cairo_t* cr, int width, int height) {
        const double cx = pixelCentre(pivot.x), cy = pixelCentre(pivot.y);
        // The nearest bitmap edge sets the radius, less a 2.5 pixel margin, so an off-centre pivot
        // still gives a whole knob. With a centre of 14.5 in a 27 pixel square, the nearest edge
        // is 12.5 away and the radius is 10. The pivot must lie more than 2.5 pixels inside the
        // picture.
        const double radius = std::min({cx, cy, width - cx, height - cy}) - 2.5;
        dial::knurledKnob(cr, cx, cy, radius, 18);
        // The index line, painted across the knob's face towards +x.
        cairo_set_source_rgb(cr, 0.95, 0.94, 0.90);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx + radius * 0.15, cy);
        cairo_line_to(cr, cx + radius * 0.85, cy);
        cairo_stroke(cr);
    });
}

// Paints from the outside in: housing, dark gap, lens, rings, glint. Save and restore protect the
// caller's source and line width but not its path, so no unfinished path should be pending on
// entry.
void lamp(cairo_t* cr, double cx, double cy, double radius, LampColour colour, bool lit) {
    cairo_save(cr);
    // The housing: a knurled-looking dark ring.
    circle(cr, cx, cy, radius);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
    cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.42, 0.42, 0.42);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.16, 0.16, 0.16);
    cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.05, 0.05, 0.05);
    cairo_set_source(cr, rim);
    // cairo_set_source holds its own reference, so the local one can be dropped before the fill.
    cairo_pattern_destroy(rim);
    cairo_fill(cr);
    // A radius of 10 gives a lens of 7.2 and a dark disc of 8, which leaves a housing ring 2 wide.
    const double lens = radius * 0.72;
    circle(cr, cx, cy, lens + 0.8);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);

    // The lens: dark glass with a hint of its colour, or lit from inside.
    circle(cr, cx, cy, lens);
    // The gradient starts up and to the left of the middle, on the same side as the glint, so the
    // glass looks rounded.
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - lens * 0.3, cy - lens * 0.3, 0, cx, cy, lens);
    if (lit) {
        cairo_pattern_add_color_stop_rgb(glass, 0.0, 1.0, 1.0, 0.92);
        // Adding white can pass full intensity, hence the caps: kRedLamp becomes 1.0, 0.41, 0.30
        // here.
        cairo_pattern_add_color_stop_rgb(glass, 0.35, std::min(1.0, colour.r + 0.25), std::min(1.0, colour.g + 0.25),
                                         std::min(1.0, colour.b + 0.2));
        cairo_pattern_add_color_stop_rgb(glass, 1.0, colour.r * 0.75, colour.g * 0.75, colour.b * 0.75);
    } else {
        // The small constant keeps a channel of zero from going fully black. An unlit kRedLamp
        // starts at 0.36, 0.108, 0.09.
        cairo_pattern_add_color_stop_rgb(glass, 0.0, colour.r * 0.30 + 0.06, colour.g * 0.30 + 0.06,
                                         colour.b * 0.30 + 0.06);
        cairo_pattern_add_color_stop_rgb(glass, 1.0, colour.r * 0.12 + 0.02, colour.g * 0.12 + 0.02,
                                         colour.b * 0.12 + 0.02);
    }
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill(cr);

    // A faceted lens: a few fine rings, and the glint of light on the glass.
    cairo_set_line_width(cr, 0.6);
    for (double f : {0.35, 0.7}) {
        circle(cr, cx, cy, lens * f);
        cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.25 : 0.08);
        cairo_stroke(cr);
    }
    circle(cr, cx - lens * 0.35, cy - lens * 0.38, lens * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.7 : 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
}

void legendLamp(cairo_t* cr, double x, double y, double w, double h, const char* line1, const char* line2,
                LampColour colour, bool lit) {
    cairo_save(cr);
    // The lamp's square bezel.
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.40, 0.40, 0.40);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.15, 0.15, 0.15);
    cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.05, 0.05, 0.05);
    cairo_set_source(cr, rim);
    cairo_pattern_destroy(rim);
    cairo_fill(cr);
    // The bezel takes 3 from each side, so w and h must exceed 6 for the lens to have any area. A
    // 38 pixel square leaves a lens of 32.
    const double inset = 3.0;
    const double lx = x + inset, ly = y + inset, lw = w - 2 * inset, lh = h - 2 * inset;
    cairo_rectangle(cr, lx - 0.8, ly - 0.8, lw + 1.6, lh + 1.6);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);

    // The lens.
    cairo_rectangle(cr, lx, ly, lw, lh);
    // Three quarters of the longer side always reaches past the corners, since half the diagonal
    // is at most about 0.71 of it. For a 32 pixel lens the radius is 24 and the corners lie 22.6
    // from the middle.
    cairo_pattern_t* glass = cairo_pattern_create_radial(lx + lw * 0.4, ly + lh * 0.35, 0, lx + lw / 2, ly + lh / 2,
                                                         std::max(lw, lh) * 0.75);
    if (lit) {
        cairo_pattern_add_color_stop_rgb(glass, 0.0, std::min(1.0, colour.r + 0.3), std::min(1.0, colour.g + 0.3),
                                         std::min(1.0, colour.b + 0.25));
        cairo_pattern_add_color_stop_rgb(glass, 1.0, colour.r * 0.78, colour.g * 0.78, colour.b * 0.78);
    } else {
        cairo_pattern_add_color_stop_rgb(glass, 0.0, colour.r * 0.26 + 0.05, colour.g * 0.26 + 0.05,
                                         colour.b * 0.26 + 0.05);
        cairo_pattern_add_color_stop_rgb(glass, 1.0, colour.r * 0.12 + 0.02, colour.g * 0.12 + 0.02,
                                         colour.b * 0.12 + 0.02);
    }
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill(cr);

    // The legend: dark on the lit lens, faintly lighter on the dark one.
    const double size = std::min(lh * 0.30, lw * 0.26);
    const double ink = lit ? 0.10 : 0.0;
    // The unlit legend takes a brighter tint of the lamp's colour than the glass behind it, so it
    // stays readable: red lettering is 0.53 against at most 0.31 in the glass for kRedLamp.
    const double tr = lit ? ink : colour.r * 0.45 + 0.08, tg = lit ? ink : colour.g * 0.45 + 0.08,
                 tb = lit ? ink : colour.b * 0.45 + 0.08;
    const double cx = lx + lw / 2;
    // A null line2 means a one-line legend, centred on the lens. On a 32 pixel high lens two lines
    // sit 10.24 and 22.4 down.
    if (line2) {
        colourText(cr, line1, cx, ly + lh * 0.32, size, tr, tg, tb);
        colourText(cr, line2, cx, ly + lh * 0.70, size, tr, tg, tb);
    } else {
        colourText(cr, line1, cx, ly + lh / 2, size, tr, tg, tb);
    }
    // The glint of light on the glass.
    cairo_rectangle(cr, lx + 1, ly + 1, lw - 2, lh * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.22 : 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace jet_art
