// What the tests of the attitude indicator, the directional gyro and the
// clock share: one real plug-in loaded and installed through the host core
// with its service calls traced.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"
#include "tests/test_paths.h"

namespace flight_gyro {

inline const std::string kAttitude = "TALMIR-ZUNDA-Attitude-2k2-v1s";
inline const std::string kGyro = "TALMIR-ZUNDA-Gyro-2k2-v1s";
inline const std::string kClock = "TALMIR-ZUNDA-Clock-2k2-v1s";

class Instrument : public ::testing::Test {
protected:
    // Loads the deliverable of this name and installs its gauge of the same name.
    void open(const std::string& name) {
        host.traceServices(&trace);
        module = host.load(gaugePath(name));
        ASSERT_NE(module, nullptr) << (log.lines.empty() ? "" : log.lines.front().text);
        gauge = host.install(*module, name);
        ASSERT_NE(gauge, nullptr);
    }

    host::VariableTable& vars() { return simulation.variables(); }
    const host::DisplayItem& item(int index) { return gauge->display.items.at(size_t(index)); }
    host::ElementState& state(int index) { return gauge->elements().at(size_t(index)); }
    template <class Record>
    Record& element(int index) {
        return *reinterpret_cast<Record*>(state(index).element);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) { simulation.advance(1.0 / 18.0); host.frame(); }
    }
    // Shows the variables as they are now: elements placed afresh, so no
    // turning limit applies.
    void settle() {
        host.initializeElements(gauge->root());
        frames(1);
    }

    host::CapturedLog log;
    host::ServiceTrace trace;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Module* module = nullptr;
    host::GaugeInstance* gauge = nullptr;
};

}  // namespace flight_gyro
