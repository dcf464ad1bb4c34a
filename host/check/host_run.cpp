// The host run of the validator: the module is loaded, each gauge installed,
// run and killed by the host core exactly as a panel would, while a recording
// service table, put in the module's ImportTable entry in place of the host's,
// notes every call and passes it on.
#include <set>

#include "host/check/check_stages.h"
#include "host/core/host.h"

namespace host::check {

namespace {

// Where the recording table sends what it sees: one validation at a time.
struct Recorder {
    const HostServices* host = nullptr;   // the table the host stored
    std::vector<ServiceCall>* calls = nullptr;
};
Recorder gRecorder;

void record(ServiceCall call) {
    if (gRecorder.calls) gRecorder.calls->push_back(std::move(call));
}

void queryElements(ElementHeader* root) {
    record({.operation = "queryElements", .first = root});
    gRecorder.host->queryElements(root);
}
void installElements(ElementHeader* root, InstanceHandle module) {
    record({.operation = "installElements", .first = root, .module = module});
    gRecorder.host->installElements(root, module);
}
void installMouseAreas(MouseArea* areas, GaugeHeader* gauge, int32_t width, int32_t height) {
    record({.operation = "installMouseAreas", .first = areas, .header = gauge, .width = width, .height = height});
    gRecorder.host->installMouseAreas(areas, gauge, width, height);
}
void registerMouseAreas(MouseArea* areas, GaugeHeader* gauge) {
    record({.operation = "registerMouseAreas", .first = areas, .header = gauge});
    gRecorder.host->registerMouseAreas(areas, gauge);
}
void initializeElements(ElementHeader* root) {
    record({.operation = "initializeElements", .first = root});
    gRecorder.host->initializeElements(root);
}
void updateElements(ElementHeader* root) {
    record({.operation = "updateElements", .first = root});
    gRecorder.host->updateElements(root);
}
void generateElements(ElementHeader* root, uint32_t phase) {
    record({.operation = "generateElements", .first = root, .phase = phase});
    gRecorder.host->generateElements(root, phase);
}
void drawElements(ElementHeader* root) {
    record({.operation = "drawElements", .first = root});
    gRecorder.host->drawElements(root);
}
void unregisterMouseAreas(MouseArea* areas, GaugeHeader* gauge) {
    record({.operation = "unregisterMouseAreas", .first = areas, .header = gauge});
    gRecorder.host->unregisterMouseAreas(areas, gauge);
}
void killElements(ElementHeader* root) {
    record({.operation = "killElements", .first = root});
    gRecorder.host->killElements(root);
}
void sendKeyEvent(KeyEventId event, int32_t value) {
    record({.operation = "sendKeyEvent"});
    gRecorder.host->sendKeyEvent(event, value);
}
void initVar(HostVar* var) {
    record({.operation = "initVar", .first = var, .variable = var ? var->id : 0});
    gRecorder.host->initVar(var);
}
void readVar(HostVar* var) {
    record({.operation = "readVar", .first = var, .variable = var ? var->id : 0});
    gRecorder.host->readVar(var);
}

const HostServices kRecordingTable = {
    sizeof(HostServices), queryElements,  installElements,  installMouseAreas, registerMouseAreas,
    initializeElements,   updateElements, generateElements, drawElements,      unregisterMouseAreas,
    killElements,         sendKeyEvent,   initVar,          readVar,
};

constexpr double kFrameSeconds = 1.0 / 18.0;
constexpr int kFramesPerStep = 3;
// Values every variable a gauge reads is swept through: a callback must cope
// with any reading, and a text must stay within its maximum characters.
constexpr double kSweep[] = {0.0, 1.0e6, -1.0e6};
// Bytes past a text's maximum characters and its NUL are filled with this
// before each frame; a callback that writes past its maximum changes them.
constexpr char kCanary = char(0xA5);

// The host's text buffers of a gauge's string elements.
struct TextBuffer {
    StringElement* element;
    std::vector<char>* buffer;
    TextBufferUse use;
};

void fillCanaries(std::vector<TextBuffer>& buffers) {
    for (TextBuffer& b : buffers) {
        for (size_t i = size_t(b.use.maxChars) + 1; i < b.buffer->size(); ++i) (*b.buffer)[i] = kCanary;
    }
}

void readCanaries(std::vector<TextBuffer>& buffers) {
    for (TextBuffer& b : buffers) {
        for (size_t i = b.buffer->size(); i-- > size_t(b.use.maxChars) + 1;) {
            if ((*b.buffer)[i] != kCanary) {
                b.use.reach = std::max(b.use.reach, i + 1);
                break;
            }
        }
        if (b.element->text != b.buffer->data()) b.use.replaced = true;
    }
}

void runGauge(Host& host, Module& module, CapturedLog& log, GaugeSubject& gauge, GaugeRun& run, const StepSink& steps) {
    const size_t logStart = log.lines.size();
    auto step = [&](const std::string& what) {
        if (steps) steps(what + " gauge \"" + gauge.name + "\"");
    };

    step("installing");
    gRecorder.calls = &run.calls[int(Phase::Install)];
    GaugeInstance* instance = host.install(module, gauge.name);
    gRecorder.calls = nullptr;
    run.installed = instance != nullptr;
    for (const ServiceCall& call : run.calls[int(Phase::Install)]) {
        if (call.operation != "installMouseAreas" || run.areasHandedOver) continue;
        run.areasHandedOver = true;
        run.areas = static_cast<const MouseArea*>(call.first);
        run.areaWidth = call.width;
        run.areaHeight = call.height;
    }

    if (instance) {
        std::vector<TextBuffer> buffers;
        for (ElementState& state : instance->elements()) {
            if (state.element->kind != String || state.text.empty()) continue;
            auto* text = reinterpret_cast<StringElement*>(state.element);
            buffers.push_back({text, &state.text, {.element = int(&state - instance->elements().data()),
                                                   .maxChars = text->maxChars, .bufferSize = state.text.size()}});
        }
        auto frame = [&] {
            fillCanaries(buffers);
            host.simulation().advance(kFrameSeconds);
            const uint32_t phase = uint32_t(run.frames);
            gRecorder.calls = &run.calls[int(Phase::Update)];
            host.update(*instance);
            gRecorder.calls = &run.calls[int(Phase::Generate)];
            host.generate(*instance, phase);
            gRecorder.calls = &run.calls[int(Phase::Draw)];
            host.draw(*instance);
            gRecorder.calls = nullptr;
            readCanaries(buffers);
            ++run.frames;
        };

        step("running frames of");
        for (int i = 0; i < kFramesPerStep; ++i) frame();
        // Every variable the gauge reads: its elements' sources and what its
        // code reads for itself.
        std::set<int32_t> variables;
        for (const ElementState& state : instance->elements()) {
            const ElementHeader* element = state.element;
            auto add = [&](const HostVar& var) {
                if (var.id != 0) variables.insert(var.id);
            };
            switch (element->kind) {
                case Needle: add(reinterpret_cast<const NeedleElement*>(element)->source); break;
                case String:
                    for (const HostVar& var : reinterpret_cast<const StringElement*>(element)->sources) add(var);
                    break;
                case Slider:
                    add(reinterpret_cast<const SliderElement*>(element)->xSource);
                    add(reinterpret_cast<const SliderElement*>(element)->ySource);
                    break;
                case Icon: add(reinterpret_cast<const IconElement*>(element)->source); break;
                case MovingImage:
                    add(reinterpret_cast<const MovingImageElement*>(element)->xSource);
                    add(reinterpret_cast<const MovingImageElement*>(element)->ySource);
                    break;
                case Sprite:
                    add(reinterpret_cast<const SpriteElement*>(element)->xSource);
                    add(reinterpret_cast<const SpriteElement*>(element)->ySource);
                    add(reinterpret_cast<const SpriteElement*>(element)->rotationSource);
                    break;
                case StaticImage: break;
            }
        }
        for (const auto& calls : run.calls) {
            for (const ServiceCall& call : calls) {
                if (call.variable != 0) variables.insert(call.variable);
            }
        }
        VariableTable& table = host.simulation().variables();
        for (double value : kSweep) {
            for (int32_t id : variables) table.set(id, value);
            for (int i = 0; i < kFramesPerStep; ++i) frame();
        }
        table.reset();
        for (int i = 0; i < kFramesPerStep; ++i) frame();
        for (const TextBuffer& b : buffers) run.textBuffers.push_back(b.use);

        step("killing");
        gRecorder.calls = &run.calls[int(Phase::Kill)];
        host.kill(instance);
        gRecorder.calls = nullptr;
    }
    run.log.assign(log.lines.begin() + long(logStart), log.lines.end());
    log.lines.resize(logStart);
}

}  // namespace

void runThroughHost(Subject& s, const StepSink& steps) {
    ModuleRun& run = s.run;
    run.attempted = true;
    CapturedLog log;
    Host host(log);
    if (steps) steps("loading the module through the host");
    const std::string openPath = s.path.find('/') == std::string::npos ? "./" + s.path : s.path;
    Module* module = host.load(openPath);
    if (!module) {
        run.loadError = log.lines.empty() ? "the host refused it without saying why" : log.lines.back().text;
        return;
    }
    run.loaded = true;
    run.instance = module->instance();

    // The host has stored its table; note its size, then put the recording
    // table in its place.
    ImportEntry* entry = module->importTable();
    while (entry->id != 0 && entry->id != ServiceTableImportId) ++entry;
    run.serviceTableSize = entry->services ? entry->services->size : 0;
    gRecorder = {.host = entry->services};
    entry->services = &kRecordingTable;

    run.gauges.resize(s.gauges.size());
    for (size_t g = 0; g < s.gauges.size(); ++g) runGauge(host, *module, log, s.gauges[g], run.gauges[g], steps);

    if (steps) steps("unloading the module");
    host.unload(module);
    gRecorder = {};
    run.log = log.lines;
    // Our own handle keeps the library mapped: leave entry 0x0F as the
    // definition has it, for whoever loads the module next in this process.
    entry->services = nullptr;
}

}  // namespace host::check
