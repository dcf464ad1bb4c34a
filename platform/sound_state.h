// Inside the sound service: the objects, the one lock that guards them, the
// mixer, and the seams between the service and its backends. Not part of
// the platform's interface.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound.h"

struct SoundService {
    uint32_t id = 0;
    uint32_t level = 0;           // 0 until a cooperative level is set
    WindowHandle window = nullptr;
};

struct SoundBuffer {
    uint32_t id = 0;
    SoundService* service = nullptr;
    SoundFormat format{};
    std::vector<uint8_t> bytes;
    uint32_t frames = 0;          // whole frames in bytes

    double position = 0;          // play position in frames; fractional while it plays
    bool playing = false;
    bool looping = false;
    bool lost = false;            // answers SoundBufferLost until restored
    bool locked = false;          // silent while locked
    void* lockedParts[2] = {nullptr, nullptr};
    uint32_t lockedBytes[2] = {0, 0};
};

namespace sound {

// Guards every object below, the backend choice and the scripted state. The
// device's mixing thread takes it for each block it mixes.
std::mutex& lock();

// Every live service and buffer, by id: the order in which the mixer adds
// buffers is the order in which they were made, so a mix is reproducible.
struct Objects {
    uint32_t nextId = 1;
    std::map<uint32_t, std::unique_ptr<SoundService>> services;
    std::map<uint32_t, std::unique_ptr<SoundBuffer>> buffers;
};
Objects& objects();

// The backend in use (read with the lock held), and choosing it (with the
// lock NOT held): stops every buffer that plays, closes what the old backend
// held open and opens the new one. Choosing the device can fail; the backend
// is then none.
SoundBackend backend();
SoundStatus chooseBackend(SoundBackend next);

// Mixes every playing buffer into `frames` stereo frames of signed 16-bit
// samples (left, right) at `rate`, moving each buffer's position on; a
// buffer that reaches its end stops (or, looping, goes round). With the lock
// held.
void mix(int16_t* out, size_t frames, uint32_t rate);

// The device backend (sound_device.cpp). Open returns "" or the reason no
// device opened. Both with the lock NOT held: SDL waits for the mixing
// thread, which takes it.
std::string openDevice();
void closeDevice();

// The capture backend (sound_capture.cpp): closes the file when capture is
// replaced by another backend. With the lock held.
void abandonCapture();

// The scripted backend (sound_script.cpp), with the lock held. Operations
// ask whether they are to fail now, and log what was called and what it
// answered.
enum class Operation { Create, CooperativeLevel, CreateBuffer, Lock, Play, Restore, Count };
SoundStatus scriptedFailure(Operation operation);
bool scriptedLoseNextPlay();
uint32_t scriptedLockSplit();   // 0: no split asked for
void scriptLog(const std::string& line);
void scriptRecordPlay(const SoundBuffer& buffer);
void resetScript();

}  // namespace sound
