#include "host/render/panel_canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/render/rectangles.h"
#include "host/render/sampling.h"
#include "host/render/workers.h"

namespace host::render {

namespace {

bool isEmpty(const cairo_rectangle_int_t& r) { return r.width <= 0 || r.height <= 0; }

bool meets(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b) {
    return !isEmpty(a) && !isEmpty(b) && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

void add(std::vector<cairo_rectangle_int_t>& rects, const cairo_rectangle_int_t& r) {
    if (!isEmpty(r)) rects.push_back(r);
}

// How many leading items are plain pictures: a face does not move by itself.
size_t faceCount(const std::vector<DisplayItem>& items) {
    size_t n = 0;
    while (n < items.size() && items[n].kind == DrawKind::Picture) ++n;
    return n;
}

// Premultiplied pixels painted over others, as Cairo paints them (its
// OVER): each channel of the one below times (255 - alpha) / 255, rounded,
// plus the one above, held at 255; all four channels alike.
#if defined(__SSE2__)
inline __m128i overFour(__m128i above, __m128i below) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), unit = _mm_set1_epi16(0x101);
    const __m128i full = _mm_set1_epi16(0xFF);
    auto under = [&](__m128i a, __m128i b) {
        // Each pixel's alpha in its four lanes, taken from 255.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, 0xFF), 0xFF);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(b, _mm_xor_si128(alpha, full)), half);
        return _mm_mulhi_epu16(t, unit);
    };
    const __m128i lo = under(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero));
    const __m128i hi = under(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero));
    return _mm_adds_epu8(above, _mm_packus_epi16(lo, hi));
}

void paintOver(uint32_t* to, const uint32_t* from, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(above, _mm_setzero_si128())) == 0xFFFF) continue;   // wholly clear
        auto* at = reinterpret_cast<__m128i*>(to + i);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(above, _mm_set1_epi32(-1))) & 0x8888) == 0x8888) {
            _mm_storeu_si128(at, above);   // wholly opaque
        } else {
            _mm_storeu_si128(at, overFour(above, _mm_loadu_si128(at)));
        }
    }
    // The last one to three pixels, as the first lanes of one four.
    const int rest = count - i;
    if (rest == 0) return;
    auto lanes = [rest](const uint32_t* p) {
        const __m128i first =
            rest == 1 ? _mm_cvtsi32_si128(int(p[0])) : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        return rest == 3 ? _mm_unpacklo_epi64(first, _mm_cvtsi32_si128(int(p[2]))) : first;
    };
    const __m128i painted = overFour(lanes(from + i), lanes(to + i));
    if (rest == 1) {
        to[i] = uint32_t(_mm_cvtsi128_si32(painted));
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + i), painted);
    if (rest == 3) to[i + 2] = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(painted, 8)));
}
#else
void paintOver(uint32_t* to, const uint32_t* from, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = from[i], d = to[i], rest = 255 - (s >> 24);
        if (s == 0) continue;
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t t = ((d >> shift) & 0xFF) * rest + 0x80;
            out |= std::min<uint32_t>(((t + (t >> 8)) >> 8) + ((s >> shift) & 0xFF), 255) << shift;
        }
        to[i] = out;
    }
}
#endif

// Multiplies each colour channel of premultiplied pixels by the tint's, as
// a tinted picture is; alpha is left as it is.
void tintPixels(uint32_t* pixels, size_t count, const TintTables& tables) {
    for (size_t i = 0; i < count; ++i) {
        if (pixels[i] != 0) pixels[i] = (pixels[i] & 0xFF000000u) | tables(pixels[i]);
    }
}

// The damaged rectangles filed by the cells of a grid over the canvas, so
// that each placement finds the ones that meet it without looking at all.
class RectIndex {
public:
    // A few rectangles are simply looked through: the grid pays only for
    // many.
    RectIndex(const std::vector<cairo_rectangle_int_t>& rects, int width, int height)
        : rects_(rects), gridded_(rects.size() > kFew), columns_(std::max(1, (width + kCell - 1) / kCell)),
          rows_(std::max(1, (height + kCell - 1) / kCell)) {
        if (!gridded_) return;
        cells_.resize(size_t(columns_) * size_t(rows_));
        seen_.assign(rects.size(), 0);
        for (size_t i = 0; i < rects.size(); ++i) {
            forCells(rects[i], [&](std::vector<uint32_t>& cell) { cell.push_back(uint32_t(i)); });
        }
    }

    // The rectangles that meet `area`, cut to it, into `out`.
    void within(const cairo_rectangle_int_t& area, std::vector<cairo_rectangle_int_t>& out) {
        out.clear();
        auto take = [&](const cairo_rectangle_int_t& r) {
            if (!meets(r, area)) return;
            const int x0 = std::max(r.x, area.x), y0 = std::max(r.y, area.y);
            const int x1 = std::min(r.x + r.width, area.x + area.width), y1 = std::min(r.y + r.height, area.y + area.height);
            out.push_back({x0, y0, x1 - x0, y1 - y0});
        };
        if (!gridded_) {
            for (const cairo_rectangle_int_t& r : rects_) take(r);
            return;
        }
        ++stamp_;
        forCells(area, [&](std::vector<uint32_t>& cell) {
            for (uint32_t i : cell) {
                if (seen_[i] == stamp_) continue;
                seen_[i] = stamp_;
                take(rects_[i]);
            }
        });
    }

    // Whether any rectangle meets `area`.
    bool meetsAny(const cairo_rectangle_int_t& area) {
        if (!gridded_) {
            return std::any_of(rects_.begin(), rects_.end(),
                               [&](const cairo_rectangle_int_t& r) { return meets(r, area); });
        }
        bool found = false;
        forCells(area, [&](std::vector<uint32_t>& cell) {
            for (uint32_t i : cell) found = found || meets(rects_[i], area);
        });
        return found;
    }

private:
    static constexpr int kCell = 64;
    static constexpr size_t kFew = 16;

    template <typename F>
    void forCells(const cairo_rectangle_int_t& r, F f) {
        if (isEmpty(r)) return;
        const int c0 = std::clamp(r.x / kCell, 0, columns_ - 1), c1 = std::clamp((r.x + r.width - 1) / kCell, 0, columns_ - 1);
        const int r0 = std::clamp(r.y / kCell, 0, rows_ - 1), r1 = std::clamp((r.y + r.height - 1) / kCell, 0, rows_ - 1);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) f(cells_[size_t(row) * size_t(columns_) + size_t(column)]);
        }
    }

    const std::vector<cairo_rectangle_int_t>& rects_;
    bool gridded_;
    int columns_, rows_;
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
};

// How many helper threads to wake for `pixels` of work in `tasks` pieces:
// none below `toWake` pixels (waking one costs more than it saves), then one
// for each `perHelper`, fewer than the pieces and than `threads`.
size_t helpersFor(double pixels, double toWake, double perHelper, size_t tasks, int threads) {
    if (pixels < toWake) return 0;
    return std::min({size_t(threads - 1), Workers::shared().count(), tasks - std::min<size_t>(tasks, 1),
                     size_t(pixels / perHelper)});
}

}  // namespace

PanelCanvas::PanelCanvas(int width, int height, std::shared_ptr<PictureCache> pictures)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)),
      renderer_(std::move(pictures)),
      threads_(int(std::max(1u, std::thread::hardware_concurrency()))) {
    // No row marked: each holds the empty columns [width, 0).
    changed_.resize(2 * size_t(height_));
    for (size_t i = 0; i < changed_.size(); i += 2) changed_[i] = width_;
}

PanelCanvas::~PanelCanvas() {
    // The cache may outlive this canvas (other windows share it), and the
    // background's storage is about to be freed.
    if (backgroundPicture_) renderer_.pictures().forget(&*backgroundPicture_);
    for (Drawn& d : drawn_) release(d);
    if (layer_) cairo_surface_destroy(layer_);
    if (backdrop_) cairo_surface_destroy(backdrop_);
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
    everything_ = true;
}

cairo_surface_t* PanelCanvas::surface() {
    cairo_surface_flush(surface_);
    return surface_;
}

void PanelCanvas::composeBackdrop() {
    if (backdrop_) cairo_surface_destroy(backdrop_);
    backdrop_ = nullptr;
    const Tint tint = tintFor(false, false, lighting_);
    const Rgb c = tinted(backgroundColour_, tint);
    auto paintColour = [&](cairo_surface_t* target) {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, c.red, c.green, c.blue);
        cairo_paint(cr);
        cairo_destroy(cr);
    };
    // The colour as Cairo paints it, one pixel's word.
    cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    paintColour(one);
    cairo_surface_flush(one);
    backdropColour_ = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(one));
    cairo_surface_destroy(one);
    backdropLit_ = true;
    // A plain colour is filled where it is needed; only a picture is kept
    // drawn at the canvas's size.
    const Image* picture = backgroundPicture_ ? &*backgroundPicture_ : nullptr;
    cairo_surface_t* s = renderer_.pictures().picture(picture, false, tint);
    if (!s) return;
    backdrop_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    paintColour(backdrop_);
    cairo_t* cr = cairo_create(backdrop_);
    cairo_scale(cr, double(width_) / picture->width(), double(height_) / picture->height());
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void PanelCanvas::restoreUnder(const std::vector<cairo_rectangle_int_t>& rects, bool layer) {
    cairo_surface_t* target = layer ? layer_ : surface_;
    cairo_surface_t* under = layer ? backdrop_ : layer_;
    unsigned char* to = cairo_image_surface_get_data(target);
    const size_t stride = size_t(cairo_image_surface_get_stride(target));
    const unsigned char* from = under ? cairo_image_surface_get_data(under) : nullptr;
    const bool narrowed = !layer && changedRows_;
    for (const cairo_rectangle_int_t& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            int x0 = r.x, x1 = r.x + r.width;
            if (narrowed) {
                x0 = std::max(x0, changed_[2 * size_t(y)]);
                x1 = std::min(x1, changed_[2 * size_t(y) + 1]);
                if (x1 <= x0) continue;
            }
            const size_t at = size_t(y) * stride + size_t(x0) * 4;
            if (from) {
                std::memcpy(to + at, from + at, size_t(x1 - x0) * 4);
            } else {
                auto* row = reinterpret_cast<uint32_t*>(to + at);
                std::fill(row, row + (x1 - x0), backdropColour_);
            }
        }
    }
}

bool PanelCanvas::sameGeometry(const Drawn& drawn, const Placement& p) {
    if (drawn.list != p.list || drawn.x != p.x || drawn.y != p.y || drawn.width != p.width ||
        drawn.height != p.height) {
        return false;
    }
    if (!p.list) return true;
    const DisplayList& list = *p.list;
    return drawn.listWidth == list.width && drawn.listHeight == list.height && drawn.items.size() == list.items.size();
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

cairo_rectangle_int_t PanelCanvas::imageRect(const Drawn& d, const DisplayItem& item) const {
    if (!d.list || d.listWidth <= 0 || d.listHeight <= 0 || isEmpty(d.pixels)) return {0, 0, 0, 0};
    const FaceBox box = faceBoxOf(*d.list, item);
    if (box.empty()) return {0, 0, 0, 0};
    const double sx = d.width / d.listWidth, sy = d.height / d.listHeight;
    // Bilinear filtering reaches half a source pixel beyond a picture's edge.
    const double margin = std::ceil(0.5 * std::max(sx, sy)) + 1;
    const cairo_rectangle_int_t& in = d.pixels;
    const double x0 = std::clamp(std::floor(d.x + box.x0 * sx) - margin, double(in.x), double(in.x + in.width));
    const double y0 = std::clamp(std::floor(d.y + box.y0 * sy) - margin, double(in.y), double(in.y + in.height));
    const double x1 = std::clamp(std::ceil(d.x + box.x1 * sx) + margin, double(in.x), double(in.x + in.width));
    const double y1 = std::clamp(std::ceil(d.y + box.y1 * sy) + margin, double(in.y), double(in.y + in.height));
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

void PanelCanvas::release(Drawn& d) {
    for (ItemImage& image : d.items) {
        if (image.shape) cairo_surface_destroy(image.shape);
    }
    d.items.clear();
}

void PanelCanvas::place(Drawn& d, const Placement& p) {
    release(d);
    d.list = p.list;
    d.x = p.x;
    d.y = p.y;
    d.width = p.width;
    d.height = p.height;
    d.listWidth = p.list ? p.list->width : 0;
    d.listHeight = p.list ? p.list->height : 0;
    d.revision = p.list ? p.list->revision : 0;
    d.pixels = pixelsOf(p.x, p.y, p.width, p.height);
    d.layered = 0;
    d.faces = 0;
    if (!p.list) return;
    d.items.reserve(p.list->items.size());
    for (const DisplayItem& item : p.list->items) {
        ItemImage image;
        image.item = item;
        image.rect = imageRect(d, item);
        d.items.push_back(std::move(image));
    }
    d.faces = faceCount(p.list->items);
}

bool PanelCanvas::makeImage(const Drawn& d, ItemImage& image) {
    const cairo_rectangle_int_t& r = image.rect;
    if (isEmpty(r)) return false;
    const size_t pixels = size_t(r.width) * size_t(r.height);
    if (image.store.size() < pixels) image.store.resize(pixels);
    if (image.reach.size() < 2 * size_t(r.height)) image.reach.resize(2 * size_t(r.height));
    if (image.starts.size() < size_t(r.height)) image.starts.resize(size_t(r.height));
    // The shape is made here, on the caller's thread, with its cache.
    shapeFor(d, image);
    return true;
}

int PanelCanvas::bandRows(const cairo_rectangle_int_t& rect) {
    // Enough pixels in each that drawing them outweighs setting them up.
    constexpr int kBandPixels = 4096, kLeastRows = 8;
    return std::max(kLeastRows, kBandPixels / std::max(rect.width, 1));
}

void PanelCanvas::drawBand(const Drawn& d, ItemImage& image, const PictureSampling* sampling, int top, int bottom) {
    const cairo_rectangle_int_t& r = image.rect;
    // The band's rows lie in its part of the store: a picture's packed
    // there, text's whole rows.
    const size_t base = size_t(top) * size_t(r.width);
    uint32_t* pixels = image.store.data() + base;
    int* reach = image.reach.data() + 2 * size_t(top);
    uint32_t* starts = image.starts.data() + size_t(top);
    // Drawn as by day, then tinted: the pictures are drawn from as they are,
    // and no tinted copy of them is made. Pictures by the sampler, which
    // clears and draws only what they reach of each row, text by Cairo.
    if (image.item.kind != DrawKind::Text) {
        const ShapeBytes shape = ShapeBytes::of(image.shape, r.x, r.y);
        if (!sampling || (sampling->shaped && !shape.bytes)) {
            // Nothing to draw: the rows reach nothing.
            std::fill(reach, reach + 2 * size_t(bottom - top), 0);
            std::fill(starts, starts + (bottom - top), uint32_t(base));
            return;
        }
        samplePicture(sampling->picture, sampling->toPicture, sampling->clip, sampling->shaped ? &shape : nullptr,
                      TargetRows{pixels, r.width, bottom - top, size_t(r.width), r.x, r.y + top, reach, starts, base});
    } else {
        std::fill(pixels, pixels + size_t(bottom - top) * size_t(r.width), 0u);
        for (int row = 0; row < bottom - top; ++row) {
            reach[2 * row] = 0;
            reach[2 * row + 1] = r.width;
            starts[row] = uint32_t(base + size_t(row) * size_t(r.width));
        }
        const double sx = d.width / d.listWidth, sy = d.height / d.listHeight;
        cairo_surface_t* band = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, r.width, bottom - top, r.width * 4);
        cairo_t* cr = cairo_create(band);
        // The band's pixel (0, 0) is the canvas's (r.x, r.y + top).
        cairo_translate(cr, -r.x, -(r.y + top));
        renderer_.drawOne(cr, *d.list, image.item, d.x, d.y, sx, sy, Lighting{});
        cairo_destroy(cr);
        cairo_surface_finish(band);
        cairo_surface_destroy(band);
    }
    const Tint tint = tintFor(image.item.luminous, image.item.bright, lighting_);
    if (tint.none()) return;
    const TintTables tables(tint);
    for (int row = 0; row < bottom - top; ++row) {
        tintPixels(image.store.data() + starts[row], size_t(reach[2 * row + 1] - reach[2 * row]), tables);
    }
}

void PanelCanvas::markChanged(bool traced) {
    changedRows_ = traced;
    if (!traced) return;
    int top = height_, bottom = 0;
    auto widen = [&](const cairo_rectangle_int_t& r, const std::vector<int>& reach) {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y + r.height);
        for (int row = 0; row < r.height; ++row) {
            const int x0 = reach[2 * size_t(row)], x1 = reach[2 * size_t(row) + 1];
            int* columns = &changed_[2 * size_t(r.y + row)];
            // A row the image does not reach widens nothing.
            columns[0] = std::min(columns[0], x1 > x0 ? r.x + x0 : width_);
            columns[1] = std::max(columns[1], x1 > x0 ? r.x + x1 : 0);
        }
    };
    for (const ItemImage* image : traced_) {
        widen(image->before, image->reachBefore);
        if (image->ready && !isEmpty(image->rect)) widen(image->rect, image->reach);
    }
    changedTop_ = std::min(top, bottom);
    changedBottom_ = bottom;
}

void PanelCanvas::forgetImage(ItemImage& image) {
    if (image.shape) cairo_surface_destroy(image.shape);
    image.shape = nullptr;
    image.store = {};
    image.reach = {};
    image.starts = {};
    image.ready = false;
}

cairo_surface_t* PanelCanvas::shapeFor(const Drawn& d, ItemImage& image) {
    const DisplayItem& item = image.item;
    if (item.kind != DrawKind::Strip && item.kind != DrawKind::Sprite) return nullptr;
    const ShapeSource now{item.kind, item.secondImage, item.x, item.y};
    const cairo_rectangle_int_t& r = image.rect;
    const bool same = image.shape && image.shapeOf == now && image.shapeRect.x == r.x && image.shapeRect.y == r.y &&
                      image.shapeRect.width == r.width && image.shapeRect.height == r.height;
    if (same) return image.shape;
    if (image.shape) cairo_surface_destroy(image.shape);
    image.shape = renderer_.shapeOf(item, d.x, d.y, d.width / d.listWidth, d.height / d.listHeight, r.x, r.y, r.width,
                                    r.height);
    image.shapeOf = now;
    image.shapeRect = r;
    return image.shape;
}

std::vector<size_t> PanelCanvas::layeredCounts() const {
    std::vector<size_t> counts(drawn_.size(), 0);
    // Earlier placements with items above the layer: a face they overlap
    // must stay above those items, so it stays out of the layer.
    std::vector<size_t> moving;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& d = drawn_[i];
        if (!d.list || isEmpty(d.pixels)) continue;
        const bool covered = std::any_of(moving.begin(), moving.end(),
                                         [&](size_t j) { return meets(drawn_[j].pixels, d.pixels); });
        counts[i] = covered ? 0 : d.faces;
        if (counts[i] < d.items.size()) moving.push_back(i);
    }
    return counts;
}

void PanelCanvas::paintImages(const std::vector<cairo_rectangle_int_t>& rects, bool layer,
                              std::vector<cairo_rectangle_int_t>& mine) const {
    RectIndex index(rects, width_, height_);
    cairo_surface_t* target = layer ? layer_ : surface_;
    auto* to = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
    const size_t stride = size_t(cairo_image_surface_get_stride(target)) / 4;
    const bool narrowed = !layer && changedRows_;
    for (const Drawn& d : drawn_) {
        if (!d.list || isEmpty(d.pixels)) continue;
        // Each placement composed only within its own part of the damage.
        index.within(d.pixels, mine);
        if (mine.empty()) continue;
        const size_t from = layer ? 0 : d.layered, upTo = layer ? d.layered : d.items.size();
        for (size_t j = from; j < upTo; ++j) {
            const ItemImage& image = d.items[j];
            const cairo_rectangle_int_t& r = image.rect;
            if (!image.ready || isEmpty(r) ||
                std::none_of(mine.begin(), mine.end(), [&](const auto& m) { return meets(m, r); })) {
                continue;
            }
            // What the image reaches of each row, where the rectangle lies.
            for (const cairo_rectangle_int_t& m : mine) {
                const int x0 = std::max(m.x, r.x), y0 = std::max(m.y, r.y);
                const int x1 = std::min(m.x + m.width, r.x + r.width), y1 = std::min(m.y + m.height, r.y + r.height);
                for (int y = y0; y < y1; ++y) {
                    const size_t row = size_t(y - r.y);
                    int left = std::max(x0, r.x + image.reach[2 * row]);
                    int right = std::min(x1, r.x + image.reach[2 * row + 1]);
                    if (narrowed) {
                        left = std::max(left, changed_[2 * size_t(y)]);
                        right = std::min(right, changed_[2 * size_t(y) + 1]);
                    }
                    if (right <= left) continue;
                    paintOver(to + size_t(y) * stride + size_t(left),
                              image.store.data() + image.starts[row] + size_t(left - (r.x + image.reach[2 * row])),
                              right - left);
                }
            }
        }
    }
}

int PanelCanvas::compose(const std::vector<cairo_rectangle_int_t>& rects, bool layer) {
    // Helper threads are woken for more pixels than pay for their waking,
    // one for each few thousand; each thread takes stripes of kStripeRows
    // rows of the canvas in turn, so that no two write the same pixel (and
    // the pixels are the same whatever the count).
    constexpr double kPixelsToWake = 40000, kPixelsPerHelper = 6000;
    constexpr int kStripeRows = 32;
    cairo_surface_t* target = layer ? layer_ : surface_;
    cairo_surface_flush(target);
    if (layer_) cairo_surface_flush(layer_);
    if (backdrop_) cairo_surface_flush(backdrop_);
    double pixels = 0;
    for (const cairo_rectangle_int_t& r : rects) pixels += double(r.width) * r.height;
    auto stripe = [&](int top, int bottom) {
        std::vector<cairo_rectangle_int_t> mine;
        for (const cairo_rectangle_int_t& r : rects) {
            const int y0 = std::max(r.y, top), y1 = std::min(r.y + r.height, bottom);
            if (y1 > y0 && r.width > 0) mine.push_back({r.x, y0, r.width, y1 - y0});
        }
        if (mine.empty()) return;
        restoreUnder(mine, layer);
        std::vector<cairo_rectangle_int_t> placed;
        paintImages(mine, layer, placed);
    };
    const size_t stripes = size_t((height_ + kStripeRows - 1) / kStripeRows);
    const size_t helpers = helpersFor(pixels, kPixelsToWake, kPixelsPerHelper, stripes, threads_);
    if (helpers == 0) {
        restoreUnder(rects, layer);
        paintImages(rects, layer, placed_);
    } else {
        Workers::shared().run(stripes, helpers, [&](size_t s, size_t) {
            stripe(int(s) * kStripeRows, std::min(height_, int(s + 1) * kStripeRows));
        });
    }
    cairo_surface_mark_dirty(target);
    // How many placements the rectangles meet.
    RectIndex index(rects, width_, height_);
    return int(std::count_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) {
        return d.list && !isEmpty(d.pixels) && index.meetsAny(d.pixels);
    }));
}

void PanelCanvas::prepareImages(const std::vector<cairo_rectangle_int_t>& rects, bool layer) {
    // Waking helper threads costs about as much as sampling some 10,000
    // pixels, each: they are woken only for more pixels than that pays for,
    // and then one for each few thousand (as many as there are bands).
    constexpr double kPixelsToWake = 24000, kPixelsPerHelper = 3000;
    if (rects.empty()) return;
    RectIndex index(rects, width_, height_);
    // Whole images to draw, and how many bands they make.
    std::vector<Band>& images = images_;
    images.clear();
    size_t bandCount = 0;
    double pixels = 0;
    for (Drawn& d : drawn_) {
        if (!d.list || !index.meetsAny(d.pixels)) continue;
        const size_t from = layer ? 0 : d.layered, to = layer ? d.layered : d.items.size();
        for (size_t j = from; j < to; ++j) {
            ItemImage& image = d.items[j];
            if (image.ready || isEmpty(image.rect) || !index.meetsAny(image.rect)) continue;
            if (!makeImage(d, image)) continue;
            // Text stays on the caller's thread, with its fonts.
            if (image.item.kind == DrawKind::Text) {
                drawBand(d, image, nullptr, 0, image.rect.height);
                image.ready = true;
                continue;
            }
            const cairo_rectangle_int_t& r = image.rect;
            Band whole{&d, &image, 0, r.height, false, {}};
            whole.sampled = renderer_.samplingOf(*d.list, image.item, d.x, d.y, d.width / d.listWidth,
                                                 d.height / d.listHeight, whole.sampling, &image.memo);
            bandCount += size_t((r.height + bandRows(r) - 1) / bandRows(r));
            // The pictures asked for from memory, all before the first is
            // drawn. The sampler's work is the pixels the picture covers,
            // at most its box (a turned needle covers a sliver of its box).
            if (whole.sampled) {
                const PictureSampling& sampling = whole.sampling;
                askForPixels(sampling.picture, sampling.toPicture, TargetRows{nullptr, r.width, r.height, 0, r.x, r.y});
                const cairo_matrix_t& m = sampling.toPicture;
                const double covered = double(sampling.picture.width) * sampling.picture.height /
                                       std::max(std::fabs(m.xx * m.yy - m.xy * m.yx), 1e-12);
                pixels += std::min(double(r.width) * r.height, covered);
            }
            images.push_back(whole);
        }
    }
    const size_t helpers = helpersFor(pixels, kPixelsToWake, kPixelsPerHelper, bandCount, threads_);
    if (helpers == 0) {
        for (const Band& b : images) drawBand(*b.drawn, *b.image, b.sampled ? &b.sampling : nullptr, b.top, b.bottom);
    } else {
        std::vector<Band> bands;
        bands.reserve(bandCount);
        for (const Band& whole : images) {
            const int rows = bandRows(whole.image->rect);
            for (int top = 0; top < whole.bottom; top += rows) {
                Band band = whole;
                band.top = top;
                band.bottom = std::min(top + rows, whole.bottom);
                bands.push_back(band);
            }
        }
        // The biggest first, so that the threads finish together.
        std::stable_sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) {
            return double(a.image->rect.width) * (a.bottom - a.top) > double(b.image->rect.width) * (b.bottom - b.top);
        });
        Workers::shared().run(bands.size(), helpers, [&](size_t task, size_t) {
            const Band& b = bands[task];
            drawBand(*b.drawn, *b.image, b.sampled ? &b.sampling : nullptr, b.top, b.bottom);
        });
    }
    for (const Band& whole : images) whole.image->ready = true;
}

int PanelCanvas::render(const std::vector<Placement>& placements, const Lighting& lighting) {
    damage_.clear();
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return 0;
    if (!(lighting == lighting_)) {
        lighting_ = lighting;
        everything_ = true;
    }
    // The damage to the surface and to the layer, gathered in storage kept
    // from frame to frame.
    std::vector<cairo_rectangle_int_t>& dirty = dirty_;
    std::vector<cairo_rectangle_int_t>& layerDirty = layerDirty_;
    dirty.clear();
    layerDirty.clear();
    const cairo_rectangle_int_t all{0, 0, width_, height_};
    bool relayer = everything_;
    // Whether every change is an item over the layer whose image was drawn:
    // then only what those images reached before and reach now is
    // repainted (the rest of their boxes shows what it showed).
    bool traced = !everything_;
    traced_.clear();
    if (everything_) {
        for (Drawn& d : drawn_) release(d);
        drawn_.clear();
        if (backdrop_) cairo_surface_destroy(backdrop_);
        if (layer_) cairo_surface_destroy(layer_);
        backdrop_ = layer_ = nullptr;
        backdropLit_ = false;
    }

    // Placements gone since the last frame leave the background behind.
    for (size_t i = placements.size(); i < drawn_.size(); ++i) {
        Drawn& d = drawn_[i];
        if (d.list) add(dirty, d.pixels);
        if (d.layered) add(layerDirty, d.pixels);
        release(d);
        relayer = true;
        traced = false;
    }
    const size_t known = std::min(drawn_.size(), placements.size());
    drawn_.resize(placements.size());
    // The lists are asked for from memory all at once (each lies in a gauge
    // of its own, seldom in the caches): the line of their revision, all that
    // is read of a list drawn at its revision.
    for (const Placement& p : placements) {
        if (p.list) __builtin_prefetch(&p.list->revision);
    }

    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        Drawn& d = drawn_[i];
        // A list of the revision last drawn, placed where it was, holds what
        // was drawn (its size and items among it): nothing more of it is read.
        if (i < known && p.list && p.list == d.list && p.list->revision != 0 && p.list->revision == d.revision &&
            p.x == d.x && p.y == d.y && p.width == d.width && p.height == d.height) {
            continue;
        }
        if (i >= known || !sameGeometry(d, p)) {
            traced = false;
            if (d.list) add(dirty, d.pixels);
            if (d.layered) add(layerDirty, d.pixels);
            place(d, p);
            if (d.list) add(dirty, d.pixels);
            relayer = true;
            continue;
        }
        if (!p.list) continue;
        d.revision = p.list->revision;
        const std::vector<DisplayItem>& items = p.list->items;
        for (size_t j = 0; j < items.size(); ++j) {
            ItemImage& image = d.items[j];
            if (image.item == items[j]) continue;
            // The item's old and new pixels; what its image reached is kept.
            add(dirty, image.rect);
            if (j >= d.layered && image.ready && !isEmpty(image.rect)) {
                image.before = image.rect;
                std::swap(image.reach, image.reachBefore);
                traced_.push_back(&image);
            } else {
                traced = false;
            }
            image.item = items[j];
            image.ready = false;
            image.rect = imageRect(d, items[j]);
            add(dirty, image.rect);
            if (j < d.layered) add(layerDirty, d.pixels);
            // A face changed, or the first item after the faces became one.
            if (j < d.faces || (j == d.faces && items[j].kind == DrawKind::Picture)) {
                d.faces = faceCount(items);
                relayer = true;
            }
        }
    }

    if (relayer) {
        const std::vector<size_t> counts = layeredCounts();
        for (size_t i = 0; i < drawn_.size(); ++i) {
            if (counts[i] == drawn_[i].layered) continue;
            add(layerDirty, drawn_[i].pixels);
            drawn_[i].layered = counts[i];
        }
    }

    if (!backdropLit_) composeBackdrop();
    if (!layer_) {
        layer_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
        layerDirty = {all};
    }

    // The layer first, where it changed.
    if (!layerDirty.empty()) {
        traced = false;
        std::vector<cairo_rectangle_int_t> united;
        uniteRectangles(layerDirty, all, united);
        layerDirty.swap(united);
        prepareImages(layerDirty, true);
        compose(layerDirty, true);
        // What lies in the layer is drawn again only when the layer is: its
        // images (the faces, the biggest of all) are not kept.
        for (Drawn& d : drawn_) {
            for (size_t j = 0; j < d.layered && j < d.items.size(); ++j) forgetImage(d.items[j]);
        }
        dirty.insert(dirty.end(), layerDirty.begin(), layerDirty.end());
    }

    // Then the canvas: the layer copied over the damage, the rest over it.
    uniteRectangles(dirty, all, damage_);
    int drawnCount = 0;
    if (!damage_.empty()) {
        prepareImages(damage_, false);
        markChanged(traced);
        drawnCount = compose(damage_, false);
    }
    // The rows marked made clear again, while they are at hand.
    for (size_t i = 2 * size_t(changedTop_); i < 2 * size_t(changedBottom_); i += 2) {
        changed_[i] = width_;
        changed_[i + 1] = 0;
    }
    changedTop_ = changedBottom_ = 0;
    changedRows_ = false;
    everything_ = false;
    return drawnCount;
}

}  // namespace host::render
