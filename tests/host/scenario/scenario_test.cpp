// Scenarios: the reader on good and bad input, and the player's timing of
// ramps, held clicks, drags and snapshots against a recording stage.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ids.h"
#include "host/sim/clock.h"
#include "host/scenario/scenario.h"
#include "host/sim/simulation.h"

namespace {

using host::ScenarioCommand;

// Exercises scenarios in two stages: text is parsed into time-sorted actions, then a player hands
// those actions to a simulation and a stage frame by frame. The parser tests compare the actions
// and the exact log lines. The player tests use a stage that turns each call into text, so one
// list shows both what arrived and in which order. A player has to be bound before its first
// frame, because binding is where gauge names are looked up. The last test covers the frame clock
// that supplies the times.
struct Parsed {
    host::CapturedLog log;
    host::Scenario scenario;
    int errors = 0;
};

// The fixed name "s.scn" is what the expected messages start with, followed by the line number.
std::unique_ptr<Parsed> parse(const std::string& text) {
    auto p = std::make_unique<Parsed>();
    p->errors = host::parseScenario(text, "s.scn", p->log, p->scenario);
    return p;
}

TEST(ScenarioFile, ReadsEveryCommand) {
    auto p = parse(
        "# a flight\n"
        "\n"
        "5     set altitude 1500          # by name\n"
        "0     set 0x14F 1\n"
        "+1    ramp 74 to -200 over 2.5\n"
        "2     ramp airspeed from 10 to 120 over 30\n"
        "3     key pressure_setting_up\n"
        "3\tkey 0x1015C -7\n"
        "4     click gauge03 71 262 hold 2\n"
        "4     click Alt!Alt 1.5 2 right\n"
        "6     drag window01/gauge00 10 20 to 30 -40 over 1\n"
        "7     fail 7\n"
        "8     repair 7\n"
        "9     night\n"
        "10    day\n"
        "11    time_of_day 07:05\n"
        "11    time_of_day 23:59:30\n"
        "12    snapshot out/final.PNG\n");
    EXPECT_EQ(p->errors, 0);
    EXPECT_TRUE(p->log.lines.empty());
    const auto& a = p->scenario.actions;
    // The text has 18 lines; the comment line and the empty one yield no action, which leaves 16.
    ASSERT_EQ(a.size(), 16u);

    // Sorted by time; "+1" counts from the line before it in the file (0).
    EXPECT_EQ(a[0].command, ScenarioCommand::Set);
    EXPECT_EQ(a[0].variable, var::pressureUnitsSelector);
    EXPECT_EQ(a[0].value, 1);
    EXPECT_EQ(a[0].line, 4);
    EXPECT_EQ(a[1].command, ScenarioCommand::Ramp);
    EXPECT_EQ(a[1].time, 1);
    EXPECT_EQ(a[1].variable, var::altitude);
    // Without "from", the start value is unknown while parsing, so the action only carries a flag
    // and the player takes the variable's value when the ramp begins.
    EXPECT_TRUE(a[1].rampFromCurrent);
    EXPECT_EQ(a[1].value, -200);
    EXPECT_EQ(a[1].duration, 2.5);
    EXPECT_FALSE(a[2].rampFromCurrent);
    EXPECT_EQ(a[2].from, 10);
    EXPECT_EQ(a[2].value, 120);
    // Both key lines are due at 3; actions with equal times keep their order in the file.
    EXPECT_EQ(a[3].keyEvent, key::pressureSettingUp);
    EXPECT_EQ(a[3].keyValue, 0);
    // An event may be given by number as well as by name, and a tab separates words as a space
    // does.
    EXPECT_EQ(a[4].keyEvent, key::pressureSettingDown);
    EXPECT_EQ(a[4].keyValue, -7);
    EXPECT_EQ(a[5].command, ScenarioCommand::Click);
    EXPECT_EQ(a[5].gauge, "gauge03");
    EXPECT_EQ(a[5].x, 71);
    EXPECT_EQ(a[5].y, 262);
    // The hold time of a click is stored as its duration; a click without "hold" has 0, as a[6]
    // shows.
    EXPECT_EQ(a[5].duration, 2);
    EXPECT_EQ(a[5].button, host::MouseButton::Left);
    EXPECT_EQ(a[6].gauge, "Alt!Alt");
    EXPECT_EQ(a[6].x, 1.5);
    EXPECT_EQ(a[6].button, host::MouseButton::Right);
    EXPECT_EQ(a[6].duration, 0);
    EXPECT_EQ(a[7].time, 5);   // the set of line 3
    EXPECT_EQ(a[8].command, ScenarioCommand::Drag);
    EXPECT_EQ(a[8].gauge, "window01/gauge00");
    EXPECT_EQ(a[8].toX, 30);
    EXPECT_EQ(a[8].toY, -40);
    EXPECT_EQ(a[8].duration, 1);
    EXPECT_EQ(a[9].command, ScenarioCommand::Fail);
    EXPECT_EQ(a[9].failure, 7u);
    EXPECT_EQ(a[10].command, ScenarioCommand::Repair);
    EXPECT_EQ(a[11].command, ScenarioCommand::Night);
    EXPECT_EQ(a[12].command, ScenarioCommand::Day);
    // A time of day is stored as seconds since midnight: 07:05 is 25200 + 300 = 25500.
    EXPECT_EQ(a[13].value, 7 * 3600 + 5 * 60);
    EXPECT_EQ(a[14].value, 23 * 3600 + 59 * 60 + 30);
    // The path keeps its case, and the extension is accepted in capitals too.
    EXPECT_EQ(a[15].file, "out/final.PNG");
    // The end is the latest finish, not the last start: the snapshot at 12 starts last, but the
    // ramp outlasts it.
    EXPECT_EQ(p->scenario.end(), 32);   // the airspeed ramp: 2 + 30
}

TEST(ScenarioFile, ErrorsNameTheLineAndDropOnlyIt) {
    // Each row is one bad line and the full message it must produce. Several rows sit just past a
    // limit: 0x100000000 needs 33 bits, and a ramp over 0 seconds has no length to spread its
    // change over.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"set altitude 1", "s.scn:2: a line starts with its time in seconds (or +seconds after the line before), found \"set\""},
        {"-1 set altitude 1", "s.scn:2: a line starts with its time in seconds (or +seconds after the line before), found \"-1\""},
        {"2000000 day", "s.scn:2: time 2000000 is past the longest run of 1000000 seconds"},
        {"5", "s.scn:2: a time needs a command after it, such as \"set altitude 1000\""},
        {"1 jump 3", "s.scn:2: unknown command \"jump\"; the commands are set, ramp, key, click, drag, fail, repair, night, day, time_of_day, snapshot, fly, navaids"},
        {"1 set altitud 1", "s.scn:2: set: no host variable named \"altitud\"; did you mean altitude?"},
        {"1 ramp AirSpeeed to 100 over 2", "s.scn:2: ramp: no host variable named \"AirSpeeed\"; did you mean airspeed?"},
        {"1 set wobble 1", "s.scn:2: set: no host variable named \"wobble\""},
        {"1 set 9999 1", "s.scn:2: set: host variable 9999 is not in the host's variable table"},
        {"1 set clock_hours 3", "s.scn:2: set: clock_hours follows the simulation clock; set the clock with time_of_day"},
        {"1 set 604 3", "s.scn:2: set: running_time follows the simulation clock; set the clock with time_of_day"},
        {"1 set altitude high", "s.scn:2: set: a value \"high\" is not a number"},
        {"1 set altitude nan", "s.scn:2: set: a value \"nan\" is not a number"},
        {"1 set altitude", "s.scn:2: set: expected a value at the end of the line"},
        {"1 set altitude 100 ft", "s.scn:2: set: unexpected \"ft\" at the end of the line"},
        {"1 ramp altitude to 100", "s.scn:2: ramp: expected \"over\" at the end of the line"},
        {"1 ramp altitude 100 over 2", "s.scn:2: ramp: expected \"to\", found \"100\""},
        {"1 ramp altitude to 100 over 0", "s.scn:2: ramp: a duration must be above 0 and at most 1000000 seconds"},
        {"1 key gear_up", "s.scn:2: key: no key event named \"gear_up\""},
        {"1 key presure_setting_up", "s.scn:2: key: no key event named \"presure_setting_up\"; did you mean pressure_setting_up?"},
        {"1 key 0x99999", "s.scn:2: key: key event 0x99999 has no handler in this host"},
        {"1 key pressure_setting_up 1.5", "s.scn:2: key: the value \"1.5\" is not a whole number of 32 bits"},
        {"1 key pressure_setting_up 0x100000000", "s.scn:2: key: the value \"0x100000000\" is not a whole number of 32 bits"},
        {"1 click gauge03 10", "s.scn:2: click: expected y at the end of the line"},
        {"1 click gauge03 10 20 twice", "s.scn:2: click: expected \"hold SECONDS\", \"left\", \"right\" or \"middle\", found \"twice\""},
        {"1 click gauge03 10 20 hold 1 right", "s.scn:2: click: only the left button is held (and repeats); drop \"hold\" or click with \"left\""},
        {"1 drag gauge03 1 2 3 4 over 1", "s.scn:2: drag: expected \"to\", found \"3\""},
        {"1 fail x", "s.scn:2: fail: a failure key is a whole number above 0, found \"x\""},
        {"1 repair 0", "s.scn:2: repair: a failure key is a whole number above 0, found \"0\""},
        {"1 night now", "s.scn:2: night: unexpected \"now\" at the end of the line"},
        {"1 time_of_day 25:00", "s.scn:2: time_of_day: expected a time of day HH:MM or HH:MM:SS (00:00 to 23:59:59), found \"25:00\""},
        {"1 time_of_day 12", "s.scn:2: time_of_day: expected a time of day HH:MM or HH:MM:SS (00:00 to 23:59:59), found \"12\""},
        {"1 time_of_day 1:2:3:4", "s.scn:2: time_of_day: expected a time of day HH:MM or HH:MM:SS (00:00 to 23:59:59), found \"1:2:3:4\""},
        {"1 snapshot ../x.png", "s.scn:2: snapshot: \"../x.png\": a snapshot is a .png file inside the output folder (no leading / and no ..)"},
        {"1 snapshot /tmp/x.png", "s.scn:2: snapshot: \"/tmp/x.png\": a snapshot is a .png file inside the output folder (no leading / and no ..)"},
        {"1 snapshot x.bmp", "s.scn:2: snapshot: \"x.bmp\": a snapshot is a .png file inside the output folder (no leading / and no ..)"},
    };
    for (const Case& c : cases) {
        auto p = parse(std::string("0 set altitude 10\n") + c.line + "\n3 set airspeed 90\n");
        // This must stop the test on a mismatch, since the next line indexes the first log entry.
        ASSERT_EQ(p->log.lines.size(), 1u) << c.line;
        EXPECT_EQ(p->log.lines[0].text, c.message);
        EXPECT_EQ(p->errors, 1) << c.line;
        ASSERT_EQ(p->scenario.actions.size(), 2u) << c.line;
        EXPECT_EQ(p->scenario.actions[1].line, 3) << c.line;
    }
}

// A stage that writes down what reaches it, with the frame's time.
struct RecordingStage : host::ScenarioStage {
    std::vector<std::string> events;
    // Only "g" exists, as gauge 4. For other names the result is -1 and the reason goes into why,
    // which the player puts in its log message.
    int findGauge(const std::string& name, std::string& why) override {
        if (name == "g") return 4;
        why = "no gauge \"" + name + "\"";
        return -1;
    }
    // Right and middle are both recorded as " other"; the tests need only tell them from the left
    // button.
    void press(int gauge, double x, double y, host::MouseButton button, double t) override {
        add("press", gauge, x, y, t, button == host::MouseButton::Left ? "" : " other");
    }
    void move(int gauge, double x, double y, double t) override { add("move", gauge, x, y, t, ""); }
    // A release carries no gauge or position, so zeros fill the common format and it reads
    // "release 0 0.0,0.0".
    void release(double t) override { add("release", 0, 0, 0, t, ""); }
    void setNight(bool night) override { events.push_back(night ? "night" : "day"); }
    void snapshot(const std::string& file, int) override { events.push_back("snapshot " + file); }
    // Rounding to one decimal for positions and two for times lets the tests compare text exactly,
    // although a frame's time may be slightly off in binary. snprintf cuts the text at the
    // buffer's size.
    void add(const char* what, int gauge, double x, double y, double t, const char* extra) {
        char text[96];
        std::snprintf(text, sizeof text, "%s %d %.1f,%.1f @%.2f%s", what, gauge, x, y, t, extra);
        events.push_back(text);
    }
};

class Playing : public ::testing::Test {
protected:
    // Plays the scenario for `frames` frames at 10 a second.
    void play(const std::string& text, int frames) {
        // A failed ASSERT leaves only play(), not the test that called it, and then no player is
        // created.
        ASSERT_EQ(host::parseScenario(text, "s.scn", log, scenario), 0);
        player = std::make_unique<host::ScenarioPlayer>(scenario, sim, stage, log);
        player->bind();
        host::FrameClock clock(sim, 10);
        for (int i = 0; i < frames; ++i) {
            // The first frame is at 0.1 s, not 0, so a line due at 0 runs in that frame.
            const double t = clock.next();
            player->beforeFrame(t);
            // Read between the two player calls, so this is the value the frame itself would work
            // with, after the actions due at its time.
            values.push_back(sim.variables().number(var::altitude));
            player->afterFrame(t);
        }
    }
    // The order of these members matters: sim is constructed with log, and the player is destroyed
    // before the log, simulation, scenario and stage it was given.
    host::CapturedLog log;
    host::Simulation sim{log};
    host::Scenario scenario;
    RecordingStage stage;
    std::unique_ptr<host::ScenarioPlayer> player;
    std::vector<double> values;   // altitude seen by each frame
};

TEST_F(Playing, RampsMoveLinearlyAndASetEndsThem) {
    play(
        "0.1 set altitude 100\n"
        "0.2 ramp altitude to 200 over 0.4\n"
        "0.8 ramp altitude from 0 to 1000 over 1\n"
        "1.0 set altitude 5\n",
        12);
    // The first ramp starts at 0.2 from the current 100 and gains 25 a frame, since 0.1 of its 0.4
    // seconds is a quarter of the way to 200; it arrives at 0.6 and the value then stays. The
    // second ramp jumps to its "from" of 0 at 0.8 and reaches 100 at 0.9. The set at 1.0 cancels
    // the rest of it, so 5 stands in the remaining frames.
    const std::vector<double> expected = {100, 100, 125, 150, 175, 200, 200, 0, 100, 5, 5, 5};
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9) << "frame " << i + 1;
}

TEST_F(Playing, ClicksHoldsDragsAndSnapshotsArriveInTheirFrames) {
    play(
        "0.1 click g 1 2\n"
        "0.2 click g 3 4 hold 0.3\n"
        "0.3 snapshot a.png\n"
        "0.3 night\n"
        "0.6 drag g 0 0 to 20 -10 over 0.2\n"
        "0.7 click g 5 5 middle\n"     // releases the drag's button first
        "0.9 day\n"
        "0.95 snapshot b.png\n",
        11);
    // The hold begun at 0.2 ends 0.3 seconds later, at 0.50. The drag is halfway at 0.7, at 10,-5,
    // when the middle click cuts it short; its button is released before the new press, and no
    // move to 20,-10 follows. A click without a hold is pressed and released in the same frame. At
    // 0.3 the night switch comes before the snapshot, although the snapshot's line stands first in
    // the file.
    EXPECT_EQ(stage.events, (std::vector<std::string>{
                                "press 4 1.0,2.0 @0.10",
                                "release 0 0.0,0.0 @0.10",
                                "press 4 3.0,4.0 @0.20",
                                "night",
                                "snapshot a.png",
                                "release 0 0.0,0.0 @0.50",
                                "press 4 0.0,0.0 @0.60",
                                "move 4 10.0,-5.0 @0.70",
                                "release 0 0.0,0.0 @0.70",
                                "press 4 5.0,5.0 @0.70 other",
                                "release 0 0.0,0.0 @0.70",
                                "day",
                                "snapshot b.png",   // due at 0.95: the frame at 1.0
                            }));
    EXPECT_EQ(player->pending(), 0u);
}

TEST_F(Playing, KeysFailuresAndTheTimeOfDayReachTheSimulation) {
    play(
        "0 key pressure_setting_up\n"
        "0 key pressure_setting_up\n"
        "0.1 fail 7\n"
        "0.2 time_of_day 08:15\n"
        "0.3 repair 7\n",
        2);
    // Both key lines are due in the first frame and must both count, although they are identical.
    EXPECT_NEAR(sim.variables().number(var::pressureSettingInches), 29.94, 1e-9);
    EXPECT_TRUE(sim.failureActive(7));
    // The time of day is set in the second and last frame, so no simulated time passes before it
    // is read.
    EXPECT_EQ(sim.variables().number(var::clockHours), 8);
    EXPECT_EQ(sim.variables().number(var::clockMinutes), 15);
    EXPECT_EQ(player->pending(), 1u);   // the repair at 0.3 is not yet due
}

TEST_F(Playing, UnknownGaugesDropTheirLinesWithTheLineNumber) {
    // Parsing reports no error here, because the parser does not know which gauges exist.
    ASSERT_EQ(host::parseScenario("0.1 click g 1 1\n0.2 drag nowhere 1 1 to 2 2 over 1\n0.3 click g 2 2\n", "s.scn",
                                  log, scenario),
              0);
    // The player is built by hand instead of through play(), since this test needs the result of
    // bind().
    host::ScenarioPlayer p(scenario, sim, stage, log);
    // The result is the number of lines dropped, here only the drag.
    EXPECT_EQ(p.bind(), 1);
    EXPECT_TRUE(log.contains("s.scn:2: drag: no gauge \"nowhere\""));
    // Time 1.5 lies past 1.2, when the dropped drag would have ended, so any part of it still
    // played would show up as extra events.
    for (double t : {0.1, 0.2, 0.3, 1.5}) p.beforeFrame(t);
    EXPECT_EQ(stage.events.size(), 4u);   // two clicks, each a press and a release
}

TEST(FrameClock, FollowsTheUpdateRateWithoutDrift) {
    host::CapturedLog log;
    host::Simulation sim(log);
    host::FrameClock clock(sim);
    EXPECT_EQ(clock.rate(), 18);
    EXPECT_EQ(clock.framesFor(10), 180u);
    // 0.01 seconds is 0.18 of a frame at 18 a second; a part of a frame counts as a whole one.
    EXPECT_EQ(clock.framesFor(0.01), 1u);
    // One hour and 65 seconds of frames from noon.
    for (int i = 0; i < 18 * 3665; ++i) clock.next();
    EXPECT_EQ(clock.frames(), 18u * 3665u);
    // The comparison is exact on purpose: adding a rounded 1/18 for each of 65970 frames could
    // drift away from 3665, which the clock's time must not do. The simulation's own time is
    // allowed a small tolerance.
    EXPECT_EQ(clock.time(), 3665.0);
    EXPECT_NEAR(sim.time(), 3665.0, 1e-6);
    // 3665 seconds are 1 h 1 min 5 s, so noon becomes 13:01:05.
    EXPECT_EQ(sim.variables().number(var::clockHours), 13);
    EXPECT_EQ(sim.variables().number(var::clockMinutes), 1);
    EXPECT_EQ(sim.variables().number(var::clockSeconds), 5);
    EXPECT_NEAR(sim.variables().number(var::runningTime), 3665.0, 1e-6);

    // A second clock on the same simulation moves it on from 3665 rather than from 0, by 1/50 =
    // 0.02 seconds a frame.
    host::FrameClock fast(sim, 50);
    EXPECT_EQ(fast.framesFor(2), 100u);
    fast.next();
    EXPECT_NEAR(sim.time() - 3665.0, 0.02, 1e-9);
    // The constructor brings a rate that is too high down to the limit, while validRate() lets a
    // caller refuse a rate beforehand.
    EXPECT_EQ(host::FrameClock(sim, 5000).rate(), host::FrameClock::kHighestRate);
    EXPECT_FALSE(host::FrameClock::validRate(0.5));
}

}  // namespace
