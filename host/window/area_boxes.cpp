#include "host/window/area_boxes.h"

namespace host::window {

namespace {

// Area lists are walked no further than the input's own bound.
constexpr int kLongestAreaList = 1024;

}  // namespace

std::vector<AreaBox> childAreaBoxes(const GaugeInstance& gauge) {
    std::vector<AreaBox> found;
    // The parents around the current entry, innermost last; each holds its
    // own list index in `parent`, which its children take.
    std::vector<AreaBox> open;
    for (int i = 0; i < kLongestAreaList && gauge.areas; ++i) {
        const MouseArea& a = gauge.areas[i];
        if (a.kind == AreaEnd) break;
        const AreaBox outer = open.empty() ? AreaBox{nullptr, -1, 0, 0, gauge.width, gauge.height} : open.back();
        if (a.kind == AreaParent) {
            const bool whole = a.x == 0 && a.y == 0 && a.width == 0 && a.height == 0;
            open.push_back(whole ? AreaBox{&a, i, outer.x, outer.y, outer.width, outer.height}
                                 : AreaBox{&a, i, outer.x + a.x, outer.y + a.y, a.width, a.height});
        } else if (a.kind == AreaEndParent) {
            if (!open.empty()) open.pop_back();
        } else if (a.kind == AreaChild) {
            found.push_back({&a, open.empty() ? -1 : open.back().parent, outer.x + a.x, outer.y + a.y, a.width, a.height});
        }
    }
    return found;
}

}  // namespace host::window
