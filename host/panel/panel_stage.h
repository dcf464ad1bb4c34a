// A panel as the stage a scenario plays on: gauges are the panel's
// placements by the names findPlacement() takes, and a click at a gauge's
// background pixel becomes a mouse event at that pixel's centre on the
// canvas, so it reaches the gauge the way a pointer would (a gauge placed
// over it takes it first). Lighting and snapshots are the caller's: the
// stage hands them on.
#pragma once

#include <functional>
#include <string>

#include "host/panel/panel.h"
#include "host/scenario/scenario.h"

namespace host {

class PanelStage : public ScenarioStage {
public:
    explicit PanelStage(Panel& panel) : panel_(panel) {}

    std::function<void(bool night)> onLighting;
    std::function<void(const std::string& file, int line)> onSnapshot;

    int findGauge(const std::string& name, std::string& why) override;
    void press(int gauge, double x, double y, MouseButton button, double time) override;
    void move(int gauge, double x, double y, double time) override;
    void release(double time) override;
    void setNight(bool night) override;
    void snapshot(const std::string& file, int line) override;

private:
    Panel& panel_;
};

}  // namespace host
