/*
 * Turns a table of strikes into the data bytes of a wave. The path is waveData, which checks the
 * format and works out the frame count, then render, which sums the strikes, scales and fades
 * them, then pcm, which quantises the result. One noise generator runs through all strikes of a
 * render, so their order in the table affects the output as well as the seed.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A small fixed generator (a 32-bit xorshift), so every build makes the same noise.
class Noise {
public:
    // Zero would stay zero through every shift and xor, so a seed of 0 is replaced by a fixed
    // constant.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in -1..1.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, so the result goes from just above -1 to exactly 1.
        return double(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

// Adds one strike to what out already holds, from its start to the end of the wave. It draws one
// noise value per sample, so moving a strike also changes the noise of those after it.
void addStrike(const Strike& strike, uint32_t rate, std::vector<double>& out, Noise& noise) {
    const double dt = 1.0 / rate;
    // Rounding up keeps t from being negative: 0.01 s at 11025 Hz is 110.25, so the strike begins
    // at sample 111. A strike beyond the end adds nothing.
    const auto first = size_t(std::max(0.0, std::ceil(strike.atSeconds * rate)));
    double previousNoise = 0.0;
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i) * dt - strike.atSeconds;
        // The burst: white noise, its low end taken out by a first difference
        // in proportion to the brightness.
        const double white = noise.next();
        const double shaped = white - strike.brightness * previousNoise;
        previousNoise = white;
        double sample = strike.snapLevel * shaped * std::exp(-t / strike.snapDecaySeconds);
        for (const Partial& p : strike.ring)
            sample += p.level * std::sin(2.0 * kPi * p.hertz * t) * std::exp(-t / p.decaySeconds);
        out[i] += sample;
    }
}

}  // namespace

std::vector<double> render(std::span<const Strike> strikes, uint32_t rate, size_t frames, double peak,
                           double fadeSeconds, uint32_t seed) {
    if (rate == 0) throw std::runtime_error("synthesis: sample rate is 0");
    // Written as a negated range so that NaN is rejected too.
    if (!(peak > 0.0 && peak <= 1.0)) throw std::runtime_error("synthesis: peak must lie in (0, 1]");
    std::vector<double> out(frames, 0.0);
    Noise noise(seed);
    for (const Strike& strike : strikes) {
        // Partials at or above half the rate would alias to a false lower pitch; at 11025 Hz the
        // limit is 5512.5 Hz.
        for (const Partial& p : strike.ring)
            if (p.hertz >= rate / 2.0)
                throw std::runtime_error("synthesis: a partial of " + std::to_string(p.hertz) +
                                         " Hz lies above half the sample rate of " + std::to_string(rate) + " Hz");
        addStrike(strike, rate, out, noise);
    }

    double loudest = 0.0;
    for (double s : out) loudest = std::max(loudest, std::abs(s));
    // A silent wave is left alone, which avoids dividing by zero.
    if (loudest > 0.0)
        for (double& s : out) s *= peak / loudest;

    // A raised-cosine fade over the last samples ends the wave at silence.
    const auto fade = std::min(frames, size_t(std::lround(fadeSeconds * rate)));
    // With a fade of 4 samples the factors are about 0.85, 0.5, 0.15 and 0. Fading follows
    // scaling, so a loudest sample inside the fade ends below peak.
    for (size_t k = 0; k < fade; ++k) {
        const double x = double(k + 1) / double(fade);  // 1/fade .. 1 toward the end
        out[frames - fade + k] *= 0.5 * (1.0 + std::cos(kPi * x));
    }
    return out;
}

std::vector<uint8_t> pcm(const std::vector<double>& samples, const WaveFormat& format) {
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * format.channels * (format.bitsPerSample / 8));
    for (double s : samples) {
        const double v = std::clamp(s, -1.0, 1.0);
        for (uint16_t c = 0; c < format.channels; ++c) {
            if (format.bitsPerSample == 8) {
                // Silence is 128 and full scale spans 1 to 255.
                bytes.push_back(uint8_t(128 + std::lround(v * 127.0)));
            } else {
                // Full scale is symmetric, so -32768 is not produced. A sample of -1 becomes
                // -32767, or 0x8001, stored as 01 then 80.
                const auto word = uint16_t(int16_t(std::lround(v * 32767.0)));
                bytes.push_back(uint8_t(word));
                bytes.push_back(uint8_t(word >> 8));
            }
        }
    }
    return bytes;
}

std::vector<uint8_t> waveData(const WaveFormat& format, uint32_t dataBytes, std::span<const Strike> strikes,
                              double peak, double fadeSeconds, uint32_t seed) {
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        throw std::runtime_error("synthesis: " + std::to_string(format.bitsPerSample) + " bits per sample");
    if (format.channels != 1 && format.channels != 2)
        throw std::runtime_error("synthesis: " + std::to_string(format.channels) + " channels");
    // Cannot be zero after the checks above. Stereo at 16 bits gives 4, so 4408 bytes make 1102
    // frames while 4410 bytes throw.
    const uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
    if (dataBytes % frameBytes != 0)
        throw std::runtime_error("synthesis: " + std::to_string(dataBytes) + " data bytes are not whole frames of " +
                                 std::to_string(frameBytes) + " bytes");
    return pcm(render(strikes, format.samplesPerSecond, dataBytes / frameBytes, peak, fadeSeconds, seed), format);
}

}  // namespace art::synth
