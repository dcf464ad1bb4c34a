/*
 * Keeps one loaded module and one installed gauge on a shared host. Installing depends on the
 * module stored by loading, and without one the gauge becomes null. The other helpers work on that
 * same host: they step its clock, set variables, press on a gauge, and read back key events and
 * traced calls.
 */
#include "tests/support/loaded_gauge.h"

#include "host/sim/simulation.h"

namespace panel_test {

LoadedGauge::LoadedGauge(const std::string& path, const std::string& gaugeName) : LoadedGauge() {
    if (load(path)) install(gaugeName);
}

host::Module* LoadedGauge::load(const std::string& path) {
    module = host.load(path);
    return module;
}

host::GaugeInstance* LoadedGauge::install(const std::string& gaugeName) {
    gauge = module ? host.install(*module, gaugeName) : nullptr;
    return gauge;
}

host::VariableTable& LoadedGauge::vars() { return host.simulation().variables(); }

void LoadedGauge::frames(int n) {
    for (int i = 0; i < n; ++i) host.step(kFrameSeconds);
}

void LoadedGauge::settle() {
    // Covers each gauge the host lists, not just `gauge`, and runs before the frame so that the
    // step starts from fresh element state.
    for (const auto& installed : host.gauges()) host.initializeElements(installed->root());
    frames(1);
}

void LoadedGauge::show(int32_t id, double value) {
    vars().set(id, value);
    settle();
}

bool LoadedGauge::click(host::GaugeInstance& on, int x, int y) {
    const bool taken = host.input().press(on, x, y, host::MouseButton::Left, host.simulation().time());
    host.input().release(host.simulation().time());
    return taken;
}

size_t LoadedGauge::eventsSent(uint32_t id) {
    size_t n = 0;
    for (const auto& event : host.simulation().keyEvents()) n += event.first == id;
    return n;
}

std::vector<std::string> LoadedGauge::elementCalls() const {
    std::vector<std::string> calls;
    for (const host::TracedCall& call : trace.calls) {
        // Variable initialisation is dropped too.
        if (call.operation == "readVar" || call.operation == "sendKeyEvent" || call.operation == "initVar") continue;
        calls.push_back(call.operation + " " + call.arguments);
    }
    return calls;
}

}  // namespace panel_test
