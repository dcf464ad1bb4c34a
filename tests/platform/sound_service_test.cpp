// The sound service on its own: descriptions and formats, locks, lost
// buffers, and the mixer as the capture backend writes it, each buffer's
// format converted to the stream's rate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sound_capture.h"
#include "platform/sound_script.h"
#include "tests/support/wave_reading.h"

namespace {

using sound_test::Recording;

// Builds a PCM format whose derived fields agree with each other. Stereo at 16 bits gives 2 * 16 /
// 8 = 4 bytes a frame, and at 11025 Hz 44100 bytes a second.
SoundFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
    const auto align = uint16_t(channels * bits / 8);
    return {SoundFormatPcm, channels, rate, rate * align, align, bits, 0};
}

// The description only points to the format, so the format must live as long as the description is
// used. That is why the tests keep their formats in named variables.
SoundBufferDescription describe(const SoundFormat& format, uint32_t bytes) {
    return {SoundBufferDescriptionSize, 0x000100E2, bytes, 0, &format};
}

// The process id keeps test programs running at the same time from writing to one file.
std::string temporaryPath(const std::string& name) {
    return ::testing::TempDir() + "sound_" + std::to_string(::getpid()) + "_" + name;
}

class SoundServiceTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so it cannot assume how far the test came. A capture
    // still running is ended first, then the service is released, and the backend goes last.
    void TearDown() override {
        if (soundCurrentBackend() == SoundBackendCapture) soundCaptureEnd(nullptr, 0);
        if (service) soundRelease(service);
        soundSelectBackend(SoundBackendNone);
    }

    // A buffer of the format holding `bytes`, filled.
    SoundBuffer* buffer(const SoundFormat& format, const std::vector<uint8_t>& bytes) {
        // The service is made by the first call and shared by later ones. A backend must be
        // running by then, through beginCapture or soundScriptBegin, since soundCreate fails
        // without one.
        if (!service) {
            EXPECT_EQ(soundCreate(&service), SoundOk);
        }
        const SoundBufferDescription d = describe(format, uint32_t(bytes.size()));
        SoundBuffer* b = nullptr;
        EXPECT_EQ(soundCreateBuffer(service, &d, &b), SoundOk);
        void* part = nullptr;
        uint32_t size = 0;
        // With the entire-buffer flag, the offset and size of 0 are not looked at. The region is
        // in one piece, so no place for a second part is given.
        EXPECT_EQ(soundBufferLock(b, 0, 0, &part, &size, nullptr, nullptr, SoundLockEntireBuffer), SoundOk);
        std::memcpy(part, bytes.data(), size);
        EXPECT_EQ(soundBufferUnlock(b, part, size, nullptr, 0), SoundOk);
        return b;
    }

    // Returns nothing because ASSERT_EQ can only be used in a void function. The path is left in
    // the fixture, where endCapture finds it.
    void beginCapture(uint32_t rate = 44100) {
        path = temporaryPath(std::to_string(rate) + ".wav");
        char error[256];
        ASSERT_EQ(soundCaptureBegin(path.c_str(), rate, error, sizeof error), SoundOk) << error;
    }
    // The capture is ended before the file is read, and the file is removed once its samples are
    // in the recording.
    Recording endCapture() {
        char error[256];
        EXPECT_EQ(soundCaptureEnd(error, sizeof error), SoundOk) << error;
        Recording r;
        std::string why;
        EXPECT_TRUE(sound_test::readWav(path, r, why)) << why;
        std::remove(path.c_str());
        return r;
    }

    SoundService* service = nullptr;
    std::string path;
};

// 16-bit samples of a level (-1..1), every frame the same.
std::vector<uint8_t> level16(size_t frames, std::initializer_list<double> channels) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames; ++i)
        for (double v : channels) {
            // Level 0.5 becomes 16384, or 0x4000, stored low byte first as 00 40. The levels used
            // stay below 1, as 32768 would not fit in 16 signed bits.
            const auto word = uint16_t(int16_t(std::lround(v * 32768.0)));
            bytes.push_back(uint8_t(word));
            bytes.push_back(uint8_t(word >> 8));
        }
    return bytes;
}
// 8-bit samples are unsigned with their middle at 128, so 0.5 becomes 192 and -0.25 becomes 96.
std::vector<uint8_t> level8(size_t frames, std::initializer_list<double> channels) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames; ++i)
        for (double v : channels) bytes.push_back(uint8_t(128 + std::lround(v * 128.0)));
    return bytes;
}

// Mono, with a peak of 16000, a little under half of full scale. The number of frames is cut to a
// whole one: 0.25 s at 11025 Hz is 2756.25, so 2756.
std::vector<uint8_t> sine16(uint32_t rate, double hertz, double seconds) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < size_t(rate * seconds); ++i) {
        const auto word = uint16_t(int16_t(std::lround(std::sin(2 * M_PI * hertz * i / rate) * 16000)));
        bytes.push_back(uint8_t(word));
        bytes.push_back(uint8_t(word >> 8));
    }
    return bytes;
}

TEST_F(SoundServiceTest, NoBackendMeansNoService) {
    soundSelectBackend(SoundBackendNone);
    // Starts as a pointer that is not null, so the check below shows that a failed create sets it
    // to null.
    SoundService* s = reinterpret_cast<SoundService*>(1);
    EXPECT_EQ(soundCreate(&s), SoundNoDriver);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
}

TEST_F(SoundServiceTest, DescriptionsAndFormatsItRefuses) {
    soundScriptBegin();
    ASSERT_EQ(soundCreate(&service), SoundOk);
    // The accepted format; the variants below each change one thing in it or in the arguments it
    // is made from.
    const SoundFormat good = pcm(1, 11025, 16);
    SoundFormat align = good;
    // A 16-bit mono frame takes 2 bytes, so 4 contradicts the other fields.
    align.blockAlign = 4;
    SoundFormat tag = good;
    tag.formatTag = 3;
    SoundFormat extraIgnored = good;
    extraIgnored.extraSize = 77;
    const SoundFormat stereo8 = pcm(2, 8000, 8), channels3 = pcm(3, 11025, 16), bits12 = pcm(1, 11025, 12),
                      bits0 = pcm(1, 11025, 0), rate99 = pcm(1, 99, 16);
    // The literal descriptions set fields that describe() would fill in correctly: 24 for the size
    // field where the others have 20, one more flag bit in 0x000100E3, a reserved field of 1, and
    // no format at all. Faults in the description answer SoundInvalidParameter, faults within the
    // format SoundBadFormat.
    struct Case {
        const char* what;
        SoundBufferDescription description;
        SoundStatus status;
    } cases[] = {
        {"good", describe(good, 100), SoundOk},
        {"stereo 8-bit 8000", describe(stereo8, 100), SoundOk},
        {"extra size ignored", describe(extraIgnored, 100), SoundOk},
        {"size field", {24, 0x000100E2, 100, 0, &good}, SoundInvalidParameter},
        {"unknown flag", {20, 0x000100E3, 100, 0, &good}, SoundInvalidParameter},
        {"reserved", {20, 0x000100E2, 100, 1, &good}, SoundInvalidParameter},
        {"too small", describe(good, 3), SoundInvalidParameter},
        {"too large", describe(good, 0x10000000), SoundInvalidParameter},
        {"no format", {20, 0x000100E2, 100, 0, nullptr}, SoundInvalidParameter},
        {"not PCM", describe(tag, 100), SoundBadFormat},
        {"three channels", describe(channels3, 100), SoundBadFormat},
        {"12 bits", describe(bits12, 100), SoundBadFormat},
        {"0 bits", describe(bits0, 100), SoundBadFormat},
        {"99 Hz", describe(rate99, 100), SoundBadFormat},
        {"block align", describe(align, 100), SoundBadFormat},
    };
    for (const Case& c : cases) {
        // Not null beforehand, so a refused create is also seen to clear the caller's pointer.
        SoundBuffer* b = reinterpret_cast<SoundBuffer*>(1);
        EXPECT_EQ(soundCreateBuffer(service, &c.description, &b), c.status) << c.what;
        EXPECT_EQ(b != nullptr, c.status == SoundOk) << c.what;
    }
    SoundBuffer* b = nullptr;
    const SoundBufferDescription d = describe(good, 100);
    EXPECT_EQ(soundCreateBuffer(nullptr, &d, &b), SoundInvalidParameter);
    // The address of a local variable, which is no service, must be answered with an error just as
    // null is.
    EXPECT_EQ(soundCreateBuffer(reinterpret_cast<SoundService*>(&b), &d, &b), SoundInvalidParameter);
}

TEST_F(SoundServiceTest, LocksInOneOrTwoParts) {
    soundScriptBegin();
    SoundBuffer* b = buffer(pcm(1, 11025, 8), std::vector<uint8_t>(100, 128));
    void *p1, *p2;
    uint32_t n1, n2;
    ASSERT_EQ(soundBufferLock(b, 0, 100, &p1, &n1, &p2, &n2, 0), SoundOk);
    EXPECT_EQ(n1, 100u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(n2, 0u);
    // The address of the buffer's first byte, kept for checking where the two parts of the wrapped
    // lock begin.
    void* start = p1;
    void *q1, *q2;
    uint32_t m1, m2;
    // Only one lock can be held at a time. An unlock must give the address that was locked and no
    // more bytes than were locked; a refused one leaves the lock in place, which is why the
    // correct unlock after them still succeeds.
    EXPECT_EQ(soundBufferLock(b, 0, 10, &q1, &m1, &q2, &m2, 0), SoundInvalidCall);
    EXPECT_EQ(soundBufferUnlock(b, static_cast<uint8_t*>(p1) + 1, 100, nullptr, 0), SoundInvalidParameter);
    EXPECT_EQ(soundBufferUnlock(b, p1, 101, nullptr, 0), SoundInvalidParameter);
    EXPECT_EQ(soundBufferUnlock(b, p1, 100, nullptr, 0), SoundOk);
    EXPECT_EQ(soundBufferUnlock(b, p1, 100, nullptr, 0), SoundInvalidCall);

    // A region past the end goes on from the start.
    ASSERT_EQ(soundBufferLock(b, 60, 80, &p1, &n1, &p2, &n2, 0), SoundOk);
    // Of the 80 bytes from offset 60, 40 reach the buffer's end at 100 and the other 40 are its
    // first ones.
    EXPECT_EQ(p1, static_cast<uint8_t*>(start) + 60);
    EXPECT_EQ(n1, 40u);
    EXPECT_EQ(p2, start);
    EXPECT_EQ(n2, 40u);
    EXPECT_EQ(soundBufferUnlock(b, p1, n1, p2, n2), SoundOk);
    // The same region without a place for its second part is refused outright, not shortened to
    // the first 40 bytes, and leaves no lock behind.
    EXPECT_EQ(soundBufferLock(b, 60, 80, &p1, &n1, nullptr, nullptr, 0), SoundInvalidParameter);

    // In turn: an offset equal to the buffer's size, more bytes than it holds, no bytes, and a
    // flag that is not known.
    struct Bad {
        uint32_t offset, bytes, flags;
    } bad[] = {{100, 1, 0}, {0, 101, 0}, {0, 0, 0}, {0, 10, 0x4}};
    for (const Bad& c : bad)
        EXPECT_EQ(soundBufferLock(b, c.offset, c.bytes, &p1, &n1, &p2, &n2, c.flags), SoundInvalidParameter)
            << c.offset << " " << c.bytes;
    // The flag overrides both numbers. Had the offset of 70 counted, the first part could have
    // held only 30 bytes.
    EXPECT_EQ(soundBufferLock(b, 70, 5, &p1, &n1, &p2, &n2, SoundLockEntireBuffer), SoundOk);
    EXPECT_EQ(n1, 100u);
    EXPECT_EQ(soundBufferUnlock(b, p1, n1, nullptr, 0), SoundOk);
}

TEST_F(SoundServiceTest, LostBufferAnswersLostUntilRestoredAndThenHoldsSilence) {
    soundScriptBegin();
    SoundBuffer* b = buffer(pcm(1, 11025, 8), std::vector<uint8_t>(50, 200));
    // The script loses the buffer at one play only, but the loss stays: the lock and the second
    // play fail as well, until the buffer is restored.
    soundScriptLoseNextPlay();
    EXPECT_EQ(soundBufferPlay(b, 0, 0, 0), SoundBufferLost);
    void* p1;
    uint32_t n1;
    EXPECT_EQ(soundBufferLock(b, 0, 50, &p1, &n1, nullptr, nullptr, 0), SoundBufferLost);
    EXPECT_EQ(soundBufferPlay(b, 0, 0, 0), SoundBufferLost);
    EXPECT_EQ(soundBufferRestore(b), SoundOk);
    ASSERT_EQ(soundBufferLock(b, 0, 50, &p1, &n1, nullptr, nullptr, 0), SoundOk);
    // Restoring does not bring the old contents back. The 200s are gone, so a caller has to write
    // its sound again before playing.
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(p1), static_cast<uint8_t*>(p1) + n1),
              std::vector<uint8_t>(50, 0));
    EXPECT_EQ(soundBufferUnlock(b, p1, n1, nullptr, 0), SoundOk);
    EXPECT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
    EXPECT_EQ(soundBufferPlaying(b), 1);
}

TEST_F(SoundServiceTest, ReleasingTheServiceReleasesItsBuffers) {
    soundScriptBegin();
    SoundBuffer* b = buffer(pcm(1, 11025, 8), std::vector<uint8_t>(50, 200));
    EXPECT_EQ(soundRelease(service), SoundOk);
    // Cleared so that TearDown does not release the service a second time.
    service = nullptr;
    // The buffer went with its service, and its old pointer is answered with an error by play and
    // release alike.
    EXPECT_EQ(soundBufferPlay(b, 0, 0, 0), SoundInvalidParameter);
    EXPECT_EQ(soundBufferRelease(b), SoundInvalidParameter);
}

TEST_F(SoundServiceTest, EachFormatIsMixedAtItsOwnRateAndLevel) {
    struct Case {
        // The levels are given for each side of the stereo recording. A mono buffer is expected
        // equally on both.
        const char* what;
        SoundFormat format;
        std::vector<uint8_t> bytes;
        size_t frames;
        double left, right;
    } cases[] = {
        {"8-bit mono 8000", pcm(1, 8000, 8), level8(800, {0.5}), 800, 0.5, 0.5},
        {"8-bit stereo 11025", pcm(2, 11025, 8), level8(1100, {0.5, -0.25}), 1100, 0.5, -0.25},
        {"16-bit mono 22050", pcm(1, 22050, 16), level16(2205, {-0.5}), 2205, -0.5, -0.5},
        {"16-bit stereo 11025", pcm(2, 11025, 16), level16(1500, {0.25, 0.75}), 1500, 0.25, 0.75},
        {"16-bit mono 44100", pcm(1, 44100, 16), level16(441, {0.5}), 441, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        // The capture comes before the buffer, since making the service needs a backend. From the
        // second round on, the service of the first is used again under a new capture.
        beginCapture();
        SoundBuffer* b = buffer(c.format, c.bytes);
        ASSERT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
        // Half a second outlasts every buffer here, the longest being 1500 / 11025 = 0.136 s, so
        // each has ended by itself. It also gives the 0.5 * 44100 = 22050 frames checked below.
        ASSERT_EQ(soundCaptureAdvanceTo(0.5), SoundOk);
        EXPECT_EQ(soundBufferPlaying(b), 0) << c.what;
        const Recording r = endCapture();
        ASSERT_EQ(r.rate, 44100u);
        ASSERT_EQ(r.channels, 2);
        ASSERT_EQ(r.frames(), 22050u) << c.what;
        // As long as the buffer lasts at its own rate, at its own level.
        const double expectedFrames = double(c.frames) * 44100 / c.format.samplesPerSecond;
        // No case has a left level of 0, so the frames that are not 0 on the left measure how long
        // the buffer sounded. For 800 frames at 8000 Hz that is 800 * 44100 / 8000 = 4410.
        size_t sounding = 0;
        for (size_t i = 0; i < r.frames(); ++i) sounding += r.at(i) != 0;
        EXPECT_NEAR(double(sounding), expectedFrames, 1.0) << c.what;
        EXPECT_NEAR(r.at(10, 0), c.left * 32767, 1.0) << c.what;
        EXPECT_NEAR(r.at(10, 1), c.right * 32767, 1.0) << c.what;
        // Six frames before the end is still ahead of the buffer's last sample, even at the lowest
        // rate: 4404 * 8000 / 44100 = 798.9, between samples 798 and 799.
        EXPECT_NEAR(r.at(size_t(expectedFrames) - 6, 0), c.left * 32767, 1.0) << c.what;
        soundBufferRelease(b);
    }
}

TEST_F(SoundServiceTest, PitchIsKeptAcrossRates) {
    for (uint32_t rate : {8000u, 11025u, 22050u}) {
        beginCapture();
        SoundBuffer* b = buffer(pcm(1, rate, 16), sine16(rate, 1000, 0.25));
        ASSERT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
        soundCaptureAdvanceTo(0.3);
        const Recording r = endCapture();
        int risings = 0;
        // Counts the passes from below zero to zero or above, one for each cycle. 1000 Hz for 0.25
        // s makes 250 at any buffer rate, and the tolerance of 2 covers the two ends.
        for (size_t i = 1; i < r.frames(); ++i) risings += r.at(i - 1) < 0 && r.at(i) >= 0;
        EXPECT_NEAR(risings, 250, 2) << rate;
        // And what plays is the sine itself, interpolated.
        const std::vector<uint8_t> bytes = sine16(rate, 1000, 0.25);
        const auto reference =
            sound_test::resampled(sound_test::monoSamples(bytes.data(), bytes.size()), rate, 44100);
        // Comparing sample by sample from frame 0 also catches a wrong level or a late start,
        // which counting cycles would not.
        EXPECT_LE(sound_test::largestDifference(r, 0, reference), 1.5) << rate;
        soundBufferRelease(b);
    }
}

TEST_F(SoundServiceTest, SettingThePositionRestartsAPlayingBuffer) {
    beginCapture();
    const std::vector<uint8_t> tone = sine16(11025, 700, 0.2);
    SoundBuffer* b = buffer(pcm(1, 11025, 16), tone);
    ASSERT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
    soundCaptureAdvanceTo(0.05);
    // Play again without a new position: it goes on.
    ASSERT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
    soundCaptureAdvanceTo(0.1);
    // Setting the position is what makes the next play start over; the play at 0.05 s had none
    // before it.
    ASSERT_EQ(soundBufferSetPosition(b, 0), SoundOk);
    ASSERT_EQ(soundBufferPlay(b, 0, 0, 0), SoundOk);
    soundCaptureAdvanceTo(0.5);
    const Recording r = endCapture();

    const auto reference = sound_test::resampled(sound_test::monoSamples(tone.data(), tone.size()), 11025, 44100);
    // From 0.1 s the tone starts over and plays whole, once.
    EXPECT_LE(sound_test::largestDifference(r, 4410, reference), 1.5);
    // The first 0.1 s, 4410 frames, must follow the tone's beginning without a break across the
    // second play.
    EXPECT_GT(sound_test::likeness(r, 0, std::vector<double>(reference.begin(), reference.begin() + 4410)), 0.999);
    size_t lastSound = 0;
    for (size_t i = 0; i < r.frames(); ++i)
        if (r.at(i) != 0) lastSound = i;
    // The end shows that the position was reset. The tone lasts 0.2 s, or 8820 frames, so started
    // again at frame 4410 it ends near 13230; left running, it would have ended near 8820.
    EXPECT_NEAR(double(lastSound), 4410 + 8820, 2);
}

TEST_F(SoundServiceTest, LoopingPlaysUntilStopped) {
    beginCapture(22050);
    // 1103 frames at 11025 Hz fill 2206 frames of the 22050 Hz stream, about 0.1 s, so reaching
    // 0.45 s takes more than four passes.
    SoundBuffer* b = buffer(pcm(1, 11025, 8), level8(1103, {0.5}));
    ASSERT_EQ(soundBufferPlay(b, 0, 0, SoundPlayLooping), SoundOk);
    soundCaptureAdvanceTo(0.45);
    EXPECT_EQ(soundBufferPlaying(b), 1);
    ASSERT_EQ(soundBufferStop(b), SoundOk);
    soundCaptureAdvanceTo(0.6);
    const Recording r = endCapture();
    ASSERT_EQ(r.frames(), 13230u);
    // Frame 2206 is the first of the second pass, so a gap at the seam would show there. Frame
    // 9900 lies shortly before the stop.
    for (size_t i : {size_t(100), size_t(2206), size_t(5000), size_t(9900)}) EXPECT_NEAR(r.at(i), 16384, 2) << i;
    // The stop comes at 0.45 * 22050 = 9922.5, so from frame 9923 on nothing may sound.
    for (size_t i = 9923; i < r.frames(); ++i) ASSERT_EQ(r.at(i), 0) << i;
}

TEST_F(SoundServiceTest, CaptureFileAndItsErrors) {
    char error[256];
    // Without a capture running, both advancing and ending are refused, and ending says why.
    EXPECT_EQ(soundCaptureAdvanceTo(1.0), SoundInvalidCall);
    EXPECT_EQ(soundCaptureEnd(error, sizeof error), SoundInvalidCall);
    EXPECT_STREQ(error, "sound capture: none is running");

    EXPECT_NE(soundCaptureBegin("/nonexistent-folder/out.wav", 44100, error, sizeof error), SoundOk);
    EXPECT_EQ(std::string(error), "cannot create /nonexistent-folder/out.wav: No such file or directory");
    // A begin that fails leaves no backend selected.
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
    EXPECT_EQ(soundCaptureBegin("x.wav", 4000, error, sizeof error), SoundInvalidParameter);
    EXPECT_EQ(std::string(error), "x.wav: sample rate 4000 Hz is outside 8000 to 192000");

    beginCapture(22050);
    EXPECT_EQ(soundCurrentBackend(), SoundBackendCapture);
    soundCaptureAdvanceTo(1.25);
    // 1.25 * 22050 is 27562.5, and the half frame counts as a whole one.
    EXPECT_EQ(soundCaptureFrames(), 27563u);
    soundCaptureAdvanceTo(0.5);  // time does not go back
    EXPECT_EQ(soundCaptureFrames(), 27563u);
    const Recording r = endCapture();
    EXPECT_EQ(r.rate, 22050u);
    EXPECT_EQ(r.frames(), 27563u);
    // Ending the capture also takes its backend away, so a new service could not be made now.
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
}

}  // namespace
