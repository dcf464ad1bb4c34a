// The host run of the validator: the module is loaded, each gauge installed,
// run and killed by the host core exactly as a panel would, while the host's
// service trace notes every call the module makes, phase by phase.
#include <set>

#include "host/check/check_stages.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"

namespace host::check {

namespace {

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

// Runs `work` and keeps the service calls it made as the calls of `phase`.
template <class Work>
void inPhase(ServiceTrace& trace, GaugeRun& run, Phase phase, Work work) {
    trace.clear();
    work();
    auto& calls = run.calls[int(phase)];
    calls.insert(calls.end(), std::make_move_iterator(trace.calls.begin()), std::make_move_iterator(trace.calls.end()));
    trace.clear();
}

void runGauge(Simulation& simulation, Host& host, ServiceTrace& trace, Module& module, CapturedLog& log,
              GaugeSubject& gauge, GaugeRun& run, const StepSink& steps) {
    const size_t logStart = log.lines.size();
    auto step = [&](const std::string& what) {
        if (steps) steps(what + " gauge \"" + gauge.name + "\"");
    };

    step("installing");
    GaugeInstance* instance = nullptr;
    inPhase(trace, run, Phase::Install, [&] { instance = host.install(module, gauge.name); });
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
            simulation.advance(kFrameSeconds);
            const uint32_t phase = uint32_t(run.frames);
            inPhase(trace, run, Phase::Update, [&] { host.update(*instance); });
            inPhase(trace, run, Phase::Generate, [&] { host.generate(*instance, phase); });
            inPhase(trace, run, Phase::Draw, [&] { host.draw(*instance); });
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
        for (double value : kSweep) {
            for (int32_t id : variables) simulation.writeVariable(id, value);
            for (int i = 0; i < kFramesPerStep; ++i) frame();
        }
        simulation.variables().reset();
        for (int i = 0; i < kFramesPerStep; ++i) frame();
        for (const TextBuffer& b : buffers) run.textBuffers.push_back(b.use);

        step("killing");
        inPhase(trace, run, Phase::Kill, [&] { host.kill(instance); });
    }
    run.log.assign(log.lines.begin() + long(logStart), log.lines.end());
    log.lines.resize(logStart);
}

}  // namespace

void runThroughHost(Subject& s, const StepSink& steps) {
    ModuleRun& run = s.run;
    run.attempted = true;
    CapturedLog log;
    ServiceTrace trace;   // outlives the host, which may still call out as it goes
    Simulation simulation(log);
    Host host(log, simulation);
    host.traceServices(&trace);
    if (steps) steps("loading the module through the host");
    const std::string openPath = s.path.find('/') == std::string::npos ? "./" + s.path : s.path;
    Module* module = host.load(openPath);
    if (!module) {
        run.loadError = log.lines.empty() ? "the host refused it without saying why" : log.lines.back().text;
        return;
    }
    run.loaded = true;
    run.instance = module->instance();

    // The size field of the table the host stored.
    ImportEntry* entry = module->importTable();
    while (entry->id != 0 && entry->id != ServiceTableImportId) ++entry;
    run.serviceTableSize = entry->services ? entry->services->size : 0;

    run.gauges.resize(s.gauges.size());
    for (size_t g = 0; g < s.gauges.size(); ++g) {
        runGauge(simulation, host, trace, *module, log, s.gauges[g], run.gauges[g], steps);
    }

    if (steps) steps("unloading the module");
    host.unload(module);
    run.log = log.lines;
    // Our own handle keeps the library mapped: leave entry 0x0F as the
    // definition has it, for whoever loads the module next in this process.
    entry->services = nullptr;
}

}  // namespace host::check
