/*
 * Draws an overlay's parts with cairo and answers the layout questions that go with them: the menu
 * row under a point, the wrapping of help text, the number of lines that fit. drawOverlay calls
 * one drawing function for each part that is set. The three query functions run the same layout
 * helpers on a throwaway context through measured, so a hit test or scroll limit rests on the same
 * numbers as the picture.
 */
#include "host/window/overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/window/window_keys.h"

namespace host::window {

namespace {

constexpr double kTextSize = 13.0;    // pixels
constexpr double kPad = 5.0;

// The choice stays on the context, so code that switches to bold has to switch back before it
// measures or draws normal text.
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

// Leaves its fill colour as the context's source, so callers set their text colour after the box.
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
    // Too far right, the tip slides left to the edge; too low, it flips above the pointer. With
    // height 600, tipY 590 and h 27, y starts at 610, the tip would end at 637, and y becomes 559.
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
        // Headings keep their text in keys but run across both columns, so they do not widen the
        // key column.
        if (r.heading) continue;
        keysWidth = std::max(keysWidth, textWidth(cr, r.keys.c_str()));
        doesWidth = std::max(doesWidth, textWidth(cr, r.does.c_str()));
    }
    const double gap = 16;
    const double w = std::ceil(keysWidth + gap + doesWidth + 4 * kPad);
    const double h = std::ceil(line * double(rows.size()) + 4 * kPad);
    const double x = std::floor(std::max(0.0, (width - w) / 2)), y = std::floor(std::max(0.0, (height - h) / 2));
    box(cr, x, y, w, h, 0.05, 0.05, 0.05, 0.85);
    // Starts one line high because the loop moves down before it draws.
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

// Measures text without a picture: for the hit tests and the wrapping,
// which must agree with what is drawn.
template <class Measure>
auto measured(Measure measure) {
    // Text extents do not depend on the surface's size, so one pixel is enough. The result must
    // not refer to the context, which is gone when it is returned.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    auto result = measure(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return result;
}

// The window menu's box and rows, across the top of the picture.
struct MenuBox {
    double x = 0, y = 0, w = 0, h = 0;
    double line = 0;
    double firstRow = 0;   // the top of the first row
    double keysWidth = 0;
};

constexpr const char* kMenuHeading = "Windows: click one to show or hide it";
constexpr const char* kMenuFooter = "W or Esc closes";

// Lays out the menu for both the drawing and the hit test, so a change here moves both. It returns
// with the normal font selected, which windowMenu relies on for its font extents.
MenuBox menuBox(cairo_t* cr, const Overlay& o, int width, int height) {
    useFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    MenuBox m;
    m.line = std::ceil(font.height + 6);
    double doesWidth = 0;
    for (const auto& [keys, does] : o.windowMenu) {
        m.keysWidth = std::max(m.keysWidth, textWidth(cr, keys.c_str()));
        doesWidth = std::max(doesWidth, textWidth(cr, does.c_str()));
    }
    useFont(cr, true);
    const double headingWidth = textWidth(cr, kMenuHeading);
    useFont(cr);
    m.w = std::ceil(std::max(headingWidth, m.keysWidth + 16 + doesWidth) + 4 * kPad);
    // An empty list still takes one row, for the note windowMenu puts there. Two more lines hold
    // the heading and the footer: with 3 windows and a line of 22, h is 22 * 5 + 10 = 120.
    const double rows = double(std::max<size_t>(o.windowMenu.size(), 1));
    m.h = std::ceil(m.line * (rows + 2) + 2 * kPad);
    // At the top, clear of the panel windows that usually sit over a main
    // window's lower part.
    m.x = std::floor(std::max(0.0, (width - m.w) / 2));
    m.y = std::floor(std::max(0.0, std::min(24.0, height - m.h)));
    m.firstRow = m.y + kPad + m.line;
    return m;
}

void windowMenu(cairo_t* cr, const Overlay& o, int width, int height) {
    const MenuBox m = menuBox(cr, o, width, height);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double inset = (m.line - font.height) / 2 + font.ascent;
    box(cr, m.x, m.y, m.w, m.h, 0.9, 0.9, 0.9, 1.0);
    box(cr, m.x + 1, m.y + 1, m.w - 2, m.h - 2, 0.08, 0.08, 0.08, 0.95);
    useFont(cr, true);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, m.x + 2 * kPad, m.y + kPad + inset);
    cairo_show_text(cr, kMenuHeading);
    useFont(cr);
    double top = m.firstRow;
    if (o.windowMenu.empty()) {
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
        cairo_move_to(cr, m.x + 2 * kPad, top + inset);
        cairo_show_text(cr, "(the panel has no other windows)");
        top += m.line;
    }
    for (const auto& [keys, does] : o.windowMenu) {
        box(cr, m.x + kPad, top + 1, m.w - 2 * kPad, m.line - 2, 0.2, 0.2, 0.2, 1.0);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.45);
        cairo_move_to(cr, m.x + 2 * kPad, top + inset);
        cairo_show_text(cr, keys.c_str());
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        // The 16 is the gap menuBox allows for between the columns, so the two have to change
        // together.
        cairo_move_to(cr, m.x + 2 * kPad + m.keysWidth + 16, top + inset);
        cairo_show_text(cr, does.c_str());
        top += m.line;
    }
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
    cairo_move_to(cr, m.x + 2 * kPad, top + inset);
    cairo_show_text(cr, kMenuFooter);
}

// The help box: a margin all round the picture, a title line, then the text.
constexpr double kHelpMargin = 12;
constexpr double kHelpTextSize = 13;

void useHelpFont(cairo_t* cr) {
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kHelpTextSize);
}

double helpLine(cairo_t* cr) {
    useHelpFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    return std::ceil(font.height + 1);
}

// In a monospace font one glyph's advance stands for the others. At width 640 and an advance of 8
// this gives (640 - 24 - 20) / 8, so 74 columns. The floor of 8 keeps wrapped moving forward on a
// very narrow picture.
int helpColumns(cairo_t* cr, int width) {
    useHelpFont(cr);
    const double glyph = std::max(1.0, textWidth(cr, "M"));
    return std::max(8, int((width - 2 * kHelpMargin - 4 * kPad) / glyph));
}

// At height 400 and a line of 16, (400 - 24 - 20) / 16 gives 22, and less 2 that is 20.
int linesShown(cairo_t* cr, int height) {
    const double line = helpLine(cr);
    return std::max(1, int((height - 2 * kHelpMargin - 4 * kPad) / line) - 2);   // less the title and the footer
}

// columns must be at least 1, or the inner loop would not shorten the line. With columns 12, "
// alpha beta gamma" has a space at index 12, so it gives "  alpha beta" and then "  gamma". An
// empty text gives no lines, as empty lines at the end are dropped.
std::vector<std::string> wrapped(const std::string& text, int columns) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // Text with CR LF line ends leaves a carriage return here, which would count as a column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& c : line) {
            if (c == '\t') c = ' ';
        }
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        while (int(line.size()) > columns) {
            // The search starts at index columns itself, since a space there ends a piece that
            // fills the width exactly. A space inside the indent would cut off nothing but blanks,
            // so the word is split instead.
            size_t cut = line.rfind(' ', size_t(columns));
            if (cut == std::string::npos || cut <= indent) cut = size_t(columns);
            out.push_back(line.substr(0, cut));
            const size_t next = std::min(line.find_first_not_of(' ', cut), line.size());
            // The indent is capped at half the width, so a continuation has room for text and the
            // line gets shorter on every pass.
            line = std::string(std::min(indent, size_t(columns / 2)), ' ') + line.substr(next);
        }
        out.push_back(line);
        at = end + 1;
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

void help(cairo_t* cr, const Overlay& o, int width, int height) {
    const double line = helpLine(cr);
    const std::vector<std::string> lines = wrapped(o.helpText, helpColumns(cr, width));
    const int shown = linesShown(cr, height);
    const int last = std::max(0, int(lines.size()) - shown);
    const int first = std::clamp(o.helpScroll, 0, last);
    const double x = kHelpMargin, y = kHelpMargin;
    const double w = std::max(0.0, width - 2 * kHelpMargin), h = std::max(0.0, height - 2 * kHelpMargin);
    box(cr, x, y, w, h, 0.75, 0.72, 0.62, 1.0);
    box(cr, x + 1, y + 1, w - 2, h - 2, 0.98, 0.96, 0.88, 1.0);
    // The clip keeps a long title or footer inside the border. The restore at the end lifts it
    // again, as drawOverlay may still draw a tool tip outside the box.
    cairo_save(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_clip(cr);
    cairo_font_extents_t font;
    useFont(cr, true);
    cairo_font_extents(cr, &font);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x + 2 * kPad, y + kPad + font.ascent);
    cairo_show_text(cr, ("Help: " + o.helpFile).c_str());
    useHelpFont(cr);
    cairo_font_extents(cr, &font);
    double baseline = y + kPad + line + font.ascent + 2;
    for (int i = first; i < int(lines.size()) && i < first + shown; ++i) {
        cairo_move_to(cr, x + 2 * kPad, baseline);
        cairo_show_text(cr, lines[size_t(i)].c_str());
        baseline += line;
    }
    char footer[160];
    if (last > 0) {
        std::snprintf(footer, sizeof footer, "lines %d-%d of %d: wheel, Up / Down, Page Up / Down scroll; Esc or a click closes",
                      first + 1, std::min(int(lines.size()), first + shown), int(lines.size()));
    } else {
        std::snprintf(footer, sizeof footer, "Esc or a click closes");
    }
    useFont(cr);
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.2);
    cairo_move_to(cr, x + 2 * kPad, y + h - kPad - 3);
    cairo_show_text(cr, footer);
    cairo_restore(cr);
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

// The order of the calls is the stacking order, and the tool tip comes last so that no other part
// hides it. The save and restore give the caller back its own font, colour and clip.
void drawOverlay(cairo_t* cr, const Overlay& overlay, int width, int height) {
    cairo_save(cr);
    if (overlay.paused) pausedBanner(cr, width);
    if (!overlay.readout.empty()) readout(cr, overlay.readout, height);
    if (overlay.keyList) keyList(cr, overlay, width, height);
    if (overlay.windowMenuOpen) windowMenu(cr, overlay, width, height);
    if (overlay.helpOpen()) help(cr, overlay, width, height);
    if (!overlay.toolTip.empty()) toolTip(cr, overlay, width, height);
    cairo_restore(cr);
}

// Needs the same overlay and picture size that were drawn. With firstRow 51 and a line of 22, y
// 100 gives 49 / 22, so row 2.
int windowMenuRowAt(const Overlay& overlay, int width, int height, double x, double y) {
    if (!overlay.windowMenuOpen) return -1;
    const MenuBox m = measured([&](cairo_t* cr) { return menuBox(cr, overlay, width, height); });
    // Points above the first row are turned away before the division, because int() rounds toward
    // zero and would make -0.5 row 0.
    if (x < m.x || x >= m.x + m.w || y < m.firstRow) return -1;
    const int row = int((y - m.firstRow) / m.line);
    // The footer and the empty list's note count as rows past the end of windowMenu, so both give
    // -1.
    return row < int(overlay.windowMenu.size()) ? row : -1;
}

// Wraps by the same steps as help, so an index into the result is a helpScroll on a picture of
// that width.
std::vector<std::string> wrapHelp(const std::string& text, int width) {
    return wrapped(text, measured([&](cairo_t* cr) { return helpColumns(cr, width); }));
}

int helpLinesShown(int height) {
    return measured([&](cairo_t* cr) { return linesShown(cr, height); });
}

}  // namespace host::window
