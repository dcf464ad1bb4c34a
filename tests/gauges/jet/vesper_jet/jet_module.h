// What the jet tests share: the real vesper_jet plug-in loaded through the
// host core with its service calls traced (the loaded-gauge fixture of
// tests/support), its gauges by name and their elements by number in tree
// order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/loaded_gauge.h"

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

using panel_test::directionOf;
using panel_test::turnBetween;

class JetModule : public panel_test::GaugeTest {
protected:
    void SetUp() override { ASSERT_NE(load(gaugePath(kModule)), nullptr) << firstLogLine(); }

    host::GaugeInstance* install(const std::string& name) {
        host::GaugeInstance* installed = LoadedGauge::install(name);
        EXPECT_NE(installed, nullptr) << name;
        return installed;
    }
    // An installed gauge by name, installed now if it is not yet.
    host::GaugeInstance& gauge(const std::string& name) {
        for (const auto& g : host.gauges()) {
            if (name == g->name()) return *g;
        }
        return *install(name);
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

    // A left click at a face point of a gauge; true when an area took it.
    bool click(const std::string& name, int x, int y) { return LoadedGauge::click(gauge(name), x, y); }
};

}  // namespace jet_test
