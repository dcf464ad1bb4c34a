/*
 * Draws the boxes of placements and their click areas over a finished panel picture, and puts the
 * pointer's place into words. Both directions use the same mapping: the overlay scales gauge
 * background pixels up to canvas device pixels, and the readout divides device pixels back into
 * design units and background pixels. Area boxes come from childAreaBoxes() and the pointed cursor
 * from pointedAt(), so nothing here keeps state between calls. The drawing leaves the Cairo
 * context's settings as it found them.
 */
#include "host/window/design_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/window/area_boxes.h"

namespace host::window {

namespace {

constexpr double kTextSize = 11.0;   // pixels
// Space between a label's text and the edge of its dark backing, on each side.
constexpr double kPad = 2.0;

struct Colour {
    double r, g, b;
};
constexpr Colour kBoxColour{1.0, 0.25, 0.85};    // magenta: placements
constexpr Colour kAreaColour{1.0, 0.85, 0.1};    // amber: click areas

const char* cursorWord(Cursor cursor) {
    switch (cursor) {
        case CursorUp: return "up";
        case CursorDown: return "down";
        case CursorLeft: return "left";
        case CursorRight: return "right";
        case CursorHand: return "hand";
        default: return "none";
    }
}

// Here x and y are the top-left corner of the backing, not the text's baseline.
void label(cairo_t* cr, double x, double y, const std::string& text, Colour colour) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kTextSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_font_extents_t f;
    cairo_font_extents(cr, &f);
    // The height comes from the font, not the text, so labels are equally tall whatever letters
    // they hold.
    cairo_rectangle(cr, x, y, e.x_advance + 2 * kPad, f.ascent + f.descent + 2 * kPad);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.8);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    // Cairo places text by its baseline, which lies one ascent below the top of the line.
    cairo_move_to(cr, x + kPad, y + kPad + f.ascent);
    cairo_show_text(cr, text.c_str());
}

// What the cursor shows, small, at the centre of the area's box.
void cursorMark(cairo_t* cr, Cursor cursor, double cx, double cy, double size) {
    // Keeps marks legible on tiny areas and modest on large ones: an area 12 by 60 asks for 4 and
    // gets it, one 6 wide asks for 2 and gets 3.
    const double s = std::clamp(size, 3.0, 8.0);
    double angle = 0;   // the arrow points up, turned by `angle`
    switch (cursor) {
        case CursorUp: angle = 0; break;
        case CursorRight: angle = M_PI / 2; break;
        case CursorDown: angle = M_PI; break;
        case CursorLeft: angle = -M_PI / 2; break;
        case CursorHand:
            // Keeps the arc from being joined by a line to an earlier current point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, s * 0.6, 0, 2 * M_PI);
            cairo_stroke(cr);
            return;
        default: return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A triangle with its tip s above the centre and its base 0.4 s below, turned about the centre
    // by the rotation above.
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s * 0.8, s * 0.4);
    cairo_line_to(cr, -s * 0.8, s * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

std::string windowName(const PanelWindow& w) {
    char text[16];
    std::snprintf(text, sizeof text, "window%02d", w.section.number);
    return text + (w.section.title.empty() ? std::string() : " (" + w.section.title + ")");
}

}  // namespace

void drawDesignOverlay(cairo_t* cr, const Panel& panel, int window) {
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    for (const PanelPlacement& p : panel.placements()) {
        if (!p.drawnIn(window)) continue;
        // Device pixels for one background pixel: a gauge 200 wide drawn 300 wide gives 1.5, so an
        // area at x = 20 starts 30 pixels into the box.
        const double sx = p.device.width / p.gauge->width, sy = p.device.height / p.gauge->height;
        // Click areas first, so the placement's box and name stay readable over them.
        cairo_set_source_rgb(cr, kAreaColour.r, kAreaColour.g, kAreaColour.b);
        for (const AreaBox& a : childAreaBoxes(*p.gauge)) {
            const double x = p.device.x + a.x * sx, y = p.device.y + a.y * sy;
            const double w = a.width * sx, h = a.height * sy;
            const bool drags = (a.area->mouseFlags & MouseLeftDrag) != 0;
            const double dash[] = {3.0, 2.0};
            // A dash count of 0 gives a solid line.
            cairo_set_dash(cr, dash, drags ? 2 : 0, 0);
            // A one-pixel line is sharp when centred on half pixels. A box at 10, 20 wide, runs
            // from 10.5 to 29.5 and so covers pixels 10 to 29, inside its own edge. The floor of 0
            // stops very small boxes from turning inside out.
            cairo_rectangle(cr, std::round(x) + 0.5, std::round(y) + 0.5, std::max(0.0, std::round(w) - 1),
                            std::max(0.0, std::round(h) - 1));
            cairo_stroke(cr);
            // Back to solid, or the hand's ring and the placement's box would come out dashed as
            // well.
            cairo_set_dash(cr, nullptr, 0, 0);
            cursorMark(cr, a.area->cursor, x + w / 2, y + h / 2, std::min(w, h) / 3);
        }
        cairo_set_source_rgb(cr, kBoxColour.r, kBoxColour.g, kBoxColour.b);
        cairo_rectangle(cr, std::round(p.device.x) + 0.5, std::round(p.device.y) + 0.5,
                        std::max(0.0, std::round(p.device.width) - 1), std::max(0.0, std::round(p.device.height) - 1));
        cairo_stroke(cr);
        char key[16];
        std::snprintf(key, sizeof key, "gauge%02d ", p.number);
        // The name is cut at the box's right edge, so neighbours' names stay apart.
        cairo_save(cr);
        cairo_rectangle(cr, p.device.x, p.device.y, p.device.width, p.device.height);
        cairo_clip(cr);
        label(cr, std::round(p.device.x) + 1, std::round(p.device.y) + 1, std::string(key) + p.gauge->name(), kBoxColour);
        // Lifts the clip, which cairo_clip can only narrow; otherwise the next placement would be
        // cut to this one's box.
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

std::string designReadout(Panel& panel, double x, double y, int window) {
    // The topmost shown window under the point: the others are drawn over
    // the main one, in number order.
    const PanelWindow* under = nullptr;
    // Runs on after a match, so a later window holding the point replaces an earlier one.
    for (size_t i = 0; i < panel.windows().size(); ++i) {
        const PanelWindow& w = panel.windows()[i];
        if (w.shown && (window < 0 || int(i) == window) && w.device.holds(x, y)) under = &w;
    }
    if (!under) return "";
    char text[256];
    // With the window's left edge at 100 and a scale of 2, x = 150 reads as 25.0. A text too long
    // for the buffer is cut short.
    std::snprintf(text, sizeof text, "%s at %.1f, %.1f design units", windowName(*under).c_str(),
                  (x - under->device.x) / under->scale, (y - under->device.y) / under->scale);
    std::string out = text;
    const std::vector<PanelPlacement>& placements = panel.placements();
    // Goes from the last placement to the first and stops at the first hit, the one on top.
    // Testing before the decrement keeps the unsigned index from wrapping: three placements give
    // 2, 1, 0.
    for (size_t i = placements.size(); i-- > 0;) {
        const PanelPlacement& p = placements[i];
        if (!p.drawnIn(window) || !p.device.holds(x, y)) continue;
        // The background pixel as a press maps it.
        const int fx = int(std::floor((x - p.device.x) * p.gauge->width / p.device.width));
        const int fy = int(std::floor((y - p.device.y) * p.gauge->height / p.device.height));
        const std::optional<Pointed> pointed = pointedAt(panel, x, y, window);
        // pointedAt() makes its own search and may settle on another placement; its cursor counts
        // only when it names this one.
        const Cursor cursor = pointed && pointed->placement == int(i) ? pointed->cursor : CursorNone;
        std::snprintf(text, sizeof text, " | gauge%02d %s at %d, %d gauge pixels, cursor %s", p.number,
                      p.gauge->name(), fx, fy, cursorWord(cursor));
        out += text;
        break;
    }
    // Over a window but no gauge, only the window's part is returned.
    return out;
}

}  // namespace host::window
