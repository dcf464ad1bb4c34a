// The scripted backend, for tests: the service works as on any backend but
// plays nowhere, logs every call with its answer, keeps what each play found
// in its buffer, and fails the calls a test asks it to.
#pragma once

#include <cstdint>

#include "platform/sound.h"

extern "C" {

enum SoundOperation : uint32_t {
    SoundOperationCreate = 0,
    SoundOperationCooperativeLevel = 1,
    SoundOperationCreateBuffer = 2,
    SoundOperationLock = 3,
    SoundOperationPlay = 4,
    SoundOperationRestore = 5,
};

// Chooses the scripted backend, with no failures planned and an empty log.
PLATFORM_API void soundScriptBegin();
// The next `times` calls of the operation fail with `status` (a negative code).
PLATFORM_API void soundScriptFail(SoundOperation operation, SoundStatus status, uint32_t times);
// The next play finds its buffer lost: its samples are gone, and it answers
// SoundBufferLost until restored.
PLATFORM_API void soundScriptLoseNextPlay();
// The next lock that would give one part gives two, the first `bytes` long.
PLATFORM_API void soundScriptSplitNextLock(uint32_t bytes);
// Every call since the begin (or the last clear), one line each, in the form
// "play buffer 2 0 0 0 -> ok". Valid until the next call into the service.
PLATFORM_API const char* soundScriptLog();
PLATFORM_API void soundScriptClearLog();
// Plays that succeeded since the begin, and the samples the i-th one found in
// its buffer (null and 0 past the last).
PLATFORM_API uint32_t soundScriptPlayCount();
PLATFORM_API uint32_t soundScriptPlayedSamples(uint32_t index, const uint8_t** bytes);

}  // extern "C"
