/*
 * Turns pictures into Cairo surfaces and keeps them, so that each combination of picture, use and
 * tint is built once and then handed out again. Requests go through PictureCache::find(), which
 * checks the stored entry against the picture and, on a miss, either wraps the picture's own
 * pixels or builds a tinted, framed or mask copy. The entries and the list of tints in use share
 * one mutex, held while a surface is built. Surfaces are handed out without an added reference:
 * they belong to the cache and last until their entry is dropped.
 */
#include "host/render/pictures.h"

#include <algorithm>
#include <functional>

namespace host::render {

namespace {

// How many distinct tints may be held at once; noteTint() empties the tinted entries when one more
// arrives.
constexpr size_t kMaxTints = 4;

uint32_t channel(Colour colour, int shift) { return (colour >> shift) & 0xFFu; }

// Each channel times the tint's channel / 255, rounded.
uint32_t scaled(uint32_t value, uint32_t factor) { return (value * factor + 127) / 255; }

// The product is taken in size_t so that large sides do not overflow int. The builders below index
// pixels without further checks and rely on this test having passed.
bool usable(const Image* image) {
    return image && image->width() > 0 && image->height() > 0 &&
           image->pixels.size() >= size_t(image->width()) * size_t(image->height());
}

// The part `part` of the picture (all of it by default), `border`
// transparent pixels in from the surface's edges, with pure black made
// transparent when keyBlack is set, tinted.
cairo_surface_t* makeColourSurface(const Image& image, bool keyBlack, Tint tint,
                                   cairo_rectangle_int_t part = {0, 0, -1, -1}, int border = 0) {
    const int w = image.width();
    // A negative width stands for the whole picture, so a computed part must never come out
    // negative.
    if (part.width < 0) part = {0, 0, w, image.height()};
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.width + 2 * border, part.height + 2 * border);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // A new surface is clear: only the picture's pixels are written.
    unsigned char* data = cairo_image_surface_get_data(surface) + size_t(border) * size_t(stride) + size_t(border) * 4;
    const TintTables tables(tint);
    const bool plain = tint.none();
    // What a pure black pixel becomes: wholly transparent when keyed, otherwise opaque black.
    const uint32_t black = keyBlack ? 0 : 0xFF000000u;
    for (int y = 0; y < part.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        const uint32_t* from = image.pixels.data() + size_t(part.y + y) * size_t(w) + size_t(part.x);
        if (plain) {
            for (int x = 0; x < part.width; ++x) {
                const uint32_t p = from[x] & 0x00FFFFFFu;
                row[x] = p ? 0xFF000000u | p : black;
            }
        } else {
            for (int x = 0; x < part.width; ++x) {
                const uint32_t p = from[x] & 0x00FFFFFFu;
                // Transparency is decided from the untinted pixel. A channel of 1 under a factor
                // of 100 rounds to (100 + 127) / 255 = 0, yet the pixel stays opaque black and
                // leaves no hole.
                row[x] = p ? 0xFF000000u | tables(p) : black;
            }
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The picture's least rectangle holding every pixel that is not wholly
// transparent (pure black, keyed), untinted, kPictureBorder transparent
// pixels in from the surface's edges. A picture wholly transparent keeps one
// pixel of it.
FramedPicture makeFramedSurface(const Image& image, bool keyBlack) {
    const int w = image.width(), h = image.height();
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (keyBlack) {
        auto clear = [&](int x, int y) { return (image.pixels[size_t(y) * size_t(w) + size_t(x)] & 0x00FFFFFFu) == 0; };
        // The bounds start inside out, so the first visible pixel sets all four. With visible
        // columns 10 to 19 they end as x0 = 10, x1 = 20, a width of 10.
        x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (clear(x, y)) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
        }
        // With no visible pixel the bounds are still inside out, and the width of -w would be read
        // by makeColourSurface() as the whole picture.
        if (x1 <= x0) x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    }
    cairo_surface_t* surface = makeColourSurface(image, keyBlack, Tint{}, {x0, y0, x1 - x0, y1 - y0}, kPictureBorder);
    if (!surface) return {};
    // The offsets leave the border out: the surface's pixel (kPictureBorder, kPictureBorder) is
    // the picture's pixel (x0, y0).
    return {surface, x0, y0};
}

// An untinted picture is drawn from its own pixels, no copy: with black
// drawn as black they are Cairo's RGB24 (the colour in the low 24 bits, the
// top byte unused), and a keyed picture's are its ARGB32 with black keyed
// out (bitmap.h).
cairo_surface_t* wrappedPixels(const Image& image, bool keyBlack) {
    const int w = image.width(), h = image.height();
    const cairo_format_t format = keyBlack ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    // Wrapping needs rows packed at exactly four bytes a pixel; where Cairo wants another stride
    // the pixels are copied instead.
    if (cairo_format_stride_for_width(format, w) != w * 4) return makeColourSurface(image, keyBlack, Tint{});
    // Cairo takes a writable pointer, but the surface is only to be read from: drawing on it would
    // alter the picture. It owns no pixels, so the picture's storage must outlive it and stay
    // where it is.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, format, w, h, w * 4);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Opaque where the picture is not pure black; with openWhenBlank, opaque
// everywhere when no pixel is.
cairo_surface_t* makeShapeSurface(const Image& image, bool openWhenBlank) {
    const int w = image.width(), h = image.height();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Only the first w * h pixels are looked at, since usable() lets the vector be longer than the
    // picture.
    const bool open = openWhenBlank && std::none_of(image.pixels.begin(), image.pixels.begin() + ptrdiff_t(w) * h,
                                                    [](uint32_t p) { return (p & 0x00FFFFFFu) != 0; });
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + size_t(y) * size_t(stride);
        const uint32_t* from = image.pixels.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) row[x] = (open || (from[x] & 0x00FFFFFFu)) ? 0xFF : 0x00;
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

// Each table holds its channel already shifted into place, so the three results can be combined
// without more shifting. Under a red factor of 128, red[200] is (200 * 128 + 127) / 255 = 100,
// stored as 100 << 16.
TintTables::TintTables(Tint tint) {
    // Colour is 0x00BBGGRR; the words are 0x00RRGGBB.
    const uint32_t tr = channel(tint.colour, 0), tg = channel(tint.colour, 8), tb = channel(tint.colour, 16);
    for (uint32_t v = 0; v < 256; ++v) {
        red[v] = scaled(v, tr) << 16;
        green[v] = scaled(v, tg) << 8;
        blue[v] = scaled(v, tb);
    }
}

// Rounds to whole 255ths with the same arithmetic as the tables, so a flat colour matches a
// picture pixel of that colour under the same tint.
Rgb tinted(Colour colour, Tint tint) {
    auto one = [&](int shift) { return double(scaled(channel(colour, shift), channel(tint.colour, shift))) / 255.0; };
    return {one(0), one(8), one(16)};
}

PictureCache::~PictureCache() { clear(); }

size_t PictureCache::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

size_t PictureCache::KeyHash::operator()(const Key& key) const {
    const size_t a = std::hash<const void*>()(key.image);
    return a ^ (size_t(key.use) << 1) ^ (size_t(key.tint) * 0x9E3779B97F4A7C15ull);
}

void PictureCache::clear() {
    std::lock_guard lock(mutex_);
    clearLocked();
}

// Gives up the cache's reference and raises the count of dropped surfaces. The entry itself stays
// in the map, so the caller must erase it.
void PictureCache::drop(const Entry& entry) {
    cairo_surface_destroy(entry.surface);
    dropped_.fetch_add(1, std::memory_order_release);
}

// The caller must hold mutex_. The tints are forgotten with the entries, so the count towards
// kMaxTints starts again.
void PictureCache::clearLocked() {
    for (auto& [key, entry] : entries_) drop(entry);
    entries_.clear();
    tints_.clear();
}

// Drops the picture's entries for all uses and tints. The pointer is only compared, not followed.
void PictureCache::forget(const Image* image) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [this, image](auto& pair) {
        const bool gone = pair.first.image == image;
        if (gone) drop(pair.second);
        return gone;
    });
}

// Called with mutex_ held. Four tints are kept side by side; a fifth drops all tinted entries, and
// the list then holds that fifth alone.
void PictureCache::noteTint(Tint tint) {
    if (tint.none() || std::find(tints_.begin(), tints_.end(), tint.colour) != tints_.end()) return;
    if (tints_.size() >= kMaxTints) {
        std::erase_if(entries_, [this](auto& pair) {
            // A white tint leaves values as they are, (v * 255 + 127) / 255 being v, so those
            // entries survive a change of lighting.
            const bool gone = (pair.first.tint & 0x00FFFFFFu) != 0x00FFFFFFu;
            if (gone) drop(pair.second);
            return gone;
        });
        tints_.clear();
    }
    tints_.push_back(tint.colour);
}

PictureCache::Entry PictureCache::find(const Image* image, Use use, Tint tint) {
    if (!usable(image)) return {};
    const bool shape = use == Use::Shape || use == Use::SpriteMask;
    // A mask depends only on which pixels are black, so one entry serves under any tint.
    if (shape) tint = Tint{};
    const Key key{image, use, tint.colour};
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        const Entry& e = it->second;
        // Catches a picture that was resized, had its pixels reallocated, or was replaced by
        // another at the same address. Pixels rewritten in place pass this test; forget() makes
        // copies of them be built anew.
        if (e.width == image->width() && e.height == image->height() && e.pixels == image->pixels.data()) return e;
        drop(e);
        entries_.erase(it);
    }
    // Must come before the new entry is stored, or the clearing of old tints could destroy the
    // surface about to be returned.
    noteTint(tint);
    Entry entry{nullptr, image->width(), image->height(), image->pixels.data()};
    cairo_surface_t*& surface = entry.surface;
    if (use == Use::FramedOpaque || use == Use::FramedKeyed) {
        const FramedPicture framed = makeFramedSurface(*image, use == Use::FramedKeyed);
        surface = framed.surface;
        entry.left = framed.left;
        entry.top = framed.top;
    } else if (tint.none() && (use == Use::Opaque || (use == Use::KeyedBlack && image->keyed))) {
        // A keyed request is wrapped only if the picture is marked keyed; otherwise its black
        // pixels are made transparent in a copy.
        surface = wrappedPixels(*image, use == Use::KeyedBlack);
    } else {
        surface = shape ? makeShapeSurface(*image, use == Use::SpriteMask)
                        : makeColourSurface(*image, use == Use::KeyedBlack, tint);
    }
    // A failure is not stored, so the next request tries again; the caller gets a null surface.
    if (!surface) return {};
    entries_.emplace(key, entry);
    return entry;
}

cairo_surface_t* PictureCache::picture(const Image* image, bool keyBlack, Tint tint) {
    return find(image, keyBlack ? Use::KeyedBlack : Use::Opaque, tint).surface;
}

FramedPicture PictureCache::framed(const Image* image, bool keyBlack) {
    const Entry e = find(image, keyBlack ? Use::FramedKeyed : Use::FramedOpaque, Tint{});
    return {e.surface, e.left, e.top};
}

cairo_surface_t* PictureCache::shape(const Image* image) { return find(image, Use::Shape, Tint{}).surface; }

cairo_surface_t* PictureCache::spriteMask(const Image* image) { return find(image, Use::SpriteMask, Tint{}).surface; }

}  // namespace host::render
