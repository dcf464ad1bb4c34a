// The device backend through SDL2 audio, on SDL's disk driver, which writes
// what it was given to mix into a file: a click played by the timer plug-in
// must be in it. And where no device opens, the backend falls back to none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/wave_file.h"
#include "platform/sound.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/wave_reading.h"

namespace {

const std::string kTimer = "TALMIR-ZUNDA-Timer-2k2-v1s";

std::vector<int16_t> timerClick(host::Module& module) {
    ResourceHandle r = platformFindResource(module.instance(), RESOURCE_WAVE, 2001);
    ParsedWave wave;
    EXPECT_TRUE(parseWave(platformLockResource(platformLoadResource(module.instance(), r)),
                          platformResourceSize(module.instance(), r), wave));
    return sound_test::monoSamples(wave.data, wave.dataLength);
}

TEST(SoundDevice, SdlDiskDriverReceivesTheClickThatWasPlayed) {
    const std::string file = ::testing::TempDir() + "sound_disk_" + std::to_string(::getpid()) + ".raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_EQ(soundSelectBackend(SoundBackendDevice), SoundOk) << soundBackendError();
    EXPECT_EQ(soundCurrentBackend(), SoundBackendDevice);
    EXPECT_STREQ(soundDeviceDriver(), "disk");
    const uint32_t rate = soundDeviceRate();
    ASSERT_GE(rate, 22050u);

    std::vector<int16_t> click;
    {
        panel_test::LoadedGauge timer(gaugePath(kTimer), kTimer);
        ASSERT_NE(timer.gauge, nullptr) << timer.firstLogLine();
        click = timerClick(*timer.module);
        // Some silence first, then Start: the click player plays wave 2001.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        timer.host.input().press(*timer.gauge, 177, 156, host::MouseButton::Left, 0);
        timer.host.input().release(0);
        // The disk driver takes blocks at the pace of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    ASSERT_EQ(soundSelectBackend(SoundBackendNone), SoundOk);
    EXPECT_EQ(soundDeviceRate(), 0u);

    const sound_test::Recording r = sound_test::rawStream(sound_test::readFile(file), rate, 2);
    std::remove(file.c_str());
    ASSERT_GT(r.frames(), size_t(rate / 4)) << "the disk driver wrote too little";
    const std::vector<double> expected = sound_test::resampled(click, 11025, rate);
    const size_t heard = sound_test::firstSound(r, 0, 0);
    ASSERT_NE(heard, SIZE_MAX) << "no sound in what the device mixed";
    const size_t start = heard - sound_test::firstAudible(expected);
    // Exactly the click, interpolated to the device's rate, in both channels.
    EXPECT_LE(sound_test::largestDifference(r, start, expected), 1.5);
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(r.at(start + i, 0), r.at(start + i, 1)) << i;
    // And nothing after it.
    EXPECT_EQ(sound_test::firstSound(r, start + expected.size() + 1, 0), SIZE_MAX);
}

TEST(SoundDevice, WithoutADeviceTheBackendIsNone) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(soundSelectBackend(SoundBackendDevice), SoundNoDriver);
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
    EXPECT_NE(std::string(soundBackendError()), "");
    SoundService* service = nullptr;
    EXPECT_EQ(soundCreate(&service), SoundNoDriver);
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
