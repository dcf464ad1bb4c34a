#include "host/window/wheel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/window/pointer.h"

namespace host::window {

namespace {

// Area lists are walked no further than the input's own bound.
constexpr int kLongestAreaList = 1024;

// +1 for a cursor that points the way a wheel turned up steps, -1 for the
// other way, 0 for one that points nowhere.
int direction(Cursor cursor) {
    switch (cursor) {
        case CursorUp: case CursorRight: return 1;
        case CursorDown: case CursorLeft: return -1;
        default: return 0;
    }
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PointingArea {
    const MouseArea* area;
    int parent;   // the index of its enclosing parent in the list; -1 at the top level
    Box box;      // absolute, in background pixels
};

// The gauge's child areas that point a way and take a left press, with their
// absolute boxes, in list order. Boxes are found as the input finds them: a
// parent's relative to its own parent, an all-zero parent box the whole
// gauge, a child's relative to its parent's top-left.
std::vector<PointingArea> pointingAreas(const GaugeInstance& gauge) {
    std::vector<PointingArea> found;
    struct Open {
        int index;
        Box box;
    };
    std::vector<Open> open;
    for (int i = 0; i < kLongestAreaList && gauge.areas; ++i) {
        const MouseArea& a = gauge.areas[i];
        if (a.kind == AreaEnd) break;
        const Box outer = open.empty() ? Box{0, 0, gauge.width, gauge.height} : open.back().box;
        if (a.kind == AreaParent) {
            const bool whole = a.x == 0 && a.y == 0 && a.width == 0 && a.height == 0;
            open.push_back({i, whole ? outer : Box{outer.x + a.x, outer.y + a.y, a.width, a.height}});
        } else if (a.kind == AreaEndParent) {
            if (!open.empty()) open.pop_back();
        } else if (a.kind == AreaChild && direction(a.cursor) != 0 && (a.mouseFlags & MouseLeftSingle) != 0) {
            found.push_back({&a, open.empty() ? -1 : open.back().index,
                             Box{outer.x + a.x, outer.y + a.y, a.width, a.height}});
        }
    }
    return found;
}

bool near(const Box& a, const Box& b) {
    const int gapX = std::max({0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const int gapY = std::max({0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    const int side = std::max({a.width, a.height, b.width, b.height});
    return std::max(gapX, gapY) <= 2 * side;
}

}  // namespace

std::optional<WheelClick> wheelClickAt(Panel& panel, double x, double y, bool up) {
    const std::optional<Pointed> pointed = pointedAt(panel, x, y);
    if (!pointed) return std::nullopt;
    const PanelPlacement& p = panel.placements()[size_t(pointed->placement)];
    const auto hit = panel.host().input().areaAt(*p.gauge, pointed->faceX, pointed->faceY, MouseLeftSingle);
    if (!hit) return std::nullopt;

    const std::vector<PointingArea> areas = pointingAreas(*p.gauge);
    // Pairs, first come first paired, among each parent's pointing areas.
    std::vector<int> partner(areas.size(), -1);
    for (size_t i = 0; i < areas.size(); ++i) {
        if (partner[i] >= 0) continue;
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[j].parent != areas[i].parent) continue;
            if (direction(areas[j].area->cursor) == -direction(areas[i].area->cursor) &&
                near(areas[i].box, areas[j].box)) {
                partner[i] = int(j);
                partner[j] = int(i);
            }
            break;   // only the next pointing area of the same parent can pair
        }
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].area != hit->area || partner[i] < 0) continue;
        const PointingArea& target = direction(areas[i].area->cursor) == (up ? 1 : -1) ? areas[i] : areas[size_t(partner[i])];
        return WheelClick{.placement = pointed->placement,
                          .faceX = target.box.x + target.box.width / 2,
                          .faceY = target.box.y + target.box.height / 2};
    }
    return std::nullopt;
}

}  // namespace host::window
