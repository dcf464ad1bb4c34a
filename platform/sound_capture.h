// The capture backend: what the plug-ins play, mixed in simulated time into a
// WAV file, for headless renders. A render runs faster than real time, so it
// does not use the device; it moves the capture's clock along with its own,
// and a buffer played at simulated time t sounds at t in the file. The mixer
// is the device's, so the file is what a listener would have heard, and the
// same flight always gives the same file.
//
//     soundCaptureBegin("flight.wav", 44100, error, sizeof error);
//     ...  soundCaptureAdvanceTo(simulatedSecondsSinceBegin);   whenever time moves on,
//          before the clicks and frames of the new time
//     soundCaptureEnd(error, sizeof error);
#pragma once

#include <cstdint>

#include "platform/sound.h"

extern "C" {

constexpr uint32_t SoundCaptureDefaultRate = 44100;

// Chooses the capture backend and opens `path` for a 16-bit stereo WAV file at
// `rate` (8000 to 192000 Hz). Simulated time 0 is now. On failure the backend
// is none and `error` says why, naming the file.
PLATFORM_API SoundStatus soundCaptureBegin(const char* path, uint32_t rate, char* error, uint32_t errorSize);
// Mixes everything that plays until `seconds` after the begin into the file.
// A time not later than the last one mixes nothing. SoundInvalidCall when no
// capture is running.
PLATFORM_API SoundStatus soundCaptureAdvanceTo(double seconds);
// A listener for the mix as it is made: called with every block of 16-bit
// stereo frames as it goes into the file, from inside soundCaptureAdvanceTo
// on its caller's thread. A null sink stops the calls. A video writer muxes
// the run's sound from it while the WAV file is written as before.
typedef void (*SoundCaptureSink)(const int16_t* frames, uint64_t count, void* user);
PLATFORM_API void soundCaptureSetSink(SoundCaptureSink sink, void* user);
// Frames written so far.
PLATFORM_API uint64_t soundCaptureFrames();
// Completes the file and goes back to backend none. On failure (a write that
// failed, a recording too long for a WAV file) `error` says why, naming the
// file; what could be written is kept.
PLATFORM_API SoundStatus soundCaptureEnd(char* error, uint32_t errorSize);

}  // extern "C"
