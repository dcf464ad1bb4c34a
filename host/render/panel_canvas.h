// The panel canvas: one picture of a panel window that keeps its surface
// between frames and redraws only what changed.
//
// Each frame the caller hands over placements: a display list (a gauge's
// current one) drawn into a rectangle of device pixels (one list may be
// placed more than once). render() compares every placement with what it
// last drew there: the list, the rectangle and the list's items, one by one. Only
// where something differs does it redraw: the changed placements' old and new
// rectangles (rounded out to whole pixels) are repainted with the background,
// and every placement that overlaps those pixels is drawn again, in order,
// clipped to them. So each redraw of a gauge starts from the background,
// which is how erasing what an element covered is honoured, and an unchanged frame only compares
// lists. A placement's list must stay alive and at its address while it is
// placed. A change of lighting or background, or invalidate(), redraws all.
//
// The background is a colour and, optionally, a picture scaled to fill the
// whole canvas, darkened at night like an unlit element. The surface is
// RGB24 (opaque).
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "host/core/bitmap.h"
#include "host/core/display_list.h"
#include "host/render/renderer.h"

namespace host::render {

struct Placement {
    const DisplayList* list = nullptr;   // null places nothing
    double x = 0, y = 0, width = 0, height = 0;   // device pixels
};

class PanelCanvas {
public:
    // A canvas of width x height device pixels, black until a background is set.
    PanelCanvas(int width, int height);
    ~PanelCanvas();
    PanelCanvas(const PanelCanvas&) = delete;
    PanelCanvas& operator=(const PanelCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The background: a colour, and a picture over it (copied; may be null).
    void setBackground(Colour colour, const Image* picture);

    // Brings the canvas up to date with the placements' display lists under
    // this lighting. Returns how many placements were drawn (changed ones,
    // and those drawn again because they overlap what was repainted).
    int render(const std::vector<Placement>& placements, const Lighting& lighting);

    // The picture, flushed for reading or writing out.
    cairo_surface_t* surface();

    // The pixels the last render() repainted, as disjoint rectangles (none
    // when nothing changed).
    const std::vector<cairo_rectangle_int_t>& damage() const { return damage_; }

    // Makes the next render() redraw everything.
    void invalidate() { everything_ = true; }

    GaugeRenderer& renderer() { return renderer_; }

private:
    // What a placement last drew.
    struct Drawn {
        const DisplayList* list = nullptr;
        double x = 0, y = 0, width = 0, height = 0;
        int listWidth = 0, listHeight = 0;
        std::vector<DisplayItem> items;
    };
    static bool same(const Drawn& drawn, const Placement& placement);
    cairo_rectangle_int_t pixelsOf(double x, double y, double width, double height) const;
    void composeBackground(const Lighting& lighting);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_surface_t* background_ = nullptr;   // the background as lit now, canvas-sized
    Colour backgroundColour_ = 0;
    std::optional<Image> backgroundPicture_;
    GaugeRenderer renderer_;
    std::vector<Drawn> drawn_;
    std::vector<cairo_rectangle_int_t> damage_;
    Lighting lighting_;
    bool everything_ = true;
};

}  // namespace host::render
