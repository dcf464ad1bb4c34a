// The canvas's picture sampler: against Cairo drawing the same pictures the
// same way, in bands and columns against whole, and at the clip's edges.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/render/sampling.h"

namespace {

using host::render::ClipBox;
using host::render::samplePicture;
using host::render::ShapeBytes;
using host::render::SourcePixels;
using host::render::TargetRows;

constexpr int kSize = 96;   // the target, kSize x kSize at device (0, 0)

// A picture with detail in every channel; keyed: a black frame and black
// specks, as a needle's transparent parts are.
cairo_surface_t* pattern(int w, int h, bool keyed) {
    cairo_surface_t* s = cairo_image_surface_create(keyed ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    auto* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool black = keyed && (x == 0 || y == 0 || x == w - 1 || y == h - 1 || (x * 7 + y * 3) % 11 == 0);
            p[y * stride + x] = black ? 0 : 0xFF000000u | uint32_t((x * 37) & 0xFF) << 16 | uint32_t((y * 53) & 0xFF) << 8 |
                                                 uint32_t((x * y) & 0xFF);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// The picture in ARGB32 as the picture cache frames a needle: cut to the
// pixels within (left, top) to (right, bottom), `border` transparent pixels
// all round.
cairo_surface_t* framed(cairo_surface_t* picture, int border, int left, int top, int right, int bottom) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left + 2 * border,
                                                    bottom - top + 2 * border);
    const SourcePixels from = SourcePixels::of(picture);
    auto* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            p[(y - top + border) * stride + x - left + border] =
                from.pixels[size_t(y) * from.stride + size_t(x)] | (from.opaque ? 0xFF000000u : 0);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* roundShape() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

std::vector<uint32_t> sampled(cairo_surface_t* source, const cairo_matrix_t& toDevice, const ClipBox& clip,
                              cairo_surface_t* shape, int band = kSize) {
    std::vector<uint32_t> pixels(size_t(kSize) * kSize, 0);
    cairo_matrix_t toSource = toDevice;
    EXPECT_EQ(cairo_matrix_invert(&toSource), CAIRO_STATUS_SUCCESS);
    const ShapeBytes bytes = ShapeBytes::of(shape, 0, 0);
    for (int top = 0; top < kSize; top += band) {
        const int rows = std::min(band, kSize - top);
        samplePicture(SourcePixels::of(source), toSource, clip, shape ? &bytes : nullptr,
                      TargetRows{pixels.data() + size_t(top) * kSize, kSize, rows, size_t(kSize), 0, top});
    }
    return pixels;
}

std::vector<uint32_t> drawnByCairo(cairo_surface_t* source, const cairo_matrix_t& toDevice, const ClipBox& clip,
                                   cairo_surface_t* shape) {
    std::vector<uint32_t> pixels(size_t(kSize) * kSize, 0);
    cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                  CAIRO_FORMAT_ARGB32, kSize, kSize, kSize * 4);
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    cairo_clip(cr);
    cairo_transform(cr, &toDevice);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_identity_matrix(cr);
    if (shape) {
        cairo_mask_surface(cr, shape, 0, 0);
    } else {
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    return pixels;
}

// The largest difference of a channel (alpha included) between the two.
int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, std::string& where) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16, 24}) {
            const int d = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
            if (d > most) {
                most = d;
                where = "(" + std::to_string(i % kSize) + ", " + std::to_string(i / kSize) + ")";
            }
        }
    }
    return most;
}

struct Case {
    const char* what;
    int width, height;
    bool keyed, shaped;
    double scale, angle, x, y;   // the picture scaled, turned about its centre, centred at (x, y)
    ClipBox clip;
};

cairo_matrix_t placed(const Case& c) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, c.x, c.y);
    cairo_matrix_rotate(&m, c.angle * M_PI / 180);
    cairo_matrix_scale(&m, c.scale, c.scale);
    cairo_matrix_translate(&m, -c.width / 2.0, -c.height / 2.0);
    return m;
}

constexpr ClipBox kWhole{0, 0, kSize, kSize};

const Case kCases[] = {
    {"needle, level", 80, 9, true, false, 1, 0, 48.5, 48.5, kWhole},
    {"needle turned", 80, 9, true, false, 1, 37, 48.5, 48.5, kWhole},
    {"needle shrunk and turned", 230, 21, true, false, 0.35, 133.3, 47.2, 50.9, kWhole},
    {"needle grown, pointing up", 40, 5, true, false, 2.5, 270, 48, 48, kWhole},
    {"needle past the clip", 120, 9, true, false, 1, 200, 30, 50, ClipBox{10.25, 4.5, 80.75, 91.5}},
    {"face at a fraction of a pixel", 90, 90, false, false, 1, 0, 48.3, 47.6, kWhole},
    {"face shrunk", 200, 200, false, false, 0.45, 0, 48, 48, kWhole},
    {"face grown", 40, 40, false, false, 2.2, 0, 48.1, 48.4, kWhole},
    {"card through a round mask", 120, 240, false, true, 1.3, 20, 44, 52, kWhole},
    {"keyed card through a round mask", 64, 64, true, true, 1.7, -12, 48, 48, kWhole},
};

TEST(Sampler, DrawsPicturesAsCairoDoesWithinAStep) {
    cairo_surface_t* shape = roundShape();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* source = pattern(c.width, c.height, c.keyed);
        const cairo_matrix_t m = placed(c);
        std::string where;
        // Cairo turns the same map into its own fixed point: a sample point
        // may fall a 128th of a pixel apart, a step of two on a sharp edge.
        EXPECT_LE(largestDifference(sampled(source, m, c.clip, c.shaped ? shape : nullptr),
                                    drawnByCairo(source, m, c.clip, c.shaped ? shape : nullptr), where),
                  2)
            << "at " << where;
        cairo_surface_destroy(source);
    }
    cairo_surface_destroy(shape);
}

TEST(Sampler, BandsAndPartsDrawThePixelsOfTheWhole) {
    cairo_surface_t* shape = roundShape();
    cairo_matrix_t toSource;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* source = pattern(c.width, c.height, c.keyed);
        const cairo_matrix_t m = placed(c);
        cairo_surface_t* s = c.shaped ? shape : nullptr;
        const std::vector<uint32_t> whole = sampled(source, m, c.clip, s);
        for (int band : {1, 7, 32}) EXPECT_EQ(sampled(source, m, c.clip, s, band), whole) << band << " rows a band";
        // A box of its own, from (37, 11): the pixels of the whole there.
        constexpr int kLeft = 37, kTop = 11, kWidth = 45, kRows = 60;
        std::vector<uint32_t> part(size_t(kWidth) * kRows, 0);
        toSource = m;
        cairo_matrix_invert(&toSource);
        const ShapeBytes bytes = ShapeBytes::of(s, 0, 0);
        samplePicture(SourcePixels::of(source), toSource, c.clip, s ? &bytes : nullptr,
                      TargetRows{part.data(), kWidth, kRows, size_t(kWidth), kLeft, kTop});
        int differing = 0;
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                differing += part[size_t(y) * kWidth + size_t(x)] != whole[size_t(y + kTop) * kSize + size_t(x + kLeft)];
            }
        }
        EXPECT_EQ(differing, 0);
        // Each column on its own, too short for the sampler's runs of four
        // pixels: the pixels the runs drew.
        std::vector<uint32_t> columns(size_t(kSize) * kSize, 0);
        for (int x = 0; x < kSize; ++x) {
            samplePicture(SourcePixels::of(source), toSource, c.clip, s ? &bytes : nullptr,
                          TargetRows{columns.data() + x, 1, kSize, size_t(kSize), x, 0});
        }
        EXPECT_EQ(columns, whole);
        // Framed by one pixel, and by eight (a row's last pixels then blended
        // with the four before them), a keyed picture cut to what is not
        // transparent: the same pixels. With `reach`, the target need not be
        // clear, and what is drawn of each row is the whole's, also with the
        // rows packed.
        for (int border : {1, 8}) {
            const int cut = c.keyed ? 1 : 0;   // a keyed pattern's black frame
            cairo_surface_t* frame = framed(source, border, cut, cut, c.width - cut, c.height - cut);
            std::vector<uint32_t> fromFrame(size_t(kSize) * kSize, 0xDEADBEEF);
            std::vector<int> reach(2 * kSize);
            samplePicture(SourcePixels::inside(frame, border, cut, cut), toSource, c.clip, s ? &bytes : nullptr,
                          TargetRows{fromFrame.data(), kSize, kSize, size_t(kSize), 0, 0, reach.data()});
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const size_t i = size_t(y) * kSize + size_t(x);
                    const bool reached = x >= reach[2 * y] && x < reach[2 * y + 1];
                    if (reached ? fromFrame[i] != whole[i] : whole[i] != 0) {
                        ADD_FAILURE() << "border " << border << ": at (" << x << ", " << y << ")";
                        y = kSize;
                        break;
                    }
                }
            }
            // Packed, in two bands numbered from one store: each row's
            // columns where the sampler says, the whole's.
            std::vector<uint32_t> packed(size_t(kSize) * kSize, 0xDEADBEEF), starts(kSize);
            std::vector<int> packedReach(2 * kSize);
            for (const auto& [top, bottom] : {std::pair{0, 29}, std::pair{29, kSize}}) {
                const size_t base = size_t(top) * kSize;
                samplePicture(SourcePixels::inside(frame, border, cut, cut), toSource, c.clip, s ? &bytes : nullptr,
                              TargetRows{packed.data() + base, kSize, bottom - top, size_t(kSize), 0, top,
                                         packedReach.data() + 2 * top, starts.data() + top, base});
            }
            EXPECT_EQ(packedReach, reach) << "border " << border;
            for (int y = 0; y < kSize; ++y) {
                for (int x = reach[2 * y]; x < reach[2 * y + 1]; ++x) {
                    if (packed[starts[size_t(y)] + size_t(x - reach[2 * y])] != whole[size_t(y) * kSize + size_t(x)]) {
                        ADD_FAILURE() << "packed, border " << border << ": at (" << x << ", " << y << ")";
                        y = kSize;
                        break;
                    }
                }
            }
            cairo_surface_destroy(frame);
        }
        cairo_surface_destroy(source);
    }
    cairo_surface_destroy(shape);
}

// Thin keyed pictures framed by eight transparent pixels, and poison past
// them, turned and scaled at random into a target that is not clear: each
// row's reach holds the pixels the unframed picture gives, nothing is drawn
// beyond it, and nothing past the frame is read.
TEST(Sampler, AFramedPictureDrawsTheUnframedOnesPixelsAtAnyTurnAndScale) {
    constexpr int kBorder = 8, kPoison = 8;
    std::mt19937 random(7);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int wrong = 0;
    for (int n = 0; n < 3000 && wrong == 0; ++n) {
        const int width = int(uniform(6, 120)), height = int(uniform(3, 24));
        const Case c{"random", width, height, true, false, std::exp(uniform(std::log(0.25), std::log(2.0))),
                     uniform(0, 360), uniform(30, 66), uniform(30, 66),
                     n % 3 ? kWhole : ClipBox{uniform(0, 40), uniform(0, 40), uniform(56, 96), uniform(56, 96)}};
        cairo_surface_t* source = pattern(c.width, c.height, true);
        const cairo_matrix_t m = placed(c);
        const std::vector<uint32_t> whole = sampled(source, m, c.clip, nullptr);
        // The picture but its black edge, in a frame, in poison.
        const int outer = kBorder + kPoison;
        cairo_surface_t* frame = framed(source, outer, 1, 1, c.width - 1, c.height - 1);
        auto* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frame));
        const int stride = cairo_image_surface_get_stride(frame) / 4;
        const int frameWidth = cairo_image_surface_get_width(frame);
        const int frameHeight = cairo_image_surface_get_height(frame);
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                const bool inFrame =
                    x >= kPoison && y >= kPoison && x < frameWidth - kPoison && y < frameHeight - kPoison;
                if (!inFrame) p[y * stride + x] = 0xFF00FF00u;
            }
        }
        cairo_surface_mark_dirty(frame);
        SourcePixels picture = SourcePixels::inside(frame, outer, 1, 1);
        picture.border = kBorder;
        cairo_matrix_t toSource = m;
        cairo_matrix_invert(&toSource);
        std::vector<uint32_t> drawn(size_t(kSize) * kSize, 0xDEADBEEF);
        std::vector<int> reach(2 * kSize);
        samplePicture(picture, toSource, c.clip, nullptr,
                      TargetRows{drawn.data(), kSize, kSize, size_t(kSize), 0, 0, reach.data()});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const size_t i = size_t(y) * kSize + size_t(x);
                const bool reached = x >= reach[2 * y] && x < reach[2 * y + 1];
                wrong += reached ? drawn[i] != whole[i] : whole[i] != 0;
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height << " at " << c.scale << " turned " << c.angle;
        cairo_surface_destroy(frame);
        cairo_surface_destroy(source);
    }
}

TEST(Sampler, AbsurdPlacesDrawNothingAndDoNotOverflow) {
    cairo_surface_t* source = pattern(40, 30, false);
    std::vector<uint32_t> pixels(size_t(kSize) * kSize, 0);
    const TargetRows target{pixels.data(), kSize, kSize, size_t(kSize), 0, 0};
    cairo_matrix_t tiny, far;
    cairo_matrix_init_scale(&tiny, 1e15, 1e15);   // a placement a femtopixel wide
    cairo_matrix_init_translate(&far, 3e18, -3e18);
    for (const cairo_matrix_t& m : {tiny, far}) {
        samplePicture(SourcePixels::of(source), m, ClipBox{-1e10, -1e10, 1e10, 1e10}, nullptr, target);
    }
    // No sample point of either lands on the picture.
    int drawn = 0;
    for (uint32_t p : pixels) drawn += p != 0;
    EXPECT_EQ(drawn, 0);
    cairo_surface_destroy(source);
}

// Rows above and below a picture set to the right of a shape's columns,
// level: narrowing to the picture's columns leaves none of the shape's, and
// the rows reach nothing (not the picture's columns, beyond the shape).
TEST(Sampler, RowsOffAPictureBesideTheShapeReachNothing) {
    cairo_surface_t* source = pattern(20, 10, true);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -60, -40);   // the picture at device (60, 40)
    std::vector<uint8_t> open(size_t(30) * kSize, 255);
    const ShapeBytes shape{open.data(), 30, kSize, 30, 0, 0};   // device columns 0 to 29
    std::vector<uint32_t> store(size_t(kSize) * kSize, 0xDEADBEEFu);
    std::vector<int> reach(2 * size_t(kSize), -1);
    std::vector<uint32_t> starts(static_cast<size_t>(kSize));
    samplePicture(SourcePixels::of(source), m, ClipBox{0, 0, kSize, kSize}, &shape,
                  TargetRows{store.data(), kSize, kSize, size_t(kSize), 0, 0, reach.data(), starts.data(), 0});
    for (int row = 0; row < kSize; ++row) {
        EXPECT_GE(reach[2 * row], reach[2 * row + 1]) << "row " << row;
    }
    cairo_surface_destroy(source);
}

TEST(Sampler, AWholePixelPlacePicksPixelsAsTheyAreAndTheClipCutsEdgesByTheirShare) {
    cairo_surface_t* source = pattern(40, 30, true);
    const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(source));
    const size_t stride = size_t(cairo_image_surface_get_stride(source)) / 4;
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, 10, 20);
    const std::vector<uint32_t> copied = sampled(source, m, kWhole, nullptr);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool on = x >= 10 && x < 50 && y >= 20 && y < 50;
            ASSERT_EQ(copied[size_t(y) * kSize + size_t(x)], on ? from[size_t(y - 20) * stride + size_t(x - 10)] : 0u)
                << x << ", " << y;
        }
    }
    // A clip from x = 20.5: column 20 gets half of each pixel, 19 nothing.
    const std::vector<uint32_t> cut = sampled(source, m, ClipBox{20.5, 0, kSize, kSize}, nullptr);
    for (int y = 21; y < 49; ++y) {
        EXPECT_EQ(cut[size_t(y) * kSize + 19], 0u);
        const uint32_t whole = copied[size_t(y) * kSize + 20], half = cut[size_t(y) * kSize + 20];
        for (int shift : {0, 8, 16, 24}) {
            EXPECT_NEAR(int((half >> shift) & 0xFF), int((whole >> shift) & 0xFF) / 2.0, 1.0) << y;
        }
        EXPECT_EQ(cut[size_t(y) * kSize + 21], copied[size_t(y) * kSize + 21]);
    }
    cairo_surface_destroy(source);
}

}  // namespace
