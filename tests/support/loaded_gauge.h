// A real plug-in loaded through the host core and a gauge of it installed,
// with the service calls traced; and the frame, variable, click and trace
// helpers the tests of a loaded gauge use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "framework/ids.h"
#include "host/core/host.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace panel_test {

// The length of one frame of the host's frame clock, in simulated seconds.
inline constexpr double kFrameSeconds = 1.0 / 18.0;

class LoadedGauge : public TestHost {
public:
    LoadedGauge() { host.traceServices(&trace); }
    // Loads the plug-in at this path and installs its gauge of this name; the
    // gauge is null if either fails, and the log says why.
    LoadedGauge(const std::string& path, const std::string& gaugeName);

    // Loads a plug-in, or null with the reason in the log.
    host::Module* load(const std::string& path);
    // Installs a gauge of the loaded plug-in; it becomes `gauge`.
    host::GaugeInstance* install(const std::string& gaugeName);

    host::VariableTable& vars();
    // Runs n frames of the frame clock.
    void frames(int n);
    // Places every element afresh for the variables as they are, as after
    // initialize, so no turning limit applies, and runs one frame.
    void settle();
    // Sets a variable and shows it at once (see settle).
    void show(int32_t id, double value);

    // The installed gauge's display item, element state and element record
    // by element number in tree order.
    const host::DisplayItem& item(int index) const { return gauge->display.items.at(size_t(index)); }
    host::ElementState& state(int index) { return gauge->elements().at(size_t(index)); }
    template <class Record>
    Record& element(int index) {
        return *reinterpret_cast<Record*>(state(index).element);
    }
    NeedleElement& needle(int index) { return element<NeedleElement>(index); }
    const host::DisplayList& list() const { return gauge->display; }
    // The face picture's pixel at a radius and angle about a pivot pixel's centre.
    uint32_t facePixel(ElementPoint pivot, double radius, double degrees) const {
        return imagePixel(*item(0).image, needleTip(pivot, degrees, radius));
    }

    // A left press and release at a face point of a gauge, at the
    // simulation's time; true when an area took the press.
    bool click(host::GaugeInstance& on, int x, int y);
    bool click(int x, int y) { return click(*gauge, x, y); }
    // How many key events of this id the simulation has received.
    size_t eventsSent(uint32_t id);
    // The element-service calls traced since the last clear, as
    // "operation arguments" lines; variable reads and key events left out.
    std::vector<std::string> elementCalls() const;

    host::Module* module = nullptr;
    host::GaugeInstance* gauge = nullptr;
};

// A loaded gauge as a test fixture. Test classes open their plug-in in SetUp;
// a plug-in that does not load or install fails the test there.
class GaugeTest : public ::testing::Test, public LoadedGauge {
protected:
    // Loads the deliverable of this name and installs its gauge of the same name.
    void open(const std::string& deliverable) { open(gaugePath(deliverable), deliverable); }
    void open(const std::string& path, const std::string& gaugeName) {
        ASSERT_NE(load(path), nullptr) << firstLogLine();
        ASSERT_NE(install(gaugeName), nullptr) << firstLogLine();
    }
};

}  // namespace panel_test
