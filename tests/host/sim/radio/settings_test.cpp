// The scenario's fly verb and the navaid-file settings of scenarios and
// panel files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/ids.h"
#include "host/app/navaids.h"
#include "host/base/log.h"
#include "host/panel/panel_file.h"
#include "host/scenario/scenario.h"
#include "host/sim/radio/earth.h"
#include "host/sim/simulation.h"

namespace {

// Stands in for the stage a ScenarioPlayer needs, since these tests read only the simulation's
// variables. It has no gauges: every lookup fails with -1 and a reason, and presses, moves,
// releases, night changes and snapshots are dropped.
struct NoStage : host::ScenarioStage {
    int findGauge(const std::string&, std::string& why) override {
        why = "none";
        return -1;
    }
    void press(int, double, double, host::MouseButton, double) override {}
    void move(int, double, double, double) override {}
    void release(double) override {}
    void setNight(bool) override {}
    void snapshot(const std::string&, int) override {}
};

TEST(FlyVerb, ATrackLegFliesAGreatCircleFromWhereTheAircraftIs) {
    host::CapturedLog log;
    host::Scenario scenario;
    ASSERT_EQ(host::parseScenario("0 set latitude 10\n0 set longitude 20\n"
                                  "1 fly track 45 at 360 over 600\n",   // 60 nm north-east
                                  "leg.scn", log, scenario),
              0);
    // 60 nm at 360 knots takes 60 / 360 of an hour, 600 seconds. The leg starts at 1, so the
    // scenario ends at 601.
    EXPECT_DOUBLE_EQ(scenario.end(), 601);
    host::Simulation sim{log};
    NoStage stage;
    host::ScenarioPlayer player(scenario, sim, stage, log);
    const auto& v = sim.variables();
    player.beforeFrame(0);
    // No frame falls between 0 and 301, so the leg's start at 1 is passed over in one step. The
    // position has to follow from the scenario's time, not from the number of frames played.
    player.beforeFrame(301);   // half-way: 30 nm along
    // Independently: 30 nm on 45 degrees from 10 N 20 E, on the flat map
    // (a minute of latitude a mile), within the sphere's few hundredths.
    EXPECT_NEAR(v.number(var::latitude), 10 + 30 * std::cos(M_PI / 4) / 60, 0.005);
    // Minutes of longitude shrink with the cosine of the latitude. 10.18 is the middle latitude of
    // the half leg: it climbs 30 cos 45 / 60 = 0.354 degrees from 10, and half of that is 0.18.
    EXPECT_NEAR(v.number(var::longitude), 20 + 30 * std::sin(M_PI / 4) / (60 * std::cos(10.18 * M_PI / 180)), 0.005);
    EXPECT_EQ(v.number(var::groundSpeed), 360);
    // The turn is the longitude covered times the sine of the middle latitude: 0.359 * sin 10.18 =
    // 0.063 degrees, which makes 45.06.
    EXPECT_NEAR(v.number(var::groundTrack), 45.06, 0.02);   // the great circle turns as it goes north-east
    // Exact equality: on a leg the nose points along the track, with no drift angle between them.
    EXPECT_EQ(v.number(var::trueHeading), v.number(var::groundTrack));
    player.beforeFrame(601);
    EXPECT_NEAR(host::radio::distanceNm({10, 20}, {v.number(var::latitude), v.number(var::longitude)}), 60, 1e-6);
    EXPECT_EQ(v.number(var::groundSpeed), 0);   // the leg is over: nothing moves the aircraft
    // Long after the end the aircraft must still stand at the leg's end point, neither flying on
    // nor going back to the start.
    player.beforeFrame(700);
    EXPECT_NEAR(host::radio::distanceNm({10, 20}, {v.number(var::latitude), v.number(var::longitude)}), 60, 1e-6);
}

// Only the latitude is set, yet the whole leg must end, so the longitude has to stand still too.
// At 60 knots the ten seconds between the last two frames would carry the aircraft 1/6 nm east,
// about 0.0028 degrees, and the exact comparison of longitudes would catch that.
TEST(FlyVerb, SettingThePositionEndsALeg) {
    host::CapturedLog log;
    host::Scenario scenario;
    host::parseScenario("0 fly from 0 0 to 0 1 at 60\n10 set latitude 5\n", "leg.scn", log, scenario);
    EXPECT_NEAR(scenario.end(), 60.04 * 60, 1);   // a degree of the equator at a mile a minute
    host::Simulation sim{log};
    NoStage stage;
    host::ScenarioPlayer player(scenario, sim, stage, log);
    player.beforeFrame(0);
    player.beforeFrame(10);
    const double longitude = sim.variables().number(var::longitude);
    player.beforeFrame(20);
    EXPECT_EQ(sim.variables().number(var::latitude), 5);
    EXPECT_EQ(sim.variables().number(var::longitude), longitude);
}

// Each case is a one-line scenario with a single mistake. The parser must count one error, keep no
// action from the line and log one message that starts with the file name and line number.
TEST(FlyVerb, BadLegsAndSettingsAreReportedWithTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"0 fly from 91 0 to 0 1 at 60", "s.scn:1: fly: a latitude is -90 to 90 degrees"},
        {"0 fly from 0 0 to 0 181 at 60", "s.scn:1: fly: a longitude is -180 to 180 degrees"},
        {"0 fly from 0 0 to 0 0 at 60", "s.scn:1: fly: the leg starts where it ends"},
        {"0 fly from 0 0 to 0 1 at 0", "s.scn:1: fly: a ground speed is above 0"},
        {"0 fly from 0 0 to 0 1", "s.scn:1: fly: expected \"at\" at the end of the line"},
        {"0 fly track 400 at 100 over 10", "s.scn:1: fly: a course is 0 to 360 degrees"},
        {"0 fly track 90 at 100", "s.scn:1: fly: expected \"over\""},
        {"0 fly heading 90 at 100 over 10", "s.scn:1: fly: expected \"track\", found \"heading\""},
        {"5 navaids bay.dat", "s.scn:1: navaids: the navaid file is a setting of the whole run; give it at time 0"},
        {"0 navaids", "s.scn:1: navaids: expected a navaid file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        host::CapturedLog log;
        host::Scenario scenario;
        EXPECT_EQ(host::parseScenario(c.line, "s.scn", log, scenario), 1);
        EXPECT_TRUE(scenario.actions.empty());
        // An assertion, not an expectation, because the next check indexes the first line and must
        // not run on an empty log.
        ASSERT_EQ(log.lines.size(), 1u);
        // rfind from position 0 finds the message only at the very start of the text, so this is a
        // prefix test: the log line may go on after the part given in the case.
        EXPECT_EQ(log.lines[0].text.rfind(c.message, 0), 0u) << log.lines[0].text;
    }
}

// A relative name is joined to the directory of the file that holds it, not to the working
// directory. When the setting comes twice, the first value stays and the second is counted as an
// error naming the line of the first.
TEST(NavaidSetting, ScenarioAndPanelNameTheirFileRelativeToThemselves) {
    host::CapturedLog log;
    host::Scenario scenario;
    EXPECT_EQ(host::parseScenario("0 navaids world/nav.dat.gz\n0 navaids other.dat\n", "/data/flights/a.scn", log,
                                  scenario),
              1);
    EXPECT_TRUE(log.contains("a.scn:2: navaids: the navaid file is given twice (first at line 1)"));
    EXPECT_EQ(scenario.navaidFile(), "/data/flights/world/nav.dat.gz");
    host::Scenario none;
    host::parseScenario("0 set altitude 1\n", "b.scn", log, none);
    EXPECT_EQ(none.navaidFile(), "");

    host::CapturedLog panelLog;
    host::PanelFile panel;
    EXPECT_EQ(host::parsePanelFile("[Radio]\nnavaids=bay.dat\nnavaids=again.dat\nstations=x\n[Window00]\nsize_mm=10,10\n",
                                   "p.cfg", panelLog, panel),
              2);
    EXPECT_EQ(panel.navaids, "bay.dat");
    EXPECT_TRUE(panelLog.contains("p.cfg:3: navaids is given twice (first at line 2)"));
    EXPECT_TRUE(panelLog.contains("p.cfg:4: [Radio] holds navaids=FILE, found \"stations\""));
    EXPECT_EQ(panel.windows.size(), 1u);
}

}  // namespace

namespace {

// Writes a test file into the temporary directory and returns its path. The stream is a temporary
// that closes at the end of its statement, so the text is on disk before the caller opens the
// path. A later run overwrites the same name.
std::string writeText(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("radio_settings_test_" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// The station count tells which file was loaded: one.dat holds one station and two.dat two. In the
// first case both the scenario and the panel name two.dat, so a count of 1 proves that the command
// line won. 76 is the count in the shipped file and must follow when that data changes.
TEST(LoadNavaids, TheFirstFileNamedWinsAndTheShippedOneIsTheDefault) {
    const std::string one = writeText("one.dat", "I\n810 x\n2 38 -122 0 335 50 0 CC ONE NDB\n99\n");
    const std::string two = writeText("two.dat", "I\n810 x\n2 38 -122 0 335 50 0 CC TWO NDB\n2 38 -121 0 336 50 0 CD TWO NDB\n99\n");
    struct Case {
        std::string commandLine, scenario, panel;
        size_t stations;
    } cases[] = {
        {one, two, two, 1}, {"", one, two, 1}, {"", "", two, 2}, {"", "", "", 76},
    };
    for (const Case& c : cases) {
        host::CapturedLog log;
        host::Simulation sim{log};
        EXPECT_TRUE(host::app::loadNavaids(sim, c.commandLine, c.scenario, c.panel, log));
        EXPECT_EQ(sim.radio().navaids().stations().size(), c.stations);
        EXPECT_EQ(log.errorCount(), 0u);
    }
}

// A panel file is given where the command line's navaid file belongs. The load must fail, name the
// file and line, and leave no stations, not even those loaded before.
TEST(LoadNavaids, AFileThatIsNotNavaidDataLeavesTheWorldWithoutStations) {
    const std::string panel = writeText("panel.cfg", "[Window00]\nsize_mm=10,10\n");
    host::CapturedLog log;
    host::Simulation sim{log};
    sim.radio().load({host::radio::Navaid{}});   // stations from before are dropped
    EXPECT_FALSE(host::app::loadNavaids(sim, panel, "", "", log));
    EXPECT_TRUE(sim.radio().navaids().empty());
    EXPECT_TRUE(log.contains(panel + ":1: not a navaid file"));
    EXPECT_TRUE(log.contains("the radio world has no stations; every navigation flag stays in view"));
    // The simulation must still run with an empty radio world; NAV 1 then reads 0, neither TO nor
    // FROM.
    sim.advance(1);
    EXPECT_EQ(sim.variables().whole(var::nav1ToFrom), 0u);
}

}  // namespace
