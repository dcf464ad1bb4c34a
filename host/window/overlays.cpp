#include "host/window/overlays.h"

#include <algorithm>
#include <cmath>

#include "host/window/window_keys.h"

namespace host::window {

namespace {

constexpr double kTextSize = 13.0;    // pixels
constexpr double kPad = 5.0;

void useFont(cairo_t* cr, bool bold = false) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kTextSize);
}

double textWidth(cairo_t* cr, const char* text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

void box(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b, double a) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

void toolTip(cairo_t* cr, const Overlay& o, int width, int height) {
    useFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double w = std::ceil(textWidth(cr, o.toolTip.c_str()) + 2 * kPad);
    const double h = std::ceil(font.ascent + font.descent + 2 * kPad);
    // Below and right of the pointer, clear of the cursor's picture.
    double x = o.tipX + 12, y = o.tipY + 20;
    if (x + w > width) x = width - w;
    if (y + h > height) y = o.tipY - h - 4;
    x = std::floor(std::max(0.0, x));
    y = std::floor(std::max(0.0, y));
    box(cr, x, y, w, h, 0.1, 0.1, 0.1, 1.0);
    box(cr, x + 1, y + 1, w - 2, h - 2, 1.0, 1.0, 0.88, 1.0);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x + kPad, y + kPad + font.ascent);
    cairo_show_text(cr, o.toolTip.c_str());
}

void keyList(cairo_t* cr, const Overlay& o, int width, int height) {
    useFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double line = std::ceil(font.height + 2);
    // The keys, then the windows under a heading of their own.
    struct Row {
        std::string keys, does;
        bool heading;
    };
    std::vector<Row> rows = {{"Keys", "", true}};
    for (const KeyHelp& k : windowKeys()) rows.push_back({k.keys, k.does, false});
    if (!o.windowMenu.empty()) rows.push_back({"Windows", "", true});
    for (const auto& [keys, does] : o.windowMenu) rows.push_back({keys, does, false});
    double keysWidth = 0, doesWidth = 0;
    for (const Row& r : rows) {
        if (r.heading) continue;
        keysWidth = std::max(keysWidth, textWidth(cr, r.keys.c_str()));
        doesWidth = std::max(doesWidth, textWidth(cr, r.does.c_str()));
    }
    const double gap = 16;
    const double w = std::ceil(keysWidth + gap + doesWidth + 4 * kPad);
    const double h = std::ceil(line * double(rows.size()) + 4 * kPad);
    const double x = std::floor(std::max(0.0, (width - w) / 2)), y = std::floor(std::max(0.0, (height - h) / 2));
    box(cr, x, y, w, h, 0.05, 0.05, 0.05, 0.85);
    double baseline = y + 2 * kPad + font.ascent - line;
    for (const Row& r : rows) {
        baseline += line;
        if (r.heading) {
            useFont(cr, true);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, x + 2 * kPad, baseline);
            cairo_show_text(cr, r.keys.c_str());
            useFont(cr);
            continue;
        }
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.45);
        cairo_move_to(cr, x + 2 * kPad, baseline);
        cairo_show_text(cr, r.keys.c_str());
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_move_to(cr, x + 2 * kPad + keysWidth + gap, baseline);
        cairo_show_text(cr, r.does.c_str());
    }
}

void pausedBanner(cairo_t* cr, int width) {
    useFont(cr, true);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const char* text = "PAUSED (P goes on)";
    const double w = std::ceil(textWidth(cr, text) + 4 * kPad), h = std::ceil(font.ascent + font.descent + 2 * kPad);
    const double x = std::floor(std::max(0.0, (width - w) / 2)), y = 4;
    box(cr, x, y, w, h, 0.05, 0.05, 0.05, 0.85);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.45);
    cairo_move_to(cr, x + 2 * kPad, y + kPad + font.ascent);
    cairo_show_text(cr, text);
}

void readout(cairo_t* cr, const std::string& text, int height) {
    useFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double w = std::ceil(textWidth(cr, text.c_str()) + 2 * kPad), h = std::ceil(font.ascent + font.descent + 2 * kPad);
    const double y = std::max(0.0, height - h);
    box(cr, 0, y, w, h, 0.05, 0.05, 0.05, 0.85);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.45);
    cairo_move_to(cr, kPad, y + kPad + font.ascent);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void drawOverlay(cairo_t* cr, const Overlay& overlay, int width, int height) {
    cairo_save(cr);
    if (overlay.paused) pausedBanner(cr, width);
    if (!overlay.readout.empty()) readout(cr, overlay.readout, height);
    if (overlay.keyList) keyList(cr, overlay, width, height);
    if (!overlay.toolTip.empty()) toolTip(cr, overlay, width, height);
    cairo_restore(cr);
}

}  // namespace host::window
