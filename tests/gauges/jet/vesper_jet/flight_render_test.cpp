// The jet panel (panels/jet.cfg) rendered by panelhost through the scripted
// flight (scenarios/jet.scn), and the pictures probed where each needle,
// horizon and lamp must be for what the scenario has set by then; and the
// validator run on the plug-in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "host/panel/panel.h"
#include "host/rules/calibration.h"
#include "jet_tables.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace {

const std::string kSource = PANEL_SOURCE_DIR;

using panel_test::runCommand;

using panel_test::blue;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

class JetFlight : public ::testing::Test {
protected:
    // One run of the flight for all the tests.
    static void SetUpTestSuite() {
        out_ = new TempFolder;
        status_ = runCommand(std::string(PANELHOST) + " render " + kSource + "/panels/jet.cfg --scenario " + kSource +
                          "/scenarios/jet.scn --gauges " + PANEL_GAUGE_DIR + " --out " + out_->path(),
                      output_);
        // Where the panel puts each gauge, from the panel file itself.
        panel_test::TestHost test;
        host::Panel panel(test.host);
        if (panel.load(kSource + "/panels/jet.cfg", {PANEL_GAUGE_DIR})) {
            panel.layout(1.0);
            for (const host::PanelPlacement& p : panel.placements()) {
                placements_.push_back({p.gauge->name(), p.device});
            }
        }
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }

    static host::Rect where(const std::string& gauge) {
        for (const auto& p : placements_) {
            if (p.first == gauge) return p.second;
        }
        ADD_FAILURE() << "no " << gauge << " on the panel";
        return {};
    }
    // The panel point at a face point of a gauge (drawn one face pixel to a
    // panel pixel).
    static void panelPoint(const std::string& gauge, double fx, double fy, double& x, double& y) {
        const host::Rect r = where(gauge);
        x = r.x + fx;
        y = r.y + fy;
    }
    // The pixel at a distance from a pivot pixel's centre, at the angle the
    // host gives a needle of this table for value.
    template <size_t N>
    static uint32_t alongNeedle(const Picture& p, const std::string& gauge, ElementPoint pivot,
                                const NonlinearityPoint (&table)[N], double value, double distance) {
        const panel_test::FacePoint tip =
            panel_test::needleTip(pivot, rules::calibratedAngle(table, pivot, value), distance);
        return face(p, gauge, tip.x, tip.y);
    }
    static uint32_t face(const Picture& p, const std::string& gauge, double fx, double fy) {
        double x, y;
        panelPoint(gauge, fx, fy, x, y);
        return p.at(x, y);
    }
    static Picture snapshot(const std::string& name) { return Picture::readPng(*out_ / name); }

    static TempFolder* out_;
    static int status_;
    static std::string output_;
    static std::vector<std::pair<std::string, host::Rect>> placements_;
};

TempFolder* JetFlight::out_ = nullptr;
int JetFlight::status_ = -1;
std::string JetFlight::output_;
std::vector<std::pair<std::string, host::Rect>> JetFlight::placements_;

TEST_F(JetFlight, TheWholePanelRendersWithoutAnError) {
    EXPECT_EQ(status_, 0) << output_;
    EXPECT_EQ(output_.find("error"), std::string::npos) << output_;
    EXPECT_NE(output_.find("7 pictures in"), std::string::npos) << output_;
    ASSERT_EQ(placements_.size(), 16u);
    const Picture p = snapshot("jet-ramp.png");
    EXPECT_EQ(p.width(), 700);
    EXPECT_EQ(p.height(), 450);
    // Every gauge drawn at its place, at one face pixel a panel pixel.
    for (const auto& [name, rect] : placements_) {
        EXPECT_NE(p.at(rect.x + rect.width / 2, rect.y + 3), 0x222426u) << name;
        EXPECT_EQ(p.at(rect.x + rect.width + 1, rect.y + rect.height / 2), 0x222426u) << name;
    }
}

// At 8 s the engine runs at 100 percent and 700 degrees, fuel pressure 4 x 20,
// one notch of flap, the gear down.
// On the ramp, level: the horizon line runs through the sprites' texture
// centre, the centre of face pixel (66, 64), sky above it and ground below,
// and the bank index stands at the top of the window.
TEST_F(JetFlight, LevelOnTheRamp) {
    using namespace jet;
    const Picture p = snapshot("jet-ramp.png");
    const double mx = attitude::kTextureCentre.x + 0.5, my = attitude::kTextureCentre.y + 0.5;
    for (double side : {-32.0, 32.0}) {  // beyond the aircraft symbol's wing tips
        const uint32_t line = face(p, "Attitude", mx + side, my);
        const uint32_t sky = face(p, "Attitude", mx + side, my - 5), ground = face(p, "Attitude", mx + side, my + 5);
        EXPECT_GT(lightness(line), 200) << side << std::hex << " " << line;
        EXPECT_GT(blue(sky), red(sky) + 40) << side << std::hex << " " << sky;
        EXPECT_GT(red(ground), blue(ground) + 20) << side << std::hex << " " << ground;
    }
    const uint32_t index = face(p, "Attitude", mx, my - 45);
    EXPECT_GT(red(index), 200) << std::hex << index;
    EXPECT_LT(blue(index), 100) << std::hex << index;
}

TEST_F(JetFlight, EngineRunningOnTheGround) {
    using namespace jet;
    const Picture p = snapshot("jet-engine-running.png");
    ASSERT_GT(p.width(), 0);
    EXPECT_GT(lightness(alongNeedle(p, "Tachometer", tachometer::kPivot, tachometer::kOuterTable, 100, 36)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "Tachometer", tachometer::kPivot, tachometer::kOuterTable, 80, 36)), 60);
    EXPECT_GT(lightness(alongNeedle(p, "Tachometer", tachometer::kPivot, tachometer::kInnerTable, 50, 22)), 190);
    EXPECT_GT(lightness(alongNeedle(p, "EGT", egt::kPivot, egt::kTable, 700, 50)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "EGT", egt::kPivot, egt::kTable, 0, 50)), 60);
    EXPECT_GT(lightness(alongNeedle(p, "Fuel_Pressure", fuel_pressure::kPivot, fuel_pressure::kTable, 80, 18)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "Fuel_Pressure", fuel_pressure::kPivot, fuel_pressure::kTable, 20, 18)), 60);
    // 95 percent of fuel.
    EXPECT_GT(lightness(alongNeedle(p, "Fuel_Quantity", fuel_quantity::kPivot, fuel_quantity::kTable, 95, 18)), 190);
    // The flap pointer on the 20 mark, 12 pixels below UP.
    EXPECT_GT(lightness(face(p, "Flaps", 17, 24 + 16383 / 5.0 * flaps::kPixelsPerUnit)), 190);
    EXPECT_LT(lightness(face(p, "Flaps", 17, 24)), 60);
    // The gear down: the green lamp lit, the red one dark.
    const uint32_t down = face(p, "Landing_Gear", 59, 24), transit = face(p, "Landing_Gear", 18, 24);
    EXPECT_GT(green(down), 180) << std::hex << down;
    EXPECT_LT(red(down), green(down) / 2) << std::hex << down;
    EXPECT_LT(red(transit), 100) << std::hex << transit;
}

// At 17 s the gear is two seconds into its travel up: the red lamp is lit.
TEST_F(JetFlight, GearInTransit) {
    const Picture p = snapshot("jet-gear-transit.png");
    const uint32_t down = face(p, "Landing_Gear", 59, 24), transit = face(p, "Landing_Gear", 18, 24);
    EXPECT_GT(red(transit), 180) << std::hex << transit;
    EXPECT_LT(green(transit), red(transit) / 2) << std::hex << transit;
    EXPECT_LT(green(down), 100) << std::hex << down;
}

// At 26 s: banked 30 degrees right, 12 degrees nose up, the turn pointer on
// its right rate mark, the gear up.
TEST_F(JetFlight, ClimbingTurn) {
    using namespace jet;
    const Picture p = snapshot("jet-climbing-turn.png");
    EXPECT_GT(lightness(alongNeedle(p, "Turn_Indicator", turn::kPointerPosition, turn::kPointerTable, 546, 62)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "Turn_Indicator", turn::kPointerPosition, turn::kPointerTable, 0, 62)), 60);
    // The horizon turned by -30 degrees about the sprites' texture centre,
    // the centre of face pixel (66, 64), and pitched down by 24 pixels along
    // its banked vertical: its line 24 pixels down, sky above it, ground
    // below, off the pitch lines and the aircraft symbol's pedestal.
    const double a = -30 * M_PI / 180;
    const double mx = attitude::kTextureCentre.x + 0.5, my = attitude::kTextureCentre.y + 0.5;
    const double downX = -std::sin(a), downY = std::cos(a), rightX = std::cos(a), rightY = std::sin(a);
    auto banked = [&](double down, double right) {
        return face(p, "Attitude", mx + down * downX + right * rightX, my + down * downY + right * rightY);
    };
    const uint32_t sky = banked(-25, 20), ground = banked(40, 20);
    const uint32_t justAbove = banked(19, -20), line = banked(24, 20), justBelow = banked(29, 20);
    EXPECT_GT(blue(sky), red(sky) + 40) << std::hex << sky;
    EXPECT_GT(blue(justAbove), red(justAbove) + 40) << std::hex << justAbove;
    EXPECT_GT(lightness(line), 200) << std::hex << line;
    EXPECT_GT(red(justBelow), blue(justBelow) + 20) << std::hex << justBelow;
    EXPECT_GT(red(ground), blue(ground) + 20) << std::hex << ground;
    // Both gear lamps dark with the gear up.
    EXPECT_LT(lightness(face(p, "Landing_Gear", 59, 24)), 90);
    EXPECT_LT(red(face(p, "Landing_Gear", 18, 24)), 100);
}

// At 44 s, pulling 7 g out of the dive.
TEST_F(JetFlight, PullOut) {
    using namespace jet;
    const Picture p = snapshot("jet-pull-out.png");
    EXPECT_GT(lightness(alongNeedle(p, "Accelerometer", accelerometer::kPivot, accelerometer::kTable, 7, 18)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "Accelerometer", accelerometer::kPivot, accelerometer::kTable, 1, 18)), 60);
}

// At 54 s: 140 knots (161 M.P.H.), airbrakes out and the stall warning on.
TEST_F(JetFlight, StallWarningWithTheAirbrakesOut) {
    using namespace jet;
    const Picture p = snapshot("jet-stall-warning.png");
    EXPECT_GT(lightness(alongNeedle(p, "Airspeed", airspeed::kPivot, airspeed::kTable, 140 * 1.152, 30)), 190);
    EXPECT_LT(lightness(alongNeedle(p, "Airspeed", airspeed::kPivot, airspeed::kTable, 0, 30)), 60);
    // On the lens below the lettering.
    for (const char* lamp : {"Airbrakes", "Stall"}) {
        const uint32_t lit = face(p, lamp, 12, 30);
        EXPECT_GT(red(lit), 170) << lamp << std::hex << " " << lit;
        EXPECT_LT(green(lit), red(lit) / 2) << lamp << std::hex << " " << lit;
    }
    // Before, the same lamps were dark.
    const uint32_t dark = face(snapshot("jet-ramp.png"), "Stall", 12, 30);
    EXPECT_LT(red(dark), 110) << std::hex << dark;
}

TEST(JetCheck, ThePluginPassesTheValidator) {
    std::string out;
    const int status = runCommand(std::string(PANELHOST) + " check " + gaugePath("vesper_jet"), out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
    // The two click areas that reach past their faces by design are notes.
    EXPECT_NE(out.find("NOTE click-areas  vesper_jet.gauge: gauge \"Landing_Gear\""), std::string::npos) << out;
    EXPECT_NE(out.find("NOTE click-areas  vesper_jet.gauge: gauge \"Flaps\""), std::string::npos) << out;
}

}  // namespace
