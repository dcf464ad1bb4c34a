// The mixer: every playing buffer, in its own format and rate, added into
// one stereo stream. The device and the capture file both use it, so what a
// headless render writes is what a listener would have heard.
//
// Each buffer's position is kept in its own frames, as a fraction while it
// plays, and moves on by sourceRate / streamRate per stream frame; a sample
// between two source frames is interpolated linearly. 8-bit samples are
// unsigned around 128, 16-bit samples signed; a mono buffer sounds equally in
// both channels (centre pan, full volume).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound_state.h"

namespace sound {
namespace {

// A source sample as -1..1. Frames past the end are silence.
float sampleAt(const SoundBuffer& b, uint32_t frame, int channel) {
    if (frame >= b.frames) return 0.0f;
    const size_t at = size_t(frame) * b.format.blockAlign + size_t(channel) * (b.format.bitsPerSample / 8);
    if (b.format.bitsPerSample == 8) return (float(b.bytes[at]) - 128.0f) / 128.0f;
    const auto value = int16_t(uint16_t(b.bytes[at]) | uint16_t(b.bytes[at + 1]) << 8);
    return float(value) / 32768.0f;
}

// Adds one buffer into the stream from its position on, until the stream
// block is full or the buffer ends.
void addBuffer(SoundBuffer& b, float* stream, size_t frames, uint32_t rate) {
    const double step = double(b.format.samplesPerSecond) / double(rate);
    const int right = b.format.channels == 2 ? 1 : 0;
    double position = b.position;
    for (size_t i = 0; i < frames; ++i) {
        if (position >= b.frames) {
            if (!b.looping || b.frames == 0) {
                b.playing = false;
                b.position = 0;
                return;
            }
            position = std::fmod(position, double(b.frames));
        }
        const auto whole = uint32_t(position);
        const float t = float(position - whole);
        uint32_t next = whole + 1;
        if (b.looping && next >= b.frames) next = 0;
        stream[2 * i] += sampleAt(b, whole, 0) * (1.0f - t) + sampleAt(b, next, 0) * t;
        stream[2 * i + 1] += sampleAt(b, whole, right) * (1.0f - t) + sampleAt(b, next, right) * t;
        position += step;
    }
    b.position = position;
}

}  // namespace

void mix(int16_t* out, size_t frames, uint32_t rate) {
    // Kept between blocks (and never destroyed, like the objects it mixes).
    static auto* scratch = new std::vector<float>;
    std::vector<float>& stream = *scratch;
    stream.assign(frames * 2, 0.0f);
    if (rate > 0) {
        for (auto& [id, b] : objects().buffers) {
            if (b->playing && !b->locked && !b->lost) addBuffer(*b, stream.data(), frames, rate);
        }
    }
    for (size_t i = 0; i < frames * 2; ++i) {
        const float v = std::clamp(stream[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = int16_t(std::lround(v));
    }
}

}  // namespace sound
