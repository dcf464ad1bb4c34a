// scenarios/cold-start.scn on the airliner's panels: played frame by frame as
// panelhost render plays it, both engines end up running on the engine
// instruments after standing still; and run by panelhost render with
// --sound-out, the capture holds the inertia starter's wind-up from each
// energize click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"
#include "tests/support/wave_reading.h"
#include "upper_panel_layout.h"

namespace {

const std::string kPanel = std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg";
const std::string kScenario = std::string(PANEL_SOURCE_DIR) + "/scenarios/cold-start.scn";
const std::string kEngineSet = "TALMIR-ZUNDA-Engine-Set-2k2-v1s";

// The energize clicks of the scenario, engine 1 up and engine 2 down; each
// engine's mesh follows once its flywheel has wound up.
constexpr double kEnergizeTimes[] = {30, 46};

// The engine set's tachometer needles, in its tree order.
constexpr int kTachometer2 = 2, kTachometer1 = 3;
// Running: above 400 rpm as the tachometers show it (the needles' values are
// in rpm; a closed throttle idles at about 560).
constexpr double kTurning = 400;

struct Tachometers {
    double engine1 = -1, engine2 = -1;
};

TEST(ColdStart, BothEnginesStopThenRunOnTheEngineInstruments) {
    panel_test::TestHost run;
    host::Panel panel(run.host);
    ASSERT_TRUE(panel.load(kPanel, {PANEL_GAUGE_DIR})) << run.firstLogLine();
    panel.layout(1);
    host::Scenario scenario;
    ASSERT_TRUE(host::readScenario(kScenario, run.log, scenario)) << run.firstLogLine();
    host::PanelStage stage(panel);
    host::ScenarioPlayer player(scenario, run.simulation, stage, run.log);
    EXPECT_EQ(player.bind(), 0) << run.firstLogLine();

    const host::GaugeInstance* engines = nullptr;
    for (const host::PanelPlacement& p : panel.placements()) {
        if (p.module == kEngineSet) engines = p.gauge;
    }
    ASSERT_NE(engines, nullptr);
    auto shown = [&] {
        auto needle = [&](int index) {
            return reinterpret_cast<const NeedleElement*>(engines->elements().at(size_t(index)).element)->source.value.number;
        };
        return Tachometers{needle(kTachometer1), needle(kTachometer2)};
    };
    std::vector<std::pair<std::string, Tachometers>> snapshots;
    stage.onSnapshot = [&](const std::string& file, int) { snapshots.emplace_back(file, shown()); };

    host::FrameClock clock(run.simulation);
    const uint64_t frames = clock.framesFor(player.end());
    for (uint64_t n = 0; n < frames; ++n) {
        const double time = clock.next();
        player.beforeFrame(time);
        run.host.frame();
        player.afterFrame(time);
    }
    EXPECT_EQ(run.log.errorCount(), 0u) << run.firstLogLine();

    std::map<std::string, Tachometers> at(snapshots.begin(), snapshots.end());
    ASSERT_EQ(at.count("cold-start-cold.png"), 1u);
    EXPECT_EQ(at["cold-start-cold.png"].engine1, 0) << "engine 1 stood still with its magnetos off";
    EXPECT_EQ(at["cold-start-cold.png"].engine2, 0);
    EXPECT_GT(at["cold-start-engine1-running.png"].engine1, kTurning);
    EXPECT_EQ(at["cold-start-engine1-running.png"].engine2, 0) << "engine 2 waits for its own start";
    const Tachometers end = shown();
    EXPECT_GT(end.engine1, kTurning);
    EXPECT_GT(end.engine2, kTurning);
    EXPECT_EQ(run.simulation.variables().whole(var::engine1Magnetos), 3u);
    EXPECT_EQ(run.simulation.variables().whole(var::engine2Magnetos), 3u);
}

// The wind-up as built, 8-bit, as 16-bit samples.
std::vector<int16_t> windUp() {
    const auto file = sound_test::readFile(std::string(UPPER_ART_DIR) + "/wave_" +
                                           std::to_string(upper_panel::kWindUpWave) + ".wav");
    std::vector<int16_t> samples;
    if (file.size() < 44) return samples;
    for (size_t i = 44; i < file.size(); ++i) samples.push_back(int16_t((int(file[i]) - 128) * 256));
    return samples;
}

TEST(ColdStart, TheCaptureHoldsTheWindUpBeforeEachStart) {
    TempFolder out;
    const std::string wav = out / "cold-start.wav";
    const std::string command = std::string(PANELHOST) + " render " + kPanel + " --scenario " + kScenario +
                                " --gauges " + PANEL_GAUGE_DIR + " --out " + out.path() + " --sound-out " + wav +
                                " > " + out / "output.txt" + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    sound_test::Recording capture;
    std::string error;
    ASSERT_TRUE(sound_test::readWav(wav, capture, error)) << error;

    const std::vector<int16_t> mono = windUp();
    ASSERT_EQ(mono.size(), upper_panel::kWindUpBytes);
    const std::vector<double> expected = sound_test::resampled(mono, upper_panel::kWaveRate, capture.rate);
    for (double t : kEnergizeTimes) {
        const size_t at = size_t(t * capture.rate + 0.5);
        EXPECT_GT(sound_test::likeness(capture, at, expected), 0.95) << "the wind-up at " << t << " s";
    }
    EXPECT_LT(sound_test::likeness(capture, size_t(20 * capture.rate), expected), 0.5) << "no wind-up before energize";
    for (const char* picture : {"cold-start-cold.png", "cold-start-energizing.png", "cold-start-running.png"}) {
        EXPECT_TRUE(std::filesystem::exists(out / picture)) << picture;
    }
}

}  // namespace
