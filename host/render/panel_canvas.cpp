#include "host/render/panel_canvas.h"

#include <algorithm>
#include <cmath>

namespace host::render {

namespace {

const std::vector<DisplayItem> kNoItems;

const std::vector<DisplayItem>& itemsOf(const Placement& p) { return p.list ? p.list->items : kNoItems; }

}  // namespace

PanelCanvas::PanelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)) {}

PanelCanvas::~PanelCanvas() {
    if (background_) cairo_surface_destroy(background_);
    cairo_surface_destroy(surface_);
}

void PanelCanvas::setBackground(Colour colour, const Image* picture) {
    backgroundColour_ = colour;
    if (backgroundPicture_) renderer_.pictures().forget(&*backgroundPicture_);
    if (picture) {
        backgroundPicture_ = *picture;
    } else {
        backgroundPicture_.reset();
    }
    if (background_) cairo_surface_destroy(background_);
    background_ = nullptr;
    everything_ = true;
}

cairo_surface_t* PanelCanvas::surface() {
    cairo_surface_flush(surface_);
    return surface_;
}

void PanelCanvas::composeBackground(const Lighting& lighting) {
    if (background_) cairo_surface_destroy(background_);
    background_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    cairo_t* cr = cairo_create(background_);
    const Tint tint = tintFor(false, false, lighting);
    const Rgb c = tinted(backgroundColour_, tint);
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    cairo_paint(cr);
    const Image* picture = backgroundPicture_ ? &*backgroundPicture_ : nullptr;
    if (cairo_surface_t* s = renderer_.pictures().picture(picture, false, tint)) {
        cairo_scale(cr, double(width_) / picture->width(), double(height_) / picture->height());
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
}

bool PanelCanvas::same(const Drawn& drawn, const Placement& p) {
    if (drawn.list != p.list || drawn.x != p.x || drawn.y != p.y || drawn.width != p.width ||
        drawn.height != p.height) {
        return false;
    }
    if (!p.list) return true;
    const DisplayList& list = *p.list;
    return drawn.listWidth == list.width && drawn.listHeight == list.height && drawn.items == list.items;
}

cairo_rectangle_int_t PanelCanvas::pixelsOf(double x, double y, double width, double height) const {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height) || width <= 0 ||
        height <= 0) {
        return {0, 0, 0, 0};
    }
    const double x0 = std::clamp(std::floor(x), 0.0, double(width_));
    const double y0 = std::clamp(std::floor(y), 0.0, double(height_));
    const double x1 = std::clamp(std::ceil(x + width), 0.0, double(width_));
    const double y1 = std::clamp(std::ceil(y + height), 0.0, double(height_));
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

int PanelCanvas::render(const std::vector<Placement>& placements, const Lighting& lighting) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return 0;
    if (!(lighting == lighting_)) {
        lighting_ = lighting;
        if (background_) cairo_surface_destroy(background_);
        background_ = nullptr;
        everything_ = true;
    }

    // Which placements differ from what they last drew.
    const size_t count = std::max(placements.size(), drawn_.size());
    std::vector<char> changed(placements.size(), everything_ ? 1 : 0);
    bool any = everything_ || placements.size() != drawn_.size();
    if (!everything_) {
        for (size_t i = 0; i < placements.size(); ++i) {
            changed[i] = i >= drawn_.size() || !same(drawn_[i], placements[i]);
            any = any || changed[i];
        }
    }
    damage_.clear();
    if (!any) return 0;

    cairo_region_t* dirty = cairo_region_create();
    if (everything_) {
        const cairo_rectangle_int_t all{0, 0, width_, height_};
        cairo_region_union_rectangle(dirty, &all);
    } else {
        for (size_t i = 0; i < count; ++i) {
            const bool isNew = i < placements.size();
            if (isNew && !changed[i]) continue;
            if (i < drawn_.size()) {
                const Drawn& d = drawn_[i];
                const cairo_rectangle_int_t old = pixelsOf(d.x, d.y, d.width, d.height);
                if (d.list) cairo_region_union_rectangle(dirty, &old);
            }
            if (isNew && placements[i].list) {
                const Placement& p = placements[i];
                const cairo_rectangle_int_t now = pixelsOf(p.x, p.y, p.width, p.height);
                cairo_region_union_rectangle(dirty, &now);
            }
        }
    }

    int drawnCount = 0;
    for (int r = 0; r < cairo_region_num_rectangles(dirty); ++r) {
        cairo_rectangle_int_t rect;
        cairo_region_get_rectangle(dirty, r, &rect);
        damage_.push_back(rect);
    }
    if (!cairo_region_is_empty(dirty)) {
        if (!background_) composeBackground(lighting);
        cairo_t* cr = cairo_create(surface_);
        for (int r = 0; r < cairo_region_num_rectangles(dirty); ++r) {
            cairo_rectangle_int_t rect;
            cairo_region_get_rectangle(dirty, r, &rect);
            cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        }
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, background_, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const Placement& p : placements) {
            if (!p.list) continue;
            const cairo_rectangle_int_t pixels = pixelsOf(p.x, p.y, p.width, p.height);
            if (pixels.width <= 0 || pixels.height <= 0) continue;
            if (cairo_region_contains_rectangle(dirty, &pixels) == CAIRO_REGION_OVERLAP_OUT) continue;
            const DisplayList& list = *p.list;
            if (list.width > 0 && list.height > 0) {
                renderer_.draw(cr, list, p.x, p.y, p.width / list.width, p.height / list.height, lighting);
            }
            ++drawnCount;
        }
        cairo_destroy(cr);
    }
    cairo_region_destroy(dirty);

    drawn_.resize(placements.size());
    for (size_t i = 0; i < placements.size(); ++i) {
        if (!changed[i]) continue;
        const Placement& p = placements[i];
        Drawn& d = drawn_[i];
        d.list = p.list;
        d.x = p.x;
        d.y = p.y;
        d.width = p.width;
        d.height = p.height;
        d.listWidth = p.list ? p.list->width : 0;
        d.listHeight = p.list ? p.list->height : 0;
        d.items = itemsOf(p);
    }
    everything_ = false;
    return drawnCount;
}

}  // namespace host::render
