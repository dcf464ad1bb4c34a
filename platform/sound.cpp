// The sound service's objects and operations. Which backend is in use only
// decides whether the service can be created, where the mix goes, and (when
// scripted) which calls fail on purpose; the buffers behave the same on all.
#include <algorithm>
#include <cstdio>

#include "platform/sound_state.h"

namespace sound {
namespace {

// This and backendError are guarded by lock().
SoundBackend current = SoundBackendNone;
std::string backendError;

// Compares addresses without dereferencing the handle, so one that has already been released is
// rejected rather than read. The caller must hold lock().
SoundService* liveService(const SoundService* service) {
    if (!service) return nullptr;
    for (auto& [id, s] : objects().services)
        if (s.get() == service) return s.get();
    return nullptr;
}

SoundBuffer* liveBuffer(const SoundBuffer* buffer) {
    if (!buffer) return nullptr;
    for (auto& [id, b] : objects().buffers)
        if (b.get() == buffer) return b.get();
    return nullptr;
}

std::string statusText(SoundStatus status) {
    if (status == SoundOk) return "ok";
    if (status == SoundBufferLost) return "lost";
    char text[16];
    // The longest text, such as 0x80070057, takes 10 characters and a terminator, which fits the
    // 16 bytes.
    std::snprintf(text, sizeof text, "0x%08X", uint32_t(status));
    return text;
}

// Logs the call and its answer when the backend is scripted, and passes the
// answer on.
SoundStatus answer(const std::string& call, SoundStatus status) {
    if (current == SoundBackendScripted) scriptLog(call + " -> " + statusText(status));
    return status;
}

std::string bufferName(const SoundBuffer& buffer) { return "buffer " + std::to_string(buffer.id); }

// PCM, mono or stereo, 8 or 16 bits, 100 to 100000 Hz, whole frames.
bool playable(const SoundFormat& f) {
    // The frame size must agree with the other fields: 16-bit stereo needs a blockAlign of 2 * 16
    // / 8 = 4. Since playable formats are checked here, later divisions by blockAlign cannot
    // divide by zero.
    return f.formatTag == SoundFormatPcm && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSecond >= 100 &&
           f.samplesPerSecond <= 100000 && f.blockAlign == f.channels * f.bitsPerSample / 8;
}

// Positions are kept, so a buffer played again goes on from where it stood. The caller must hold
// lock().
void stopEverything() {
    for (auto& [id, b] : objects().buffers) b->playing = false;
}

}  // namespace

// Both are made once and never destroyed: the device's mixing thread may
// still take the lock and mix while the process exits.
std::mutex& lock() {
    static auto* guard = new std::mutex;
    return *guard;
}

Objects& objects() {
    static auto* all = new Objects;
    return *all;
}

// Takes no lock, so code that already holds lock() can ask; soundCurrentBackend would deadlock
// there.
SoundBackend backend() { return current; }

// Switches in three steps: under the lock it stops all buffers and sets the backend to None, then
// it closes and opens devices without the lock, then it takes the lock again to record the result.
// While the device changes, soundCreate answers SoundNoDriver. Services and buffers survive the
// switch, but stopped.
SoundStatus chooseBackend(SoundBackend next) {
    SoundBackend previous;
    {
        std::lock_guard<std::mutex> guard(lock());
        previous = current;
        stopEverything();
        if (previous == SoundBackendCapture) abandonCapture();
        current = SoundBackendNone;
        backendError.clear();
    }
    // The mixing thread takes the same lock, so closing the device while holding it could wait for
    // a thread that is itself waiting.
    if (previous == SoundBackendDevice) closeDevice();
    if (next == SoundBackendDevice) {
        const std::string why = openDevice();
        // An empty string means the device opened. Otherwise the backend stays None and the reason
        // is kept for soundBackendError.
        if (!why.empty()) {
            std::lock_guard<std::mutex> guard(lock());
            backendError = why;
            return SoundNoDriver;
        }
    }
    std::lock_guard<std::mutex> guard(lock());
    current = next;
    return SoundOk;
}

}  // namespace sound

using namespace sound;

SoundStatus soundCreate(SoundService** service) {
    std::lock_guard<std::mutex> guard(lock());
    if (!service) return answer("create", SoundInvalidParameter);
    *service = nullptr;
    if (current == SoundBackendNone) return SoundNoDriver;
    // Scripted failures are asked for only after the argument checks, here and in the other
    // operations, so a call with bad arguments never reaches the script. A non-zero status is a
    // failure to return.
    if (current == SoundBackendScripted)
        if (SoundStatus failure = scriptedFailure(Operation::Create)) return answer("create", failure);
    auto made = std::make_unique<SoundService>();
    // Services and buffers draw from one counter, so an id is not shared between the two kinds.
    made->id = objects().nextId++;
    *service = made.get();
    // Moving the owning pointer leaves the object where it is, so the handle already given out
    // stays valid.
    objects().services.emplace(made->id, std::move(made));
    return answer("create", SoundOk);
}

SoundStatus soundSetCooperativeLevel(SoundService* service, WindowHandle window, uint32_t level) {
    std::lock_guard<std::mutex> guard(lock());
    char call[64];
    std::snprintf(call, sizeof call, "cooperativeLevel %u window %p", level, static_cast<void*>(window));
    SoundService* s = liveService(service);
    // The window is not checked, and the level must lie between the two named constants, both
    // included.
    if (!s || level < SoundLevelNormal || level > SoundLevelWritePrimary) return answer(call, SoundInvalidParameter);
    if (current == SoundBackendScripted)
        if (SoundStatus failure = scriptedFailure(Operation::CooperativeLevel)) return answer(call, failure);
    // A headless host has no window, so null is as good as any.
    s->level = level;
    s->window = window;
    return answer(call, SoundOk);
}

SoundStatus soundCreateBuffer(SoundService* service, const SoundBufferDescription* description,
                              SoundBuffer** buffer) {
    std::lock_guard<std::mutex> guard(lock());
    std::string call = "createBuffer";
    // The log text is built before any check, so a scripted log shows the arguments of refused
    // calls too.
    if (description) {
        char text[128];
        std::snprintf(text, sizeof text, " size %u flags 0x%08X bytes %u", description->size, description->flags,
                      description->bufferBytes);
        call += text;
        if (const SoundFormat* f = description->format) {
            std::snprintf(text, sizeof text, " format %u/%u/%u/%u", f->formatTag, f->channels, f->samplesPerSecond,
                          f->bitsPerSample);
            call += text;
        }
    }
    // Cleared before the checks, so a failed call leaves the caller with null rather than an old
    // handle.
    if (buffer) *buffer = nullptr;
    SoundService* s = liveService(service);
    // The description's size field must match exactly, unknown flags and a non-zero reserved field
    // are refused, and the buffer must be 4 to 268435455 bytes long.
    if (!s || !description || !buffer || description->size != SoundBufferDescriptionSize ||
        (description->flags & ~SoundBufferFlagsKnown) != 0 || description->reserved != 0 ||
        description->bufferBytes < 4 || description->bufferBytes > 0x0FFFFFFFu || !description->format)
        return answer(call, SoundInvalidParameter);
    if (!playable(*description->format)) return answer(call, SoundBadFormat);
    if (current == SoundBackendScripted)
        if (SoundStatus failure = scriptedFailure(Operation::CreateBuffer)) return answer(call, failure);

    auto made = std::make_unique<SoundBuffer>();
    made->id = objects().nextId++;
    made->service = s;
    made->format = *description->format;
    // A large request may not be met; catching the exception here turns it into a status. The
    // half-made buffer is then destroyed, and the caller's handle is still null.
    try {
        made->bytes.assign(description->bufferBytes, 0);
    } catch (const std::bad_alloc&) {
        return answer(call, SoundOutOfMemory);
    }
    // Only whole frames count: 10 bytes at 4 bytes a frame make 2 frames, and the last 2 bytes
    // belong to none.
    made->frames = description->bufferBytes / made->format.blockAlign;
    *buffer = made.get();
    call += " -> " + bufferName(*made);
    objects().buffers.emplace(made->id, std::move(made));
    // Logged directly rather than through answer, because this line ends with the new buffer's
    // name in place of a status.
    if (current == SoundBackendScripted) scriptLog(call);
    return SoundOk;
}

SoundStatus soundRelease(SoundService* service) {
    std::lock_guard<std::mutex> guard(lock());
    SoundService* s = liveService(service);
    if (!s) return answer("release service", SoundInvalidParameter);
    auto& buffers = objects().buffers;
    // The service's buffers go first, since each points back to it. Their handles are then
    // unknown, and later calls on them get SoundInvalidParameter. erase returns the next iterator,
    // which keeps the loop valid.
    for (auto it = buffers.begin(); it != buffers.end();) it = it->second->service == s ? buffers.erase(it) : ++it;
    objects().services.erase(s->id);
    return answer("release service", SoundOk);
}

// Gives out the region as one part, or as two when it wraps past the end, and remembers both for
// soundBufferUnlock to check. A buffer holds one lock at a time; a second gets SoundInvalidCall.
// This lock is only a flag on the buffer, and the mutex is released on return.
SoundStatus soundBufferLock(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1,
                            void** part2, uint32_t* bytes2, uint32_t flags) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    const std::string call = (b ? "lock " + bufferName(*b) : std::string("lock")) + " " + std::to_string(offset) +
                             " " + std::to_string(bytes);
    // Outputs are cleared before any check, so a failed lock leaves no stale pointers or sizes.
    if (part1) *part1 = nullptr;
    if (bytes1) *bytes1 = 0;
    if (part2) *part2 = nullptr;
    if (bytes2) *bytes2 = 0;
    if (!b || !part1 || !bytes1 || (flags & ~SoundLockEntireBuffer) != 0) return answer(call, SoundInvalidParameter);
    if (current == SoundBackendScripted)
        if (SoundStatus failure = scriptedFailure(Operation::Lock)) return answer(call, failure);
    // A lost buffer refuses locks until soundBufferRestore clears the mark.
    if (b->lost) return answer(call, SoundBufferLost);
    if (b->locked) return answer(call, SoundInvalidCall);

    const uint32_t size = uint32_t(b->bytes.size());
    // The caller's offset and length are ignored with this flag.
    if (flags & SoundLockEntireBuffer) {
        offset = 0;
        bytes = size;
    }
    if (offset >= size || bytes == 0 || bytes > size) return answer(call, SoundInvalidParameter);
    uint8_t* start = b->bytes.data();
    // With a size of 1000, an offset of 900 and 300 bytes, the first part is min(300, 100) = 100
    // bytes at 900 and the second is 200 bytes at 0.
    uint32_t first = std::min(bytes, size - offset);
    uint32_t second = bytes - first;
    uint8_t* secondStart = start;  // a region that runs past the end goes on from the start
    const uint32_t split = current == SoundBackendScripted ? scriptedLockSplit() : 0;
    // A script can force two parts on a region that does not wrap: 300 bytes at offset 0 with a
    // split of 100 give 100 bytes at 0 and 200 at 100. A split of the whole region or more is
    // ignored.
    if (second == 0 && split > 0 && split < bytes) {
        first = split;
        second = bytes - split;
        secondStart = start + offset + split;
    }
    // A caller that takes only one part is refused when two are needed. This comes before the
    // buffer is marked locked, so no unlock is due.
    if (second > 0 && (!part2 || !bytes2)) return answer(call, SoundInvalidParameter);

    b->locked = true;
    b->lockedParts[0] = start + offset;
    b->lockedBytes[0] = first;
    b->lockedParts[1] = second > 0 ? secondStart : nullptr;
    b->lockedBytes[1] = second;
    *part1 = b->lockedParts[0];
    *bytes1 = first;
    if (second > 0) {
        *part2 = b->lockedParts[1];
        *bytes2 = second;
    }
    return answer(call + " parts " + std::to_string(first) + " " + std::to_string(second), SoundOk);
}

SoundStatus soundBufferUnlock(SoundBuffer* buffer, void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    const std::string call = (b ? "unlock " + bufferName(*b) : std::string("unlock")) + " " +
                             std::to_string(bytes1) + " " + std::to_string(bytes2);
    if (!b) return answer(call, SoundInvalidParameter);
    if (!b->locked) return answer(call, SoundInvalidCall);
    // The pointers must be those the lock gave, while the byte counts may be smaller, for a caller
    // that wrote less than it locked. The second part may be left null if its count is 0. A
    // mismatch leaves the buffer locked, so the caller can try again.
    if (part1 != b->lockedParts[0] || bytes1 > b->lockedBytes[0] || (part2 && part2 != b->lockedParts[1]) ||
        bytes2 > b->lockedBytes[1] || (!part2 && bytes2 != 0))
        return answer(call, SoundInvalidParameter);
    b->locked = false;
    b->lockedParts[0] = b->lockedParts[1] = nullptr;
    b->lockedBytes[0] = b->lockedBytes[1] = 0;
    return answer(call, SoundOk);
}

SoundStatus soundBufferSetPosition(SoundBuffer* buffer, uint32_t position) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    const std::string call =
        (b ? "setPosition " + bufferName(*b) : std::string("setPosition")) + " " + std::to_string(position);
    // A position equal to the size is allowed; it is the end, from which the next play starts
    // over.
    if (!b || position > b->bytes.size()) return answer(call, SoundInvalidParameter);
    // Integer division rounds down to a whole frame: byte 10 at 4 bytes a frame gives frame 2.
    b->position = double(position / b->format.blockAlign);
    return answer(call, SoundOk);
}

SoundStatus soundBufferPlay(SoundBuffer* buffer, uint32_t reserved, uint32_t priority, uint32_t flags) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    char text[48];
    std::snprintf(text, sizeof text, " %u %u %u", reserved, priority, flags);
    const std::string call = (b ? "play " + bufferName(*b) : std::string("play")) + text;
    if (!b || reserved != 0 || priority != 0 || (flags & ~SoundPlayLooping) != 0)
        return answer(call, SoundInvalidParameter);
    if (b->lost) return answer(call, SoundBufferLost);
    if (current == SoundBackendScripted) {
        if (SoundStatus failure = scriptedFailure(Operation::Play)) return answer(call, failure);
        if (scriptedLoseNextPlay()) {
            // As when another program takes the device: the samples are gone.
            b->lost = true;
            // The buffer cannot be locked or played until it is restored, and its samples must
            // then be written again.
            b->playing = false;
            std::fill(b->bytes.begin(), b->bytes.end(), uint8_t{0});
            return answer(call, SoundBufferLost);
        }
    }
    // Playing a buffer that already plays does not rewind it; only the looping choice changes. A
    // stopped one goes on from its position, or from the start if it had reached the end.
    if (!b->playing) {
        if (b->position >= b->frames) b->position = 0;
        b->playing = true;
    }
    b->looping = (flags & SoundPlayLooping) != 0;
    if (current == SoundBackendScripted) scriptRecordPlay(*b);
    return answer(call, SoundOk);
}

SoundStatus soundBufferStop(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    if (!b) return answer("stop", SoundInvalidParameter);
    // The position stays, so a later play resumes here unless it is set first.
    b->playing = false;
    return answer("stop " + bufferName(*b), SoundOk);
}

SoundStatus soundBufferPlaying(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    // The one result carries both the error status and the answer, 1 or 0. Unlike the other buffer
    // calls, this one is not logged, so polling does not fill a script's log.
    if (!b) return SoundInvalidParameter;
    return b->playing ? 1 : 0;
}

SoundStatus soundBufferRestore(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    const std::string call = b ? "restore " + bufferName(*b) : std::string("restore");
    if (!b) return answer(call, SoundInvalidParameter);
    if (current == SoundBackendScripted)
        if (SoundStatus failure = scriptedFailure(Operation::Restore)) return answer(call, failure);
    // Only the mark is cleared; the samples do not come back, and the caller has to write them
    // again. Restoring a buffer that was not lost succeeds and changes nothing.
    b->lost = false;
    return answer(call, SoundOk);
}

SoundStatus soundBufferRelease(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> guard(lock());
    SoundBuffer* b = liveBuffer(buffer);
    if (!b) return answer("release", SoundInvalidParameter);
    // The name is taken first because erasing destroys the buffer.
    const std::string call = "release " + bufferName(*b);
    objects().buffers.erase(b->id);
    return answer(call, SoundOk);
}

SoundStatus soundSelectBackend(SoundBackend backend) {
    // Capture and Scripted are refused here; they can be set only through chooseBackend.
    if (backend != SoundBackendNone && backend != SoundBackendDevice) return SoundInvalidParameter;
    return chooseBackend(backend);
}

SoundBackend soundCurrentBackend() {
    std::lock_guard<std::mutex> guard(lock());
    return current;
}

const char* soundBackendError() {
    std::lock_guard<std::mutex> guard(lock());
    // The pointer leads into the shared string, so it must be used or copied before the next
    // change of backend, which clears the text. It is empty when no device has failed to open
    // since the last switch.
    return backendError.c_str();
}
