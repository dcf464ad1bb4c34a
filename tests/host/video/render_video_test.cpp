// `panelhost render --video` run on a panel of the timer: the file read back
// through FFmpeg's decoders against the run's snapshot and its click, the
// command line's refusals, and a run stopped by Ctrl+C.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "host/app/commands.h"
#include "host/video/picture_conversion.h"
#include "tests/host/video/decoded_video.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kTimer = "TALMIR-ZUNDA-Timer-2k2-v1s";

using panel_test::CommandRun;

CommandRun render(std::vector<std::string> args) { return panel_test::runInProcess(renderCommand, "render", std::move(args)); }

// The timer alone, its Start button pressed at 1 s (a click sounds) and a
// snapshot taken half a second later.
struct TimerRun {
    TempFolder folder;
    std::string panel = folder.write("timer.cfg", "[Window00]\nsize_mm=200,150\ngauge00=" + kTimer + ", 0, 0, 200\n");
    std::string scenario = folder.write("timer.scn", "1 click gauge00 177 156\n1.5 snapshot running.png\n");
    std::vector<std::string> args(const std::string& video) {
        return {panel, "--scenario", scenario, "--seconds", "2.5", "--out", folder.path(), "--video", folder / video};
    }
};

std::vector<uint8_t> lumaOfPng(const std::string& path, int& width) {
    const panel_test::Picture p = panel_test::Picture::readPng(path);
    width = p.width();
    std::vector<uint8_t> luma;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const uint32_t c = p.at(x + 0.5, y + 0.5);
            luma.push_back(host::video::lumaOf(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)));
        }
    }
    return luma;
}

std::vector<uint8_t> cropped(const std::vector<uint8_t>& plane, int from, int to, size_t rows) {
    std::vector<uint8_t> out;
    for (size_t y = 0; y < rows; ++y) out.insert(out.begin() + long(out.size()), plane.begin() + long(y * size_t(from)), plane.begin() + long(y * size_t(from) + size_t(to)));
    return out;
}

TEST(RenderVideo, TheVideoShowsTheSnapshotAndSoundsTheClickAtTheirTimes) {
    TimerRun r;
    std::vector<std::string> args = r.args("timer.mp4");
    args.insert(args.end(), {"--sound-out", r.folder / "timer.wav"});
    const CommandRun run = render(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("wrote " + (r.folder / "timer.mp4") + " (45 pictures, 2.50 s, libx264 and aac in mp4)"));
    EXPECT_THAT(run.out, HasSubstr("wrote " + (r.folder / "timer.wav") + " (2.50 s of sound)"));
    EXPECT_THAT(run.out, HasSubstr("wrote " + (r.folder / "running.png")));

    const DecodedVideo v = decodeVideo(r.folder / "timer.mp4");
    ASSERT_EQ(v.error, "");
    EXPECT_EQ(v.luma.size(), 45u);   // 2.5 s at 18 a second
    EXPECT_DOUBLE_EQ(v.frameRate, 18);
    EXPECT_NEAR(v.duration, 2.5, 0.06);
    EXPECT_EQ(v.sampleRate, 44100);
    EXPECT_NEAR(v.soundSeconds(), 2.5, 0.03);

    // Frame n shows simulated time (n + 1) / 18: the snapshot at 1.5 s is
    // picture 26, and the timer has moved on by the last.
    int width = 0;
    const std::vector<uint8_t> snapshot = lumaOfPng(r.folder / "running.png", width);
    ASSERT_GT(width, 0);
    const size_t rows = snapshot.size() / size_t(width);
    EXPECT_GT(psnr(cropped(v.luma[26], v.width, width, rows), snapshot), 40);
    EXPECT_LT(psnr(cropped(v.luma[0], v.width, width, rows), snapshot), 40);

    // The click starts as the button is pressed, and nothing sounds before.
    EXPECT_NEAR(v.firstSoundAbove(0.02f), 1.0, 0.01);
}

TEST(RenderVideo, FpsStepsTheRunAndWebmCarriesVp9AndOpus) {
    TimerRun r;
    std::vector<std::string> args = r.args("timer.webm");
    args.insert(args.end(), {"--fps", "10", "--video-quality", "5"});
    const CommandRun run = render(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("25 frames, 2.50 simulated seconds (10 frames a simulated second)"));
    const DecodedVideo v = decodeVideo(r.folder / "timer.webm");
    ASSERT_EQ(v.error, "");
    EXPECT_EQ(v.pictureCodec, "vp9");
    EXPECT_EQ(v.soundCodec, "opus");
    EXPECT_EQ(v.luma.size(), 25u);
    EXPECT_DOUBLE_EQ(v.frameRate, 10);
    EXPECT_EQ(v.sampleRate, 48000);
    EXPECT_NEAR(v.soundSeconds(), 2.5, 0.03);
    EXPECT_NEAR(v.firstSoundAbove(0.02f), 1.0, 0.01);
}

TEST(RenderVideo, BadVideoOptionsAreRefusedBeforeTheRun) {
    TimerRun r;
    // An input that could be taken for a video by its name.
    const std::string scenario = r.folder.write("flight.mp4", "1 click gauge00 177 156\n");
    const auto scenarioSize = fs::file_size(scenario);
    struct Case {
        std::vector<std::string> extra;
        int status;
        std::string says;
    } cases[] = {
        {{"--video", r.folder / "run.avi"}, 2, "--video " + (r.folder / "run.avi") + ": unknown video format; give a file ending in .mp4"},
        {{"--scenario", scenario, "--video", scenario}, 1, "--video " + scenario + " is " + scenario + ", an input of the run"},
        {{"--video", r.folder / "none/run.mp4"}, 1, r.folder / "none/run.mp4" + ": cannot be written"},
        {{"--video", r.folder / "run.mp4", "--sound-out", r.folder / "run.mp4"}, 1, "--video and --sound-out are both"},
        {{"--fps", "10"}, 2, "--fps is the frame rate of a --video"},
        {{"--video", r.folder / "run.mp4", "--fps", "10", "--rate", "12"}, 2, "--fps and --rate are the same rate"},
        {{"--video", r.folder / "run.mp4", "--video-quality", "11"}, 2, "--video-quality takes a whole number from 1 to 10"},
        {{"--video", r.folder / "run.mp4", "--video-quality", "7.5"}, 2, "--video-quality takes a whole number from 1 to 10"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {r.panel, "--scenario", r.scenario, "--out", r.folder / "out"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CommandRun run = render(args);
        EXPECT_EQ(run.status, c.status) << c.says;
        EXPECT_THAT(run.err, HasSubstr(c.says));
        EXPECT_THAT(run.out, testing::Not(HasSubstr("frames"))) << c.says;
    }
    EXPECT_FALSE(fs::exists(r.folder / "run.mp4"));
    EXPECT_EQ(fs::file_size(scenario), scenarioSize);
}

// A run of the panelhost program stopped with Ctrl+C (SIGINT) half way
// leaves a complete video of the frames run so far.
TEST(RenderVideo, CtrlCLeavesAPlayableVideo) {
    TimerRun r;
    const std::string video = r.folder / "long.mp4";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(PANELHOST, PANELHOST, "render", r.panel.c_str(), "--seconds", "100000", "--out", r.folder.path().c_str(),
              "--video", video.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Until the run is well under way: the file has grown past its header.
    for (int i = 0; i < 200 && !(fs::exists(video) && fs::file_size(video) > 20000); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);
    const DecodedVideo v = decodeVideo(video);
    ASSERT_EQ(v.error, "");
    EXPECT_GT(v.luma.size(), 18u);
    EXPECT_NEAR(v.duration, double(v.luma.size()) / 18, 0.1);
    EXPECT_NEAR(v.soundSeconds(), double(v.luma.size()) / 18, 0.1);
}

}  // namespace
