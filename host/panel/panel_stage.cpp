/*
 * Carries a scenario's steps to the panel: findGauge() yields the placement index that press() and
 * move() take with a gauge pixel, which canvasPoint() turns into a canvas position before the
 * panel gets the event.
 */
#include "host/panel/panel_stage.h"

namespace host {

int PanelStage::findGauge(const std::string& name, std::string& why) {
    const int index = panel_.findPlacement(name, why);
    if (index >= 0 && !panel_.placements()[size_t(index)].shown) {
        why = "\"" + name + "\" is in a window that is not shown (visible=0), so it cannot be clicked";
        return -1;
    }
    return index;
}

// `gauge` indexes placements() unchecked here, so it must come from a findGauge() call that
// succeeded.
void PanelStage::press(int gauge, double x, double y, MouseButton button, double time) {
    double cx = 0, cy = 0;
    panel_.canvasPoint(gauge, x, y, cx, cy);
    // Windows laid out apart overlap on the canvas: the point is the gauge's window's.
    panel_.press(cx, cy, button, time, panel_.laidOutApart() ? panel_.placements()[size_t(gauge)].window : -1);
}

void PanelStage::move(int gauge, double x, double y, double time) {
    double cx = 0, cy = 0;
    panel_.canvasPoint(gauge, x, y, cx, cy);
    panel_.move(cx, cy, time);
}

void PanelStage::release(double time) { panel_.release(time); }

void PanelStage::setNight(bool night) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (onLighting) onLighting(night);
}

void PanelStage::snapshot(const std::string& file, int line) {
    if (onSnapshot) onSnapshot(file, line);
}

}  // namespace host
