// The click player inside a real plug-in (click_waves), on the scripted sound
// backend: every status path, read from the key events the plug-in sends and
// from the backend's log of calls.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "framework/click_player.h"
#include "framework/wave_file.h"
#include "platform/sound_script.h"
#include "tests/framework/fixtures/click_waves.h"
#include "tests/support/loaded_gauge.h"

namespace {

using namespace click_waves;

const WindowHandle kWindow = reinterpret_cast<WindowHandle>(0x5151);

class ClickPlayerTest : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        platformSetForegroundWindow(kWindow);
        open(fixturePath("click_waves"), kGaugeName);
    }
    void TearDown() override {
        platformSetForegroundWindow(nullptr);
        soundSelectBackend(SoundBackendNone);
    }

    // Plays wave `number` through the plug-in; returns what playWave returned.
    int32_t play(int number) {
        const size_t before = simulation.keyEvents().size();
        host.input().press(*gauge, number, 5, host::MouseButton::Left, 0);
        host.input().release(0);
        const auto& events = simulation.keyEvents();
        EXPECT_EQ(events.size(), before + 2) << "wave " << number;
        if (events.size() != before + 2) return 12345;
        EXPECT_EQ(events[before].first, kStatusEvent);
        recorded = events[before + 1].second;
        return events[before].second;
    }
    // The backend's log, buffers named without their numbers (which depend on
    // what the process made before).
    std::string log() { return std::regex_replace(soundScriptLog(), std::regex("buffer [0-9]+"), "buffer"); }
    size_t count(const std::string& fragment) {
        const std::string text = log();
        size_t n = 0;
        for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
        return n;
    }
    // The samples of one of the module's waves, as its resource holds them.
    std::vector<uint8_t> samplesOf(int number) {
        ResourceHandle r = platformFindResource(module->instance(), RESOURCE_WAVE, uint32_t(number));
        ParsedWave parsed;
        EXPECT_TRUE(parseWave(platformLockResource(platformLoadResource(module->instance(), r)),
                              platformResourceSize(module->instance(), r), parsed));
        return {parsed.data, parsed.data + parsed.dataLength};
    }
    std::vector<uint8_t> played(uint32_t index) {
        const uint8_t* bytes = nullptr;
        const uint32_t size = soundScriptPlayedSamples(index, &bytes);
        return bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>{};
    }

    int32_t recorded = 0;  // the player's last status after the last play
};

TEST_F(ClickPlayerTest, FirstPlayMakesTheServiceForTheForegroundWindowAndPlaysTheWave) {
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(recorded, ClickPlayed);
    EXPECT_EQ(log(),
              "create -> ok\n"
              "cooperativeLevel 1 window 0x5151 -> ok\n"
              "createBuffer size 20 flags 0x000100E2 bytes 600 format 1/1/11025/16 -> buffer\n"
              "lock buffer 0 600 parts 600 0 -> ok\n"
              "unlock buffer 600 0 -> ok\n"
              "setPosition buffer 0 -> ok\n"
              "play buffer 0 0 0 -> ok\n");
    ASSERT_EQ(soundScriptPlayCount(), 1u);
    EXPECT_EQ(played(0), samplesOf(Good));
}

TEST_F(ClickPlayerTest, TwoPlaysOfOneNumberRestartOneBuffer) {
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(count("create -> "), 1u);
    EXPECT_EQ(count("createBuffer"), 1u);
    EXPECT_EQ(count("setPosition buffer 0 -> ok\nplay buffer 0 0 0 -> ok"), 2u);
}

TEST_F(ClickPlayerTest, CreationThatFailsIsNeverTriedAgain) {
    soundScriptFail(SoundOperationCreate, SoundNoDriver, 1);
    EXPECT_EQ(play(Good), SoundNoDriver);
    EXPECT_EQ(recorded, SoundNoDriver);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(play(Good), ClickNoService);
        EXPECT_EQ(recorded, ClickNoService);
    }
    EXPECT_EQ(log(), "create -> 0x88780078\n");
}

TEST_F(ClickPlayerTest, NoSoundDeviceGivesNoServiceFromThenOn) {
    soundSelectBackend(SoundBackendNone);
    EXPECT_EQ(play(Good), SoundNoDriver);
    EXPECT_EQ(play(Good), ClickNoService);
    EXPECT_EQ(play(DataFirst), ClickNoService);
}

TEST_F(ClickPlayerTest, RefusedCooperativeLevelSkipsThatPlayOnlyAndKeepsTheService) {
    soundScriptFail(SoundOperationCooperativeLevel, SoundInvalidParameter, 1);
    EXPECT_EQ(play(Good), ClickLevelRefused);
    EXPECT_EQ(recorded, ClickLevelRefused);
    EXPECT_EQ(soundScriptPlayCount(), 0u);
    EXPECT_EQ(count("createBuffer"), 0u);
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(soundScriptPlayCount(), 1u);
    // The level is not asked for again.
    EXPECT_EQ(count("create -> "), 1u);
    EXPECT_EQ(count("cooperativeLevel"), 1u);
}

TEST_F(ClickPlayerTest, WavesThatCannotBeLoadedGiveMinusFiveAndStayOutOfTheTable) {
    // -5 on every call, nothing cached and nothing played: so the table
    // (two entries) still takes two good waves afterwards.
    for (int number : {int(Missing), int(ShortFormat), int(FormatWithoutBits), int(EmptyData), int(NotPcm)}) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(play(number), ClickNoWave) << number;
            EXPECT_EQ(recorded, ClickNoWave) << number;
        }
    }
    EXPECT_EQ(soundScriptPlayCount(), 0u);
    // A 14-byte format chunk lacks the bits per sample; the service is handed
    // 0 there, not whatever follows the chunk, and refuses it.
    EXPECT_EQ(count("createBuffer size 20 flags 0x000100E2 bytes 600 format 1/1/11025/0 -> 0x88780064"), 2u);
    EXPECT_EQ(count("-> buffer"), 0u);
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(play(DataFirst), ClickPlayed);
    EXPECT_EQ(count("-> buffer"), 2u);
}

TEST_F(ClickPlayerTest, OddButValidWavesPlay) {
    EXPECT_EQ(play(DataFirst), ClickPlayed);
    EXPECT_EQ(played(0), samplesOf(Good));
    EXPECT_EQ(play(EightBitStereo), ClickPlayed);
    EXPECT_EQ(count("bytes 800 format 1/2/22050/8 -> buffer"), 1u);
    EXPECT_EQ(played(1), samplesOf(EightBitStereo));
}

TEST_F(ClickPlayerTest, TruncatedWavePlaysOnlyTheBytesThatAreThere) {
    EXPECT_EQ(play(Truncated), ClickPlayed);
    EXPECT_EQ(count("createBuffer size 20 flags 0x000100E2 bytes 200 "), 1u);
    ASSERT_EQ(played(0).size(), 200u);
    const std::vector<uint8_t> good = samplesOf(Good);
    EXPECT_EQ(played(0), std::vector<uint8_t>(good.begin(), good.begin() + 200));
}

TEST_F(ClickPlayerTest, DataStartingInsideAnUnderstatedRiffLengthPlaysWhole) {
    EXPECT_EQ(play(UnderstatedRiff), ClickPlayed);
    EXPECT_EQ(played(0), samplesOf(Good));
}

TEST_F(ClickPlayerTest, FullTableTakesNoFurtherNumber) {
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(play(DataFirst), ClickPlayed);
    EXPECT_EQ(play(EightBitStereo), ClickNoWave);
    EXPECT_EQ(count("createBuffer"), 2u);
    // The cached ones still play.
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(play(DataFirst), ClickPlayed);
}

TEST_F(ClickPlayerTest, LostBufferIsRestoredRefilledFromTheModuleAndPlayedAgain) {
    EXPECT_EQ(play(Good), ClickPlayed);
    soundScriptClearLog();
    soundScriptLoseNextPlay();
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(recorded, ClickPlayed);
    EXPECT_EQ(log(),
              "setPosition buffer 0 -> ok\n"
              "play buffer 0 0 0 -> lost\n"
              "restore buffer -> ok\n"
              "lock buffer 0 600 parts 600 0 -> ok\n"
              "unlock buffer 600 0 -> ok\n"
              "setPosition buffer 0 -> ok\n"
              "play buffer 0 0 0 -> ok\n");
    // The loss wiped the buffer; what played again is the wave itself.
    ASSERT_EQ(soundScriptPlayCount(), 2u);
    EXPECT_EQ(played(1), samplesOf(Good));
}

TEST_F(ClickPlayerTest, LostBufferPathsThatFail) {
    EXPECT_EQ(play(Good), ClickPlayed);

    // Not restored: the restore's code. The buffer stays lost.
    soundScriptLoseNextPlay();
    soundScriptFail(SoundOperationRestore, SoundGenericFailure, 1);
    EXPECT_EQ(play(Good), SoundGenericFailure);
    EXPECT_EQ(recorded, SoundGenericFailure);

    // Restored and refilled, but the second play fails: its code.
    soundScriptFail(SoundOperationPlay, SoundOutOfMemory, 1);
    EXPECT_EQ(play(Good), SoundOutOfMemory);
    EXPECT_EQ(recorded, SoundOutOfMemory);

    // Restored, but the refill's lock fails: nothing was put into the buffer
    // and nothing played, so -5 rather than success.
    soundScriptLoseNextPlay();
    soundScriptFail(SoundOperationLock, SoundGenericFailure, 1);
    EXPECT_EQ(play(Good), ClickNoWave);
    EXPECT_EQ(recorded, ClickNoWave);
    EXPECT_EQ(soundScriptPlayCount(), 1u);
    EXPECT_EQ(count("-> lost"), 3u);
    EXPECT_EQ(count("restore buffer"), 3u);
}

TEST_F(ClickPlayerTest, PlayFailureRecordsMinusThreeAndReturnsThePlatformsCode) {
    soundScriptFail(SoundOperationPlay, SoundOutOfMemory, 1);
    EXPECT_EQ(play(Good), SoundOutOfMemory);
    EXPECT_EQ(recorded, ClickPlayFailed);
    // The buffer stays in the table and plays next time.
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(recorded, ClickPlayed);
    EXPECT_EQ(count("createBuffer"), 1u);
}

TEST_F(ClickPlayerTest, BufferThatCannotBeMadeOrFilledIsNotKept) {
    soundScriptFail(SoundOperationCreateBuffer, SoundOutOfMemory, 1);
    EXPECT_EQ(play(Good), ClickNoWave);
    soundScriptFail(SoundOperationLock, SoundGenericFailure, 1);
    EXPECT_EQ(play(Good), ClickNoWave);
    EXPECT_EQ(count("release buffer -> ok"), 1u);  // the unfilled buffer is given back
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(count("-> buffer"), 2u);
}

TEST_F(ClickPlayerTest, FillCopiesBothPartsOfALock) {
    soundScriptSplitNextLock(250);
    EXPECT_EQ(play(Good), ClickPlayed);
    EXPECT_EQ(count("lock buffer 0 600 parts 250 350 -> ok\nunlock buffer 250 350 -> ok"), 1u);
    EXPECT_EQ(played(0), samplesOf(Good));
}

TEST_F(ClickPlayerTest, AModuleLoadedAgainStartsAFreshPlayer) {
    soundScriptFail(SoundOperationCreate, SoundNoDriver, 1);
    EXPECT_EQ(play(Good), SoundNoDriver);
    host.unload(module);
    module = host.load(fixturePath("click_waves"));
    ASSERT_NE(module, nullptr);
    gauge = host.install(*module, kGaugeName);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(play(Good), ClickPlayed);
}

}  // namespace
