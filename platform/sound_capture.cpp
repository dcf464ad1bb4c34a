/*
 * Writes the mixed stereo stream into a 16-bit WAV file, clocked by the caller's time rather than
 * by a sound device. Begin writes a header with a data length of 0, soundCaptureAdvanceTo appends
 * blocks from the mixer up to the requested time, and finish goes back to fill in the real
 * lengths. One capture record and one sink serve the whole process, and the public calls reach
 * them under lock(). The first problem noted stops further writing and is reported at the end.
 */
#include "platform/sound_capture.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sound_state.h"

namespace sound {
namespace {

constexpr uint16_t kChannels = 2;
constexpr uint16_t kBytesPerFrame = kChannels * sizeof(int16_t);
constexpr uint32_t kHeaderBytes = 44;
// The RIFF length counts everything after its own field, so the samples may
// fill what is left of 32 bits after the header.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);
constexpr size_t kBlockFrames = 4096;

struct Capture {
    std::FILE* file = nullptr;
    std::string path;
    uint32_t rate = 0;
    uint64_t frames = 0;        // mixed and written
    std::string problem;        // the first thing that went wrong, for the end
};
Capture capture;
SoundCaptureSink sink = nullptr;   // kept across captures, like the choice of file
void* sinkUser = nullptr;

void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, uint16_t(v));
    put16(p + 2, uint16_t(v >> 16));
}

void header(uint8_t* h, uint32_t rate, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // This length leaves out the first 8 bytes of the file: one second at 44100 Hz is 176400 data
    // bytes, so the field holds 176436.
    put32(h + 4, kHeaderBytes - 8 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, SoundFormatPcm);
    put16(h + 22, kChannels);
    put32(h + 24, rate);
    put32(h + 28, rate * kBytesPerFrame);
    put16(h + 32, kBytesPerFrame);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, dataBytes);
}

void copyMessage(const std::string& message, char* error, uint32_t errorSize) {
    if (!error || errorSize == 0) return;
    std::snprintf(error, errorSize, "%s", message.c_str());
}

void noteProblem(const std::string& what) {
    if (capture.problem.empty()) capture.problem = capture.path + ": " + what;
}

// Writes the header with the lengths so far and closes the file. Returns the
// first problem of the whole capture, or "".
std::string finish() {
    if (!capture.file) return "";
    uint8_t h[kHeaderBytes];
    header(h, capture.rate, uint32_t(capture.frames * kBytesPerFrame));
    if (std::fseek(capture.file, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, capture.file) != sizeof h)
        noteProblem(std::string("cannot write the WAV header: ") + std::strerror(errno));
    // fclose flushes what stdio still buffers, so a full disk may show up only here; its result
    // has to be noted before the record is cleared.
    if (std::fclose(capture.file) != 0) noteProblem(std::string("cannot close the file: ") + std::strerror(errno));
    const std::string problem = capture.problem;
    // soundCaptureBegin sets only file, path and rate, so frames and problem must go back to empty
    // here. The sink lies outside the record and survives.
    capture = Capture{};
    return problem;
}

}  // namespace

void abandonCapture() { finish(); }

}  // namespace sound

using namespace sound;

SoundStatus soundCaptureBegin(const char* path, uint32_t rate, char* error, uint32_t errorSize) {
    copyMessage("", error, errorSize);
    if (!path || !*path) {
        copyMessage("sound capture: no file given", error, errorSize);
        return SoundInvalidParameter;
    }
    if (rate < 8000 || rate > 192000) {
        copyMessage(std::string(path) + ": sample rate " + std::to_string(rate) + " Hz is outside 8000 to 192000",
                    error, errorSize);
        return SoundInvalidParameter;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        copyMessage(std::string("cannot create ") + path + ": " + std::strerror(errno), error, errorSize);
        return SoundGenericFailure;
    }
    uint8_t h[kHeaderBytes];
    header(h, rate, 0);
    if (std::fwrite(h, 1, sizeof h, file) != sizeof h) {
        copyMessage(std::string("cannot write ") + path + ": " + std::strerror(errno), error, errorSize);
        std::fclose(file);
        return SoundGenericFailure;
    }
    chooseBackend(SoundBackendCapture);
    std::lock_guard<std::mutex> guard(lock());
    capture.file = file;
    capture.path = path;
    capture.rate = rate;
    return SoundOk;
}

SoundStatus soundCaptureAdvanceTo(double seconds) {
    std::lock_guard<std::mutex> guard(lock());
    if (backend() != SoundBackendCapture || !capture.file) return SoundInvalidCall;
    // After a failed write or at the length limit nothing more goes in, so
    // the file stays as its header describes it.
    if (!capture.problem.empty()) return SoundGenericFailure;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return SoundOk;
    const uint64_t maxFrames = kMaxDataBytes / kBytesPerFrame;
    // The target is counted from the start of the capture, not from the last call, so rounding
    // errors do not add up: at 44100 Hz, 0.0333 s gives 1468.53, rounded to 1469 frames in total.
    const double wanted = std::floor(seconds * capture.rate + 0.5);
    // Compared as doubles before the cast, because converting a value too large for uint64_t is
    // undefined. The limit is 1073741814 frames, about 6.8 hours at 44100 Hz.
    const uint64_t target = wanted >= double(maxFrames) ? maxFrames : uint64_t(wanted);
    if (target >= maxFrames && capture.frames < target) noteProblem("the recording is longer than a WAV file holds; cut there");

    std::vector<int16_t> block(kBlockFrames * kChannels);
    while (capture.frames < target) {
        const size_t frames = size_t(std::min<uint64_t>(kBlockFrames, target - capture.frames));
        // mix moves the playing buffers on by the frames it makes, so each stretch must be mixed
        // just once; a target at or behind capture.frames skips the loop.
        mix(block.data(), frames, capture.rate);
        // Written little-endian whatever the machine.
        std::vector<uint8_t> bytes(frames * kBytesPerFrame);
        for (size_t i = 0; i < frames * kChannels; ++i) put16(&bytes[2 * i], uint16_t(block[i]));
        if (std::fwrite(bytes.data(), 1, bytes.size(), capture.file) != bytes.size()) {
            noteProblem(std::string("cannot write the samples: ") + std::strerror(errno));
            break;
        }
        // Counted only after a full write, so the header does not cover a block that was cut
        // short.
        capture.frames += frames;
        // Runs with lock() held: a sink that calls a function taking the same mutex, such as
        // soundCaptureFrames, would lock it twice on one thread.
        if (sink) sink(block.data(), frames, sinkUser);
    }
    return capture.problem.empty() ? SoundOk : SoundGenericFailure;
}

void soundCaptureSetSink(SoundCaptureSink newSink, void* user) {
    std::lock_guard<std::mutex> guard(lock());
    sink = newSink;
    sinkUser = user;
}

// Back to 0 once the capture ends, because finish clears the record; read it before
// soundCaptureEnd.
uint64_t soundCaptureFrames() {
    std::lock_guard<std::mutex> guard(lock());
    return capture.frames;
}

SoundStatus soundCaptureEnd(char* error, uint32_t errorSize) {
    copyMessage("", error, errorSize);
    std::string problem;
    {
        std::lock_guard<std::mutex> guard(lock());
        if (backend() != SoundBackendCapture || !capture.file) {
            copyMessage("sound capture: none is running", error, errorSize);
            return SoundInvalidCall;
        }
        problem = finish();
    }
    chooseBackend(SoundBackendNone);
    copyMessage(problem, error, errorSize);
    return problem.empty() ? SoundOk : SoundGenericFailure;
}
