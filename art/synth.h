// Sound synthesis for the modules' wave resources: mechanical clicks built
// from struck events. A strike is a short burst of noise (the contact
// snapping) and the damped ring of a few inharmonic partials (the spring and
// the housing answering it). A button press is a sharp strike; its release a
// second, softer one a few tens of milliseconds later.
//
// Rendering is deterministic (the noise comes from a fixed seed), so the
// same table always gives the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/artwork.h"

namespace art::synth {

// A damped sine: level at the strike, falling by 1/e every decaySeconds.
struct Partial {
    double hertz;
    double level;
    double decaySeconds;
};

struct Strike {
    double atSeconds;             // when it happens, from the start of the wave
    double snapLevel;             // the noise burst's level
    double snapDecaySeconds;      // the burst falls by 1/e in this time
    double brightness;            // 0..1: how much the burst's low end is taken out (1: a sharp tick)
    std::span<const Partial> ring;
};

// The strikes summed into `frames` samples at `rate`, scaled so the loudest
// sample is `peak` (0 < peak <= 1) and faded to silence over the last
// fadeSeconds, so the wave ends without a step.
std::vector<double> render(std::span<const Strike> strikes, uint32_t rate, size_t frames, double peak,
                           double fadeSeconds, uint32_t seed);

// The samples (-1..1, mono) as PCM bytes in `format`: 16 bits signed or 8
// bits unsigned, little-endian, the same sample in every channel.
std::vector<uint8_t> pcm(const std::vector<double>& samples, const WaveFormat& format);

// A wave's "data" bytes, exactly dataBytes long (which must be whole frames of
// the format, else this throws): render, then pcm.
std::vector<uint8_t> waveData(const WaveFormat& format, uint32_t dataBytes, std::span<const Strike> strikes,
                              double peak, double fadeSeconds, uint32_t seed);

}  // namespace art::synth
