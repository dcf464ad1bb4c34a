/*
 * Median-cut colour reduction done in place on the pixels of a cairo image surface. A first pass
 * clears the faint pixels and counts the rest by unpremultiplied colour. The counted shades start
 * in one box, which is cut repeatedly, and the mean of each finished box becomes the colour of its
 * shades. A second pass looks up each remaining pixel by the same key, so both passes must derive
 * the colour in the same way and the pixels must stay untouched between them.
 */
#include "art/palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

// A colour as red, green and blue, and how many pixels show it.
struct Shade {
    std::array<uint8_t, 3> rgb;
    uint64_t count;
};

// A box of shades of the colour space, cut in two until there are enough.
struct Box {
    std::vector<Shade> shades;

    // Channel with the largest difference between its lowest and highest value. The comparison is
    // strict, so on a tie red wins over green and green over blue.
    int widestChannel() const {
        int best = 0, bestRange = -1;
        for (int c = 0; c < 3; ++c) {
            uint8_t lo = 255, hi = 0;
            for (const Shade& s : shades) {
                lo = std::min(lo, s.rgb[size_t(c)]);
                hi = std::max(hi, s.rgb[size_t(c)]);
            }
            if (hi - lo > bestRange) {
                bestRange = hi - lo;
                best = c;
            }
        }
        return best;
    }
    int range(int c) const {
        uint8_t lo = 255, hi = 0;
        for (const Shade& s : shades) {
            lo = std::min(lo, s.rgb[size_t(c)]);
            hi = std::max(hi, s.rgb[size_t(c)]);
        }
        return hi - lo;
    }
    // The weighted mean of the box: the colour all its shades become.
    std::array<uint8_t, 3> mean() const {
        // 64-bit sums, since a pixel count times 255 can outgrow 32 bits on a large picture.
        uint64_t total = 0, sum[3] = {0, 0, 0};
        for (const Shade& s : shades) {
            total += s.count;
            for (int c = 0; c < 3; ++c) sum[c] += s.count * s.rgb[size_t(c)];
        }
        std::array<uint8_t, 3> m{};
        // Adding half the total rounds to nearest: three pixels of 10 and one of 20 give (50 + 2)
        // / 4 = 13.
        for (int c = 0; c < 3; ++c) m[size_t(c)] = uint8_t((sum[c] + total / 2) / total);
        return m;
    }
};

// Packs a colour with red highest, so {1, 2, 3} becomes 0x010203. It serves as map key, as sort
// order and, with an alpha byte added, as the finished pixel.
uint32_t key(const std::array<uint8_t, 3>& rgb) { return uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2]; }

}  // namespace

void reduceToPalette(cairo_t* cr, int colours) {
    if (colours < 1 || colours > 255) throw std::invalid_argument("reduceToPalette: colours must be 1 to 255");
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        throw std::invalid_argument("reduceToPalette: the drawing is not on an ARGB32 image surface");
    // Cairo requires the flush before its pixels are accessed directly, and the matching
    // mark_dirty once they have been changed.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);

    // Rows are stride bytes apart, which may be more than 4 * width.
    auto word = [&](int x, int y) -> uint32_t& {
        return *reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride + 4 * x);
    };
    // The colour a pixel stands for, unpremultiplied as the generator reads it.
    auto colourOf = [](uint32_t argb) {
        const uint32_t a = argb >> 24;
        // Divides by alpha, so call it only for pixels that passed the alpha test. With alpha 128,
        // a stored 64 gives (64 * 255 + 64) / 128 = 128.
        auto channel = [a](uint32_t c) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
        return std::array<uint8_t, 3>{channel(argb >> 16 & 0xFF), channel(argb >> 8 & 0xFF), channel(argb & 0xFF)};
    };

    std::unordered_map<uint32_t, uint64_t> histogram;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t& argb = word(x, y);
            if ((argb >> 24) < 128) {
                // The whole word becomes zero, which is how the second pass recognises a cleared
                // pixel.
                argb = 0;
                continue;
            }
            ++histogram[key(colourOf(argb))];
        }
    }

    std::vector<Box> boxes(1);
    for (const auto& [rgb, count] : histogram)
        boxes[0].shades.push_back({{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}, count});
    // Sorted, so the result does not depend on the map's order.
    std::sort(boxes[0].shades.begin(), boxes[0].shades.end(),
              [](const Shade& a, const Shade& b) { return key(a.rgb) < key(b.rgb); });

    // Cut the box with the widest spread of colour, weighted by its pixels,
    // at its median along that channel, until there are enough boxes.
    while (boxes.size() < size_t(colours)) {
        size_t pick = boxes.size();
        double widest = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A box of one shade cannot be cut. The shades are distinct, so any box with two or
            // more has a spread above zero and can be picked.
            if (boxes[i].shades.size() < 2) continue;
            uint64_t pixels = 0;
            for (const Shade& s : boxes[i].shades) pixels += s.count;
            // A range of 10 over 1000 pixels (10000) is cut before a range of 200 over 40 pixels
            // (8000).
            const double spread = double(boxes[i].range(boxes[i].widestChannel())) * double(pixels);
            if (spread > widest) {
                widest = spread;
                pick = i;
            }
        }
        if (pick == boxes.size()) break;  // every box is one colour
        Box& box = boxes[pick];
        const size_t c = size_t(box.widestChannel());
        std::stable_sort(box.shades.begin(), box.shades.end(),
                         [c](const Shade& a, const Shade& b) { return a.rgb[c] < b.rgb[c]; });
        uint64_t total = 0;
        for (const Shade& s : box.shades) total += s.count;
        uint64_t below = 0;
        size_t cut = 1;
        // Finds the first cut that leaves at least half the pixels below it. Counts 5, 2, 1 are
        // cut after the first shade.
        for (; cut < box.shades.size(); ++cut) {
            below += box.shades[cut - 1].count;
            if (2 * below >= total) break;
        }
        // Keeps the upper half from being empty: counts 1, 1, 6 run the loop out at cut 3, which
        // becomes 2.
        cut = std::min(cut, box.shades.size() - 1);
        Box upper{std::vector<Shade>(box.shades.begin() + ptrdiff_t(cut), box.shades.end())};
        // Shrink the lower half before push_back, which may reallocate boxes and leave the
        // reference box dangling.
        box.shades.resize(cut);
        boxes.push_back(std::move(upper));
    }

    std::unordered_map<uint32_t, uint32_t> replacement;
    for (const Box& box : boxes) {
        const std::array<uint8_t, 3> m = box.mean();
        const uint32_t opaque = 0xFF000000u | key(m);
        for (const Shade& s : box.shades) replacement[key(s.rgb)] = opaque;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t& argb = word(x, y);
            // The lookup cannot miss, because every non-zero pixel was counted in the first pass
            // and is rewritten only here.
            if (argb != 0) argb = replacement.at(key(colourOf(argb)));
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace art
