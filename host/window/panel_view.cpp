/*
 * Shows a panel, or one of its windows, in a desktop window through SDL. open makes the window and
 * renderer, and fit chooses the scale and makes the picture, frame and texture for it. From then
 * on data goes from the picture's canvases (render) to the frame and texture (upload) and on to
 * the screen (present). uploadWanted and presentWanted mark that a later step is due; upload asks
 * for a present, and both steps clear their own flag.
 */
#include "host/window/panel_view.h"

#include <algorithm>
#include <cmath>

#include "host/window/design_overlay.h"

namespace host::window {

// An early return lets the unique_ptr destroy the half-made view, and the destructor frees just
// what was made. The error text is read before that, while SDL still holds the reason.
std::unique_ptr<PanelView> PanelView::open(Panel& panel, int window, bool whole, const std::string& title,
                                           SDL_Rect place, bool hidden,
                                           std::shared_ptr<render::PictureCache> pictures, std::string& error) {
    std::unique_ptr<PanelView> view(new PanelView(panel, window, whole));
    view->pictures_ = std::move(pictures);
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    view->window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, std::max(kSmallestWindow, place.w),
                                     std::max(kSmallestWindow, place.h), flags);
    if (!view->window_) {
        error = std::string("no window opens on the display (SDL: ") + SDL_GetError() + ")";
        return nullptr;
    }
    view->id_ = SDL_GetWindowID(view->window_);
    SDL_SetWindowMinimumSize(view->window_, kSmallestWindow, kSmallestWindow);
    view->renderer_ = SDL_CreateRenderer(view->window_, -1, 0);
    if (!view->renderer_) view->renderer_ = SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!view->renderer_) {
        error = std::string("the window cannot be drawn on (SDL: ") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(view->renderer_, &info) == 0) {
        // A limit of 0 means the renderer states none, so kLargestPicture stands in. fit uses the
        // result, so this comes before it.
        const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : kLargestPicture,
                                   info.max_texture_height > 0 ? info.max_texture_height : kLargestPicture);
        view->largestTexture_ = std::min(limit, kLargestPicture);
    }
    view->fit(true);
    if (!view->texture_) {
        error = std::string("the window cannot show the panel (SDL: ") + SDL_GetError() + ")";
        return nullptr;
    }
    return view;
}

// SDL frees a renderer's textures along with it, so the texture has to go before the renderer.
PanelView::~PanelView() {
    if (frame_) cairo_surface_destroy(frame_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool PanelView::visible() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0; }

void PanelView::setVisible(bool visible) {
    if (visible) {
        SDL_ShowWindow(window_);
        presentWanted = true;
    } else {
        SDL_HideWindow(window_);
    }
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so this is true in
// either mode.
bool PanelView::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool PanelView::setFullScreen(bool on, std::string& error) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        error = SDL_GetError();
        return false;
    }
    fit();
    return true;
}

void PanelView::fit(bool anew) {
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableW, &drawableH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    drawableW = std::max(drawableW, 1);
    drawableH = std::max(drawableH, 1);
    // On a high-density display a window point covers several drawable pixels: 1600 pixels over
    // 800 points gives 2.
    drawablePerPointX_ = windowW > 0 ? double(drawableW) / windowW : 1.0;
    drawablePerPointY_ = windowH > 0 ? double(drawableH) / windowH : 1.0;

    const PanelWindow& shown = panel_.windows()[size_t(panelWindow_)];
    const double designW = std::max(shown.width, 1e-6), designH = std::max(shown.height, 1e-6);
    // The smaller ratio shows the whole design without stretching it: 1000 x 500 in 1600 x 1200
    // gets min(1.6, 2.4) = 1.6. The next line lowers it where the longer side would outgrow a
    // texture.
    double scale = std::min(drawableW / designW, drawableH / designH);
    scale = std::min(scale, largestTexture_ / std::max(designW, designH));
    // The negated test catches NaN as well, and the last scale stays in use.
    if (!(scale > 0) || !std::isfinite(scale)) scale = scale_ > 0 ? scale_ : 1.0;
    // An unchanged scale keeps the canvases and the texture, and just the offsets are worked out
    // again. Otherwise the layout comes before the new picture, which copies the window rectangles
    // from it.
    if (anew || !picture_ || scale != scale_) {
        scale_ = scale;
        if (whole_) {
            panel_.layout(scale);
            picture_ = std::make_unique<PanelPicture>(panel_, pictures_);
        } else {
            panel_.layoutWindow(panelWindow_, scale);
            picture_ = std::make_unique<PanelPicture>(panel_, panelWindow_, pictures_);
        }
        if (frame_) cairo_surface_destroy(frame_);
        frame_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_->width(), picture_->height());
        if (texture_) SDL_DestroyTexture(texture_);
        // RGB888 is SDL's name for the 32-bit layout of cairo's RGB24, so upload can pass frame_'s
        // bytes on without converting them.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, picture_->width(),
                                     picture_->height());
        uploadWanted = true;
    }
    offsetX_ = std::max(0, (drawableW - picture_->width()) / 2);
    offsetY_ = std::max(0, (drawableH - picture_->height()) / 2);
    presentWanted = true;
}

// At 2 pixels a point and an offset of 10, x 100 gives 201 - 10 = 191. On the bars beside the
// picture the result is negative or past the picture's size.
void PanelView::toCanvas(int x, int y, double& cx, double& cy) const {
    // The pointer stands at the centre of the pixel it is on.
    cx = (x + 0.5) * drawablePerPointX_ - offsetX_;
    cy = (y + 0.5) * drawablePerPointY_ - offsetY_;
}


SDL_Rect PanelView::pictureRect() const {
    return SDL_Rect{offsetX_, offsetY_, picture_ ? picture_->width() : 0, picture_ ? picture_->height() : 0};
}

bool PanelView::render(const render::Lighting& lighting) { return picture_->render(lighting) > 0; }

void PanelView::upload(bool design, const Overlay& overlay) {
    cairo_t* cr = cairo_create(frame_);
    // The overlays go on frame_ and not on the canvases, so painting the picture afresh wipes the
    // last ones.
    picture_->paint(cr);
    if (design) drawDesignOverlay(cr, panel_, pointWindow());
    drawOverlay(cr, overlay, picture_->width(), picture_->height());
    cairo_destroy(cr);
    cairo_surface_flush(frame_);
    if (texture_) {
        SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(frame_), cairo_image_surface_get_stride(frame_));
    }
    uploaded_ = overlay;
    uploadWanted = false;
    presentWanted = true;
    ++uploads;
}

void PanelView::present() {
    // The black clear makes the bars round a picture that does not fill the window.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to = pictureRect();
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
    presentWanted = false;
}

}  // namespace host::window
