// The picture of a panel as the window shows it: one canvas for each shown
// panel window, laid out as the panel's current layout says, the main window
// first and the others over it. Each canvas keeps its surface and redraws
// only what changed; a new layout needs a new picture.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"

namespace host::window {

class PanelPicture {
public:
    // `pictures`: the cache of converted pictures, shared by all the panel's
    // windows so a picture two of them show is converted once; a picture of
    // its own when null.
    explicit PanelPicture(Panel& panel, std::shared_ptr<render::PictureCache> pictures = nullptr);
    // The picture of one panel window alone (an index into Panel::windows()),
    // as a desktop window of its own shows it.
    PanelPicture(Panel& panel, int window, std::shared_ptr<render::PictureCache> pictures = nullptr);

    // The main window's size in device pixels (or the one window's): the picture's size.
    int width() const { return width_; }
    int height() const { return height_; }

    // Brings every canvas up to date; returns how many placements were drawn.
    int render(const render::Lighting& lighting);
    // Paints the canvases as they are now, the main one at (0, 0).
    void paint(cairo_t* cr);
    // The canvases as they are now as one picture: the main canvas itself
    // when it is the only one, unless `ownSurface` asks for a surface to draw
    // over; else a surface this keeps, the main canvas copied into it on
    // several threads (it is megabytes) and the others painted over it.
    // Owned by this, and drawn again by the next call.
    cairo_surface_t* picture(bool ownSurface = false);
    // Forgets what the canvases drew, so the next render draws all.
    void invalidate();

private:
    void addLayer(const Panel& panel, size_t window, const std::shared_ptr<render::PictureCache>& pictures);

    struct Layer {
        Rect at;   // on the main canvas
        std::unique_ptr<render::PanelCanvas> canvas;
        std::vector<render::Placement> placements;
    };
    std::vector<Layer> layers_;
    int width_ = 1, height_ = 1;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> composite_{nullptr, cairo_surface_destroy};
};

// The panel file's [Color] tints, where it gives them, into `lighting`:
// day the day tint, night the tint of unlit parts, luminous the panel light.
void applyPanelTints(const Panel& panel, render::Lighting& lighting);

}  // namespace host::window
