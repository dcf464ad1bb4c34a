#include "host/window/pointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host::window {

namespace {

// The background pixel under a canvas point, as a press maps it.
void facePoint(const PanelPlacement& p, double x, double y, int& fx, int& fy) {
    fx = int(std::floor((x - p.device.x) * p.gauge->width / p.device.width));
    fy = int(std::floor((y - p.device.y) * p.gauge->height / p.device.height));
}

// Area lists are walked no further than the input's own bound.
constexpr int kLongestAreaList = 1024;

}  // namespace

uint32_t helpIdOf(const GaugeInstance& gauge, const MouseArea* area) {
    if (!area) return 0;
    if (area->helpId != 0) return area->helpId;
    // The parents open where `area` lies, innermost last.
    std::vector<const MouseArea*> open;
    for (int i = 0; i < kLongestAreaList && gauge.areas; ++i) {
        const MouseArea& a = gauge.areas[i];
        if (&a == area || a.kind == AreaEnd) break;
        if (a.kind == AreaParent) open.push_back(&a);
        if (a.kind == AreaEndParent && !open.empty()) open.pop_back();
    }
    for (auto parent = open.rbegin(); parent != open.rend(); ++parent) {
        if ((*parent)->helpId != 0) return (*parent)->helpId;
    }
    return 0;
}

std::optional<Pointed> pointedAt(Panel& panel, double x, double y, int window) {
    const std::vector<PanelPlacement>& placements = panel.placements();
    // As a press looks: the gauges under the point first, then those whose
    // areas reach out past their rectangle to it (only a child area counts
    // there: a parent stands for no more than its gauge).
    for (const bool under : {true, false}) {
        for (size_t i = placements.size(); i-- > 0;) {
            const PanelPlacement& p = placements[i];
            if (!p.drawnIn(window) || p.device.holds(x, y) != under) {
                continue;
            }
            Pointed pointed{.placement = int(i), .gauge = p.gauge->name()};
            facePoint(p, x, y, pointed.faceX, pointed.faceY);
            const auto hit = panel.host().input().pointedArea(*p.gauge, pointed.faceX, pointed.faceY);
            if (!hit || (!under && hit->area->kind != AreaChild)) continue;
            pointed.cursor = hit->area->cursor;
            pointed.helpId = helpIdOf(*p.gauge, hit->area);
            return pointed;
        }
    }
    return std::nullopt;
}

}  // namespace host::window
