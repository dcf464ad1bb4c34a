// Overlapping rectangles of pixels made into disjoint ones: the damage a
// canvas reports.
#pragma once

#include <cairo.h>

#include <vector>

namespace host::render {

// The union of `rects` within `clip`, into `out` (emptied first), as Cairo's
// regions give it: bands top to bottom, split where the columns covered
// change, each band's rectangles left to right and as wide as they can be,
// and a band joined with the one above when their columns are the same.
void uniteRectangles(const std::vector<cairo_rectangle_int_t>& rects, const cairo_rectangle_int_t& clip,
                     std::vector<cairo_rectangle_int_t>& out);

}  // namespace host::render
