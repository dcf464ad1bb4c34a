/*
 * Runs the gauges of plug-in modules through their life cycle and answers the calls they make
 * back. Control goes out through drive(), which calls a routine from the gauge's header, and comes
 * back through a table of plain functions, the active host and target(), which decides which gauge
 * the call acts on. install() and kill() bracket a gauge's life; frame() updates, generates and
 * draws it in between. modules_ and gauges_ own the objects, and a module's gauges must go before
 * the module, as killing them runs its code. drive() and target() share driving_ and
 * drivenStepDone_, which matter only for version-700 gauges.
 */
#include "host/core/host.h"

#include <algorithm>

#include "host/core/element_evaluation.h"
#include "host/core/element_tree.h"
#include "host/core/plugin_calls.h"
#include "platform/help_viewer.h"
#include "platform/window_timers.h"

namespace host {

namespace {

// Set by the constructor and cleared by the destructor of the same host; the table's functions
// carry no host argument, so this is their only way to find one.
Host* gActive = nullptr;

// The table every module gets: plain functions that find the active host.
// A call that arrives with no host running is dropped.
template <auto Method, class... Args>
void forward(Args... args) {
    if (Host* host = Host::active()) (host->*Method)(args...);
}

// The entries are matched to the members of HostServices by position, so their order must follow
// that struct. The template arguments after each method spell out its parameters, which gives each
// entry its function signature.
const HostServices kServices = {
    sizeof(HostServices),
    forward<&Host::queryElements, ElementHeader*>,
    forward<&Host::installElements, ElementHeader*, InstanceHandle>,
    forward<&Host::installMouseAreas, MouseArea*, GaugeHeader*, int32_t, int32_t>,
    forward<&Host::registerMouseAreas, MouseArea*, GaugeHeader*>,
    forward<&Host::initializeElements, ElementHeader*>,
    forward<&Host::updateElements, ElementHeader*>,
    forward<&Host::generateElements, ElementHeader*, uint32_t>,
    forward<&Host::drawElements, ElementHeader*>,
    forward<&Host::unregisterMouseAreas, MouseArea*, GaugeHeader*>,
    forward<&Host::killElements, ElementHeader*>,
    forward<&Host::sendKeyEvent, KeyEventId, int32_t>,
    forward<&Host::initVar, HostVar*>,
    forward<&Host::readVar, HostVar*>,
};

}  // namespace

Host* Host::active() { return gActive; }

namespace {
// The plug-ins' help, as a log line: the file and its first line, or what
// kept it from being shown.
void helpToLog(void* context, const char* file, const char* text, bool error) {
    // The context is the Log the constructor registered along with this function, so both are
    // withdrawn together when the active host goes.
    Log& log = *static_cast<Log*>(context);
    if (text == nullptr) return;
    if (error) {
        log.warning(std::string("help ") + file + ": " + text);
        return;
    }
    const std::string all(text);
    // Without a line break find() returns npos and substr() keeps the whole text; "Keys\nMore"
    // logs just "Keys".
    log.info(std::string("help ") + file + ": " + all.substr(0, all.find('\n')));
}
}  // namespace

Host::Host(Log& log, SimulationPort& simulation) : log_(log), simulation_(simulation), input_(simulation) {
    // The first host takes the active place. One made while it exists stays inactive, and does not
    // move up when the first is destroyed.
    if (!gActive) {
        gActive = this;
        platformSetHelpDisplay(helpToLog, &log_);
    }
}

// Unloading comes before gActive is cleared because it runs the gauges' kill routines, whose
// service calls still have to find this host. Each pass erases the last module, which ends the
// loop.
Host::~Host() {
    while (!modules_.empty()) unload(modules_.back().get());
    if (gActive == this) {
        gActive = nullptr;
        platformSetHelpDisplay(nullptr, nullptr);
    }
}

Module* Host::load(const std::string& path, const std::string& origin) {
    // Paths are compared as plain strings, so two spellings of one file count as two modules. For
    // a module already loaded, the new origin is not used.
    for (const auto& module : modules_) {
        if (module->path() == path) return module.get();
    }
    const HostServices* services = trace_ ? trace_->wrap(&kServices) : &kServices;
    std::unique_ptr<Module> module = Module::load(path, services, log_, origin);
    if (!module) return nullptr;
    modules_.push_back(std::move(module));
    return modules_.back().get();
}

void Host::unload(Module* module) {
    // Counts down because kill() erases the entry at i: the entries that move up have been looked
    // at already. The gauges go first, while the module's kill routines can still be called.
    for (size_t i = gauges_.size(); i-- > 0;) {
        if (&gauges_[i]->module() == module) kill(gauges_[i].get());
    }
    auto it = std::find_if(modules_.begin(), modules_.end(), [&](const auto& m) { return m.get() == module; });
    if (it == modules_.end()) return;
    (*it)->unload();
    modules_.erase(it);
}

GaugeInstance* Host::install(Module& module, const std::string& gaugeName, const std::string& origin) {
    GaugeHeader* header = module.findGauge(gaugeName);
    if (!header) {
        log_.error(module.path() + ": no gauge named \"" + gaugeName + "\"; the module has: " + module.gaugeNames());
        return nullptr;
    }
    // A header has at most one instance, so a second request gets the first one back, with its
    // original origin and without running any routine again.
    if (GaugeInstance* existing = gaugeOf(header)) return existing;
    // The instance joins gauges_ before any routine runs, since gaugeOf() searches that list when
    // the routines call the services. The reference below stays good when the vector grows, as the
    // vector holds pointers.
    gauges_.push_back(std::make_unique<GaugeInstance>(module, *header));
    GaugeInstance& gauge = *gauges_.back();
    gauge.origin = origin;
    // A refused element tree ends the install before any module routine has run, so dropping the
    // instance is all there is to undo.
    if (!indexElements(gauge, log_)) {
        gauges_.pop_back();
        return nullptr;
    }
    header->hostInstance = &gauge;
    drive(gauge, Step::Query, [&] { header->query(); });
    drive(gauge, Step::Install, [&] { header->install(module.instance()); });
    if (gauge.version() == HeaderVersion700 && header->mouseAreas) {
        installAreas(gauge, header->mouseAreas);
        // installAreas() leaves areas null when it refuses the list; the gauge is then still
        // installed, but takes no clicks.
        if (gauge.areas) gauge.areasRegistered = true;
    }
    drive(gauge, Step::Initialize, [&] { header->initialize(); });
    return &gauge;
}

void Host::kill(GaugeInstance* gauge) {
    auto it = std::find_if(gauges_.begin(), gauges_.end(), [&](const auto& g) { return g.get() == gauge; });
    // A null pointer or a gauge already killed is not in the list and ends here without being
    // dereferenced.
    if (it == gauges_.end()) return;
    // Input keeps a pointer to the gauge while a button is held on it, so the press is dropped
    // before the instance is destroyed.
    input_.forget(*gauge);
    if (gauge->version() == HeaderVersion700) forgetAreas(*gauge);
    drive(*gauge, Step::Kill, [&] { gauge->header().kill(); });
    gauge->header().hostInstance = nullptr;
    gauges_.erase(it);
}

void Host::update(GaugeInstance& gauge) {
    drive(gauge, Step::Update, [&] { gauge.header().update(); });
}
void Host::generate(GaugeInstance& gauge, uint32_t phase) {
    drive(gauge, Step::Generate, [&] { gauge.header().generate(phase); });
}
void Host::draw(GaugeInstance& gauge) {
    drive(gauge, Step::Draw, [&] { gauge.header().draw(); });
}

void Host::frame() {
    // Repeats and timers run ahead of the gauges, so whatever they change is there for this
    // frame's update and draw.
    input_.tick(simulation_.time());
    // The plug-ins' window timers, on the simulation's clock unless a front
    // end gave another, so that a scripted run fires them at the same
    // simulated instants every time.
    platformRunDueTimers(timerClock_ ? timerClock_() : simulation_.time());
    // The loop holds iterators into gauges_, so nothing called from it may install or kill a
    // gauge.
    for (const auto& gauge : gauges_) {
        update(*gauge);
        generate(*gauge, 0);
        draw(*gauge);
    }
}

namespace {
const char* routineName(int step) {
    // Indexed by the value of Step, so the names must keep the enum's order: Step::Draw is 5 and
    // gives "the draw routine".
    static const char* const names[] = {"the query routine",    "the install routine", "the initialize routine",
                                        "the update routine",   "the generate routine", "the draw routine",
                                        "the kill routine"};
    return names[step];
}
}  // namespace

template <class Routine>
void Host::drive(GaugeInstance& gauge, Step step, Routine routine) {
    const PluginCall call(gauge.module().fileName().c_str(), gauge.name(), gauge.origin.c_str(),
                          routineName(int(step)));
    if (gauge.version() != HeaderVersion700) {
        routine();
        return;
    }
    // The outer values are saved and put back so that a routine started inside another one leaves
    // the outer routine's record as it was.
    GaugeInstance* const outerGauge = driving_;
    const bool outerDone = drivenStepDone_;
    driving_ = &gauge;
    drivenStepDone_ = false;
    routine();
    const bool done = drivenStepDone_;
    driving_ = outerGauge;
    drivenStepDone_ = outerDone;
    // Say gauge B's update routine names the module's first gauge, A. target() turns the call away
    // because driving_ is B, the flag stays false, and B is updated here instead. Had the call
    // named B, the flag would be true and nothing would run twice.
    if (!done) performStep(gauge, step);
}

void Host::performStep(GaugeInstance& gauge, Step step) {
    switch (step) {
        case Step::Query: queryGauge(gauge); break;
        case Step::Install: installGauge(gauge, gauge.module().instance()); break;
        case Step::Initialize: initializeGauge(gauge); break;
        case Step::Update: updateGauge(gauge); break;
        case Step::Generate: break;  // the host has nothing to generate
        case Step::Draw: drawGauge(gauge); break;
        case Step::Kill: killGauge(gauge); break;
    }
}

GaugeInstance* Host::target(GaugeInstance* named) {
    // Outside a version-700 routine the gauge passes through unchanged, null included, so callers
    // check the result.
    if (!driving_) return named;
    if (named != driving_) return nullptr;
    // An accepted call sets the flag whichever service it came through; drive() reads it once the
    // routine returns.
    drivenStepDone_ = true;
    return named;
}

GaugeInstance* Host::gaugeOf(const GaugeHeader* header) {
    if (!header) return nullptr;
    // The header is compared by address and not read, so any pointer can be looked up; one this
    // host has not installed gives null.
    for (const auto& gauge : gauges_) {
        if (&gauge->header() == header) return gauge.get();
    }
    return nullptr;
}

GaugeInstance* Host::gaugeOf(const ElementHeader* element) {
    if (!element) return nullptr;
    // An element is read only when it lies in a loaded module: a routine may
    // hand the service anything. A gauge's root, as its tree was checked at
    // install, is known to (the services are handed roots every frame).
    bool known = std::any_of(gauges_.begin(), gauges_.end(), [&](const auto& gauge) {
        return !gauge->elements().empty() && gauge->elements().front().element == element;
    });
    // Once the element is known, the short circuit skips the memory lookups. Otherwise the whole
    // ElementHeader must lie inside one module's memory before its gauge field is read below.
    for (const auto& module : modules_) known = known || module->memory().holds(element, sizeof(ElementHeader));
    if (!known) return nullptr;
    // The gauge the element names as its owner. A version-700 routine names
    // the module's first gauge for any of its gauges; target() sorts that out.
    return gaugeOf(element->gauge);
}

// --- the steps, as the services and the version-700 driving perform them --

void Host::queryGauge(GaugeInstance& gauge) { gauge.queried = true; }

void Host::installGauge(GaugeInstance& gauge, InstanceHandle resources) {
    installPictures(gauge, resources, log_);
    gauge.installed = true;
}

void Host::initializeGauge(GaugeInstance& gauge) { resetElements(gauge); }

void Host::updateGauge(GaugeInstance& gauge) { updateGaugeElements(gauge, simulation_); }

void Host::drawGauge(GaugeInstance& gauge) {
    if (listsOnDemand_) {
        gauge.displayStale = true;
    } else {
        buildDisplayList(gauge, simulation_.selection());
    }
    // The count rises whether or not the list was built, so a placement sees the draw even while
    // the list is out of date.
    ++gauge.drawCount;
}

void Host::buildDisplayLists() {
    for (const auto& gauge : gauges_) {
        // A gauge drawn five times since the last call is built once here, from the selection as
        // it is now.
        if (!gauge->displayStale) continue;
        buildDisplayList(*gauge, simulation_.selection());
        gauge->displayStale = false;
    }
}

void Host::killGauge(GaugeInstance& gauge) {
    // Only the pictures go. The instance stays in gauges_ until kill() erases it, because a module
    // can reach this step through killElements.
    releasePictures(gauge);
    gauge.installed = false;
}

// The width and height a module hands with its areas are not the gauge's
// size: that is its background picture's, which picture installation sets
// (gauge_instance.h). The areas' boxes are in background pixels either way.
void Host::installAreas(GaugeInstance& gauge, MouseArea* areas) {
    std::string why;
    TreeLimits limits;
    limits.memory = &gauge.module().memory();
    if (!checkMouseAreas(areas, limits, why)) {
        log_.error(gauge.module().path() + ": gauge \"" + gauge.name() + "\": mouse areas: " + why);
        // With no list, registerMouseAreas() has nothing to match and the hit test finds no area.
        gauge.areas = nullptr;
        return;
    }
    gauge.areas = areas;
}

void Host::forgetAreas(GaugeInstance& gauge) {
    // The areas pointer is kept, so the module can register the same list again without installing
    // it anew.
    gauge.areasRegistered = false;
    input_.forget(gauge);
}

// --- services -------------------------------------------------------------

void Host::queryElements(ElementHeader* root) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) queryGauge(*gauge);
}

void Host::installElements(ElementHeader* root, InstanceHandle resources) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) installGauge(*gauge, resources);
}

void Host::installMouseAreas(MouseArea* areas, GaugeHeader* header, int32_t, int32_t) {
    if (GaugeInstance* gauge = target(gaugeOf(header))) installAreas(*gauge, areas);
}

void Host::registerMouseAreas(MouseArea* areas, GaugeHeader* header) {
    GaugeInstance* gauge = target(gaugeOf(header));
    // Only the list that passed installAreas() can be registered; another pointer, or null,
    // changes nothing.
    if (gauge && gauge->areas && gauge->areas == areas) gauge->areasRegistered = true;
}

void Host::unregisterMouseAreas(MouseArea* areas, GaugeHeader* header) {
    GaugeInstance* gauge = target(gaugeOf(header));
    if (!gauge || gauge->areas != areas) return;
    forgetAreas(*gauge);
}

void Host::initializeElements(ElementHeader* root) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) initializeGauge(*gauge);
}

void Host::updateElements(ElementHeader* root) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) updateGauge(*gauge);
}

// target() is called for its side effect: during a version-700 routine it records that the step
// was done. The gauge it returns is not needed.
void Host::generateElements(ElementHeader* root, uint32_t) { target(gaugeOf(root)); }

void Host::drawElements(ElementHeader* root) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) drawGauge(*gauge);
}

void Host::killElements(ElementHeader* root) {
    if (GaugeInstance* gauge = target(gaugeOf(root))) killGauge(*gauge);
}

// A key event names no gauge, so it goes through even while a version-700 routine runs for another
// gauge.
void Host::sendKeyEvent(KeyEventId event, int32_t value) { simulation_.sendKeyEvent(event, value); }

void Host::initVar(HostVar* var) {
    if (!var) return;
    // The warning does not end the call: the variable is still read below. Unlike readVar(), this
    // also warns for id 0.
    if (simulation_.variableType(var->id) == VarType::Unknown) {
        log_.once(Severity::Warning, "initVar: host variable " + std::to_string(var->id) + " is not in the variable table");
    }
    readSource(*var, simulation_);
}

void Host::readVar(HostVar* var) {
    if (!var) return;
    // Id 0 passes without a warning and goes straight to the read.
    if (var->id != 0 && simulation_.variableType(var->id) == VarType::Unknown) {
        log_.once(Severity::Warning, "readVar: host variable " + std::to_string(var->id) + " is not in the variable table; reads 0");
    }
    readSource(*var, simulation_);
}

}  // namespace host
