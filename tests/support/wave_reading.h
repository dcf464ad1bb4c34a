// Reading what the sound backends wrote (WAV files and raw streams) and
// finding a known sound in it, for the sound tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_test {

// Signed 16-bit frames, channels interleaved.
struct Recording {
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;

    size_t frames() const { return channels ? samples.size() / channels : 0; }
    int16_t at(size_t frame, int channel = 0) const { return samples[frame * channels + size_t(channel)]; }
};

std::vector<uint8_t> readFile(const std::string& path);
// A 16-bit PCM WAV file; false with a reason otherwise.
bool readWav(const std::string& path, Recording& out, std::string& error);
// Raw signed 16-bit little-endian frames, as SDL's disk driver writes them.
Recording rawStream(const std::vector<uint8_t>& bytes, uint32_t rate, uint16_t channels);

// 16-bit mono samples from PCM bytes.
std::vector<int16_t> monoSamples(const uint8_t* bytes, size_t size);
// A mono sound at rate `from` as the mixer plays it at rate `to`: each output
// frame interpolated linearly between the source frames around it.
std::vector<double> resampled(const std::vector<int16_t>& mono, uint32_t from, uint32_t to);

// The first frame at or after `from` where the first channel's magnitude
// exceeds `threshold`, or SIZE_MAX.
size_t firstSound(const Recording& r, size_t from, int threshold);
// The first sample of a reference that a 16-bit stream would not hold as 0.
size_t firstAudible(const std::vector<double>& reference);
// How closely the first channel from `offset` on follows `reference`: the
// normalised correlation, 1 for the same shape.
double likeness(const Recording& r, size_t offset, const std::vector<double>& reference);
// The largest difference between the first channel from `offset` on and the
// reference scaled to 16 bits.
double largestDifference(const Recording& r, size_t offset, const std::vector<double>& reference);

}  // namespace sound_test
