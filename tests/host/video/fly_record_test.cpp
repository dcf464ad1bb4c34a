// `panelhost fly --record` on SDL's dummy drivers: the window's frames and
// the timer's click recorded on the clock the window runs.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "host/app/commands.h"
#include "tests/host/video/decoded_video.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::HasSubstr;

TEST(FlyRecord, RecordsTheWindowAndItsSoundUntilQuit) {
    TempFolder folder;
    const std::string panel =
        folder.write("timer.cfg", "[Window00]\nsize_mm=200,150\ngauge00=TALMIR-ZUNDA-Timer-2k2-v1s, 0, 0, 200\n");
    const std::string scenario = folder.write("timer.scn", "0.3 click gauge00 177 156\n0.8 snapshot done.png\n");
    std::atomic<bool> done{false};
    std::thread quitter([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!done) {
            if (std::filesystem::exists(folder / "done.png") ||
                std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const panel_test::CommandRun run =
        panel_test::runInProcess(flyCommand, "fly",
                                 {panel, "--scenario", scenario, "--out", folder.path(), "--gauges", PANEL_GAUGE_DIR,
                                  "--record", folder / "flown.mp4"});
    const int status = run.status;
    const std::string &out = run.out, &err = run.err;
    done = true;
    quitter.join();
    ASSERT_EQ(status, 0) << err;
    EXPECT_THAT(out, HasSubstr("wrote " + (folder / "flown.mp4")));

    const DecodedVideo v = decodeVideo(folder / "flown.mp4");
    ASSERT_EQ(v.error, "");
    EXPECT_EQ(v.width, 200);
    EXPECT_EQ(v.height, 150);
    EXPECT_DOUBLE_EQ(v.frameRate, 18);
    EXPECT_GE(v.luma.size(), 14u);   // at least to the snapshot at 0.8 s
    EXPECT_THAT(out, HasSubstr("(" + std::to_string(v.luma.size()) + " pictures)"));
    EXPECT_NEAR(v.soundSeconds(), double(v.luma.size()) / 18, 0.03);
    // The click at 0.3 s is played in the first frame at or after it, 6 / 18 s.
    EXPECT_NEAR(v.firstSoundAbove(0.02f), 6.0 / 18, 0.01);
}

}  // namespace
