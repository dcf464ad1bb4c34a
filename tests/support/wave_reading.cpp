/*
 * Decodes recorded sound into 16-bit samples and measures it against a reference held as doubles
 * around -1 to 1. WAV files and raw streams share one decoding path, and a WAV header is checked
 * before its data enters it. The searches give a starting frame, which the two comparisons take as
 * their offset; they look at the first channel.
 */
#include "wave_reading.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "framework/wave_file.h"

namespace sound_test {

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool readWav(const std::string& path, Recording& out, std::string& error) {
    const std::vector<uint8_t> bytes = readFile(path);
    ParsedWave parsed;
    if (!parseWave(bytes.data(), uint32_t(bytes.size()), parsed)) {
        error = path + ": not a WAV file";
        return false;
    }
    WaveFormatRecord format{};
    // Copies no more than the record holds; a shorter format chunk leaves the remaining fields
    // zero.
    std::copy(parsed.format, parsed.format + std::min<size_t>(parsed.formatLength, sizeof format),
              reinterpret_cast<uint8_t*>(&format));
    if (format.formatTag != 1 || format.bitsPerSample != 16 || format.channels == 0) {
        error = path + ": not 16-bit PCM";
        return false;
    }
    out = rawStream({parsed.data, parsed.data + parsed.dataLength}, format.samplesPerSecond, format.channels);
    return true;
}

Recording rawStream(const std::vector<uint8_t>& bytes, uint32_t rate, uint16_t channels) {
    Recording r;
    r.rate = rate;
    r.channels = channels;
    // Drops a trailing partial frame: 10 bytes of stereo are cut to 8, or two frames. `channels`
    // must not be zero here, as it is part of the divisor. Channels stay interleaved.
    r.samples = monoSamples(bytes.data(), bytes.size() - bytes.size() % (2u * channels));
    return r;
}

std::vector<int16_t> monoSamples(const uint8_t* bytes, size_t size) {
    std::vector<int16_t> samples(size / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
    return samples;
}

std::vector<double> resampled(const std::vector<int16_t>& mono, uint32_t from, uint32_t to) {
    std::vector<double> out;
    // Going from 22050 to 44100 steps by 0.5, so samples 0 and 16384 become 0, 0.25, 0.5, 0.25;
    // past the last sample the sound fades towards zero.
    const double step = double(from) / double(to);
    for (double p = 0; p < double(mono.size()); p += step) {
        const auto i = size_t(p);
        const double t = p - double(i);
        const double a = mono[i] / 32768.0;
        const double b = i + 1 < mono.size() ? mono[i + 1] / 32768.0 : 0.0;
        out.push_back(a * (1 - t) + b * t);
    }
    return out;
}

size_t firstSound(const Recording& r, size_t from, int threshold) {
    for (size_t i = from; i < r.frames(); ++i)
        if (std::abs(int(r.at(i))) > threshold) return i;
    return SIZE_MAX;
}

size_t firstAudible(const std::vector<double>& reference) {
    for (size_t i = 0; i < reference.size(); ++i)
        if (std::lround(reference[i] * 32767.0) != 0) return i;
    return SIZE_MAX;
}

double likeness(const Recording& r, size_t offset, const std::vector<double>& reference) {
    double dot = 0, a2 = 0, b2 = 0;
    for (size_t i = 0; i < reference.size() && offset + i < r.frames(); ++i) {
        const double a = r.at(offset + i) / 32768.0, b = reference[i];
        dot += a * b;
        a2 += a * a;
        b2 += b * b;
    }
    // Dividing by both energies makes volume irrelevant, so a half-loud copy still scores about 1.
    // Silence on either side gives 0 instead of dividing by zero.
    return a2 > 0 && b2 > 0 ? dot / std::sqrt(a2 * b2) : 0.0;
}

double largestDifference(const Recording& r, size_t offset, const std::vector<double>& reference) {
    double largest = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        // Frames past the recording's end count as silence, so a cut-off sound shows up as a
        // difference, whereas likeness() stops at the end.
        const double got = offset + i < r.frames() ? r.at(offset + i) : 0.0;
        largest = std::max(largest, std::abs(got - reference[i] * 32767.0));
    }
    return largest;
}

}  // namespace sound_test
