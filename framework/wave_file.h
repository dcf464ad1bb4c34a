// Reading a wave resource (a RIFF/WAVE file held in memory): where its format
// record and its samples lie. Used by the click player inside the plug-ins and
// by the host's plug-in validator.
#pragma once

#include <cstdint>

// The platform's wave format record, as the "fmt " chunk carries it. A chunk
// of 14 bytes holds the fields up to blockAlign; 16 adds bitsPerSample.
#pragma pack(push, 1)
struct WaveFormatRecord {
    uint16_t formatTag;          // 1: PCM
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormatRecord) == 18);

struct ParsedWave {
    const uint8_t* format = nullptr;   // the "fmt " chunk's content
    uint32_t formatLength = 0;
    const uint8_t* data = nullptr;     // the "data" chunk's content
    uint32_t dataLength = 0;
};

// Checks "RIFF" at 0 and "WAVE" at 8, then walks the chunks whose start lies
// within the RIFF length; the first "fmt " (at least 14 bytes) and the first
// "data" count, all others are skipped, each step rounded up to an even
// length. A chunk is taken at its own length even where it runs past the RIFF
// length. The walk never reads outside the `size` bytes it was given: a
// "data" length that runs past them is cut to what is there, and the walk
// ends at a skipped chunk that does. Fails when either chunk is missing,
// or the format chunk is shorter than 14 bytes or runs past the end; `out` is
// then empty.
bool parseWave(const void* resource, uint32_t size, ParsedWave& out);
