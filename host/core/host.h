// The host core: loads plug-ins, installs their gauges, implements the
// thirteen services, drives the frame and routes clicks.
//
// Module code reaches the host only through the service table; the services
// find the gauge from the element or header they are given (the header's
// host working field points to its GaugeInstance) and the host from the one
// Host that is active in the process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/gauge_instance.h"
#include "host/core/input.h"
#include "host/core/log.h"
#include "host/core/module.h"
#include "host/core/tracing.h"
#include "host/sim/simulation.h"

namespace host {

class Host {
public:
    explicit Host(Log& log);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Log& log() { return log_; }
    Simulation& simulation() { return simulation_; }
    Input& input() { return input_; }

    // Records every service call of modules loaded from now on.
    void traceServices(ServiceTrace* trace) { trace_ = trace; }

    // Loads a plug-in (once per path). Null after an error line.
    Module* load(const std::string& path);
    // Kills the module's gauges and unloads it.
    void unload(Module* module);

    // Query, install and initialize a gauge of a loaded module, or return the
    // one already installed. An unknown name logs an error that lists the
    // module's gauges and returns null.
    GaugeInstance* install(Module& module, const std::string& gaugeName);
    void kill(GaugeInstance* gauge);

    // One frame of a gauge: update, generate, draw.
    void update(GaugeInstance& gauge);
    void generate(GaugeInstance& gauge, uint32_t phase);
    void draw(GaugeInstance& gauge);
    // One frame of every installed gauge, and the input's repeats.
    void frame();
    // Advances simulated time, then runs frame().
    void step(double seconds);

    const std::vector<std::unique_ptr<GaugeInstance>>& gauges() const { return gauges_; }
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

    // The host whose services are running, or null.
    static Host* active();

    // Service implementations, reached through the table.
    void queryElements(ElementHeader* root);
    void installElements(ElementHeader* root, InstanceHandle resources);
    void installMouseAreas(MouseArea* areas, GaugeHeader* header, int32_t width, int32_t height);
    void registerMouseAreas(MouseArea* areas, GaugeHeader* header);
    void initializeElements(ElementHeader* root);
    void updateElements(ElementHeader* root);
    void generateElements(ElementHeader* root, uint32_t phase);
    void drawElements(ElementHeader* root);
    void unregisterMouseAreas(MouseArea* areas, GaugeHeader* header);
    void killElements(ElementHeader* root);
    void sendKeyEvent(KeyEventId event, int32_t value);
    void initVar(HostVar* var);
    void readVar(HostVar* var);

    // The gauge a header or element belongs to, if this host installed it.
    GaugeInstance* gaugeOf(const GaugeHeader* header);
    GaugeInstance* gaugeOf(const ElementHeader* element);

private:
    Log& log_;
    Simulation simulation_;
    Input input_;
    ServiceTrace* trace_ = nullptr;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<std::unique_ptr<GaugeInstance>> gauges_;
};

}  // namespace host
