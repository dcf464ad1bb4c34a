#include "host/render/sampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

namespace host::render {

namespace {

// Sample points are kept in 16.16 fixed point, as Cairo's are.
constexpr int64_t kOne = 65536, kHalf = kOne / 2;

// Points beyond 2^40 pixels lie far off any picture; they are held there,
// so that sums of a few dozen steps cannot overflow.
int64_t fixedOf(double v) {
    constexpr double kFar = double(int64_t(1) << 40);
    return int64_t(std::floor(std::clamp(v, -kFar, kFar) * double(kOne) + 0.5));
}

// Sample points are worked out afresh at every kBlock-th column of the
// device and stepped a pixel at a time between: a pixel's sample depends
// on its place alone, not on where a target starts, and the fixed point's
// drift stays within a block.
constexpr int kBlock = 64;

// The blend weight of a fixed-point fraction: 1/128 steps.
uint32_t weightOf(int64_t v) { return uint32_t((v >> 9) & 0x7F); }

// Two rows of two pixels, (top[0], top[1]) over (bottom[0], bottom[1]),
// blended at (wx, wy) 128ths of a pixel from the top-left: each channel
// (a*(128-wx)(128-wy) + b*wx(128-wy) + c*(128-wx)wy + d*wx*wy) / 16384,
// truncated, the columns blended first and then the rows.
#if defined(__SSE2__)
inline uint32_t blend(const uint32_t* top, const uint32_t* bottom, uint32_t alpha, uint32_t wx, uint32_t wy) {
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(alpha));
    const __m128i t = _mm_unpacklo_epi8(
        _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), opaque), zero);
    const __m128i b = _mm_unpacklo_epi8(
        _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), opaque), zero);
    // Each channel of the two columns, at most 255 * 128: 16 bits.
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(128 - wy))),
                                    _mm_mullo_epi16(b, _mm_set1_epi16(short(wy))));
    // Left and right of each channel side by side, blended into 32 bits.
    const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(int((wx << 16) | (128 - wx))));
    sum = _mm_srli_epi32(sum, 14);
    sum = _mm_packs_epi32(sum, sum);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#else
inline uint32_t blend(const uint32_t* top, const uint32_t* bottom, uint32_t alpha, uint32_t wx, uint32_t wy) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [&](uint32_t p) { return ((p | alpha) >> shift) & 0xFF; };
        const uint32_t left = c(top[0]) * (128 - wy) + c(bottom[0]) * wy;
        const uint32_t right = c(top[1]) * (128 - wy) + c(bottom[1]) * wy;
        out |= ((left * (128 - wx) + right * wx) >> 14) << shift;
    }
    return out;
}
#endif

// x * m / 255 for 8-bit values, rounded.
inline uint32_t times(uint32_t x, uint32_t m) {
    const uint32_t t = x * m + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Every channel of a premultiplied pixel times m / 255, rounded.
inline uint32_t timesPixel(uint32_t p, uint32_t m) {
    uint32_t rb = (p & 0x00FF00FFu) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * m + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// How much of [from, from + 1) lies in [lo, hi).
double overlap(double from, double lo, double hi) {
    return std::clamp(std::min(from + 1, hi) - std::max(from, lo), 0.0, 1.0);
}

// The pixels X whose centre maps, by value = slope * (X + 0.5) + offset,
// into [lo, hi), give or take a pixel (or, closely, give or take a
// millionth of one): [first, end) narrowed to them. The ends may go beyond
// any whole number (first past end: nothing is left).
struct Narrowing {
    Narrowing(double slope, double lo, double hi)
        : flat(std::fabs(slope) < 1e-9), inverse(flat ? 0 : 1 / slope), lo(lo), hi(hi) {}
    __attribute__((always_inline)) void operator()(double offset, double& first, double& end, bool closely) const {
        if (flat) {
            if (offset < lo || offset >= hi) end = first;
            return;
        }
        const double a = (lo - offset) * inverse - 0.5, b = (hi - offset) * inverse - 0.5;
        // The pixels lie in [t0, t1] (or (t0, t1] or [t0, t1), as the
        // slope's sign has it).
        const double t0 = std::min(a, b), t1 = std::max(a, b);
        constexpr double kClose = 1e-6;
        first = std::max(first, closely ? std::ceil(t0 - kClose) : std::floor(t0) - 1);
        end = std::min(end, closely ? std::ceil(t1 + kClose) : std::ceil(t1) + 2);
    }
    bool flat;
    double inverse, lo, hi;
};

// The steps k in [first, end) of a run; within() keeps those for which
// lo <= a + k * d < hi. The ends are found in floating point and then
// checked in whole numbers, so that every step kept truly lies within (the
// steps that do make one run: the sum is linear in k).
struct Steps {
    int64_t first, end;
    __attribute__((always_inline)) void within(int64_t a, int64_t d, double inverse, int64_t lo, int64_t hi) {
        auto inside = [&](int64_t k) {
            const int64_t x = a + k * d;
            return x >= lo && x < hi;
        };
        if (d == 0) {
            if (!inside(0)) end = first;
            return;
        }
        double k0 = double(lo - a) * inverse, k1 = double(hi - a) * inverse;
        if (k0 > k1) std::swap(k0, k1);
        // Truncated: the checks below move the ends the last step.
        first = std::max(first, int64_t(std::clamp(k0, -1.0, double(end))));
        end = std::min(end, int64_t(std::clamp(k1 + 2, -1.0, double(end))));
        while (first < end && !inside(first)) ++first;
        while (end > first && !inside(end - 1)) --end;
    }
};

#if defined(__SSSE3__)
constexpr bool kFourAtOnce = true;

// `count` pixels (at least four) from out[0], the first sampled at (u, v)
// and each next (du, dv) on, four at a time: the arithmetic of blend() on
// four pixels at once. Where `count` is not a multiple of four, the last
// four are the four before out[count], some of them drawn twice alike.
// Every sample's four pixels lie on the picture, and the clip covers every
// pixel wholly. Through a shape, four pixels it does not leave wholly open
// or wholly shut go to `one` (k, u, v).
//
// A sample's four pixels are blended in one register: their bytes less 128
// (signed), paired top with bottom and multiplied by (128 - wy, wy) into
// 16 bits, then left with right by (128 - wx, wx) into 32 bits, which sums
// the bilinear blend less 128 * 16384; over 16384, rounded down, that is
// the pixel less 128 exactly.
template <typename One>
void sampleFours(const SourcePixels& source, uint32_t alpha, const uint8_t* shape, int64_t u, int64_t v, int64_t du,
                 int64_t dv, uint32_t* out, int count, One one) {
    const size_t stride = source.stride;
    const __m128i opaque = _mm_set1_epi32(int(alpha)), bias = _mm_set1_epi8(char(0x80));
    const __m128i seven = _mm_set1_epi32(0x7F), full = _mm_set1_epi32(128);
    // Each channel's top and bottom of the left column, then of the right.
    const __m128i pairs = _mm_setr_epi8(0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15);
    // The low 32 bits of the four sample points, for their weights: the
    // first's, and the steps to the others.
    auto low = [](int64_t x) { return int(uint32_t(uint64_t(x))); };
    const __m128i stepsU = _mm_setr_epi32(0, low(du), low(2 * du), low(3 * du));
    const __m128i stepsV = _mm_setr_epi32(0, low(dv), low(2 * dv), low(3 * dv));
    for (int k = 0; k < count; k += 4, u += 4 * du, v += 4 * dv) {
        if (k + 4 > count) {
            const int back = k + 4 - count;
            k -= back, u -= back * du, v -= back * dv;
        }
        const __m128i U = _mm_add_epi32(_mm_set1_epi32(low(u)), stepsU);
        const __m128i V = _mm_add_epi32(_mm_set1_epi32(low(v)), stepsV);
        if (shape) {
            uint32_t cover;
            std::memcpy(&cover, shape + k, 4);
            if (cover == 0) continue;
            if (cover != 0xFFFFFFFFu) {
                for (int n = 0; n < 4; ++n) one(k + n, u + n * du, v + n * dv);
                continue;
            }
        }
        // Each sample's pixels (top left, top right, bottom left, bottom
        // right), less 128.
        auto square = [&](int n) {
            const uint32_t* top =
                source.pixels + ptrdiff_t((v + n * dv) >> 16) * ptrdiff_t(stride) + ptrdiff_t((u + n * du) >> 16);
            const __m128i q = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)));
            return _mm_shuffle_epi8(_mm_xor_si128(_mm_or_si128(q, opaque), bias), pairs);
        };
        const __m128i q0 = square(0), q1 = square(1), q2 = square(2), q3 = square(3);
        // The weights of the four: down, (128 - wy) and wy in bytes side by
        // side; across, (128 - wx) and wx in 16 bits side by side.
        const __m128i wy = _mm_and_si128(_mm_srli_epi32(V, 9), seven);
        const __m128i downs = _mm_or_si128(_mm_sub_epi32(full, wy), _mm_slli_epi32(wy, 8));
        const __m128i wx = _mm_and_si128(_mm_srli_epi32(U, 9), seven);
        const __m128i acrosses = _mm_or_si128(_mm_sub_epi32(full, wx), _mm_slli_epi32(wx, 16));
        auto blended = [](__m128i q, __m128i down, __m128i across) {
            return _mm_srai_epi32(_mm_madd_epi16(_mm_maddubs_epi16(down, q), across), 14);
        };
        const __m128i s0 =
            blended(q0, _mm_shuffle_epi8(downs, _mm_set1_epi16(0x0100)), _mm_shuffle_epi32(acrosses, 0x00));
        const __m128i s1 =
            blended(q1, _mm_shuffle_epi8(downs, _mm_set1_epi16(0x0504)), _mm_shuffle_epi32(acrosses, 0x55));
        const __m128i s2 =
            blended(q2, _mm_shuffle_epi8(downs, _mm_set1_epi16(0x0908)), _mm_shuffle_epi32(acrosses, 0xAA));
        const __m128i s3 =
            blended(q3, _mm_shuffle_epi8(downs, _mm_set1_epi16(0x0D0C)), _mm_shuffle_epi32(acrosses, 0xFF));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_xor_si128(_mm_packs_epi16(_mm_packs_epi32(s0, s1), _mm_packs_epi32(s2, s3)), bias));
    }
}
#else
constexpr bool kFourAtOnce = false;

template <typename One>
void sampleFours(const SourcePixels&, uint32_t, const uint8_t*, int64_t, int64_t, int64_t, int64_t, uint32_t*, int,
                 One) {}
#endif

}  // namespace

SourcePixels SourcePixels::of(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return {};
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
            cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
            size_t(cairo_image_surface_get_stride(surface)) / 4, format == CAIRO_FORMAT_RGB24};
}

SourcePixels SourcePixels::inside(cairo_surface_t* surface, int border, int left, int top) {
    SourcePixels all = of(surface);
    if (!all.pixels || all.opaque || border < 0 || all.width <= 2 * border || all.height <= 2 * border) return {};
    all.pixels += size_t(border) * all.stride + size_t(border);
    all.width -= 2 * border;
    all.height -= 2 * border;
    all.border = border;
    all.left = left;
    all.top = top;
    return all;
}

ShapeBytes ShapeBytes::of(cairo_surface_t* surface, int left, int top) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_A8) {
        return {};
    }
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), size_t(cairo_image_surface_get_stride(surface)), left, top};
}

void askForPixels(const SourcePixels& source, const cairo_matrix_t& m, const TargetRows& target) {
    if (!source.pixels || source.width <= 0 || source.height <= 0) return;
    double u0 = 1e300, v0 = 1e300, u1 = -1e300, v1 = -1e300;
    for (double x : {double(target.left), double(target.left + target.width)}) {
        for (double y : {double(target.top), double(target.top + target.rows)}) {
            const double u = m.xx * x + m.xy * y + m.x0 - source.left, v = m.yx * x + m.yy * y + m.y0 - source.top;
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
    }
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1)) return;
    const int i0 = int(std::clamp(std::floor(u0) - 1, 0.0, double(source.width)));
    const int i1 = int(std::clamp(std::ceil(u1) + 1, 0.0, double(source.width)));
    const int j0 = int(std::clamp(std::floor(v0) - 1, 0.0, double(source.height)));
    const int j1 = int(std::clamp(std::ceil(v1) + 1, 0.0, double(source.height)));
    if (i1 <= i0) return;
    constexpr int kLine = 64 / 4;   // pixels a cache line
    for (int j = j0; j < j1; ++j) {
        const uint32_t* row = source.pixels + size_t(j) * source.stride;
        for (int i = i0; i < i1; i += kLine) __builtin_prefetch(row + i);
        __builtin_prefetch(row + i1 - 1);
    }
}

void samplePicture(const SourcePixels& source, const cairo_matrix_t& m, const ClipBox& clip, const ShapeBytes* shape,
                   const TargetRows& target) {
    const int w = source.width, h = source.height;
    if (target.reach) std::fill(target.reach, target.reach + 2 * std::max(target.rows, 0), 0);
    if (target.reach && target.starts) {
        std::fill(target.starts, target.starts + std::max(target.rows, 0), uint32_t(target.startBase));
    }
    if (!source.pixels || w <= 0 || h <= 0 || !target.pixels || target.width <= 0) return;
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0, clip.x0, clip.y0, clip.x1, clip.y1}) {
        if (!std::isfinite(v)) return;
    }
    if (shape && !shape->bytes) return;
    const uint32_t alpha = source.opaque ? 0xFF000000u : 0;
    const int64_t border = std::max(source.border, 0);
    const int64_t du = fixedOf(m.xx), dv = fixedOf(m.yx);
    // Whether three steps past a sample that reaches the picture stay where
    // the border can be read: a run of four pixels can then be made up with
    // the pixels after it.
    const bool roomy = border * kOne >= 2 * kOne + 3 * std::max(std::abs(du), std::abs(dv));
    // Whole-pixel steps at whole-pixel sample points: each pixel is one of
    // the picture's, as it is.
    const bool stepsWhole = du == kOne && dv == 0;
    // Whether the pixels of a row narrowed closely (those whose sample
    // reaches the picture, and those a sixteenth of a pixel beyond, for the
    // drift) read their four pixels where the border can be read, two
    // pixels out at most: then those beyond the picture blend to nothing,
    // and a row wholly inside the clip is sampled four at a time from end to
    // end, without finding where its samples reach.
    const bool bordered = !shape && kFourAtOnce && !stepsWhole && border >= 3;
    // And whether three pixels more either side do, for rows too short for
    // a four.
    const bool widened = bordered && border >= 2.25 + 3 * std::max(std::fabs(m.xx), std::fabs(m.yx));
    // The picture's pixels a sample can reach: [-1/2, size + 1/2), with a
    // margin for the fixed point's drift within a block.
    constexpr double kSlack = 1.0 / 16;
    // The clip's edge columns, held near the target (a clip may reach far
    // beyond it).
    const double nearLeft = target.left - 2.0, nearRight = target.left + target.width + 2.0;
    const int clipLeft = int(std::floor(std::clamp(clip.x0, nearLeft, nearRight)));
    const int clipRight = int(std::ceil(std::clamp(clip.x1, nearLeft, nearRight))) - 1;
    // The columns a row sampled four at a time lies in: the target's, inside
    // the clip's edge columns.
    const int quarteredFirst = std::max(clipLeft + 1, target.left);
    const int quarteredEnd = std::min(clipRight, target.left + target.width);
    const double clipFirst = std::floor(clip.x0), clipEnd = std::ceil(clip.x1);
    // Where a row ends: the target's edge, or the shape's.
    const int64_t rowEnd = shape ? std::min(target.left + target.width, shape->left + shape->width)
                                 : target.left + target.width;
    // Runs are found through the steps' inverses.
    const double perDu = du ? 1.0 / double(du) : 0, perDv = dv ? 1.0 / double(dv) : 0;
    const double pictureLeft = source.left, pictureTop = source.top;
    const Narrowing alongU(m.xx, pictureLeft - 0.5 - kSlack, pictureLeft + w + 0.5 + kSlack);
    const Narrowing alongV(m.yx, pictureTop - 0.5 - kSlack, pictureTop + h + 0.5 + kSlack);
    // The pixels' own sample points are whole numbers of pixels from the
    // picture's.
    const int64_t fromLeft = int64_t(source.left) * kOne, fromTop = int64_t(source.top) * kOne;

    askForPixels(source, m, target);
    const bool packed = target.reach && target.starts;
    // A row's columns within the target, the clip and the shape, narrowed to
    // those whose samples may reach the picture, from the row's sample point
    // at column 0.
    double spanFirst = std::max<double>(target.left, clipFirst);
    double spanEnd = std::min<double>(target.left + target.width, clipEnd);
    if (shape) {
        spanFirst = std::max<double>(spanFirst, shape->left);
        spanEnd = std::min<double>(spanEnd, shape->left + shape->width);
    }
    auto narrow = [&](double uRow, double vRow, bool closely, int& x0, int& x1) __attribute__((always_inline)) {
        double first = spanFirst, end = spanEnd;
        alongU(uRow, first, end, closely);
        alongV(vRow, first, end, closely);
        first = std::min(first, spanEnd);
        x0 = int(first), x1 = int(std::clamp(end, first, spanEnd));
    };
    // The row's fixed-point sample point at column X of the block that
    // starts at `anchor`.
    auto pointAt = [&](double uRow, double vRow, int anchor, int X, int64_t& u, int64_t& v) {
        u = fixedOf(m.xx * (anchor + 0.5) + uRow) - kHalf - fromLeft + int64_t(X - anchor) * du;
        v = fixedOf(m.yx * (anchor + 0.5) + vRow) - kHalf - fromTop + int64_t(X - anchor) * dv;
    };
    // The first column of X's block (kBlock is a power of two).
    auto anchorOf = [](int X) { return X & -kBlock; };
    // How a row is drawn: its columns (none where the clip or the shape
    // leaves it out), narrowed closely or not; and, when it is sampled four
    // at a time, its first sample point. A row's plan depends on no other
    // row's: the rows are planned a few at a time before they are drawn, so
    // that the processor works several out at once rather than each after
    // the row before.
    struct Plan {
        int x0 = 0, x1 = 0;
        bool closely = false, quartered = false;
        int64_t u = 0, v = 0;
    };
    auto planOf = [&](int row) {
        Plan plan;
        const int Y = target.top + row;
        const double cy = overlap(Y, clip.y0, clip.y1);
        if (cy <= 0) return plan;
        if (shape && (Y < shape->top || Y >= shape->top + shape->height)) return plan;
        const double yc = Y + 0.5;
        const double uRow = m.xy * yc + m.x0, vRow = m.yy * yc + m.y0;
        int x0, x1;
        plan.closely = bordered && cy >= 1;
        narrow(uRow, vRow, plan.closely, x0, x1);
        if (x1 <= x0) return plan;
        // Inside the clip, with at least four pixels in each block it
        // crosses (a row's ends widened by up to three pixels where they are
        // not, when the border allows): sampled four at a time, block by
        // block.
        bool quartered = plan.closely;
        if (quartered && widened) {
            const int firstEnd = anchorOf(x0) + kBlock, lastStart = anchorOf(x1 - 1);
            if (x1 <= firstEnd) {
                if (x1 - x0 < 4) {
                    if (x0 + 4 <= firstEnd) x1 = x0 + 4;
                    else x0 = x1 - 4;
                }
            } else {
                x0 = std::min(x0, firstEnd - 4);
                x1 = std::max(x1, lastStart + 4);
            }
        }
        quartered = quartered && x0 >= quarteredFirst && x1 <= quarteredEnd;
        if (quartered) {
            // The blocks between the first and the last are whole.
            const int firstEnd = anchorOf(x0) + kBlock;
            quartered = x1 <= firstEnd ? x1 - x0 >= 4 : firstEnd - x0 >= 4 && x1 - anchorOf(x1 - 1) >= 4;
        }
        if (quartered) pointAt(uRow, vRow, anchorOf(x0), x0, plan.u, plan.v);
        plan.x0 = x0, plan.x1 = x1, plan.quartered = quartered;
        return plan;
    };
    constexpr int kPlanned = 16;
    Plan plans[kPlanned];
    size_t packedAt = 0;   // words from target.pixels to the next packed row
    for (int row = 0; row < target.rows; ++row) {
        if (row % kPlanned == 0) {
            for (int r = row; r < std::min(target.rows, row + kPlanned); ++r) plans[r - row] = planOf(r);
        }
        const Plan& plan = plans[row % kPlanned];
        if (packed) target.starts[row] = uint32_t(target.startBase + packedAt);
        int x0 = plan.x0, x1 = plan.x1;
        if (x1 <= x0) continue;
        const int Y = target.top + row;
        const double uRow = m.xy * (Y + 0.5) + m.x0, vRow = m.yy * (Y + 0.5) + m.y0;
        if (plan.quartered) {
            // Word X of `out` is the row's device column X.
            uint32_t* out = packed ? target.pixels + (ptrdiff_t(packedAt) - x0)
                                   : target.pixels + size_t(row) * target.stride - target.left;
            if (target.reach) {
                target.reach[2 * row] = x0 - target.left;
                target.reach[2 * row + 1] = x1 - target.left;
                if (packed) packedAt += size_t(x1 - x0);
            }
            int64_t u = plan.u, v = plan.v;
            for (int start = x0; start < x1;) {
                const int anchor = anchorOf(start), stop = std::min(x1, anchor + kBlock);
                if (start != x0) pointAt(uRow, vRow, anchor, start, u, v);
                sampleFours(source, alpha, nullptr, u, v, du, dv, out + start, stop - start,
                            [](int, int64_t, int64_t) {});
                start = stop;
            }
            continue;
        }
        const double cy = overlap(Y, clip.y0, clip.y1);
        const uint8_t* shapeRow = shape ? shape->bytes + size_t(Y - shape->top) * shape->stride - shape->left : nullptr;
        if (plan.closely) narrow(uRow, vRow, false, x0, x1);   // narrowed again as any row is
        uint32_t* out = packed ? target.pixels + (ptrdiff_t(packedAt) - x0)
                               : target.pixels + size_t(row) * target.stride - target.left;
        // Any other row: each block's pixels found, and checked one by one
        // at the edges. Kept apart, out of the way of the rows above.
        [&]() __attribute__((noinline)) {
            if (target.reach) {
                // The row's pixels, and the three a run of four may be made up
                // with past them.
                const int reachEnd = int(std::min<int64_t>(x1 + 3, target.left + target.width));
                std::fill(out + x0, out + reachEnd, 0u);
                target.reach[2 * row] = x0 - target.left;
                target.reach[2 * row + 1] = reachEnd - target.left;
                if (packed) packedAt += size_t(reachEnd - x0);
            }
            const bool rowCovered = cy >= 1;
            // One pixel, with every check: at the picture's and the clip's
            // edges, and where a run is too short for the sampler of four. Few
            // pixels take it, so it is kept out of the runs' way.
            auto one = [&](int X, int64_t u, int64_t v, bool whole) __attribute__((noinline)) {
                uint32_t cover = shapeRow ? shapeRow[X] : 255u;
                if (cover == 0) return;
                if (!rowCovered || X == clipLeft || X == clipRight) {
                    cover = times(cover, uint32_t(std::lround(255 * cy * overlap(X, clip.x0, clip.x1))));
                    if (cover == 0) return;
                }
                const int64_t i = u >> 16, j = v >> 16;
                if (i < -1 || i >= w || j < -1 || j >= h) return;
                uint32_t p;
                if (whole) {
                    if (i < 0 || j < 0) return;
                    p = source.pixels[size_t(j) * source.stride + size_t(i)] | alpha;
                } else if (i >= -border && j >= -border && i < w - 1 + border && j < h - 1 + border) {
                    const uint32_t* top = source.pixels + ptrdiff_t(j) * ptrdiff_t(source.stride) + ptrdiff_t(i);
                    const uint32_t* bottom = top + source.stride;
                    // Wholly transparent where a keyed picture is.
                    if ((top[0] | top[1] | bottom[0] | bottom[1] | alpha) == 0) return;
                    p = blend(top, bottom, alpha, weightOf(u), weightOf(v));
                } else {
                    // On the picture's edge: what lies beyond it is transparent.
                    const uint32_t* top = j >= 0 ? source.pixels + size_t(j) * source.stride : nullptr;
                    const uint32_t* bottom = j + 1 < h ? source.pixels + size_t(j + 1) * source.stride : nullptr;
                    const bool left = i >= 0, right = i + 1 < w;
                    const uint32_t a[2] = {top && left ? top[i] | alpha : 0, top && right ? top[i + 1] | alpha : 0};
                    const uint32_t b[2] = {bottom && left ? bottom[i] | alpha : 0,
                                           bottom && right ? bottom[i + 1] | alpha : 0};
                    if ((a[0] | a[1] | b[0] | b[1]) == 0) return;
                    p = blend(a, b, 0, weightOf(u), weightOf(v));
                }
                if (cover != 255) p = timesPixel(p, cover);
                out[X] = p;
            };
            for (int start = x0; start < x1;) {
                const int anchor = anchorOf(start);
                const int stop = std::min(x1, anchor + kBlock);
                int64_t u, v;
                pointAt(uRow, vRow, anchor, start, u, v);
                const bool whole = stepsWhole && (u & (kOne - 1)) == 0 && (v & (kOne - 1)) == 0;
                // The pixels of the block whose samples reach the picture: one
                // of their four pixels lies on it. The others draw nothing.
                Steps live{0, stop - start};
                live.within(u, du, perDu, -kOne, int64_t(w) * kOne);
                live.within(v, dv, perDv, -kOne, int64_t(h) * kOne);
                // Of those, the run wholly inside the clip whose four pixels can
                // be read as they lie (on the picture, or its border): sampled
                // four at a time; or at whole-pixel steps, the run on the
                // picture, whose pixels are its own: copied.
                Steps run = live;
                const bool copied = whole && rowCovered, blended = !whole && rowCovered && kFourAtOnce;
                if (!copied && !blended) {
                    run.end = run.first;
                } else {
                    if (copied) {
                        run.within(u, du, perDu, 0, int64_t(w) * kOne);
                        run.within(v, dv, perDv, 0, int64_t(h) * kOne);
                    } else if (border == 0) {
                        run.within(u, du, perDu, 0, int64_t(w - 1) * kOne);
                        run.within(v, dv, perDv, 0, int64_t(h - 1) * kOne);
                    }
                    run.first = std::clamp<int64_t>(clipLeft + 1 - start, run.first, live.end);
                    run.end = std::max(run.first, std::min<int64_t>(run.end, clipRight - start));
                }
                if (blended) {
                    // Its last four made up with the pixels after it, where they
                    // lie in the block, the row and the clip and their samples
                    // on the border (where they blend to nothing, as the clear
                    // target is).
                    const int64_t length = run.end - run.first, fours = (length + 3) / 4 * 4;
                    const bool madeUp =
                        roomy && run.first + fours <=
                                     std::min({int64_t(anchor + kBlock), rowEnd, int64_t(clipRight)}) - start;
                    run.end = run.first + (madeUp ? fours : length / 4 * 4);
                }
                const int from = int(run.first), to = int(run.end);
                for (int k = int(live.first); k < from; ++k) one(start + k, u + k * du, v + k * dv, whole);
                if (to > from && copied) {
                    const uint32_t* pixel = source.pixels + size_t(v >> 16) * source.stride + size_t((u >> 16) + from);
                    uint32_t* into = out + start;
                    if (!shapeRow) {
                        for (int k = from; k < to; ++k) into[k] = pixel[k - from] | alpha;
                    } else {
                        const uint8_t* cover = shapeRow + start;
                        for (int k = from; k < to; ++k) {
                            if (cover[k] == 0) continue;
                            const uint32_t p = pixel[k - from] | alpha;
                            into[k] = cover[k] == 255 ? p : timesPixel(p, cover[k]);
                        }
                    }
                } else if (to > from) {
                    sampleFours(source, alpha, shapeRow ? shapeRow + start + from : nullptr, u + from * du,
                                v + from * dv, du, dv, out + start + from, to - from,
                                [&](int k, int64_t uk, int64_t vk) { one(start + from + k, uk, vk, false); });
                }
                for (int k = std::max(to, int(live.first)); k < int(live.end); ++k) {
                    one(start + k, u + k * du, v + k * dv, whole);
                }
                start = stop;
            }
        }();
    }
}

}  // namespace host::render
