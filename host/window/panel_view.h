// One desktop window of `panelhost fly`: an SDL window that shows a panel
// window's picture. Each [WindowNN] has one, laid out on its own
// (Panel::layoutWindow); in the one-window mode there is a single view, of
// the main window with the others drawn over it (Panel::layout).
//
// The view fills its window at the largest scale that keeps the panel
// window's shape, centred between black bars, drawn at the window's own
// resolution. It owns its SDL window, renderer and texture, the picture's
// canvases and the picture as last uploaded, overlay included; the front end
// owns the panel, the overlay's contents and the pointer.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "host/panel/panel.h"
#include "host/render/renderer.h"
#include "host/window/overlays.h"
#include "host/window/panel_picture.h"

namespace host::window {

class PanelView {
public:
    // The largest picture a view draws, in device pixels a side.
    static constexpr int kLargestPicture = 16384;
    // The smallest window, so the panel never shrinks to nothing.
    static constexpr int kSmallestWindow = 64;

    // Opens a window for panel window `window` (an index into
    // Panel::windows()); `whole`: the one-window mode's view of the whole
    // panel. `place` is where and how large, in screen points
    // (SDL_WINDOWPOS_UNDEFINED for where the desktop likes). `pictures` is
    // the panel's cache of converted pictures, shared by its views. Null,
    // with why in `error`, when the window cannot be made or drawn on.
    static std::unique_ptr<PanelView> open(Panel& panel, int window, bool whole, const std::string& title,
                                           SDL_Rect place, bool hidden,
                                           std::shared_ptr<render::PictureCache> pictures, std::string& error);
    ~PanelView();
    PanelView(const PanelView&) = delete;
    PanelView& operator=(const PanelView&) = delete;

    SDL_Window* window() { return window_; }
    uint32_t id() const { return id_; }
    // The panel window shown, an index into Panel::windows().
    int panelWindow() const { return panelWindow_; }
    // The window points are given with to the panel (Panel::press and the
    // pointer's functions): this view's, or -1 for the whole panel.
    int pointWindow() const { return whole_ ? -1 : panelWindow_; }
    bool whole() const { return whole_; }

    bool visible() const;
    void setVisible(bool visible);
    bool fullScreen() const;
    // False, with SDL's reason in `error`, when the switch fails.
    bool setFullScreen(bool on, std::string& error);

    // Lays the panel window out for the window's drawable size; `anew` makes
    // a new picture even at the same scale (the panel's layout changed).
    void fit(bool anew = false);
    // The canvas point under a point of the window (in window coordinates).
    void toCanvas(int x, int y, double& cx, double& cy) const;
    // Where the picture lies in the window's drawable pixels.
    SDL_Rect pictureRect() const;
    double scale() const { return scale_; }

    // Brings the canvases up to date; true when anything was drawn.
    bool render(const render::Lighting& lighting);
    // Paints the picture with the design boxes (when `design`) and `overlay`
    // over it and hands it to the window's texture.
    void upload(bool design, const Overlay& overlay);
    // Shows the texture in the window.
    void present();
    // The picture as last uploaded, overlay included.
    cairo_surface_t* frame() { return frame_; }
    PanelPicture& picture() { return *picture_; }
    const Overlay& uploadedOverlay() const { return uploaded_; }

    bool uploadWanted = true;
    bool presentWanted = true;
    uint64_t uploads = 0;

private:
    PanelView(Panel& panel, int window, bool whole) : panel_(panel), panelWindow_(window), whole_(whole) {}

    Panel& panel_;
    const int panelWindow_;
    const bool whole_;
    SDL_Window* window_ = nullptr;
    uint32_t id_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int largestTexture_ = kLargestPicture;

    std::shared_ptr<render::PictureCache> pictures_;
    std::unique_ptr<PanelPicture> picture_;
    cairo_surface_t* frame_ = nullptr;
    Overlay uploaded_;
    double scale_ = 0;
    int offsetX_ = 0, offsetY_ = 0;   // the picture in drawable pixels
    double drawablePerPointX_ = 1, drawablePerPointY_ = 1;
};

}  // namespace host::window
