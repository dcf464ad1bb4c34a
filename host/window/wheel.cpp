#include "host/window/wheel.h"

#include <algorithm>
#include <vector>

#include "host/window/area_boxes.h"
#include "host/window/pointer.h"

namespace host::window {

namespace {

// +1 for a cursor that points the way a wheel turned up steps, -1 for the
// other way, 0 for one that points nowhere.
int direction(Cursor cursor) {
    switch (cursor) {
        case CursorUp: case CursorRight: return 1;
        case CursorDown: case CursorLeft: return -1;
        default: return 0;
    }
}

// The child areas that point a way and take a left press.
std::vector<AreaBox> pointingAreas(const GaugeInstance& gauge) {
    std::vector<AreaBox> found;
    for (const AreaBox& a : childAreaBoxes(gauge)) {
        if (direction(a.area->cursor) != 0 && (a.area->mouseFlags & MouseLeftSingle) != 0) found.push_back(a);
    }
    return found;
}

bool near(const AreaBox& a, const AreaBox& b) {
    const int gapX = std::max({0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const int gapY = std::max({0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    const int side = std::max({a.width, a.height, b.width, b.height});
    return std::max(gapX, gapY) <= 2 * side;
}

}  // namespace

std::optional<WheelClick> wheelClickAt(Panel& panel, double x, double y, bool up, int window) {
    const std::optional<Pointed> pointed = pointedAt(panel, x, y, window);
    if (!pointed) return std::nullopt;
    const PanelPlacement& p = panel.placements()[size_t(pointed->placement)];
    const auto hit = panel.host().input().areaAt(*p.gauge, pointed->faceX, pointed->faceY, MouseLeftSingle);
    if (!hit) return std::nullopt;

    const std::vector<AreaBox> areas = pointingAreas(*p.gauge);
    // Pairs, first come first paired, among each parent's pointing areas.
    std::vector<int> partner(areas.size(), -1);
    for (size_t i = 0; i < areas.size(); ++i) {
        if (partner[i] >= 0) continue;
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[j].parent != areas[i].parent) continue;
            if (direction(areas[j].area->cursor) == -direction(areas[i].area->cursor) &&
                near(areas[i], areas[j])) {
                partner[i] = int(j);
                partner[j] = int(i);
            }
            break;   // only the next pointing area of the same parent can pair
        }
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].area != hit->area || partner[i] < 0) continue;
        const AreaBox& target = direction(areas[i].area->cursor) == (up ? 1 : -1) ? areas[i] : areas[size_t(partner[i])];
        return WheelClick{.placement = pointed->placement,
                          .faceX = target.x + target.width / 2,
                          .faceY = target.y + target.height / 2};
    }
    return std::nullopt;
}

}  // namespace host::window
