#include "framework/wave_file.h"

#include <cstring>

namespace {
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
}  // namespace

bool parseWave(const void* resource, uint32_t size, ParsedWave& out) {
    out = ParsedWave{};
    const auto* bytes = static_cast<const uint8_t*>(resource);
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return false;
    }
    // A chunk is walked while its start lies within the RIFF length; what it
    // holds is taken at its own length, bounded only by the resource itself,
    // so an understated RIFF length does not cut a chunk that starts inside it.
    const uint64_t riffEnd = uint64_t(8) + le32(bytes + 4);

    bool haveFormat = false, haveData = false;
    uint64_t at = 12;
    while (at < riffEnd && at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        uint64_t length = le32(chunk + 4);
        const uint64_t contentStart = at + 8;
        const uint64_t available = size - contentStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            if (length < 14 || length > available) break;  // fails, with nothing half-found left in out
            out.format = chunk + 8;
            out.formatLength = uint32_t(length);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            if (length > available) length = available;  // a data length past the end keeps what is there
            out.data = chunk + 8;
            out.dataLength = uint32_t(length);
            haveData = true;
        }
        if (haveFormat && haveData) return true;
        at = contentStart + length + (length & 1);
    }
    out = ParsedWave{};
    return false;
}
