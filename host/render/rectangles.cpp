#include "host/render/rectangles.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace host::render {

namespace {

// A frame's damage is a few rectangles (a changed item's old and new boxes):
// joined here, in a few hundred instructions and no allocation. Many are left
// to Cairo's regions, which sort them.
constexpr size_t kFew = 32;

// A few values put in order in place, by insertion: a frame's few edges
// and columns, sorted by a few lines of code rather than a library sort's
// many (cold when a frame starts).
template <typename T>
void sortFew(T* first, T* last) {
    for (T* i = first + (first < last); i < last; ++i) {
        const T value = *i;
        T* j = i;
        for (; j > first && value < j[-1]; --j) *j = j[-1];
        *j = value;
    }
}

void unitedByRegion(const std::vector<cairo_rectangle_int_t>& rects, const cairo_rectangle_int_t& clip,
                    std::vector<cairo_rectangle_int_t>& out) {
    cairo_region_t* region = cairo_region_create_rectangles(rects.data(), int(rects.size()));
    cairo_region_intersect_rectangle(region, &clip);
    out.resize(size_t(cairo_region_num_rectangles(region)));
    for (size_t r = 0; r < out.size(); ++r) cairo_region_get_rectangle(region, int(r), &out[r]);
    cairo_region_destroy(region);
}

}  // namespace

void uniteRectangles(const std::vector<cairo_rectangle_int_t>& rects, const cairo_rectangle_int_t& clip,
                     std::vector<cairo_rectangle_int_t>& out) {
    out.clear();
    if (rects.size() > kFew) {
        unitedByRegion(rects, clip, out);
        return;
    }
    // The rectangles cut to the clip, and the rows where one starts or ends.
    std::array<cairo_rectangle_int_t, kFew> in;
    std::array<int, 2 * kFew> edges;
    size_t n = 0, e = 0;
    for (const cairo_rectangle_int_t& r : rects) {
        const int x0 = std::max(r.x, clip.x), x1 = std::min(r.x + r.width, clip.x + clip.width);
        const int y0 = std::max(r.y, clip.y), y1 = std::min(r.y + r.height, clip.y + clip.height);
        if (x1 <= x0 || y1 <= y0) continue;
        in[n++] = {x0, y0, x1 - x0, y1 - y0};
        edges[e++] = y0;
        edges[e++] = y1;
    }
    sortFew(edges.data(), edges.data() + e);
    e = size_t(std::unique(edges.begin(), edges.begin() + std::ptrdiff_t(e)) - edges.begin());
    // Band by band: the columns the rectangles across it cover, joined.
    size_t above = 0, aboveCount = 0;   // the band above, in `out`
    for (size_t k = 0; k + 1 < e; ++k) {
        const int y0 = edges[k], y1 = edges[k + 1];
        std::array<std::pair<int, int>, kFew> columns;
        size_t c = 0;
        for (size_t i = 0; i < n; ++i) {
            if (in[i].y <= y0 && in[i].y + in[i].height >= y1) columns[c++] = {in[i].x, in[i].x + in[i].width};
        }
        sortFew(columns.data(), columns.data() + c);
        size_t q = 0;
        for (size_t i = 0; i < c; ++i) {
            if (q > 0 && columns[i].first <= columns[q - 1].second) {
                columns[q - 1].second = std::max(columns[q - 1].second, columns[i].second);
            } else {
                columns[q++] = columns[i];
            }
        }
        if (q == 0) {
            aboveCount = 0;
            continue;
        }
        // The same columns as the band just above: it grows down.
        bool same = aboveCount == q;
        for (size_t i = 0; same && i < q; ++i) {
            const cairo_rectangle_int_t& a = out[above + i];
            same = a.x == columns[i].first && a.x + a.width == columns[i].second && a.y + a.height == y0;
        }
        if (same) {
            for (size_t i = 0; i < q; ++i) out[above + i].height += y1 - y0;
            continue;
        }
        above = out.size();
        aboveCount = q;
        for (size_t i = 0; i < q; ++i) {
            out.push_back({columns[i].first, y0, columns[i].second - columns[i].first, y1 - y0});
        }
    }
}

}  // namespace host::render
