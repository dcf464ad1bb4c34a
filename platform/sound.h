// The sound service: a device object and static sound buffers, the
// operations the plug-ins' click players use.
//
// A plug-in creates the service on the default device, sets its cooperative
// level for a window, creates a static buffer from a description, locks the
// buffer (in one or two parts), copies its samples in and unlocks it, then
// sets the play position and plays it once, as often as it likes. A buffer
// can be lost; it then answers SoundBufferLost until it is restored, and a
// restored buffer has lost its samples and must be filled again.
//
// Every buffer that plays is mixed into one stereo stream, each buffer's
// format (8 or 16 bit, mono or stereo, any rate from 100 to 100000 Hz)
// converted to the stream's rate. Where that stream goes is the process's
// backend, chosen by the host:
//   none      creating the service fails (the default until a host chooses);
//   device    the default output device, through SDL2 audio;
//   capture   a WAV file, mixed in simulated time (platform/sound_capture.h);
//   scripted  nowhere; every call is logged and failures are injected on
//             demand, for tests (platform/sound_script.h).
// Services and buffers belong to the platform: they live until released, or
// until the process ends, and outlive the plug-in that made them.
//
// Every operation returns a status: 0 or more is success, a negative value a
// failure, one of the codes below. All operations may be called from any
// thread; the device mixes on a thread of its own.
#pragma once

#include <cstdint>

#include "platform/foreground_window.h"
#include "platform/resources.h"

extern "C" {

struct SoundService;
struct SoundBuffer;

using SoundStatus = int32_t;

constexpr SoundStatus SoundOk = 0;
constexpr SoundStatus SoundBufferLost = int32_t(0x88780096u);      // restore the buffer, then fill it again
constexpr SoundStatus SoundNoDriver = int32_t(0x88780078u);        // no sound device to create the service on
constexpr SoundStatus SoundBadFormat = int32_t(0x88780064u);       // the buffer's wave format is not supported
constexpr SoundStatus SoundInvalidCall = int32_t(0x88780032u);     // not now: e.g. locking a locked buffer
constexpr SoundStatus SoundInvalidParameter = int32_t(0x80070057u);
constexpr SoundStatus SoundOutOfMemory = int32_t(0x8007000Eu);
constexpr SoundStatus SoundGenericFailure = int32_t(0x80004005u);

// Cooperative levels. Only how the service shares the device differs; every
// level plays the same here.
constexpr uint32_t SoundLevelNormal = 1;
constexpr uint32_t SoundLevelPriority = 2;
constexpr uint32_t SoundLevelExclusive = 3;
constexpr uint32_t SoundLevelWritePrimary = 4;

// Buffer description flags.
constexpr uint32_t SoundBufferStatic = 0x2;
constexpr uint32_t SoundControlFrequency = 0x20;
constexpr uint32_t SoundControlPan = 0x40;
constexpr uint32_t SoundControlVolume = 0x80;
constexpr uint32_t SoundPositionReporting = 0x10000;   // current-position reporting of the newer kind
constexpr uint32_t SoundBufferFlagsKnown =
    SoundBufferStatic | SoundControlFrequency | SoundControlPan | SoundControlVolume | SoundPositionReporting;

// Lock and play flags.
constexpr uint32_t SoundLockEntireBuffer = 0x2;   // lock the whole buffer, ignoring offset and bytes
constexpr uint32_t SoundPlayLooping = 0x1;

// The platform's wave format record, as a wave file's "fmt " chunk holds it.
// Only PCM is played.
constexpr uint16_t SoundFormatPcm = 1;
#pragma pack(push, 1)
struct SoundFormat {
    uint16_t formatTag;
    uint16_t channels;               // 1 or 2
    uint32_t samplesPerSecond;       // 100 to 100000
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;             // channels * bitsPerSample / 8
    uint16_t bitsPerSample;          // 8 (unsigned) or 16 (signed)
    uint16_t extraSize;              // ignored for PCM
};
#pragma pack(pop)
static_assert(sizeof(SoundFormat) == 18);

// A buffer description. `size` names the layout: it must be
// SoundBufferDescriptionSize, the size of this record in a 32-bit build.
constexpr uint32_t SoundBufferDescriptionSize = 20;
struct SoundBufferDescription {
    uint32_t size;
    uint32_t flags;                  // SoundBuffer* and SoundControl* bits
    uint32_t bufferBytes;            // 4 to 0x0FFFFFFF
    uint32_t reserved;               // 0
    const SoundFormat* format;       // copied by the service
};
static_assert(sizeof(void*) != 4 || sizeof(SoundBufferDescription) == SoundBufferDescriptionSize);

// The service on the default device. Fails with SoundNoDriver where there is
// none (backend none).
PLATFORM_API SoundStatus soundCreate(SoundService** service);
PLATFORM_API SoundStatus soundSetCooperativeLevel(SoundService* service, WindowHandle window, uint32_t level);
PLATFORM_API SoundStatus soundCreateBuffer(SoundService* service, const SoundBufferDescription* description,
                                           SoundBuffer** buffer);
// Releasing the service releases its buffers too.
PLATFORM_API SoundStatus soundRelease(SoundService* service);

// Locks `bytes` from `offset` for writing. A region that runs past the end of
// the buffer goes on from its start as a second part; part2 and bytes2 may be
// null when no second part is wanted (then such a lock fails). A lost buffer
// answers SoundBufferLost.
PLATFORM_API SoundStatus soundBufferLock(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** part1,
                                         uint32_t* bytes1, void** part2, uint32_t* bytes2, uint32_t flags);
// Hands back what lock gave: the same parts, with the bytes written.
PLATFORM_API SoundStatus soundBufferUnlock(SoundBuffer* buffer, void* part1, uint32_t bytes1, void* part2,
                                           uint32_t bytes2);
// The byte offset the next play starts from (rounded down to whole frames).
PLATFORM_API SoundStatus soundBufferSetPosition(SoundBuffer* buffer, uint32_t position);
// Plays from the position to the end (SoundPlayLooping: round and round),
// then stops with its position back at 0. A playing buffer goes on from
// where it is; set the position first to start again. reserved and priority
// must be 0.
PLATFORM_API SoundStatus soundBufferPlay(SoundBuffer* buffer, uint32_t reserved, uint32_t priority, uint32_t flags);
PLATFORM_API SoundStatus soundBufferStop(SoundBuffer* buffer);
// 1 while the buffer plays, else 0; negative on failure.
PLATFORM_API SoundStatus soundBufferPlaying(SoundBuffer* buffer);
// Makes a lost buffer usable again; its samples are silence until filled.
// Succeeds at once for a buffer that is not lost.
PLATFORM_API SoundStatus soundBufferRestore(SoundBuffer* buffer);
PLATFORM_API SoundStatus soundBufferRelease(SoundBuffer* buffer);

// Backends, chosen by the host for the whole process.
enum SoundBackend : uint32_t {
    SoundBackendNone = 0,
    SoundBackendDevice = 1,
    SoundBackendCapture = 2,
    SoundBackendScripted = 3,
};

// Chooses none or the device (capture and scripted are begun through their
// own headers). Choosing stops every buffer that plays; services and buffers
// already made stay and play through the new backend. The device opens the
// default output device through SDL2 audio (SDL's own variables, such as
// SDL_AUDIODRIVER, apply); when none opens, the backend becomes none, the
// result is SoundNoDriver and soundBackendError() says why.
PLATFORM_API SoundStatus soundSelectBackend(SoundBackend backend);
PLATFORM_API SoundBackend soundCurrentBackend();
// The reason the last choice of the device failed, or "".
PLATFORM_API const char* soundBackendError();
// The device's output: stream rate in Hz and the SDL driver's name; 0 and ""
// unless the device backend is open.
PLATFORM_API uint32_t soundDeviceRate();
PLATFORM_API const char* soundDeviceDriver();

}  // extern "C"
