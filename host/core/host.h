// The host core: loads plug-ins, installs their gauges, implements the
// thirteen services, drives the frame and routes clicks.
//
// The host runs against a simulation it is handed (simulation_port.h) and
// does not own: whoever owns the simulation advances it between frames.
//
// Module code reaches the host only through the service table; the services
// find the gauge from the element or header they are given (the header's
// host working field points to its GaugeInstance) and the host from the one
// Host that is active in the process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/gauge_instance.h"
#include "host/core/input.h"
#include "host/base/log.h"
#include "host/core/module.h"
#include "host/core/simulation_port.h"
#include "host/core/tracing.h"

namespace host {

// Version-700 modules.
//
// All gauges of a version-700 module share one set of life-cycle routines,
// and each of those routines hands the host the module's first gauge (its
// root element) whichever gauge it is called for; they make no mouse-area
// calls, because the header carries the gauge's mouse-area list. The host
// drives every installed version-700 gauge G like this:
//
// - It calls G's routines where it calls any gauge's: query, install and
//   initialize when G is installed, update, generate and draw each frame,
//   kill when G is killed. The module expects these calls; it may do its own
//   work in them.
// - While one of G's routines runs, a service call that names G acts on G as
//   usual. A call that names another gauge is ignored: one gauge's routines
//   never update, draw or release another gauge, whether that other gauge is
//   installed or not. So the calls of gauge one's routines act on gauge one,
//   and those of the other fifteen, which name gauge one too, are ignored.
// - Each element step that the routine's own calls did not perform for G,
//   the host performs itself from G's own header and root element: at
//   install it installs G's pictures from the module's resources, at
//   initialize it resets G's elements, each frame it updates G's elements and
//   builds G's display list, at kill it releases G's pictures.
// - G's click areas are the mouse-area list in G's header: the host installs
//   and registers them right after G's install routine, and unregisters them
//   right before G's kill routine.
//
// So every installed gauge has its own pictures, areas and display list, and
// each step happens once per gauge. Service calls made outside a routine act
// on the gauge they name.
//
// What else differs in version 700 (element_evaluation.cpp): each element's
// UpdateCallback, when set, gives the value the element shows in place of its
// source's (a needle's or an icon's value, a sprite's y value); icon state k
// is the picture at the icon's number + k and a sprite's mask at + 1; and a
// sprite's texture scale counts face pixels per texture pixel, the reciprocal
// of the version-610 meaning that the display list carries.

class Host {
public:
    // Runs against `simulation`, which must outlive the host.
    Host(Log& log, SimulationPort& simulation);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Log& log() { return log_; }
    Input& input() { return input_; }

    // Records every service call of modules loaded from now on.
    void traceServices(ServiceTrace* trace) { trace_ = trace; }

    // Loads a plug-in (once per path). Null after an error line. `origin`
    // says where it was asked for (a panel file and line), for the message
    // that names a plug-in whose code crashes (plugin_calls.h).
    Module* load(const std::string& path, const std::string& origin = "");
    // Kills the module's gauges and unloads it.
    void unload(Module* module);

    // Query, install and initialize a gauge of a loaded module, or return the
    // one already installed. An unknown name logs an error that lists the
    // module's gauges and returns null.
    GaugeInstance* install(Module& module, const std::string& gaugeName, const std::string& origin = "");
    void kill(GaugeInstance* gauge);

    // One frame of a gauge: update, generate, draw.
    void update(GaugeInstance& gauge);
    void generate(GaugeInstance& gauge, uint32_t phase);
    void draw(GaugeInstance& gauge);
    // The click repeats due by the simulation's time, the platform's window
    // timers due by the timer clock (platform/window_timers.h), then one
    // frame of every installed gauge.
    void frame();
    // The clock the window timers run on, in seconds: the simulation's time
    // unless a front end hands in another (a window's wall clock); empty
    // brings the simulation's back.
    void setTimerClock(std::function<double()> clock) { timerClock_ = std::move(clock); }
    // With lists on demand, a gauge's draw step only marks its display list
    // out of date, and buildDisplayLists() brings the marked ones up to date
    // (the same lists, as nothing they are made from changes between a frame
    // and the next): for a caller that draws now and then, not every frame.
    // Turning it off brings them up to date.
    void setDisplayListsOnDemand(bool onDemand) {
        listsOnDemand_ = onDemand;
        if (!onDemand) buildDisplayLists();
    }
    void buildDisplayLists();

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
    // The steps of a gauge's life cycle that a routine performs.
    enum class Step { Query, Install, Initialize, Update, Generate, Draw, Kill };
    // Calls a life-cycle routine of the gauge. For a version-700 gauge the
    // host then performs the step itself if the routine's calls did not.
    template <class Routine>
    void drive(GaugeInstance& gauge, Step step, Routine routine);
    void performStep(GaugeInstance& gauge, Step step);
    // The gauge a service call that names `named` acts on: that gauge, or
    // null while a version-700 routine runs for another gauge.
    GaugeInstance* target(GaugeInstance* named);
    void installAreas(GaugeInstance& gauge, MouseArea* areas);
    void forgetAreas(GaugeInstance& gauge);
    void queryGauge(GaugeInstance& gauge);
    void installGauge(GaugeInstance& gauge, InstanceHandle resources);
    void initializeGauge(GaugeInstance& gauge);
    void updateGauge(GaugeInstance& gauge);
    void drawGauge(GaugeInstance& gauge);
    void killGauge(GaugeInstance& gauge);

    // The version-700 gauge whose routine is running, and whether a service
    // call of that routine has acted on it.
    GaugeInstance* driving_ = nullptr;
    bool drivenStepDone_ = false;

    Log& log_;
    SimulationPort& simulation_;
    Input input_;
    std::function<double()> timerClock_;   // empty: the simulation's time
    bool listsOnDemand_ = false;
    ServiceTrace* trace_ = nullptr;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<std::unique_ptr<GaugeInstance>> gauges_;
};

}  // namespace host
