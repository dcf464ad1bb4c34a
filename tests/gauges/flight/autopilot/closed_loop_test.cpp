// The autopilot flying the flight model: engaged in cruise, it holds the set
// heading, a bank setting and the pitch reference through its own surface
// commands, with the step timer and the updates of the frame clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "autopilot_settings.h"
#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "platform/shared_blocks.h"
#include "platform/window_timers.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kName = "TALMIR-HALVARD-ORIONX-2K2-v3s";

double headingError(double heading, double target) {
    double e = std::fmod(heading - target + 540.0, 360.0) - 180.0;
    return e;
}

class Flying : public ::testing::Test, public panel_test::LoadedGauge {
public:
    void SetUp() override {
        platformRunDueTimers(0);
        SharedBlockStatus status;
        settings = static_cast<autopilot::Settings*>(platformMapSharedBlock(
            platformOpenSharedBlock(autopilot::kSettingsBlockName, sizeof(autopilot::Settings), &status)));
        ASSERT_NE(settings, nullptr);
        *settings = {};
        ASSERT_NE(load(gaugePath(kName)), nullptr) << firstLogLine();
        ASSERT_NE(install(kName), nullptr) << firstLogLine();
        for (int32_t throttle : {var::engine1Throttle, var::engine2Throttle}) vars().set(throttle, 9000);
        for (int32_t propeller : {var::engine1Propeller, var::engine2Propeller}) vars().set(propeller, 11000);
        vars().set(var::gearLights, 0);
        vars().set(var::gearSecond, 0);
        vars().set(var::altitude, 5000);
        vars().set(var::airspeed, 140);
        vars().set(var::pitch, 2);
        vars().set(var::heading, 90);
        vars().set(var::setHeading, 90);
        vars().set(host::flightvar::engaged, 1);
        seconds(5);
    }
    void TearDown() override { platformUnmapSharedBlock(settings); }
    void seconds(double s) { frames(int(s * 18 + 0.5)); }
    double get(int32_t id) { return vars().number(id); }

    autopilot::Settings* settings = nullptr;
};

// Flies `total` seconds engaged, from `settleAfter` on checking every frame
// that `error` stays within `limit`; and that the largest error of the last
// minute is no larger than that of the minute before (no growing oscillation).
template <class Error>
void holds(Flying& f, double settleAfter, double total, double limit, Error error) {
    double previousMinute = 0, lastMinute = 0;
    const int frames = int(total * 18);
    for (int i = 1; i <= frames; ++i) {
        f.frames(1);
        const double t = i / 18.0;
        if (t < settleAfter) continue;
        const double e = std::abs(error());
        ASSERT_LE(e, limit) << "at " << t << " s engaged";
        if (t > total - 60) lastMinute = std::max(lastMinute, e);
        else if (t > total - 120) previousMinute = std::max(previousMinute, e);
    }
    EXPECT_LE(lastMinute, previousMinute + 0.01);
}

TEST_F(Flying, HoldsANewHeadingWingsLevelAndThePitchReference) {
    vars().set(var::autopilotMaster, 1);
    vars().set(var::setHeading, 120);   // 30 degrees right
    holds(*this, 60, 300, 2, [&] { return headingError(get(var::heading), 120); });
    EXPECT_NEAR(get(var::bank), 0, 1);
    EXPECT_NEAR(get(var::pitch), 0, 1);
}

TEST_F(Flying, HoldsABankSetting) {
    settings->bankSetting = 40;   // 20 degrees right: heading hold off
    vars().set(var::autopilotMaster, 1);
    holds(*this, 30, 300, 1, [&] { return get(var::bank) - 20; });
}

TEST_F(Flying, HoldsAPitchReference) {
    settings->pitchSetting = -6;   // reference: pitch - 3 = 0, nose 3 degrees up
    vars().set(var::autopilotMaster, 1);
    holds(*this, 30, 300, 1, [&] { return get(var::pitch) - 3; });
}

TEST_F(Flying, DisengagingCentresTheSurfacesOnce) {
    vars().set(var::autopilotMaster, 1);
    vars().set(var::setHeading, 100);
    seconds(3);
    EXPECT_NE(get(host::flightvar::rudder), 0);
    vars().set(var::autopilotMaster, 0);
    const size_t before = simulation.keyEvents().size();
    seconds(3);
    size_t surfaceEvents = 0;
    for (size_t i = before; i < simulation.keyEvents().size(); ++i) {
        const auto& [id, value] = simulation.keyEvents()[i];
        if (id < key::elevatorSet || id > key::rudderSet) continue;
        ++surfaceEvents;
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(surfaceEvents, 3u);
    EXPECT_EQ(get(host::flightvar::elevator), 0);
    EXPECT_EQ(get(host::flightvar::aileron), 0);
    EXPECT_EQ(get(host::flightvar::rudder), 0);
}

}  // namespace
