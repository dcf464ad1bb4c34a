// What the jet tests share: the real vesper_jet plug-in loaded through the
// host core with its service calls traced, its gauges by name and their
// elements by number in tree order.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"
#include "tests/test_paths.h"

namespace jet_test {

inline const std::string kModule = "vesper_jet";

// The sixteen gauges in the module's order, with their default widths.
struct GaugeName {
    const char* name;
    uint32_t width;
};
inline const std::vector<GaugeName> kGauges = {
    {"Turn_Indicator", 133}, {"Attitude", 133},     {"Altimeter", 133},     {"Airspeed", 133},
    {"Vertical_Speed", 133}, {"ADF", 133},          {"Compass", 133},       {"Tachometer", 133},
    {"EGT", 133},            {"Fuel_Quantity", 96}, {"Fuel_Pressure", 96},  {"Accelerometer", 90},
    {"Landing_Gear", 80},    {"Airbrakes", 38},     {"Stall", 38},          {"Flaps", 50},
};

// The direction, in degrees clockwise from +x, of face pixel (x, y) seen from
// pivot pixel (px, py): where a needle pointing at that pixel stands.
inline double directionOf(ElementPoint pivot, double x, double y) {
    return std::atan2(y - pivot.y, x - pivot.x) * 180.0 / M_PI;
}
// The smallest turn from angle a to angle b, in (-180, 180].
inline double turnBetween(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

class JetModule : public ::testing::Test {
protected:
    void SetUp() override {
        host.traceServices(&trace);
        module = host.load(gaugePath(kModule));
        ASSERT_NE(module, nullptr) << (log.lines.empty() ? "" : log.lines.front().text);
    }

    host::GaugeInstance* install(const std::string& name) {
        host::GaugeInstance* gauge = host.install(*module, name);
        EXPECT_NE(gauge, nullptr) << name;
        return gauge;
    }
    host::GaugeInstance& gauge(const std::string& name) {
        for (const auto& g : host.gauges()) {
            if (name == g->name()) return *g;
        }
        return *install(name);
    }

    host::VariableTable& vars() { return simulation.variables(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) { simulation.advance(1.0 / 18.0); host.frame(); }
    }
    // Sets a variable and shows it at once on every installed gauge: needles
    // are placed afresh, as after initialize, so no turning limit applies.
    void show(int32_t id, double value) {
        vars().set(id, value);
        for (const auto& g : host.gauges()) host.initializeElements(g->root());
        frames(1);
    }

    // An element of a gauge by its number in tree order, its host state and
    // what it drew.
    ElementHeader* element(const std::string& name, int index) {
        return gauge(name).elements().at(size_t(index)).element;
    }
    const host::ElementState& state(const std::string& name, int index) {
        return gauge(name).elements().at(size_t(index));
    }
    const host::DisplayItem& item(const std::string& name, int index) {
        return gauge(name).display.items.at(size_t(index));
    }
    template <class Record>
    Record& record(const std::string& name, int index) {
        return *reinterpret_cast<Record*>(element(name, index));
    }

    // The element-service calls traced since the last clear, as
    // "operation root-or-gauge" lines; variable reads and key events left out.
    std::vector<std::string> elementCalls() const {
        std::vector<std::string> calls;
        for (const host::TracedCall& call : trace.calls) {
            if (call.operation == "readVar" || call.operation == "sendKeyEvent" || call.operation == "initVar") continue;
            calls.push_back(call.operation + " " + call.arguments);
        }
        return calls;
    }

    size_t eventsSent(uint32_t id) {
        size_t n = 0;
        for (const auto& e : simulation.keyEvents()) n += e.first == id;
        return n;
    }
    // A left click at a face point of a gauge; true when an area took it.
    bool click(const std::string& name, int x, int y) {
        const bool taken = host.input().press(gauge(name), x, y, host::MouseButton::Left, simulation.time());
        host.input().release(simulation.time());
        return taken;
    }

    host::CapturedLog log;
    host::ServiceTrace trace;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Module* module = nullptr;
};

}  // namespace jet_test
