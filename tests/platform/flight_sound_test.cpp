// The sound of a scripted flight: the timer's Start and Stop/Reset clicks,
// captured in simulated time, are in the WAV file at the times of the clicks,
// sample for sample, and nothing else is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/wave_file.h"
#include "platform/sound_capture.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/wave_reading.h"

namespace {

const std::string kTimer = "TALMIR-ZUNDA-Timer-2k2-v1s";
constexpr int kStartX = 177, kStopX = 233, kButtonY = 156;

std::vector<int16_t> timerClick(host::Module& module) {
    ResourceHandle r = platformFindResource(module.instance(), RESOURCE_WAVE, 2001);
    ParsedWave wave;
    EXPECT_TRUE(parseWave(platformLockResource(platformLoadResource(module.instance(), r)),
                          platformResourceSize(module.instance(), r), wave));
    return sound_test::monoSamples(wave.data, wave.dataLength);
}

// Checks that the recording holds the click starting at each of the frames
// given, and silence everywhere else.
void expectClicksAt(const sound_test::Recording& r, const std::vector<int16_t>& click,
                    const std::vector<size_t>& starts) {
    const std::vector<double> expected = sound_test::resampled(click, 11025, r.rate);
    const size_t lead = sound_test::firstAudible(expected);
    size_t from = 0;
    for (size_t start : starts) {
        EXPECT_EQ(sound_test::firstSound(r, from, 0), start + lead);
        EXPECT_LE(sound_test::largestDifference(r, start, expected), 1.5) << "click at frame " << start;
        from = start + expected.size() + 1;
    }
    EXPECT_EQ(sound_test::firstSound(r, from, 0), SIZE_MAX);
}

TEST(FlightSound, TimerClicksAreCapturedAtTheirSimulatedTimes) {
    const std::string path = ::testing::TempDir() + "flight_" + std::to_string(::getpid()) + ".wav";
    char error[256];
    ASSERT_EQ(soundCaptureBegin(path.c_str(), 44100, error, sizeof error), SoundOk) << error;
    std::vector<int16_t> click;
    {
        panel_test::LoadedGauge timer(gaugePath(kTimer), kTimer);
        ASSERT_NE(timer.gauge, nullptr) << timer.firstLogLine();
        click = timerClick(*timer.module);

        // 18 frames a second for 5 s: Start at frame 18 (1 s), Stop at 63
        // (3.5 s) and Reset at 72 (4 s). The capture's clock is moved to each
        // frame's time before the frame's clicks.
        auto shown = [&] { return timer.item(2).text + timer.item(1).text; };
        for (int frame = 1; frame <= 90; ++frame) {
            timer.host.simulation().advance(1.0 / 18.0);
            ASSERT_EQ(soundCaptureAdvanceTo(frame / 18.0), SoundOk);
            if (frame == 18) timer.click(kStartX, kButtonY);
            if (frame == 63 || frame == 72) timer.click(kStopX, kButtonY);
            timer.host.frame();
            if (frame == 62) {
                EXPECT_EQ(shown(), "000:03");
            }
        }
        EXPECT_EQ(shown(), "000:00");
    }
    ASSERT_EQ(soundCaptureEnd(error, sizeof error), SoundOk) << error;

    sound_test::Recording r;
    std::string why;
    ASSERT_TRUE(sound_test::readWav(path, r, why)) << why;
    std::remove(path.c_str());
    EXPECT_EQ(r.rate, 44100u);
    EXPECT_EQ(r.frames(), 5u * 44100);
    expectClicksAt(r, click, {44100, 154350, 176400});
}

// The same through panelhost render: the timer's scenario, run headless with
// --sound-out, leaves its three clicks in the WAV file at 1.5, 66.5 and 68 s.
TEST(FlightSound, RenderWithSoundOutWritesTheScenariosClicks) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("render_sound_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "timer.cfg") << "[Window00]\n"
                                           "size_mm=294,216\n"
                                           "gauge00=TALMIR-ZUNDA-Timer-2k2-v1s!TALMIR-ZUNDA-Timer-2k2-v1s, 0, 0, 294\n";
    const fs::path wav = folder / "timer.wav";
    const std::string command = std::string(PANEL_BIN_DIR) + "/panelhost render " + (folder / "timer.cfg").string() +
                                " --scenario " + PANEL_SOURCE_DIR + "/scenarios/timer.scn --out " +
                                (folder / "out").string() + " --gauges " + PANEL_GAUGE_DIR + " --sound-out " +
                                wav.string() + " > " + (folder / "output.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<uint8_t> output = sound_test::readFile((folder / "output.txt").string());
    EXPECT_NE(std::string(output.begin(), output.end()).find("wrote " + wav.string() + " (69.00 s of sound)"),
              std::string::npos);

    sound_test::Recording r;
    std::string why;
    ASSERT_TRUE(sound_test::readWav(wav.string(), r, why)) << why;
    EXPECT_EQ(r.rate, 44100u);
    EXPECT_EQ(r.frames(), 69u * 44100);
    std::vector<int16_t> click;
    {
        panel_test::LoadedGauge timer;
        ASSERT_NE(timer.load(gaugePath(kTimer)), nullptr) << timer.firstLogLine();
        click = timerClick(*timer.module);
    }
    expectClicksAt(r, click, {66150, 2932650, 2998800});

    // A file that cannot be made is said at once, naming it.
    const std::string bad = std::string(PANEL_BIN_DIR) + "/panelhost render " + (folder / "timer.cfg").string() +
                            " --seconds 1 --out " + (folder / "out").string() + " --gauges " + PANEL_GAUGE_DIR +
                            " --sound-out " + (folder / "missing" / "x.wav").string() + " 2> " +
                            (folder / "error.txt").string();
    EXPECT_NE(std::system(bad.c_str()), 0);
    const std::vector<uint8_t> error = sound_test::readFile((folder / "error.txt").string());
    EXPECT_NE(std::string(error.begin(), error.end()).find("cannot create " + (folder / "missing" / "x.wav").string()),
              std::string::npos)
        << std::string(error.begin(), error.end());
    fs::remove_all(folder);
}

}  // namespace
