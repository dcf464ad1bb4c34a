// scenarios/approach.scn played frame by frame on the shipped Bay-area
// stations, as panelhost render plays it: the receivers follow the approach
// into KOAK 29 from geometry, and the fly verb keeps the aircraft on the
// great circle it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/scenario/scenario.h"
#include "host/sim/radio/earth.h"
#include "host/sim/radio/navaid_file.h"
#include "host/sim/simulation.h"

namespace {

struct Stage : host::ScenarioStage {
    int findGauge(const std::string&, std::string& why) override {
        why = "no gauges here";
        return -1;
    }
    void press(int, double, double, host::MouseButton, double) override {}
    void move(int, double, double, double) override {}
    void release(double) override {}
    void setNight(bool) override {}
    void snapshot(const std::string& file, int) override { taken.push_back(file); }
    std::vector<std::string> taken;
};

// What the receivers showed at one frame.
struct Frame {
    double time, deviation, glideslope, glideslopeReceived, marker, dmeDistance, adf;
    uint32_t toFrom;
};

class Approach : public testing::Test {
protected:
    static void SetUpTestSuite() {
        host::CapturedLog log;
        host::Simulation sim{log};
        std::vector<host::radio::Navaid> stations;
        ASSERT_TRUE(host::radio::readNavaids(std::string(PANEL_SOURCE_DIR) + "/data/navaids/bay-area.dat", log, stations));
        sim.radio().load(std::move(stations));
        host::Scenario scenario;
        ASSERT_TRUE(host::readScenario(std::string(PANEL_SOURCE_DIR) + "/scenarios/approach.scn", log, scenario));
        ASSERT_EQ(log.errorCount(), 0u);
        Stage stage;
        host::ScenarioPlayer player(scenario, sim, stage, log);
        constexpr double kRate = 18;   // panelhost's frames per second
        const auto& v = sim.variables();
        for (int n = 0; n <= int(scenario.end() * kRate) + 2; ++n) {
            const double t = n / kRate;
            if (n > 0) sim.advance(1 / kRate);
            player.beforeFrame(t);
            // The readings this frame's gauges show: the world's step for the
            // position the scenario just set is the next advance, so sample
            // after a zero-length look (the same geometry, one frame early).
            frames_.push_back({t, v.number(var::nav1CourseDeviation), v.number(var::nav1GlideslopeDeviation),
                               v.number(var::nav1GlideslopeReceived), v.number(var::markerReceived),
                               v.number(var::dmeDistanceReading), v.number(var::adfBearing), v.whole(var::nav1ToFrom)});
            player.afterFrame(t);
            if (!stage.taken.empty()) {
                for (const std::string& file : stage.taken) snapshots_[file] = frames_.back();
                stage.taken.clear();
            }
        }
        end_ = {v.number(var::latitude), v.number(var::longitude)};
        altitude_ = v.number(var::altitude);
    }
    static std::vector<Frame> frames_;
    static std::map<std::string, Frame> snapshots_;
    static host::radio::GeoPoint end_;
    static double altitude_;
};
std::vector<Frame> Approach::frames_;
std::map<std::string, Frame> Approach::snapshots_;
host::radio::GeoPoint Approach::end_;
double Approach::altitude_ = 0;

TEST_F(Approach, TheLegEndsOnTheThreshold) {
    EXPECT_LT(host::radio::distanceNm(end_, {37.70149942, -122.21423982}) * 6076.115, 5.0);   // feet
    EXPECT_NEAR(altitude_, 64.2, 0.1);
}

TEST_F(Approach, TheLocalizerIsCentredAllTheWayIn) {
    for (const Frame& f : frames_) {
        if (f.time < 2) continue;
        SCOPED_TRACE(f.time);
        EXPECT_EQ(f.toFrom, 1u);
        EXPECT_LT(std::fabs(f.deviation), 2.0);
    }
}

// The frame nearest a time.
const Frame& at(const std::vector<Frame>& frames, double time) {
    return *std::min_element(frames.begin(), frames.end(), [&](const Frame& a, const Frame& b) {
        return std::fabs(a.time - time) < std::fabs(b.time - time);
    });
}

TEST_F(Approach, TheGlideslopeComesInBelowThePathThenCentresDownIt) {
    // 15 nm out the glideslope (10 nm) is out of range: its flag in view.
    EXPECT_EQ(snapshots_.at("approach-start.png").glideslopeReceived, 0);
    // 9 nm out at 2,000 ft, 900 ft below the path: the bar full up.
    const Frame& below = at(frames_, 2 + 6.0 / 120 * 3600);
    EXPECT_EQ(below.glideslopeReceived, 1);
    EXPECT_EQ(below.glideslope, -127);
    for (const Frame& f : frames_) {
        if (f.time < 272) continue;   // on the path
        SCOPED_TRACE(f.time);
        EXPECT_EQ(f.glideslopeReceived, 1);
        EXPECT_LT(std::fabs(f.glideslope), 8.0);   // a twentieth of a degree
    }
}

TEST_F(Approach, TheMarkersLightOuterMiddleInnerInTurnAndAtTheirSnapshots) {
    std::vector<double> order;
    for (const Frame& f : frames_) {
        if (f.marker != 0 && (order.empty() || order.back() != f.marker)) order.push_back(f.marker);
    }
    EXPECT_EQ(order, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(snapshots_.at("outer-marker.png").marker, 1);
    EXPECT_EQ(snapshots_.at("middle-marker.png").marker, 2);
    EXPECT_EQ(snapshots_.at("inner-marker.png").marker, 3);
    EXPECT_EQ(snapshots_.at("threshold.png").marker, 0);
}

TEST_F(Approach, TheDmeCountsDownToOakAndTheAdfPointsRight) {
    double last = 1e9;
    for (const Frame& f : frames_) {
        if (f.time < 2.2 || f.time > 450) continue;
        SCOPED_TRACE(f.time);
        EXPECT_LE(f.dmeDistance, last);
        last = f.dmeDistance;
        EXPECT_GT(f.adf, 0);     // KANAN lies off to the right, ahead of the wing
        EXPECT_LT(f.adf, 90);
    }
    // OAK's DME (37.72591944 N, 122.22358889 W, 13 ft) from the start at
    // 2,000 ft, and from the threshold, which it stands 1.5 nm beyond.
    EXPECT_NEAR(snapshots_.at("approach-start.png").dmeDistance, 16.31, 0.02);
    EXPECT_NEAR(snapshots_.at("threshold.png").dmeDistance, 1.53, 0.02);
}

}  // namespace
