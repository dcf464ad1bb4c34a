#include "framework/click_player.h"

#include <algorithm>
#include <cstring>

#include "framework/plugin_exports.h"
#include "framework/wave_file.h"

namespace {

// A static buffer with frequency, pan and volume control and current-position
// reporting of the newer kind.
constexpr uint32_t kClickBufferFlags =
    SoundBufferStatic | SoundControlFrequency | SoundControlPan | SoundControlVolume | SoundPositionReporting;
static_assert(kClickBufferFlags == 0x000100E2);

struct Wave {
    SoundFormat format;
    const uint8_t* data;
    uint32_t length;
};

// Finds wave `number` among the module's own resources, loads and locks it,
// and finds its format and samples. The format chunk is copied into a whole
// record: a chunk may be shorter than the record (14 bytes end before the
// bits per sample, which then read as 0 and the service refuses the format),
// and the service must not read past the chunk.
bool findWave(int32_t number, Wave& wave) {
    const ResourceHandle found = platformFindResource(moduleInstance, RESOURCE_WAVE, uint32_t(number));
    if (!found) return false;
    const void* bytes = platformLockResource(platformLoadResource(moduleInstance, found));
    if (!bytes) return false;
    ParsedWave parsed;
    if (!parseWave(bytes, platformResourceSize(moduleInstance, found), parsed)) return false;
    wave.format = SoundFormat{};
    std::memcpy(&wave.format, parsed.format, std::min<size_t>(parsed.formatLength, sizeof wave.format));
    wave.data = parsed.data;
    wave.length = parsed.dataLength;
    return true;
}

// Copies the samples into the buffer: lock from the start for their length,
// the first part from the start of the data, a second part (if the lock
// gives one) from the data that follows, then unlock.
bool fill(SoundBuffer* buffer, const uint8_t* data, uint32_t length) {
    if (!buffer || !data || length == 0) return false;
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    if (soundBufferLock(buffer, 0, length, &part1, &bytes1, &part2, &bytes2, 0) < 0) return false;
    bytes1 = std::min(bytes1, length);
    bytes2 = std::min(bytes2, length - bytes1);
    if (part1) std::memcpy(part1, data, bytes1);
    if (part2) std::memcpy(part2, data + bytes1, bytes2);
    soundBufferUnlock(buffer, part1, bytes1, part2, bytes2);
    return true;
}

bool refill(SoundBuffer* buffer, int32_t number) {
    Wave wave;
    return findWave(number, wave) && fill(buffer, wave.data, wave.length);
}

// A filled buffer for wave `number`, or null.
SoundBuffer* load(SoundService* service, int32_t number) {
    Wave wave;
    if (!findWave(number, wave)) return nullptr;
    const SoundBufferDescription description = {
        .size = SoundBufferDescriptionSize,
        .flags = kClickBufferFlags,
        .bufferBytes = wave.length,
        .reserved = 0,
        .format = &wave.format,
    };
    SoundBuffer* buffer = nullptr;
    if (soundCreateBuffer(service, &description, &buffer) < 0 || !buffer) return nullptr;
    if (!fill(buffer, wave.data, wave.length)) {
        soundBufferRelease(buffer);
        return nullptr;
    }
    return buffer;
}

int32_t record(ClickPlayerState& state, int32_t status) {
    state.lastStatus = status;
    return status;
}

}  // namespace

int32_t playClick(ClickPlayerState& state, ClickBuffer* table, int32_t capacity, int32_t number) {
    if (state.firstUsePending) {
        state.firstUsePending = 0;
        SoundService* service = nullptr;
        const SoundStatus created = soundCreate(&service);
        if (created < 0) return record(state, created);  // not tried again
        state.service = service;
        if (soundSetCooperativeLevel(service, platformForegroundWindow(), SoundLevelNormal) < 0)
            return record(state, ClickLevelRefused);  // the service stays for later plays
    } else if (!state.service) {
        return record(state, ClickNoService);
    }

    SoundBuffer* buffer = nullptr;
    for (int32_t i = 0; i < state.cachedCount; ++i) {
        if (table[i].number == number) {
            buffer = table[i].buffer;
            break;
        }
    }
    if (!buffer) {
        // A full table takes no more numbers: nothing is loaded that could not be kept.
        if (state.cachedCount >= capacity) return record(state, ClickNoWave);
        buffer = load(state.service, number);
        if (!buffer) return record(state, ClickNoWave);
        table[state.cachedCount++] = {buffer, number};
    }

    soundBufferSetPosition(buffer, 0);
    const SoundStatus played = soundBufferPlay(buffer, 0, 0, 0);
    if (played == SoundBufferLost) {
        const SoundStatus restored = soundBufferRestore(buffer);
        if (restored < 0) return record(state, restored);
        // The restored buffer holds silence until it is filled again.
        if (!refill(buffer, number)) return record(state, ClickNoWave);
        soundBufferSetPosition(buffer, 0);
        return record(state, soundBufferPlay(buffer, 0, 0, 0));
    }
    if (played < 0) {
        state.lastStatus = ClickPlayFailed;
        return played;
    }
    return record(state, ClickPlayed);
}
