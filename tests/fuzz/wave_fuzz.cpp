// Fuzz target of the wave parser: whatever the bytes, it reads only inside
// them (the sanitizers watch), and what it finds lies inside them too.
// fuzz sources: framework/wave_file.cpp
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    ParsedWave parsed;
    const bool parses = parseWave(data, uint32_t(size), parsed);
    const uint8_t* end = data + size;
    if (parses) {
        if (!parsed.format || !parsed.data) std::abort();
        if (parsed.formatLength < 14) std::abort();
        if (parsed.format < data + 12 || parsed.format + parsed.formatLength > end) std::abort();
        if (parsed.data < data + 12 || parsed.data + parsed.dataLength > end) std::abort();
    } else if (parsed.format || parsed.data || parsed.formatLength || parsed.dataLength) {
        std::abort();
    }
    return 0;
}
