// A video file read back through FFmpeg's libraries, for tests: its streams'
// figures, every picture's luma and the sound's left channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedVideo {
    std::string error;                           // empty when the file decoded
    std::string pictureCodec, soundCodec;
    int width = 0, height = 0;
    double frameRate = 0;                        // the stream's average, pictures a second
    double duration = 0;                         // the container's, seconds
    std::vector<std::vector<uint8_t>> luma;      // width x height each, in order
    int sampleRate = 0, channels = 0;
    std::vector<float> sound;                    // the left channel, -1 to 1

    double soundSeconds() const { return sampleRate ? double(sound.size()) / sampleRate : 0; }
    // The time of the first sample louder than `level`, else -1.
    double firstSoundAbove(float level, double from = 0) const;
};

DecodedVideo decodeVideo(const std::string& path);

// The peak signal-to-noise ratio of two 8-bit planes, in dB (99 for equal
// planes).
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
