/*
 * Measures how one box lies on another and turns a nested list of click areas into flat rows with
 * absolute boxes. lieOf leans on percentOn only when a box crosses the holder's edge. layOutAreas
 * makes one pass, with a stack of open parents supplying each row's depth, container and origin.
 */
#include "host/check/geometry.h"

#include <algorithm>

#include "host/core/element_tree.h"

namespace host::check {

std::string describeBox(const Box& box) {
    return "(" + std::to_string(box.x) + ", " + std::to_string(box.y) + ", " + std::to_string(box.width) + " x " +
           std::to_string(box.height) + ")";
}

int percentOn(const Box& box, const Box& holder) {
    if (box.empty()) return 0;
    const int64_t left = std::max(box.x, holder.x), right = std::min(box.x + box.width, holder.x + holder.width);
    const int64_t top = std::max(box.y, holder.y), bottom = std::min(box.y + box.height, holder.y + holder.height);
    if (right <= left || bottom <= top) return 0;
    // Rounds down; the empty check above keeps the divisor from being zero. A 20 x 10 box at x 90
    // on a 100 x 50 holder shares 10 x 10, so 100 * 100 / 200 gives 50, which lieOf counts as
    // MostlyInside.
    return int((right - left) * (bottom - top) * 100 / (box.width * box.height));
}

Lie lieOf(const Box& box, const Box& holder) {
    if (holder.contains(box)) return Lie::Inside;
    if (!holder.overlaps(box)) return Lie::Outside;
    return percentOn(box, holder) >= 50 ? Lie::MostlyInside : Lie::MostlyOutside;
}

std::vector<AreaRow> layOutAreas(const MouseArea* areas, int width, int height) {
    std::vector<AreaRow> rows;
    if (!areas) return rows;
    const Box gauge{0, 0, width, height};
    std::vector<int> open;  // row numbers of the parents still open
    for (int i = 0; i < TreeLimits{}.maxMouseAreas; ++i) {
        const MouseArea& area = areas[i];
        if (area.kind == AreaEnd) break;
        if (area.kind == AreaEndParent) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (area.kind != AreaParent && area.kind != AreaChild) break;
        AreaRow row;
        row.index = i;
        row.depth = int(open.size());
        row.container = open.empty() ? -1 : open.back();
        row.area = &area;
        row.relative = {area.x, area.y, area.width, area.height};
        // Parents are held by row number because rows may reallocate as it grows. A child at (10,
        // 5) in a parent at (100, 50) lands at (110, 55).
        const Box origin = open.empty() ? gauge : rows[size_t(open.back())].absolute;
        row.absolute = {origin.x + area.x, origin.y + area.y, area.width, area.height};
        if (area.kind == AreaParent && area.x == 0 && area.y == 0 && area.width == 0 && area.height == 0) {
            row.wholeGauge = true;
            row.absolute = gauge;
        }
        rows.push_back(row);
        if (area.kind == AreaParent) open.push_back(int(rows.size()) - 1);
    }
    return rows;
}

}  // namespace host::check
