#include "art/dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::dial {
namespace {

// White-ish paint for marks and lettering: a touch warm, like aged luminous paint.
constexpr double kMarkRed = kDialLettering.red, kMarkGreen = kDialLettering.green, kMarkBlue = kDialLettering.blue;
// Needle paint: cream, darker at the edges so the needle reads as slightly rounded.
constexpr double kNeedleRed = 0.98, kNeedleGreen = 0.96, kNeedleBlue = 0.89;
constexpr double kNeedleEdge = 0.84;  // fraction of the needle colour at its edges
constexpr double kOutlineGrey = 0.05;

// Light comes from the top left in all artwork, so the shading agrees.
constexpr double kLightDegrees = 225.0;

double clampGrey(double level) { return std::clamp(level, kNearBlack, 1.0); }

void addGreyStop(cairo_pattern_t* p, double offset, double level) {
    const double g = clampGrey(level);
    cairo_pattern_add_color_stop_rgb(p, offset, g, g, g);
}

// Makes the pattern the source and drops our reference; the context keeps its own.
void useSource(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// A gradient along the light's diagonal across a square of half-size r about
// (cx, cy): offset 0 is the lit top left, 1 the bottom right.
cairo_pattern_t* diagonalGradient(double cx, double cy, double r) {
    return cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
}

// How much a surface facing the given direction (degrees, as everywhere here)
// faces the light: 1 towards it, 0 side-on or away.
double facingLight(double degrees) { return std::max(0.0, std::cos(radians(degrees - kLightDegrees))); }

void setMarkPaint(cairo_t* cr) { cairo_set_source_rgb(cr, kMarkRed, kMarkGreen, kMarkBlue); }

void setLetteringFont(cairo_t* cr, const char* family, double size) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Unhinted outlines: smooth lettering that does not depend on the screen
    // settings of whoever runs the build.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

Point polar(double cx, double cy, double radius, double degrees) {
    return {cx + radius * std::cos(radians(degrees)), cy + radius * std::sin(radians(degrees))};
}

void setGrey(cairo_t* cr, double level) {
    const double g = clampGrey(level);
    cairo_set_source_rgb(cr, g, g, g);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void instrumentCase(cairo_t* cr, double x, double y, double width, double height, double cornerRadius) {
    cairo_save(cr);
    const double cx = x + width / 2, cy = y + height / 2, half = std::max(width, height) / 2;

    // Satin black paint, a little lighter where the light falls.
    roundedRectPath(cr, x, y, width, height, cornerRadius);
    cairo_pattern_t* paint = diagonalGradient(cx, cy, half);
    addGreyStop(paint, 0.0, 0.19);
    addGreyStop(paint, 0.5, 0.12);
    addGreyStop(paint, 1.0, 0.07);
    useSource(cr, paint);
    cairo_fill_preserve(cr);

    // A rounded edge: lit along the top and left, shaded along the bottom and
    // right. Clipping to the case keeps the stroke inside it.
    cairo_clip_preserve(cr);
    cairo_pattern_t* edge = diagonalGradient(cx, cy, half);
    addGreyStop(edge, 0.0, 0.36);
    addGreyStop(edge, 0.45, 0.16);
    addGreyStop(edge, 1.0, 0.03);
    useSource(cr, edge);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke(cr);
    roundedRectPath(cr, x + 0.5, y + 0.5, width - 1, height - 1, cornerRadius - 0.5);
    setGrey(cr, 0.04);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void bezel(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius) {
    cairo_save(cr);
    // The chamfer slopes into the case: its bottom-right side faces the light.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, cx, cy, outerRadius);
    circlePath(cr, cx, cy, innerRadius);
    cairo_pattern_t* chamfer = diagonalGradient(cx, cy, outerRadius);
    addGreyStop(chamfer, 0.0, 0.03);
    addGreyStop(chamfer, 0.55, 0.10);
    addGreyStop(chamfer, 1.0, 0.30);
    useSource(cr, chamfer);
    cairo_fill(cr);

    // The outer lip catches the light at the top left and falls into shadow
    // at the bottom right.
    cairo_pattern_t* lip = diagonalGradient(cx, cy, outerRadius);
    addGreyStop(lip, 0.0, 0.55);
    addGreyStop(lip, 0.5, 0.18);
    addGreyStop(lip, 1.0, 0.02);
    useSource(cr, lip);
    cairo_set_line_width(cr, 1.6);
    circlePath(cr, cx, cy, outerRadius - 0.8);
    cairo_stroke(cr);

    // The inner edge, where the glass sits: a thin dark line.
    setGrey(cr, 0.02);
    cairo_set_line_width(cr, 1.2);
    circlePath(cr, cx, cy, innerRadius + 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void face(cairo_t* cr, double cx, double cy, double radius) {
    cairo_save(cr);
    circlePath(cr, cx, cy, radius);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - radius * 0.25, cy - radius * 0.3, 0, cx, cy, radius * 1.1);
    addGreyStop(shade, 0.0, 0.105);
    addGreyStop(shade, 0.6, 0.065);
    addGreyStop(shade, 1.0, 0.035);
    useSource(cr, shade);
    cairo_fill_preserve(cr);

    // The shadow of the bezel on the rim of the face.
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, radius - 9, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(rim, 0.0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, 0, 0, 0, 0.65);
    useSource(cr, rim);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ticks(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius, double fromDegrees,
           double toDegrees, int count, double width, int skipEvery) {
    if (count < 1) return;
    cairo_save(cr);
    const double sweep = toDegrees - fromDegrees;
    const bool fullTurn = std::abs(std::abs(sweep) - 360.0) < 1e-9;
    const double step = count == 1 ? 0.0 : sweep / (fullTurn ? count : count - 1);
    setMarkPaint(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < count; ++i) {
        if (skipEvery > 0 && i % skipEvery == 0) continue;
        const double degrees = fromDegrees + step * i;
        const Point inner = polar(cx, cy, innerRadius, degrees);
        const Point outer = polar(cx, cy, outerRadius, degrees);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, outer.x, outer.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void text(cairo_t* cr, const char* s, double x, double y, double size, const Lettering& lettering) {
    cairo_save(cr);
    setLetteringFont(cr, lettering.family, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, s, &ink);
    cairo_move_to(cr, x - (ink.x_bearing + ink.width / 2), y - (ink.y_bearing + ink.height / 2));
    cairo_text_path(cr, s);
    cairo_set_source_rgb(cr, lettering.red, lettering.green, lettering.blue);
    cairo_fill(cr);
    cairo_restore(cr);
}

void numeral(cairo_t* cr, const char* s, double cx, double cy, double radius, double degrees, double size) {
    const Point p = polar(cx, cy, radius, degrees);
    text(cr, s, p.x, p.y, size);
}

void needle(cairo_t* cr, double pivotX, double pivotY, const NeedleShape& shape) {
    const double pi = std::numbers::pi;
    const double length = shape.length, tail = shape.tail, hubRadius = shape.hubRadius;
    const double root = shape.rootWidth / 2, shoulder = shape.shoulderWidth / 2, shoulderX = length - shape.tipLength;
    cairo_save(cr);
    cairo_translate(cr, pivotX, pivotY);

    // The tip ends in a blunt point a pixel wide, so the cream reaches the end
    // instead of thinning into the outline.
    const double point = std::min(0.5, shoulder);
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, length, -point);
        cairo_line_to(cr, shoulderX, -shoulder);
        cairo_line_to(cr, 0, -root);
        cairo_line_to(cr, -tail + root, -root);
        cairo_arc_negative(cr, -tail + root, 0, root, 3 * pi / 2, pi / 2);
        cairo_line_to(cr, 0, root);
        cairo_line_to(cr, shoulderX, shoulder);
        cairo_line_to(cr, length, point);
        cairo_close_path(cr);
    };

    // The dark outline is stroked first and the needle filled over it, so the
    // outline lies wholly outside the needle's edges: a needle whose edges fall
    // on pixel boundaries stays crisp, with no half-dark rows inside it.
    outline();
    setGrey(cr, kOutlineGrey);
    cairo_set_line_width(cr, 2 * kNeedleOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);  // a mitre would spike at the tip
    cairo_stroke(cr);

    // Shaded across the needle only, so it looks the same at every angle.
    outline();
    const double half = std::max(root, shoulder);
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, -half, 0, half);
    cairo_pattern_add_color_stop_rgb(paint, 0.0, kNeedleRed * kNeedleEdge, kNeedleGreen * kNeedleEdge,
                                     kNeedleBlue * kNeedleEdge);
    cairo_pattern_add_color_stop_rgb(paint, 0.5, kNeedleRed, kNeedleGreen, kNeedleBlue);
    cairo_pattern_add_color_stop_rgb(paint, 1.0, kNeedleRed * kNeedleEdge, kNeedleGreen * kNeedleEdge,
                                     kNeedleBlue * kNeedleEdge);
    useSource(cr, paint);
    cairo_fill(cr);

    if (hubRadius > 0) {
        circlePath(cr, 0, 0, hubRadius + kNeedleOutline);
        setGrey(cr, kOutlineGrey);
        cairo_fill(cr);
        circlePath(cr, 0, 0, hubRadius);
        cairo_set_source_rgb(cr, kNeedleRed * 0.93, kNeedleGreen * 0.93, kNeedleBlue * 0.93);
        cairo_fill(cr);

        // The dark cap over the pivot, with a small glint of light on it.
        const double cap = hubRadius * 0.55;
        circlePath(cr, 0, 0, cap);
        cairo_pattern_t* capShade = cairo_pattern_create_radial(-cap * 0.35, -cap * 0.35, 0, 0, 0, cap);
        addGreyStop(capShade, 0.0, 0.32);
        addGreyStop(capShade, 1.0, 0.04);
        useSource(cr, capShade);
        cairo_fill(cr);
    }

    if (shape.counterweightRadius > 0) {
        // Outlined like the needle, in the hub's paint.
        circlePath(cr, shape.counterweightX, 0, shape.counterweightRadius + kNeedleOutline);
        setGrey(cr, kOutlineGrey);
        cairo_fill(cr);
        circlePath(cr, shape.counterweightX, 0, shape.counterweightRadius);
        cairo_set_source_rgb(cr, kNeedleRed * 0.93, kNeedleGreen * 0.93, kNeedleBlue * 0.93);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void addNeedle(Artwork& artwork, const NeedlePicture& picture) {
    artwork.bitmap(picture.number, picture.width, picture.height, [picture](cairo_t* cr, int, int) {
        needle(cr, pixelCentre(picture.pivotX), pixelCentre(picture.pivotY), picture.shape);
    });
}

void cornerScrews(cairo_t* cr, int width, int height, double inset, double radius, const CornerScrews& slots) {
    const double left = inset, right = width - inset, top = inset, bottom = height - inset;
    if (slots.topLeft) screw(cr, left, top, radius, *slots.topLeft);
    if (slots.topRight) screw(cr, right, top, radius, *slots.topRight);
    if (slots.bottomLeft) screw(cr, left, bottom, radius, *slots.bottomLeft);
    if (slots.bottomRight) screw(cr, right, bottom, radius, *slots.bottomRight);
}

void screw(cairo_t* cr, double cx, double cy, double radius, double slotDegrees) {
    cairo_save(cr);
    // The countersink the head sits in.
    circlePath(cr, cx, cy, radius * 1.22);
    cairo_pattern_t* sink = diagonalGradient(cx, cy, radius * 1.22);
    addGreyStop(sink, 0.0, 0.02);
    addGreyStop(sink, 1.0, 0.20);
    useSource(cr, sink);
    cairo_fill(cr);

    // A domed steel head.
    circlePath(cr, cx, cy, radius);
    cairo_pattern_t* head =
        cairo_pattern_create_radial(cx - radius * 0.4, cy - radius * 0.45, radius * 0.05, cx, cy, radius * 1.05);
    addGreyStop(head, 0.0, 0.85);
    addGreyStop(head, 0.55, 0.52);
    addGreyStop(head, 1.0, 0.24);
    useSource(cr, head);
    cairo_fill_preserve(cr);
    setGrey(cr, 0.06);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    // The slot: dark, its far wall lit where it faces the light.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians(slotDegrees));
    const double half = radius * 0.9, slot = std::max(1.2, radius * 0.26);
    cairo_rectangle(cr, -half, -slot / 2, 2 * half, slot);
    setGrey(cr, 0.07);
    cairo_fill(cr);
    // The wall on the slot's +y side faces back across the slot, towards -y.
    setGrey(cr, 0.15 + 0.5 * facingLight(slotDegrees + 270));
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, -half * 0.92, slot / 2 - 0.35);
    cairo_line_to(cr, half * 0.92, slot / 2 - 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void knurledKnob(cairo_t* cr, double cx, double cy, double radius, int ridges) {
    const double pi = std::numbers::pi;
    ridges = std::max(ridges, 8);
    cairo_save(cr);

    // The knob stands proud of the case, so it casts a soft shadow down-right.
    for (int i = 3; i >= 1; --i) {
        circlePath(cr, cx + i * 0.8, cy + i * 1.0, radius + i * 0.6);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_fill(cr);
    }

    // The knurled rim: dark grooves between ridges, each ridge lit by how it
    // faces the light.
    const double valley = radius * 0.88;
    circlePath(cr, cx, cy, valley);
    setGrey(cr, 0.04);
    cairo_fill(cr);
    const double step = 2 * pi / ridges;
    auto rim = [&](double r, double angle) { cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle)); };
    for (int k = 0; k < ridges; ++k) {
        const double a = step * k;
        cairo_move_to(cr, cx, cy);
        rim(valley, a + step * 0.1);
        rim(radius, a + step * 0.3);
        rim(radius, a + step * 0.7);
        rim(valley, a + step * 0.9);
        cairo_close_path(cr);
        setGrey(cr, 0.12 + 0.5 * facingLight((a + step / 2) * 180 / pi));
        cairo_fill(cr);
    }

    // The flat front of the knob, slightly domed by its shading, with a bevelled edge.
    const double top = radius * 0.76;
    circlePath(cr, cx, cy, top);
    cairo_pattern_t* front = cairo_pattern_create_radial(cx - top * 0.35, cy - top * 0.4, 0, cx, cy, top);
    addGreyStop(front, 0.0, 0.36);
    addGreyStop(front, 0.6, 0.16);
    addGreyStop(front, 1.0, 0.07);
    useSource(cr, front);
    cairo_fill(cr);
    cairo_pattern_t* edge = diagonalGradient(cx, cy, top);
    addGreyStop(edge, 0.0, 0.45);
    addGreyStop(edge, 0.5, 0.12);
    addGreyStop(edge, 1.0, 0.02);
    useSource(cr, edge);
    cairo_set_line_width(cr, 1.2);
    circlePath(cr, cx, cy, top - 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art::dial
