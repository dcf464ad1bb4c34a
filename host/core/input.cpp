#include "host/core/input.h"

#include <cmath>
#include <vector>

#include "host/core/gauge_instance.h"
#include "host/core/module.h"
#include "host/core/plugin_calls.h"

namespace host {

namespace {

struct Box {
    int x, y, w, h;
    bool holds(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Walks the area list, calling visit(area, absolute box, inside) for each
// parent and child. Stops when visit returns true.
//
// A parent holds its children: they are reached only inside it, and a parent
// only on the background. A drag area at the top level or in a whole-gauge
// parent (all zeros) is the one exception: its own box decides, also past the
// background's edges, as levers whose areas reach above and below the picture
// need. Other areas past the background stay out of reach.
template <class Visit>
void walkAreas(const GaugeInstance& gauge, int px, int py, Visit visit) {
    const MouseArea* areas = gauge.areas;
    if (!areas || !gauge.areasRegistered) return;
    struct Open {
        Box box;
        bool inside;
        bool wholeGauge;   // a drag area in it may reach past the background
    };
    std::vector<Open> open;
    const Box whole{0, 0, gauge.width, gauge.height};
    const bool onGauge = whole.holds(px, py);
    for (int i = 0; i < 1024; ++i) {
        const MouseArea& area = areas[i];
        if (area.kind == AreaEnd) return;
        if (area.kind == AreaEndParent) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        const Box origin = open.empty() ? whole : open.back().box;
        const bool parentInside = open.empty() ? onGauge : open.back().inside;
        const bool reachesPast = (open.empty() || open.back().wholeGauge) && area.kind == AreaChild &&
                                 (area.mouseFlags & MouseLeftDrag) != 0;
        const bool wholeGauge =
            area.kind == AreaParent && area.x == 0 && area.y == 0 && area.width == 0 && area.height == 0;
        const Box box = wholeGauge ? whole : Box{origin.x + area.x, origin.y + area.y, area.width, area.height};
        const bool inside = (reachesPast || parentInside) && box.holds(px, py);
        if (area.kind == AreaParent) open.push_back({box, inside, wholeGauge && (open.empty() || open.back().wholeGauge)});
        if (visit(area, box, inside)) return;
    }
}

}  // namespace

std::optional<AreaHit> Input::areaAt(const GaugeInstance& gauge, int x, int y, uint32_t eventFlags) const {
    std::optional<AreaHit> hit;
    walkAreas(gauge, x, y, [&](const MouseArea& area, const Box& box, bool inside) {
        if (area.kind != AreaChild || !inside || (area.mouseFlags & eventFlags) == 0) return false;
        hit = AreaHit{&area, box.x, box.y, box.w, box.h};
        return true;
    });
    return hit;
}

std::optional<AreaHit> Input::pointedArea(const GaugeInstance& gauge, int x, int y) const {
    std::optional<AreaHit> hit;
    walkAreas(gauge, x, y, [&](const MouseArea& area, const Box& box, bool inside) {
        if (!inside) return false;
        hit = AreaHit{&area, box.x, box.y, box.w, box.h};
        return area.kind == AreaChild;  // the first child wins; parents keep looking deeper
    });
    return hit;
}

void Input::fire(GaugeInstance& gauge, const MouseArea& area, int x, int y, uint32_t flags) {
    if (!gauge.areasRegistered) return;  // unregistered while the button was held
    if (area.keyEvent != 0) {
        keyEvents_.sendKeyEvent(area.keyEvent, 0);
    } else if (area.callback) {
        const MousePoint point{x, y};
        const PluginCall call(gauge.module().fileName().c_str(), gauge.name(), gauge.origin.c_str(),
                              "a mouse callback");
        area.callback(&point, flags);
    }
}

bool Input::press(GaugeInstance& gauge, int x, int y, MouseButton button, double time) {
    held_.reset();
    const uint32_t flag = button == MouseButton::Left    ? MouseLeftSingle
                          : button == MouseButton::Right ? MouseRightSingle
                                                         : MouseMiddleSingle;
    if (auto hit = areaAt(gauge, x, y, flag | (button == MouseButton::Left ? MouseLeftDrag : 0))) {
        const MouseArea& area = *hit->area;
        if (area.mouseFlags & flag) fire(gauge, area, x, y, flag);
        if (button == MouseButton::Left) {
            held_ = Held{&gauge, &area, x, y, time, 0, (area.mouseFlags & MouseDownRepeat) != 0,
                         (area.mouseFlags & MouseLeftDrag) != 0};
        }
        return true;
    }
    return false;
}

void Input::move(int x, int y, double time) {
    tick(time);
    if (!held_) return;
    held_->x = x;
    held_->y = y;
    if (held_->drags) fire(*held_->gauge, *held_->area, x, y, MouseLeftDrag);
}

void Input::release(double time) {
    tick(time);
    held_.reset();
}

void Input::tick(double time) {
    if (!held_ || !held_->repeats) return;
    const double sinceFirst = time - (held_->pressTime + kRepeatDelay);
    if (sinceFirst < 0) return;
    const int due = int(std::floor(sinceFirst * kRepeatRate + 1e-9)) + 1;
    while (held_ && held_->repeatsSent < due) {
        ++held_->repeatsSent;
        fire(*held_->gauge, *held_->area, held_->x, held_->y, MouseLeftSingle | MouseDownRepeat);
    }
}

void Input::forget(const GaugeInstance& gauge) {
    if (held_ && held_->gauge == &gauge) held_.reset();
}

}  // namespace host
