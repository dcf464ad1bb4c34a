// The shipped scenarios that the flight model flies, on the real airliner
// panel: scenarios/circuit.scn rendered by `panelhost render` as the main
// job renders it, and scenarios/autopilot.scn played frame by frame as the
// command plays it, its autopilot (the real plug-in on the panel) flying the
// turns and attitudes its knobs set, and then rendered too. The renders are
// small, to see every snapshot written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "framework/ids.h"
#include "host/app/commands.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "host/sim/flight/flight_variables.h"
#include "platform/shared_blocks.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace {

using testing::HasSubstr;
const std::string kSource = PANEL_SOURCE_DIR;

// The autopilot's settings block lives as long as the process: each run
// starts it zeroed, as a new panelhost process would find it.
void clearAutopilotSettings() {
    SharedBlockStatus status;
    void* view = platformMapSharedBlock(platformOpenSharedBlock("HalvardORNXSharedMemoryObject", 20, &status));
    ASSERT_NE(view, nullptr);
    std::memset(view, 0, 20);
    platformUnmapSharedBlock(view);
}

// What the aircraft and its controls read when a snapshot is taken.
struct Reading {
    double time, altitude, airspeed, heading, setHeading, pitch, bank, verticalSpeed;
    double elevator, aileron, rudder, engaged;
};

// A scenario played on panels/airliner.cfg: the readings at each of its
// snapshots, by file name, the snapshots in order, and the log's lines.
struct Flown {
    bool played = false;
    std::map<std::string, Reading> at;
    std::vector<std::string> order;
    std::vector<std::string> log;
};

// Plays a scenario frame by frame as `panelhost render` does. The host and
// its plug-ins are gone when it returns, so a render can load them afresh.
Flown fly(const std::string& scenarioFile) {
    clearAutopilotSettings();
    Flown flown;
    panel_test::TestHost run;
    host::Simulation& simulation = run.simulation;
    {
        host::Panel panel(run.host);
        host::Scenario scenario;
        if (panel.load(kSource + "/panels/airliner.cfg", {PANEL_GAUGE_DIR}) && panel.errors() == 0 &&
            host::readScenario(kSource + "/scenarios/" + scenarioFile, run.log, scenario)) {
            panel.layout(0.25);
            host::PanelStage stage(panel);
            host::FrameClock clock(simulation);
            const host::VariableTable& v = simulation.variables();
            stage.onSnapshot = [&](const std::string& file, int) {
                flown.at[file] = {clock.time(), v.number(var::altitude), v.number(var::airspeed),
                                  v.number(var::heading), v.number(var::setHeading), v.number(var::pitch),
                                  v.number(var::bank), v.number(var::verticalSpeed),
                                  v.number(host::flightvar::elevator), v.number(host::flightvar::aileron),
                                  v.number(host::flightvar::rudder), v.number(var::autopilotMaster)};
                flown.order.push_back(file);
            };
            host::ScenarioPlayer player(scenario, simulation, stage, run.log);
            if (player.bind() == 0) {
                const uint64_t frames = clock.framesFor(scenario.end());
                for (uint64_t n = 0; n < frames; ++n) {
                    const double t = clock.next();
                    player.beforeFrame(t);
                    run.host.frame();
                    player.afterFrame(t);
                }
                flown.played = true;
            }
        }
    }
    for (const auto& line : run.log.lines) flown.log.push_back(line.text);
    return flown;
}

using panel_test::CommandRun;

CommandRun render(std::vector<std::string> args) { return panel_test::runInProcess(renderCommand, "render", std::move(args)); }

// Renders a shipped scenario on the airliner panel at a quarter scale and
// checks that every snapshot it names was written; the pictures by name.
std::map<std::string, panel_test::Picture> rendered(const std::string& scenario, const std::vector<std::string>& names,
                                                    TempFolder& out) {
    clearAutopilotSettings();
    const CommandRun run = render({kSource + "/panels/airliner.cfg", "--scenario", kSource + "/scenarios/" + scenario,
                                   "--scale", "0.25", "--out", out.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr(std::to_string(names.size() + 1) + " pictures in " + out.path()));
    std::map<std::string, panel_test::Picture> pictures;
    for (const std::string& name : names) {
        pictures.emplace(name, panel_test::Picture::readPng(out / name));
        EXPECT_EQ(pictures.at(name).width(), 435) << name;
    }
    return pictures;
}

bool differ(const panel_test::Picture& a, const panel_test::Picture& b) {
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    if (!sa || !sb || a.width() != b.width() || a.height() != b.height()) return true;
    cairo_surface_flush(sa);
    cairo_surface_flush(sb);
    const size_t bytes = size_t(cairo_image_surface_get_stride(sa)) * size_t(a.height());
    return std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb), bytes) != 0;
}

const std::vector<std::string> kCircuitSnapshots = {
    "circuit-lined-up.png",  "circuit-lift-off.png", "circuit-climb.png",  "circuit-turn-downwind.png",
    "circuit-downwind.png",  "circuit-turn-final.png", "circuit-final.png", "circuit-flare.png",
    "circuit-stopped.png"};

// The circuit as the main job renders it: every snapshot drawn and each
// picture different from the one before, from lined up on the runway to
// stopped on it (circuit_test.cpp checks the flight itself at each one).
TEST(CircuitScenario, RendersFromTakeOffToLanding) {
    TempFolder out;
    const auto pictures = rendered("circuit.scn", kCircuitSnapshots, out);
    ASSERT_EQ(pictures.size(), kCircuitSnapshots.size());
    for (size_t i = 1; i < kCircuitSnapshots.size(); ++i) {
        EXPECT_TRUE(differ(pictures.at(kCircuitSnapshots[i - 1]), pictures.at(kCircuitSnapshots[i])))
            << kCircuitSnapshots[i];
    }
}

double headingError(double heading, double target) { return std::remainder(heading - target, 360.0); }

// The hand climb, then the autopilot engaged holding its pitch reference
// (2 degrees nose up), about the height, and the heading; the set-heading knob's
// 28 steps turning it onto 118; the bank knob's 28 steps banking it 14
// degrees right, its heading hold off, and back level onto the set heading;
// 8 more steps of the pitch knob holding 6 degrees; the sensitivity changed
// without losing the hold; and disengaged with the surfaces centred.
TEST(AutopilotScenario, FliesWhatItsKnobsSet) {
    Flown flown = fly("autopilot.scn");
    ASSERT_TRUE(flown.played) << testing::PrintToString(flown.log);
    EXPECT_THAT(flown.log, testing::IsEmpty());
    auto& at = flown.at;
    ASSERT_EQ(at.size(), 9u);

    EXPECT_EQ(at["autopilot-climb.png"].engaged, 0);
    EXPECT_GT(at["autopilot-climb.png"].verticalSpeed, 0);
    EXPECT_GT(at["autopilot-climbing.png"].altitude, at["autopilot-climb.png"].altitude + 150);

    const Reading& engaged = at["autopilot-engaged.png"];
    EXPECT_EQ(engaged.engaged, 1);
    EXPECT_NEAR(engaged.pitch, 2, 0.5);
    EXPECT_NEAR(headingError(engaged.heading, 90), 0, 1);

    const Reading& turned = at["autopilot-new-heading.png"];
    EXPECT_EQ(turned.setHeading, 118);
    EXPECT_NEAR(headingError(turned.heading, 118), 0, 2);
    EXPECT_NEAR(turned.bank, 0, 1);
    EXPECT_NEAR(turned.altitude, engaged.altitude, 100) << "the height held through the turn";

    const Reading& banked = at["autopilot-banked.png"];
    EXPECT_NEAR(banked.bank, 14, 1);
    EXPECT_GT(headingError(banked.heading, 118), 30) << "turning right past the set heading";
    EXPECT_EQ(banked.rudder, 0) << "the heading hold is off";

    const Reading& level = at["autopilot-level-again.png"];
    EXPECT_NEAR(level.bank, 0, 1);
    EXPECT_NEAR(headingError(level.heading, 118), 0, 2);
    EXPECT_NEAR(level.pitch, 2, 1);
    EXPECT_NEAR(level.altitude, engaged.altitude, 150);

    const Reading& pitched = at["autopilot-pitched.png"];
    EXPECT_NEAR(pitched.pitch, 6, 1);
    EXPECT_GT(pitched.verticalSpeed, 0);

    const Reading& sensitive = at["autopilot-sensitivity.png"];
    EXPECT_NEAR(sensitive.pitch, 2, 1);
    EXPECT_NEAR(headingError(sensitive.heading, 118), 0, 2);

    const Reading& off = at["autopilot-off.png"];
    EXPECT_EQ(off.engaged, 0);
    EXPECT_EQ(off.elevator, 0);
    EXPECT_EQ(off.aileron, 0);
    EXPECT_EQ(off.rudder, 0);

    TempFolder out;
    std::vector<std::string> names;
    for (const std::string& name : flown.order) names.push_back(name);
    const auto pictures = rendered("autopilot.scn", names, out);
    ASSERT_EQ(pictures.size(), names.size());
    EXPECT_TRUE(differ(pictures.at("autopilot-engaged.png"), pictures.at("autopilot-banked.png")));
}

}  // namespace
