// Each flight instrument's life cycle, loaded for real through the host
// core: the services its gauge calls as it is installed, run for a frame and
// killed, in order, and the click areas it registers or has none of.
#include <ostream>
#include <string>

#include "tests/support/loaded_gauge.h"

namespace {

struct LifeCycle {
    const char* instrument;
    const char* deliverable;
    // Service calls at install, in one frame and at kill.
    const char* install;
    const char* frame;
    const char* kill;
    // The mouse-area install's arguments; none for a gauge without areas.
    const char* areas;
};

// Gauges with click areas register them after their elements are installed
// and unregister them before or after their elements are killed, as each
// kill routine does it.
constexpr const char* kWithAreas = "queryElements installElements installMouseAreas registerMouseAreas initializeElements";
constexpr const char* kWithoutAreas = "queryElements installElements initializeElements";
constexpr const char* kFrame = "updateElements generateElements drawElements";

const LifeCycle kInstruments[] = {
    // The setting text reads the units selector once for each of the two
    // string elements it serves.
    {"Altimeter", "TALMIR-ZUNDA-Altimeter-2k2-v1s", kWithAreas,
     "updateElements readVar readVar generateElements drawElements", "unregisterMouseAreas killElements",
     "size=308x306"},
    {"Airspeed", "TALMIR-ZUNDA-ASI-2k2-v1s", kWithoutAreas, kFrame, "killElements", nullptr},
    {"VerticalSpeed", "TALMIR-ZUNDA-Basic-VSI-2k2-v1s", kWithAreas, kFrame, "killElements unregisterMouseAreas",
     "size=302x302"},
    {"TurnCoordinator", "TALMIR-ZUNDA-Turn-Coord-2k2-v1s", kWithoutAreas, kFrame, "killElements", nullptr},
    {"Attitude", "TALMIR-ZUNDA-Attitude-2k2-v1s", kWithAreas, kFrame, "unregisterMouseAreas killElements",
     "size=302x302"},
    {"DirectionalGyro", "TALMIR-ZUNDA-Gyro-2k2-v1s", kWithAreas, kFrame, "unregisterMouseAreas killElements",
     "size=118x124"},
    // The hour position reads the hour record once, as it is called once.
    {"Clock", "TALMIR-ZUNDA-Clock-2k2-v1s", kWithAreas, "updateElements readVar generateElements drawElements",
     "unregisterMouseAreas killElements", "size=306x302"},
};

void PrintTo(const LifeCycle& row, std::ostream* out) { *out << row.instrument; }

class GaugeLifeCycle : public panel_test::GaugeTest, public ::testing::WithParamInterface<LifeCycle> {
protected:
    void SetUp() override { open(GetParam().deliverable); }
};

TEST_P(GaugeLifeCycle, CallsTheServicesInOrder) {
    const LifeCycle& row = GetParam();
    const std::string name = row.deliverable;
    EXPECT_EQ(trace.operations(), row.install);
    ASSERT_GE(trace.calls.size(), 3u);
    EXPECT_EQ(trace.calls[1].arguments, "root=" + name + "#1000 module=set");
    if (row.areas) {
        EXPECT_EQ(trace.calls[2].arguments, "areas=set gauge=" + name + " " + row.areas);
        EXPECT_NE(gauge->areas, nullptr);
    } else {
        EXPECT_EQ(gauge->areas, nullptr);
    }
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.operations(), row.frame);
    if (!row.areas) {
        EXPECT_FALSE(host.input().press(*gauge, 150, 150, host::MouseButton::Left, 0));
    }
    trace.clear();
    host.kill(gauge);
    EXPECT_EQ(trace.operations(), row.kill);
}

std::string instrumentName(const ::testing::TestParamInfo<LifeCycle>& row) { return row.param.instrument; }

INSTANTIATE_TEST_SUITE_P(FlightInstruments, GaugeLifeCycle, ::testing::ValuesIn(kInstruments), instrumentName);

}  // namespace
