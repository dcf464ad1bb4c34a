// Decoded pictures as Cairo surfaces, made once per picture and use.
//
// A host::Image holds its colours in the low 24 bits of its words. The
// renderer draws it as an opaque surface, as one whose pure black pixels are
// fully transparent (for a transparent item), or, for moving-image windows
// and sprite masks, as an A8 shape that is opaque where the picture is not
// black (a sprite mask that is black all over is open all over). Untinted,
// the first two are surfaces over the picture's own pixels (RGB24, and the
// ARGB32 of a keyed picture, bitmap.h), not copies; a tinted picture (a
// gauge drawn whole at night) is a tinted copy, cached too.
//
// One cache may serve several renderers (every window of a panel shares
// one), and is safe to use from several threads; a surface it gives is only
// drawn with Cairo on one thread at a time (the panel canvas looks its
// pictures up on its own thread and hands its helpers only their pixels).
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/core/bitmap.h"
#include "host/core/display_list.h"

namespace host::render {

// A tint multiplies each channel by the same channel of `colour` / 255; white
// leaves a picture as it is.
struct Tint {
    Colour colour = 0x00FFFFFF;

    bool none() const { return (colour & 0x00FFFFFF) == 0x00FFFFFF; }
    bool operator==(const Tint&) const = default;
};

// A tint as a table for each channel of a 0x00RRGGBB word (or of Cairo's
// premultiplied pixels, whose alpha it leaves alone): each value times the
// tint's channel / 255, rounded, already in its place.
struct TintTables {
    explicit TintTables(Tint tint);
    uint32_t operator()(uint32_t rgb) const {
        return red[(rgb >> 16) & 0xFF] | green[(rgb >> 8) & 0xFF] | blue[rgb & 0xFF];
    }
    uint32_t red[256], green[256], blue[256];
};

// A colour word as Cairo's red, green and blue, tinted.
struct Rgb {
    double red, green, blue;
};
Rgb tinted(Colour colour, Tint tint);

// How many transparent pixels lie around a framed picture on every side:
// enough for the sampler's runs (sampling.h) of a picture shrunk to half.
constexpr int kPictureBorder = 8;

// A picture framed for the sampler: the least rectangle of it that holds
// every pixel not wholly transparent, kPictureBorder pixels in from the
// surface's edges; that rectangle's top-left is the picture's (left, top).
struct FramedPicture {
    cairo_surface_t* surface = nullptr;
    int left = 0, top = 0;
};

class PictureCache {
public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture as an ARGB32 surface, with pure black made transparent when
    // keyBlack is set, tinted. Null for a missing or empty picture.
    cairo_surface_t* picture(const Image* image, bool keyBlack, Tint tint);
    // The picture as picture() makes it untinted, cut to what is not
    // transparent and framed (a copy, for the sampler to read a turned
    // picture's edges as it reads the rest: sampling.h). No surface for a
    // missing or empty picture.
    FramedPicture framed(const Image* image, bool keyBlack);
    // The picture's shape: an A8 surface, opaque where the picture is not
    // pure black. Null for a missing or empty picture.
    cairo_surface_t* shape(const Image* image);
    // A sprite's mask: its shape, or, for a mask with no pixel that is not
    // pure black, a shape open over the mask's whole box (such a mask
    // outlines nothing, so it hides nothing). Null for a missing or empty
    // picture.
    cairo_surface_t* spriteMask(const Image* image);

    // Drops the surfaces made from this picture, before its storage is
    // reused for another.
    void forget(const Image* image);
    void clear();
    size_t size() const;
    // How many surfaces the cache has dropped (forgotten, cleared, made
    // again or given up for room): pixels a caller took from it stay valid
    // while the count stays the same.
    uint64_t dropped() const { return dropped_.load(std::memory_order_acquire); }

private:
    enum class Use : uint8_t { Opaque, KeyedBlack, Shape, SpriteMask, FramedOpaque, FramedKeyed };
    struct Key {
        const Image* image;
        Use use;
        Colour tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // What the surface was made from: a different picture at the same
    // address shows as a different size or pixel storage.
    struct Entry {
        cairo_surface_t* surface = nullptr;
        int width = 0, height = 0;
        const uint32_t* pixels = nullptr;
        int left = 0, top = 0;   // of a framed picture
    };

    // The entry, its surface made if need be (null when it cannot be).
    Entry find(const Image* image, Use use, Tint tint);
    // Tinted copies are dropped when too many different tints pile up (the
    // panel light was changed over and over).
    void noteTint(Tint tint);
    void clearLocked();
    // Destroys an entry's surface, counted in dropped().
    void drop(const Entry& entry);

    mutable std::mutex mutex_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Colour> tints_;
    std::atomic<uint64_t> dropped_{0};
};

}  // namespace host::render
