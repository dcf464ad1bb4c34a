// Boxes in background pixels, and a gauge's click areas laid out with their
// absolute boxes, as the host's click routing reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/gauge_records.h"

namespace host::check {

struct Box {
    int64_t x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(const Box& inner) const {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width && inner.y + inner.height <= y + height;
    }
    bool overlaps(const Box& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
};

// "(2355, 250, 14 x 24)"
std::string describeBox(const Box& box);

// How a box lies on the box that holds it (a background, a parent area).
// Entirely outside is a place to park what must never be seen or clicked;
// a box that reaches past the edge with most of it still on is drawn a little
// large; one that touches the holder with most of it off is misplaced.
enum class Lie { Inside, Outside, MostlyInside, MostlyOutside };
Lie lieOf(const Box& box, const Box& holder);
// The share of the box that lies on the holder, in whole percent.
int percentOn(const Box& box, const Box& holder);

// One parent or child of an area list. A child's box is relative to its
// parent's top-left corner; a parent whose box is all zeros stands for the
// whole gauge, nested or not.
struct AreaRow {
    int index = 0;            // record number in the list, from 0
    int depth = 0;            // 0 for a top-level parent
    int container = -1;       // row number of the enclosing parent, or -1 for the gauge
    const MouseArea* area = nullptr;
    Box relative;             // as written
    Box absolute;             // in background pixels
    bool wholeGauge = false;  // a parent of zero box
};

// The parents and children of a list that host::checkMouseAreas accepted,
// with their absolute boxes on a background of width x height.
std::vector<AreaRow> layOutAreas(const MouseArea* areas, int width, int height);

}  // namespace host::check
