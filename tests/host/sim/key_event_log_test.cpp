// The simulation's log of key events: bounded in a long session, and an
// event number nobody handles reported once, whatever its values.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/simulation.h"

namespace {

TEST(KeyEventLog, KeepsTheMostRecentEventsWithinItsBound) {
    host::CapturedLog log;
    host::Simulation sim(log);
    const size_t kept = host::Simulation::kKeyEventsKept;
    const size_t sent = 5 * kept + 3;
    size_t largest = 0;
    for (size_t i = 0; i < sent; ++i) {
        sim.sendKeyEvent(key::pressureSettingUp, int32_t(i));
        largest = std::max(largest, sim.keyEvents().size());
    }
    EXPECT_LE(largest, 2 * kept);
    const auto& events = sim.keyEvents();
    ASSERT_GE(events.size(), kept);
    // The newest are all there, in order.
    for (size_t k = 0; k < kept; ++k) {
        EXPECT_EQ(events[events.size() - 1 - k].second, int32_t(sent - 1 - k));
    }
}

TEST(KeyEventLog, AnUnhandledEventNumberIsReportedOnce) {
    host::CapturedLog log;
    host::Simulation sim(log);
    for (int32_t value = -9; value <= 9; ++value) sim.sendKeyEvent(0x1F999, value);  // one drag's 19 values
    sim.sendKeyEvent(0x1F998, 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].text.find("0x1F999"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("0x1F998"), std::string::npos);
    EXPECT_EQ(sim.keyEvents().size(), 20u);  // all still logged as events
}

}  // namespace
