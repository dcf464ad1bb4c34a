/*
 * Builds one canvas for each shown panel window it is asked for and keeps them as layers, bottom
 * first, to be drawn and then joined into one picture. The constructors read the panel's layout as
 * it stands, so the panel has to be laid out before. render brings the canvases up to date; paint
 * puts them on the caller's context, and picture returns them as a surface. Neither of these two
 * renders, so render comes first.
 */
#include "host/window/panel_picture.h"

#include <algorithm>
#include <cmath>

#include "host/render/workers.h"

namespace host::window {

PanelPicture::PanelPicture(Panel& panel, std::shared_ptr<render::PictureCache> pictures) {
    if (!pictures) pictures = std::make_shared<render::PictureCache>();
    // The main window first, the others over it in number order.
    std::vector<size_t> order = {size_t(panel.mainWindow())};
    for (size_t w = 0; w < panel.windows().size(); ++w) {
        if (int(w) != panel.mainWindow()) order.push_back(w);
    }
    for (const size_t w : order) addLayer(panel, w, pictures);
    // The first layer sets the picture's size. With no window shown there is no layer, and the
    // size stays 1 by 1.
    if (!layers_.empty()) {
        width_ = layers_[0].canvas->width();
        height_ = layers_[0].canvas->height();
    }
}

PanelPicture::PanelPicture(Panel& panel, int window, std::shared_ptr<render::PictureCache> pictures) {
    if (!pictures) pictures = std::make_shared<render::PictureCache>();
    // addLayer indexes the windows directly, so the range is tested here.
    if (window >= 0 && size_t(window) < panel.windows().size()) addLayer(panel, size_t(window), pictures);
    if (!layers_.empty()) {
        width_ = layers_[0].canvas->width();
        height_ = layers_[0].canvas->height();
    }
}

void PanelPicture::addLayer(const Panel& panel, size_t w, const std::shared_ptr<render::PictureCache>& pictures) {
    const PanelWindow& window = panel.windows()[w];
    if (!window.shown) return;
    Layer layer{.at = window.device,
                .canvas = std::make_unique<render::PanelCanvas>(std::max(1, int(std::lround(window.device.width))),
                                                                std::max(1, int(std::lround(window.device.height))),
                                                                pictures)};
    layer.canvas->setBackground(window.backgroundColour, window.background.get());
    for (const PanelPlacement& p : panel.placements()) {
        if (size_t(p.window) != w) continue;
        // Canvas coordinates start at the window's corner: a gauge at device x 250 in a window at
        // 200 goes to 50. The placement points at the gauge's own display, so the gauge has to
        // outlive the layer.
        layer.placements.push_back({&p.gauge->display, p.device.x - window.device.x, p.device.y - window.device.y,
                                    p.device.width, p.device.height});
    }
    layers_.push_back(std::move(layer));
}

int PanelPicture::render(const render::Lighting& lighting) {
    int drawn = 0;
    for (Layer& layer : layers_) drawn += layer.canvas->render(layer.placements, lighting);
    return drawn;
}

void PanelPicture::paint(cairo_t* cr) {
    // The canvases are opaque, so each covers what lies under it.
    cairo_save(cr);
    for (Layer& layer : layers_) {
        // Whole-pixel offsets keep cairo from blending neighbouring pixels.
        cairo_set_source_surface(cr, layer.canvas->surface(), std::round(layer.at.x), std::round(layer.at.y));
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

cairo_surface_t* PanelPicture::picture(bool ownSurface) {
    if (layers_.empty()) return nullptr;
    cairo_surface_t* main = layers_[0].canvas->surface();
    if (layers_.size() == 1 && !ownSurface) return main;
    if (!composite_) composite_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_));
    cairo_surface_t* to = composite_.get();
    // A row copy cannot shift the picture, so it is used when the first layer's corner rounds to
    // (0, 0); otherwise the loop below paints that layer too.
    const bool copied = std::lround(layers_[0].at.x) == 0 && std::lround(layers_[0].at.y) == 0;
    if (copied) {
        // Cairo wants a flush before its pixels are written directly and mark_dirty after. An
        // RGB24 pixel takes 4 bytes, so a row of 800 is 3200, whatever the strides are.
        cairo_surface_flush(to);
        render::Workers::copyRows(cairo_image_surface_get_data(main), size_t(cairo_image_surface_get_stride(main)),
                                  cairo_image_surface_get_data(to), size_t(cairo_image_surface_get_stride(to)),
                                  size_t(height_), size_t(width_) * 4);
        cairo_surface_mark_dirty(to);
    }
    cairo_t* cr = cairo_create(to);
    for (Layer& layer : layers_) {
        if (copied && &layer == &layers_[0]) continue;
        cairo_set_source_surface(cr, layer.canvas->surface(), std::round(layer.at.x), std::round(layer.at.y));
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(to);
    return to;
}

void PanelPicture::invalidate() {
    for (Layer& layer : layers_) layer.canvas->invalidate();
}

void applyPanelTints(const Panel& panel, render::Lighting& lighting) {
    const Panel::Tints& t = panel.tints();
    // A tint the panel does not give leaves the value already in lighting.
    if (t.day) lighting.dayTint = *t.day;
    if (t.night) lighting.nightTint = *t.night;
    if (t.luminous) lighting.panelLight = *t.luminous;
}

}  // namespace host::window
