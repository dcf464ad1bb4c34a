// The wave parser: RIFF chunks walked within the resource, whatever its
// lengths claim.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "framework/wave_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
Bytes chunk(const std::string& type, size_t length, uint32_t claimed = 0xFFFFFFFFu) {
    Bytes b(type.begin(), type.end());
    put32(b, claimed == 0xFFFFFFFFu ? uint32_t(length) : claimed);
    for (size_t i = 0; i < length; ++i) b.push_back(uint8_t(0x40 + i));
    if (length & 1) b.push_back(0);
    return b;
}
Bytes riff(const std::vector<Bytes>& chunks, int64_t lengthChange = 0) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    put32(b, uint32_t(int64_t(body.size()) + lengthChange));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TEST(WaveFile, ChunksFoundOrRefused) {
    const Bytes fmt = chunk("fmt ", 16), data = chunk("data", 10);
    struct Case {
        const char* what;
        Bytes bytes;
        bool parses;
        uint32_t formatAt, formatLength, dataAt, dataLength;
    } cases[] = {
        {"plain", riff({fmt, data}), true, 20, 16, 44, 10},
        {"data first", riff({data, fmt}), true, 38, 16, 20, 10},
        {"other chunks skipped, odd ones padded", riff({chunk("LIST", 3), fmt, chunk("junk", 5), data}), true, 32,
         16, 70, 10},
        {"first of each counts", riff({fmt, chunk("fmt ", 18), data, chunk("data", 4)}), true, 20, 16, 70, 10},
        {"fmt of 14 bytes", riff({chunk("fmt ", 14), data}), true, 20, 14, 42, 10},
        {"fmt of 13 bytes", riff({chunk("fmt ", 13), data}), false, 0, 0, 0, 0},
        {"no data", riff({fmt}), false, 0, 0, 0, 0},
        {"no fmt", riff({data}), false, 0, 0, 0, 0},
        {"empty data", riff({fmt, chunk("data", 0)}), true, 20, 16, 44, 0},
        // The RIFF length ends the walk: a chunk beyond it is not seen.
        {"data past the RIFF length", riff({fmt, data}, -18), false, 0, 0, 0, 0},
        // A chunk that starts inside an understated RIFF length is taken whole.
        {"data starting inside an understated RIFF length", riff({fmt, data}, -5), true, 20, 16, 44, 10},
        {"fmt starting inside an understated RIFF length", riff({data, fmt}, -20), true, 38, 16, 20, 10},
        // A RIFF length past the resource is cut to the resource.
        {"RIFF length past the end", riff({fmt, data}, 5000), true, 20, 16, 44, 10},
        // A data length past the end keeps what is there.
        {"data length past the end", riff({fmt, chunk("data", 10, 4000)}), true, 20, 16, 44, 10},
        {"data length of 4 GB", riff({fmt, chunk("data", 10, 0xFFFFFFF0u)}), true, 20, 16, 44, 10},
        // A format chunk that runs past the end is refused.
        {"fmt length past the end", riff({chunk("fmt ", 16, 400)}), false, 0, 0, 0, 0},
        // A failure after the data was found leaves nothing of it behind.
        {"data, then a fmt past the end", riff({data, chunk("fmt ", 16, 400)}), false, 0, 0, 0, 0},
        {"data, then a short fmt", riff({data, chunk("fmt ", 12)}), false, 0, 0, 0, 0},
        // A skipped chunk whose length runs past the end ends the walk.
        {"huge skipped chunk", riff({chunk("LIST", 2, 0xFFFFFFFEu), fmt, data}), false, 0, 0, 0, 0},
        {"chunk header cut short", [&] { Bytes b = riff({fmt}); b.insert(b.end(), {'d', 'a', 't', 'a', 9}); return b; }(),
         false, 0, 0, 0, 0},
        {"not RIFF", [&] { Bytes b = riff({fmt, data}); b[0] = 'X'; return b; }(), false, 0, 0, 0, 0},
        {"not WAVE", [&] { Bytes b = riff({fmt, data}); b[11] = 'X'; return b; }(), false, 0, 0, 0, 0},
        {"RIFF length too short for a chunk", riff({fmt, data}, 3 - 46), false, 0, 0, 0, 0},
        {"eleven bytes", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ParsedWave parsed;
        parsed.dataLength = 77;
        ASSERT_EQ(parseWave(c.bytes.data(), uint32_t(c.bytes.size()), parsed), c.parses) << c.what;
        if (!c.parses) {
            EXPECT_EQ(parsed.format, nullptr) << c.what;
            EXPECT_EQ(parsed.data, nullptr) << c.what;
            EXPECT_EQ(parsed.dataLength, 0u) << c.what;
            continue;
        }
        EXPECT_EQ(parsed.format - c.bytes.data(), c.formatAt) << c.what;
        EXPECT_EQ(parsed.formatLength, c.formatLength) << c.what;
        EXPECT_EQ(parsed.data - c.bytes.data(), c.dataAt) << c.what;
        EXPECT_EQ(parsed.dataLength, c.dataLength) << c.what;
        // Whatever the lengths claimed, everything found lies inside the resource.
        EXPECT_LE(size_t(parsed.data - c.bytes.data()) + parsed.dataLength, c.bytes.size()) << c.what;
        EXPECT_LE(size_t(parsed.format - c.bytes.data()) + parsed.formatLength, c.bytes.size()) << c.what;
    }
}

TEST(WaveFile, NoResourceOrAResourceCutAnywhere) {
    ParsedWave parsed;
    EXPECT_FALSE(parseWave(nullptr, 100, parsed));
    const Bytes whole = riff({chunk("fmt ", 16), chunk("data", 10)});
    // Every cut short of the data chunk's header fails; from there on the data
    // is cut to what is left. Each cut is copied into its own allocation, so
    // the sanitizers see any read past it.
    for (size_t size = 0; size <= whole.size(); ++size) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
        const bool parses = parseWave(cut.data(), uint32_t(size), parsed);
        EXPECT_EQ(parses, size >= 44) << size;
        if (parses) {
            EXPECT_EQ(parsed.dataLength, size - 44) << size;
        }
    }
}

}  // namespace
