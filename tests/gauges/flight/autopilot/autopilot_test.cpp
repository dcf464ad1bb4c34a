// The autopilot plug-in, loaded for real: every test loads its own copy, so
// the module's state starts as at load, and works on the settings block
// through a view of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "autopilot_settings.h"
#include "control_law.h"
#include "framework/ids.h"
#include "platform/help_viewer.h"
#include "platform/shared_blocks.h"
#include "platform/window_timers.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/temp_folder.h"

namespace {

using autopilot::Settings;

const std::string kName = "TALMIR-HALVARD-ORIONX-2K2-v3s";

enum {
    Face, RudderScale, AileronScale, ElevatorScale, FaceOver, PitchBar, PitchIndex, BankPointer, BankRing,
    HorizonBar, SuctionNeedle, Lever, SetHeadingCard, GyroHeadingCard, Lubber
};

// An engine reading that, with 5 In.Hg of suction, makes the law's power and
// suction factors together 1 (a hair above, so that truncation keeps whole
// results whole).
constexpr double kUnitEngine = 12511.418181818184;

// Opens the block under the name and size the plug-in uses and maps a second view of the same
// memory, so a write through one view is seen through the other. The returned pointer is null if
// mapping fails, which SetUp checks. Whoever calls this owns the view and must unmap it, as
// TearDown does.
Settings* blockView() {
    SharedBlockStatus status = SharedBlockNoMemory;
    SharedBlock* block = platformOpenSharedBlock(autopilot::kSettingsBlockName, sizeof(Settings), &status);
    return static_cast<Settings*>(platformMapSharedBlock(block));
}

using Sent = std::vector<std::pair<uint32_t, int32_t>>;

// Drives one loaded plug-in at a time through three inputs: the readings in the simulator's
// variables, the master switch set by engage, and the settings written through the shared block.
// stepAt then runs one control step and hands back the surface events it caused. The settings
// block can outlive a plug-in copy, so SetUp clears it before loading; otherwise a test could
// start with the sensitivities of the one before.
class Autopilot : public ::testing::Test, public panel_test::LoadedGauge {
protected:
    void SetUp() override {
        platformRunDueTimers(0);   // this host's clock starts at 0
        settings = blockView();
        ASSERT_NE(settings, nullptr);
        *settings = {};
        // Gives the law known inputs before the plug-in is loaded: no heading error, level flight,
        // 5 of suction and one engine at the unit reading. A test then changes just the readings
        // it is about.
        readings(100, 100, 0, 0);
        vars().set(var::suction, 5);
        vars().set(var::engine1Gate, kUnitEngine);
        vars().set(var::engine2Gate, 0);
        ASSERT_NO_FATAL_FAILURE(loadCopy());
    }
    void TearDown() override { platformUnmapSharedBlock(settings); }

    // A fresh copy of the plug-in, so its globals are as at load.
    void loadCopy() {
        // Each load needs a file name of its own, because the platform's loader returns the
        // already loaded module for a path it knows, and that module's globals would then carry
        // over. The counter gives Autopilot-0.gauge, Autopilot-1.gauge and so on inside the test's
        // temporary folder.
        const std::string copy = folder / ("Autopilot-" + std::to_string(copies++) + ".gauge");
        std::filesystem::copy_file(gaugePath(kName), copy);
        ASSERT_NE(load(copy), nullptr) << firstLogLine();
        ASSERT_NE(install(kName), nullptr) << firstLogLine();
    }
    void readings(double setHeading, double heading, double pitch, double bank) {
        vars().set(var::setHeading, setHeading);
        vars().set(var::heading, heading);
        vars().set(var::pitch, pitch);
        vars().set(var::bank, bank);
    }
    // Changes just the master variable. No event follows until a control step, a timer step or a
    // kill reads it, so a test must run one of these before looking at the events.
    void engage(double value = 1.0) { vars().set(var::autopilotMaster, value); }
    // One update of the gauge (its control step) at running time t; the
    // surface events it sent.
    Sent stepAt(double t) {
        // The time is absolute, not a step length: the control step takes its dt as the difference
        // from the time of the step before. Calling stepAt twice with the same t therefore gives
        // dt 0.
        vars().set(var::runningTime, t);
        const size_t before = simulation.keyEvents().size();
        host.update(*gauge);
        Sent sent;
        for (size_t i = before; i < simulation.keyEvents().size(); ++i) {
            const auto& e = simulation.keyEvents()[i];
            // Keeps the three surface events by their key range, from elevatorSet to rudderSet
            // with aileronSet between them. Other keys sent in the same update are left out, so
            // the comparison is about the surfaces alone. The order of sending is kept.
            if (e.first >= key::elevatorSet && e.first <= key::rudderSet) sent.push_back(e);
        }
        return sent;
    }
    // Arguments and events stand in the order in which the control step sends them: rudder,
    // elevator, aileron. The comparison covers order as well as values, so swapping two channels
    // in the plug-in fails these tests.
    Sent all(int32_t rudder, int32_t elevator, int32_t aileron) {
        return {{key::rudderSet, rudder}, {key::elevatorSet, elevator}, {key::aileronSet, aileron}};
    }
    const Sent kDisengageZeros = {{key::rudderSet, 0}, {key::elevatorSet, 0}, {key::aileronSet, 0}};

    // The fixture's own view, separate from the one the module maps. It stays valid when the gauge
    // is killed, which lets tests set or read the block between a kill and the next install.
    Settings* settings = nullptr;
    TempFolder folder;
    int copies = 0;
};

TEST_F(Autopilot, RecordsTimerAndTheWorkedExamples) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 250u);
    EXPECT_EQ(platformTimerCount(), 1u) << "the 55 ms step timer, a thread timer headless";

    // Heading 2 over the set heading, bank 1.5, pitch error 3 for 0.055 s.
    readings(100, 102, 3, 1.5);
    engage();
    // With the unit engine and sensitivity 0 the gain is 24 * 0.125 = 3 per 1000 units. Rudder: 2
    // * -1000 * 3 = -6000, sent negated as 6000. Elevator: the integral is 3 * 0.055 * 18 = 2.97,
    // so (3000 + 25 * 2.97) * 3 = 9222.75, cut to 9222 and negated. Aileron: 1500 * 3 = 4500,
    // negated.
    EXPECT_EQ(stepAt(0.055), all(6000, -9222, -4500));
    host.frame();
    EXPECT_EQ(list().items.size(), 15u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// The law worked out here from the readings, for the table below: heading
// error wrapped then limited, the pitch integral from 0 over one step.
struct Case {
    const char* name;
    Settings settings;
    double setHeading, heading, pitch, bank;
    double engines[4];
    double dt;
};

// Takes off one full turn at most, which is enough for the difference of two headings within 0 to
// 360. Heading 350 with 10 set gives 340, then -20, then the limit -5. The comparisons are strict,
// so exactly +180 stays +180 and ends at +5, while exactly -180 ends at -5.
double wrapped(double e) {
    if (e > 180) e -= 360;
    if (e < -180) e += 360;
    return std::fmax(-5, std::fmin(5, e));
}
double limited(double v, double limit) { return std::fmax(-limit, std::fmin(limit, v)); }
// Turns a command into the event's value: the fraction is cut toward zero, the size is held to
// 16384, and the sign is reversed. The limit comes before the conversion to an integer, so a huge
// command cannot overflow it. For example 16500 becomes -16384.
int32_t sent(double command) { return -int32_t(limited(std::trunc(command), 16384)); }

Sent expected(const Case& c) {
    double m = c.engines[0];
    // The largest engine reading drives the power factor. A reading of exactly 7080 counts as 0
    // for engines 2 to 4, but not for engine 1, from which the maximum starts; 7081 counts for any
    // of them.
    for (int i = 1; i < 4; ++i) m = std::fmax(m, c.engines[i] == 7080 ? 0 : c.engines[i]);
    const double factor = 5 * 0.2 * (m * 0.00335693359375 * 0.023809523809523808);
    const Settings& s = c.settings;
    // Heading hold works just while the bank setting is within -9 to 9. From 10 on the rudder
    // command is 0, yet the event is still sent, which is different from a sensitivity of -24,
    // where the channel is left out.
    const double r = std::abs(s.bankSetting) < 10
                         ? wrapped(c.heading - c.setHeading) * -1000 * (s.rudderSensitivity + 24) * factor * 0.125
                         : 0;
    // The settings are integers, so halving drops the fraction toward zero: -1 gives reference 0
    // and -3 gives -1. With pitch setting -3 and pitch 2 the error is 2 - 1 = 1. The limit of 3
    // applies after the reference is added.
    const double p = limited(c.pitch + s.pitchSetting / 2, 3);
    // One step from an integral of 0, held to 100 either way. The long row has 3 * 5 * 18 = 270
    // and so ends at 100. This starting value holds because the loop below disengages after every
    // row, which clears the integral.
    const double integral = limited(p * c.dt * 18, 100);
    const double e = (1000 * p + 25 * integral) * (s.elevatorSensitivity + 24) * factor * 0.125;
    const double a = limited(c.bank - s.bankSetting / 2, 3) * 1000 * (s.aileronSensitivity + 24) * factor * 0.125;
    Sent out;
    // At -24 the gain (sensitivity + 24) is zero, and the channel is then not sent at all rather
    // than sent as 0. The surface is left to whoever else moves it.
    if (s.rudderSensitivity != -24) out.push_back({key::rudderSet, sent(r)});
    if (s.elevatorSensitivity != -24) out.push_back({key::elevatorSet, sent(e)});
    if (s.aileronSensitivity != -24) out.push_back({key::aileronSet, sent(a)});
    return out;
}

TEST_F(Autopilot, ControlLawTable) {
    constexpr double unit[4] = {kUnitEngine, 0, 0, 0};
    const Case cases[] = {
        {"heading 350, set 10: -20, held at -5", {}, 10, 350, 0, 0, {kUnitEngine}, 0.055},
        {"heading 10, set 350: +20, held at +5", {}, 350, 10, 0, 0, {kUnitEngine}, 0.055},
        {"e exactly +180", {}, 10, 190, 0, 0, {kUnitEngine}, 0.055},
        {"e exactly -180", {}, 190, 10, 0, 0, {kUnitEngine}, 0.055},
        {"small e, within the limit", {}, 100, 101.3, 0.4, -0.7, {kUnitEngine}, 0.055},
        {"bank setting 9: heading hold on", {.bankSetting = 9}, 100, 103, 0, 4, {kUnitEngine}, 0.055},
        {"bank setting -9", {.bankSetting = -9}, 100, 97, 0, -4, {kUnitEngine}, 0.055},
        {"bank setting 10: rudder 0, still sent", {.bankSetting = 10}, 100, 103, 0, 5, {kUnitEngine}, 0.055},
        {"bank setting -10", {.bankSetting = -10}, 100, 97, 0, -5, {kUnitEngine}, 0.055},
        {"bank setting -1: reference 0", {.bankSetting = -1}, 100, 100, 0, 1, {kUnitEngine}, 0.055},
        {"bank setting -3: reference -1", {.bankSetting = -3}, 100, 100, 0, 1, {kUnitEngine}, 0.055},
        {"pitch setting 1: reference 0", {.pitchSetting = 1}, 100, 100, 1, 0, {kUnitEngine}, 0.055},
        {"pitch setting -3: reference -1", {.pitchSetting = -3}, 100, 100, 2, 0, {kUnitEngine}, 0.055},
        {"rudder at -24: never sent", {.rudderSensitivity = -24}, 100, 102, 1, 1, {kUnitEngine}, 0.055},
        {"elevator and aileron at -24",
         {.aileronSensitivity = -24, .elevatorSensitivity = -24}, 100, 102, 1, 1, {kUnitEngine}, 0.055},
        {"gains at +24 saturate", {24, 24, 24, 0, 0}, 100, 110, 3, -3, {kUnitEngine}, 0.055},
        {"gains at -23", {-23, -23, -23, 0, 0}, 100, 104, -2, 2, {kUnitEngine}, 0.055},
        {"engine 1 at 7080 counts", {}, 100, 102, 1, 1, {7080, 0, 0, 0}, 0.055},
        {"engine 2 at 7080 counts as 0", {}, 100, 102, 1, 1, {100, 7080, 0, 0}, 0.055},
        {"engine 3 at 7080 counts as 0", {}, 100, 102, 1, 1, {100, 0, 7080, 0}, 0.055},
        {"engine 4 at 7080 counts as 0", {}, 100, 102, 1, 1, {100, 0, 0, 7080}, 0.055},
        {"engine 4 at 7081 counts", {}, 100, 102, 1, 1, {100, 0, 0, 7081}, 0.055},
        {"the largest engine", {}, 100, 102, 1, 1, {100, 9000, 8000, 7000}, 0.055},
        {"no engine: zeros still sent", {}, 100, 102, 1, 1, {0, 0, 0, 0}, 0.055},
        {"a long step: integral at its limit", {}, 100, 100, 3, 0, {kUnitEngine}, 5.0},
    };
    (void)unit;
    double t = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *settings = c.settings;
        readings(c.setHeading, c.heading, c.pitch, c.bank);
        const int32_t engines[4] = {var::engine1Gate, var::engine2Gate, var::engine3Gate, var::engine4Gate};
        // All four engines are written for every row, including the zeros, so no reading of an
        // earlier row can win the maximum.
        for (int i = 0; i < 4; ++i) vars().set(engines[i], c.engines[i]);
        engage();
        // Time runs on across the rows. The disengaged steps also move the law's last time
        // forward, so the engaged step of the next row measures exactly its own dt from them.
        t += c.dt;
        EXPECT_EQ(stepAt(t), expected(c));
        // Disengaging clears the integral and centres the surfaces once,
        // whatever the sensitivities.
        engage(0);
        t += 0.001;
        EXPECT_EQ(stepAt(t), kDisengageZeros);
        t += 0.001;
        EXPECT_EQ(stepAt(t), Sent{});
    }
}

TEST_F(Autopilot, PausedAndBackwardStepsSendNothingButTheIntegralMoves) {
    readings(100, 100, 2, 0);   // pitch error 2
    engage();
    const Sent first = stepAt(1.0);   // first step after load: dt is the whole second, integral 36
    // Pitch error 2 over one second adds 2 * 1 * 18 = 36 to the integral, so the command is (2000
    // + 900) * 3 = 8700, sent as -8700. Index 1 is the elevator in the order of sending.
    EXPECT_EQ(first.at(1), std::make_pair(key::elevatorSet, sent((2000 + 25 * 36.0) * 24 * 0.125)));
    EXPECT_EQ(stepAt(1.0), Sent{}) << "dt 0: nothing sent, the integral unchanged";
    EXPECT_EQ(stepAt(0.5), Sent{}) << "dt -0.5: nothing sent, the integral falls by 18";
    // From 0.5 to 0.6: the integral 18 + 3.6.
    EXPECT_EQ(stepAt(0.6).at(1), std::make_pair(key::elevatorSet, sent((2000 + 25 * 21.6) * 24 * 0.125)));
}

TEST_F(Autopilot, FirstStepAfterLoadMeasuresFromZero) {
    readings(100, 100, 3, 0);
    engage();
    // 100 s: the integral jumps to its limit at once; the command saturates.
    EXPECT_EQ(stepAt(100).at(1), std::make_pair(key::elevatorSet, -16384));
}

TEST_F(Autopilot, OnlyExactlyOneEngages) {
    // Readings that would move all three surfaces if the law ran, so an empty result shows that
    // the master value was not taken as engaged. Since no step here engages, there is no centring
    // of the surfaces on leaving either.
    readings(100, 102, 1, 1);
    for (double value : {0.999, 2.0, 1.0000001, -1.0}) {
        engage(value);
        EXPECT_EQ(stepAt(0.1 * value + 1), Sent{}) << value;
    }
}

// The host refuses to store NaN, so the law is fed it directly: a reading
// that is no number moves no surface and does not spoil the integral.
TEST(AutopilotLaw, NotANumberReachesNoSurface) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Settings zero = {};
    // The fields in order: set heading, heading, pitch, bank, suction, then the four engines. The
    // rows below replace one value at a time to show which channels depend on it. Suction and
    // engine feed the factor shared by all three.
    const autopilot::Readings level = {100, 100, 1, 0, 5, {kUnitEngine, 0, 0, 0}};
    struct Case {
        const char* name;
        autopilot::Readings readings;
        double dt;
        bool rudder, elevator, aileron;
    } cases[] = {
        {"heading", {100, nan, 1, 0, 5, {kUnitEngine}}, 0.1, false, true, true},
        {"set heading", {nan, 100, 1, 0, 5, {kUnitEngine}}, 0.1, false, true, true},
        {"pitch", {100, 100, nan, 0, 5, {kUnitEngine}}, 0.1, true, false, true},
        {"bank", {100, 100, 1, nan, 5, {kUnitEngine}}, 0.1, true, true, false},
        {"suction", {100, 100, 1, 0, nan, {kUnitEngine}}, 0.1, false, false, false},
        {"engine 1", {100, 100, 1, 0, 5, {nan}}, 0.1, false, false, false},
        {"infinite suction: zero errors give no number, the integral's term saturates",
         {100, 100, 0, 0, inf, {kUnitEngine}}, 0.1, false, true, false},
        {"dt", level, nan, false, false, false},
    };
    for (const Case& c : cases) {
        // Starts each row from a nonzero integral, passed by reference and changed by the step. It
        // carries over to later steps, so one NaN stored in it would spoil every elevator command
        // after; hence the check at the end. With infinite suction the 10 also matters: 25 * 10
        // times infinity is infinite, while a zero error times infinity is NaN.
        double integral = 10;
        const autopilot::Commands out = autopilot::controlStep(zero, c.readings, c.dt, integral);
        EXPECT_EQ(out.rudder.send, c.rudder) << c.name;
        EXPECT_EQ(out.elevator.send, c.elevator) << c.name;
        EXPECT_EQ(out.aileron.send, c.aileron) << c.name;
        EXPECT_FALSE(std::isnan(integral)) << c.name;
    }
    double integral = 10;
    const autopilot::Commands saturated =
        autopilot::controlStep(zero, {100, 100, 1, 0, inf, {kUnitEngine}}, 0.1, integral);
    EXPECT_EQ(saturated.elevator.position, -16384) << "an infinite command is clamped like any other";
}

TEST_F(Autopilot, KillCentresTheSurfacesWhileEngagedAndStopsTheTimer) {
    // Counts the fixture's view together with the module's, so after the kill one fewer remains
    // and the block stays in memory through the fixture's view.
    const uint32_t views = platformMappedSharedBlockViews();
    engage();
    const size_t before = simulation.keyEvents().size();
    host.kill(gauge);
    const Sent zeros(simulation.keyEvents().begin() + std::ptrdiff_t(before), simulation.keyEvents().end());
    // The kill sends its zeros as rudder, aileron, elevator, not in the order of a control step.
    // The events are taken unfiltered, so anything else sent by the kill would show. No step runs
    // between engaging and the kill: the master variable itself decides.
    EXPECT_EQ(zeros, (Sent{{key::rudderSet, 0}, {key::aileronSet, 0}, {key::elevatorSet, 0}}));
    EXPECT_EQ(platformTimerCount(), 0u);
    EXPECT_EQ(platformMappedSharedBlockViews(), views - 1) << "the module's view unmapped";

    // A later install continues with the block as it was.
    settings->bankSetting = 7;
    ASSERT_NE(install(kName), nullptr);
    host.frame();
    // The pointer stands at half the bank setting less 1, and here the half keeps its fraction: 7
    // / 2 - 1 = 2.5. The control law, by contrast, takes 3 as the reference for the same setting.
    EXPECT_DOUBLE_EQ(item(BankPointer).angle, 2.5);
    engage(0);
    const size_t after = simulation.keyEvents().size();
    host.kill(gauge);
    EXPECT_EQ(simulation.keyEvents().size(), after) << "not engaged: kill sends nothing";
}

TEST_F(Autopilot, TheTimerStepsEvery55SimulatedMilliseconds) {
    readings(100, 102, 0, 0);
    engage();
    // Frames far apart: only the timer's step runs between them.
    const size_t before = simulation.keyEvents().size();
    // The clock is moved without a frame, so the gauge's own update does not run and cannot add
    // events. Each pass makes the timer due once, and one step sends three events, 60 in all.
    for (int i = 1; i <= 20; ++i) {
        simulation.advance(0.055);
        platformRunDueTimers(simulation.time());
    }
    EXPECT_EQ(simulation.keyEvents().size() - before, 20u * 3) << "one step, three channels, every 55 ms";
}

TEST_F(Autopilot, DisplayCallbacks) {
    struct Setting {
        Settings settings;
        double rudderScale, bankPointer, pitchIndexShift;
    } settingCases[] = {
        {{}, 0, -1, 0},
        {{.rudderSensitivity = 24, .bankSetting = 2}, 33.6, 0, 0},
        {{.rudderSensitivity = -24, .pitchSetting = 1, .bankSetting = 80}, -33.6, 39, 0},
        {{.pitchSetting = -1}, 0, -1, 0},
        {{.pitchSetting = 2}, 0, -1, -180 * 3.5 * std::sin(0.01745329251994) / (std::cos(0.01745329251994) + 3.5)},
    };
    // The scale turns 1.4 degrees per unit of sensitivity, so 24 gives 33.6. The pitch index
    // follows the whole half of its setting: 1 and -1 leave it at 0, and 2 moves it by one
    // degree's worth.
    for (const Setting& c : settingCases) {
        *settings = c.settings;
        settle();
        EXPECT_NEAR(item(RudderScale).angle, c.rudderScale, 1e-9);
        EXPECT_NEAR(item(BankPointer).angle, c.bankPointer, 1e-9);
        EXPECT_NEAR(item(PitchIndex).shiftY, c.pitchIndexShift, 1e-9);
    }

    // The heading cards: 0 and 360 at the ends of the travel, out of range at 0.
    for (auto [heading, travel] : {std::pair{0.0, 574.0}, {360.0, 0.0}, {90.0, 430.5}, {400.0, 0.0}, {-10.0, 0.0}}) {
        // The card's travel falls evenly from 574 at heading 0 to 0 at 360, so 90 gives 574 * 270
        // / 360 = 430.5. Headings outside 0 to 360 are not wrapped but put the travel at 0.
        show(var::heading, heading);
        EXPECT_NEAR(item(GyroHeadingCard).travelX, travel, 1e-9) << heading;
    }
    // Pitch bar limited at 20 degrees; the horizon follows any pitch.
    show(var::pitch, 30);
    const double r20 = 20 * 0.01745329251994, r30 = 30 * 0.01745329251994;
    EXPECT_NEAR(item(PitchBar).shiftY, 180 * 3.5 * std::sin(r20) / (std::cos(r20) + 3.5), 1e-9);
    EXPECT_NEAR(item(HorizonBar).shiftY, 65 * 3.5 * std::sin(r30) / (3.5 - std::cos(r30)), 1e-9);
    show(var::suction, 8);
    EXPECT_NEAR(item(SuctionNeedle).angle, 55, 1e-9);
}

// Click points on the face.
struct Knob {
    const char* name;
    int x, y;
    int32_t Settings::*field;
    int32_t from, to;
};

TEST_F(Autopilot, KnobsStepTheSettingsWithinTheirLimits) {
    const Knob knobs[] = {
        {"rudder down", 150, 430, &Settings::rudderSensitivity, 0, -1},
        {"rudder down at its limit", 150, 430, &Settings::rudderSensitivity, -24, -24},
        {"rudder centre", 200, 430, &Settings::rudderSensitivity, -17, 0},
        {"rudder up", 250, 430, &Settings::rudderSensitivity, 23, 24},
        {"rudder up at its limit", 250, 430, &Settings::rudderSensitivity, 24, 24},
        {"rudder up on its overhang", 273, 430, &Settings::rudderSensitivity, 3, 3},
        {"aileron up", 486, 430, &Settings::aileronSensitivity, 0, 1},
        {"aileron centre", 435, 430, &Settings::aileronSensitivity, 9, 0},
        {"elevator down", 600, 430, &Settings::elevatorSensitivity, -23, -24},
        {"elevator up", 712, 430, &Settings::elevatorSensitivity, 0, 1},
        {"AIL left half raises the bank setting", 350, 40, &Settings::bankSetting, 79, 80},
        {"AIL left half at its limit", 350, 40, &Settings::bankSetting, 80, 80},
        {"AIL right half lowers it", 385, 40, &Settings::bankSetting, -79, -80},
        {"AIL right half at its limit", 385, 40, &Settings::bankSetting, -80, -80},
        {"ELE left half lowers the pitch setting", 595, 40, &Settings::pitchSetting, -39, -40},
        {"ELE left half at its limit", 595, 40, &Settings::pitchSetting, -40, -40},
        {"ELE right half raises it", 640, 40, &Settings::pitchSetting, 39, 40},
        {"ELE right half at its limit", 640, 40, &Settings::pitchSetting, 40, 40},
    };
    for (const Knob& k : knobs) {
        *settings = {};
        // The whole block is zeroed first and then one field is set, so the rows do not depend on
        // each other or on their order.
        settings->*k.field = k.from;
        click(k.x, k.y);
        EXPECT_EQ(settings->*k.field, k.to) << k.name;
    }
}

TEST_F(Autopilot, LeverHeadingKnobsAndHelp) {
    EXPECT_TRUE(click(590, 360));
    EXPECT_EQ(eventsSent(key::autopilotOn), 1u);
    host.frame();
    EXPECT_EQ(vars().number(var::autopilotMaster), 1.0);
    EXPECT_EQ(item(Lever).state, 1);
    click(617, 360);   // between the halves: nothing
    EXPECT_EQ(eventsSent(key::autopilotOff), 0u);
    EXPECT_EQ(vars().number(var::autopilotMaster), 1.0);
    click(645, 360);
    EXPECT_EQ(vars().number(var::autopilotMaster), 0.0);

    // Both headings wrap when stepped: the set heading goes from 0 down to 359, and two steps up
    // bring it through 0 to 1. The gyro heading keeps its fraction, so 0.5 less 1 becomes 359.5.
    vars().set(var::setHeading, 0);
    click(250, 40);
    EXPECT_EQ(vars().number(var::setHeading), 359.0);
    click(300, 40);
    click(300, 40);
    EXPECT_EQ(vars().number(var::setHeading), 1.0);
    vars().set(var::heading, 0.5);
    click(140, 380);
    EXPECT_NEAR(vars().number(var::heading), 359.5, 1e-9);
    click(175, 380);
    EXPECT_NEAR(vars().number(var::heading), 0.5, 1e-9);

    // The plate opens the help file by its relative path; missing here, the
    // viewer says so.
    std::vector<std::string> shown;
    // The callback has no captures, so the list reaches it through the context pointer. That list
    // is a local of this test, which is why the display is reset to null before the test ends; a
    // later call would otherwise write to a dead object.
    platformSetHelpDisplay(
        [](void* context, const char* file, const char* text, bool error) {
            static_cast<std::vector<std::string>*>(context)->push_back(std::string(file) + (error ? " error: " : ": ") +
                                                                       (text ? text : ""));
        },
        &shown);
    const auto here = std::filesystem::current_path();
    // The help file is looked up relative to the working directory. Moving to the empty temporary
    // folder makes the first click fail; after the file is copied in, the second click succeeds.
    // The old directory is put back because it belongs to the whole process and later tests rely
    // on it.
    std::filesystem::current_path(folder.path());
    EXPECT_TRUE(click(680, 260));
    std::filesystem::create_directories(folder / "gauges");
    std::filesystem::copy_file(std::string(PANEL_SOURCE_DIR) + "/gauges/HALVARD.ORIONX.HLP",
                               folder / "gauges/HALVARD.ORIONX.HLP");
    EXPECT_TRUE(click(680, 260));
    std::filesystem::current_path(here);
    platformSetHelpDisplay(nullptr, nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("gauges/HALVARD.ORIONX.HLP error: cannot open", 0), 0u) << shown[0];
    EXPECT_NE(shown[1].find("ENGAGING"), std::string::npos) << shown[1];
}

TEST_F(Autopilot, SettingsBlockMissing) {
    host.kill(gauge);
    // Makes the next open fail once. The gauge was killed first, so that next open is the one made
    // by the following install; the fixture's view is already mapped and keeps working.
    platformSharedBlockFailOpens(SharedBlockNoMemory, 1);
    ASSERT_NE(install(kName), nullptr);
    settings->rudderSensitivity = 10;
    settings->bankSetting = 20;
    settle();
    EXPECT_EQ(item(RudderScale).angle, 0);
    // Without the block the pointer rests at 0. With it the setting 20 would give 20 / 2 - 1 = 9,
    // and even a zero setting would give -1, so 0 shows that the callback read no settings.
    EXPECT_EQ(item(BankPointer).angle, 0);
    EXPECT_EQ(item(PitchIndex).shiftY, 0);
    EXPECT_TRUE(click(250, 430));
    EXPECT_EQ(settings->rudderSensitivity, 10) << "the knobs change nothing";
    EXPECT_TRUE(click(590, 360));
    EXPECT_EQ(vars().number(var::autopilotMaster), 1.0) << "the lever still works";
    readings(100, 102, 1, 1);
    EXPECT_EQ(stepAt(0.1), Sent{});
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(Autopilot, TwoCopiesShareOneBlock) {
    // Loading another copy replaces `gauge` with the new instance, so the first one is kept by
    // hand. The two modules have separate globals and share just the block, which is why one click
    // on each adds up to 2 and both scales turn 2 * 1.4 = 2.8 degrees.
    host::GaugeInstance* first = gauge;
    ASSERT_NO_FATAL_FAILURE(loadCopy());
    host::GaugeInstance* second = gauge;
    ASSERT_NE(first, second);
    EXPECT_TRUE(click(*first, 250, 430));
    EXPECT_TRUE(click(*second, 250, 430));
    EXPECT_EQ(settings->rudderSensitivity, 2);
    host.frame();
    EXPECT_NEAR(second->display.items.at(RudderScale).angle, 2.8, 1e-9);
    EXPECT_NEAR(first->display.items.at(RudderScale).angle, 2.8, 1e-9);
}

}  // namespace
