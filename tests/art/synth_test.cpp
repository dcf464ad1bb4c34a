// The click synthesis, and the timer's click as its plug-in carries it:
// exactly the documented format and length, and shaped like a mechanical
// button (a sharp transient that dies away fast, a softer release tick), not
// like a beep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "art/synth.h"
#include "framework/wave_file.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"
#include "tests/support/wave_reading.h"

namespace {

constexpr art::synth::Partial kRing[] = {{.hertz = 2000, .level = 0.5, .decaySeconds = 0.004}};
constexpr art::synth::Strike kTick[] = {
    {.atSeconds = 0.001, .snapLevel = 1.0, .snapDecaySeconds = 0.001, .brightness = 0.8, .ring = kRing}};

TEST(Synth, ExactLengthsAndFormats) {
    const art::WaveFormat mono16{.channels = 1, .samplesPerSecond = 11025, .bitsPerSample = 16};
    const art::WaveFormat stereo8{.channels = 2, .samplesPerSecond = 22050, .bitsPerSample = 8};
    EXPECT_EQ(art::synth::waveData(mono16, 1534, kTick, 0.8, 0.004, 1).size(), 1534u);
    const auto bytes = art::synth::waveData(stereo8, 1712, kTick, 0.5, 0.004, 1);
    ASSERT_EQ(bytes.size(), 1712u);
    // The same sample in both channels, unsigned around 128, peak at the level asked for.
    int loudest = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        EXPECT_EQ(bytes[i], bytes[i + 1]);
        loudest = std::max(loudest, std::abs(int(bytes[i]) - 128));
    }
    EXPECT_EQ(loudest, 64);
    EXPECT_THROW(art::synth::waveData(mono16, 1535, kTick, 0.8, 0.004, 1), std::runtime_error);
    EXPECT_THROW(art::synth::waveData(stereo8, 1711, kTick, 0.8, 0.004, 1), std::runtime_error);
    constexpr art::synth::Partial kTooHigh[] = {{.hertz = 6000, .level = 1, .decaySeconds = 0.01}};
    const art::synth::Strike kAliased[] = {
        {.atSeconds = 0, .snapLevel = 0, .snapDecaySeconds = 0.001, .brightness = 0, .ring = kTooHigh}};
    EXPECT_THROW(art::synth::waveData(mono16, 100, kAliased, 0.8, 0.004, 1), std::runtime_error);
    // The same table and seed give the same bytes.
    EXPECT_EQ(art::synth::waveData(mono16, 1534, kTick, 0.8, 0.004, 7),
              art::synth::waveData(mono16, 1534, kTick, 0.8, 0.004, 7));
}

// RMS of each 2.5 ms window, relative to full scale.
std::vector<double> envelope(const std::vector<int16_t>& samples, uint32_t rate) {
    const size_t window = size_t(rate * 0.0025);
    std::vector<double> rms;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += double(samples[i]) * samples[i];
        rms.push_back(std::sqrt(sum / window) / 32768.0);
    }
    return rms;
}

TEST(TimerClick, IsAShortMechanicalClickInTheDocumentedFormat) {
    panel_test::TestHost test;
    host::Module* module = test.host.load(gaugePath("TALMIR-ZUNDA-Timer-2k2-v1s"));
    ASSERT_NE(module, nullptr) << test.firstLogLine();
    ResourceHandle r = platformFindResource(module->instance(), RESOURCE_WAVE, 2001);
    ASSERT_NE(r, nullptr);
    ParsedWave wave;
    ASSERT_TRUE(parseWave(platformLockResource(platformLoadResource(module->instance(), r)),
                          platformResourceSize(module->instance(), r), wave));
    WaveFormatRecord format{};
    std::copy(wave.format, wave.format + std::min<size_t>(wave.formatLength, sizeof format),
              reinterpret_cast<uint8_t*>(&format));
    EXPECT_EQ(format.formatTag, 1);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplesPerSecond, 11025u);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.blockAlign, 2);
    EXPECT_EQ(format.averageBytesPerSecond, 22050u);
    ASSERT_EQ(wave.dataLength, 1534u);

    const std::vector<int16_t> samples = sound_test::monoSamples(wave.data, wave.dataLength);
    const std::vector<double> rms = envelope(samples, 11025);  // 28 windows of 27 samples, about 2.45 ms
    ASSERT_EQ(rms.size(), 28u);
    const auto loudest = size_t(std::max_element(rms.begin(), rms.end()) - rms.begin());

    // A sharp transient: loudest at once, with room to spare below full scale.
    EXPECT_EQ(loudest, 0u);
    int peak = 0;
    size_t peakAt = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(int(samples[i])) > peak) peak = std::abs(int(samples[i])), peakAt = i;
    EXPECT_LT(peakAt, 33u);  // within 3 ms
    EXPECT_GT(peak, 20000);
    EXPECT_LT(peak, 30000);
    // The ring dies away within about 15 ms: not a beep.
    EXPECT_LT(rms[6], rms[0] * 0.15);
    for (size_t w = 7; w < 14; ++w) EXPECT_LT(rms[w], rms[0] * 0.08) << w;
    // The release: a second, softer tick some 38 ms in.
    const auto release = size_t(std::max_element(rms.begin() + 12, rms.end()) - rms.begin());
    EXPECT_GE(release, 14u);
    EXPECT_LE(release, 16u);
    EXPECT_GT(rms[release], rms[release - 2] * 4);
    EXPECT_GT(rms[release], rms[0] * 0.2);
    EXPECT_LT(rms[release], rms[0] * 0.7);
    // Silence at the end, so a replay from the start does not step.
    EXPECT_LT(rms.back(), rms[0] * 0.02);
    EXPECT_EQ(samples.back(), 0);
    // Bright, as a click is: many sign changes, no single low tone.
    int crossings = 0;
    for (size_t i = 1; i < 110; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_GT(crossings, 40);  // over 2 kHz on average in the first 10 ms
}

}  // namespace
