// Resources of the click_waves test plug-in: a plain background and waves
// well and badly formed, built chunk by chunk.
#include <cmath>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "click_waves.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

Bytes chunk(const std::string& type, const Bytes& content) {
    Bytes b(type.begin(), type.end());
    put32(b, uint32_t(content.size()));
    b.insert(b.end(), content.begin(), content.end());
    if (content.size() & 1) b.push_back(0);
    return b;
}

Bytes riff(const std::vector<Bytes>& chunks, int extraLength = 0) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    put32(b, uint32_t(int(body.size()) + extraLength));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// A format record cut to `length` bytes (14, 16 or more).
Bytes format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t length) {
    Bytes f;
    const uint16_t align = uint16_t(channels * bits / 8);
    put16(f, tag);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * align);
    put16(f, align);
    put16(f, bits);
    f.resize(length, 0);
    return f;
}

// A decaying 16-bit sine, so every frame differs.
Bytes tone(uint32_t frames) {
    Bytes d;
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = std::sin(i * 0.7) * std::exp(-double(i) / 120.0) * 20000.0;
        put16(d, uint16_t(int16_t(std::lround(v))));
    }
    return d;
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    using namespace click_waves;
    artwork.bitmap(kBackgroundBitmap, kWidth, kHeight, [](cairo_t* cr, int, int) {
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_paint(cr);
    });
    // The missing wave's number is taken by a bitmap: only a wave counts.
    artwork.bitmap(Missing, 2, 2, [](cairo_t* cr, int, int) { cairo_paint(cr); });

    const Bytes fmt16 = format(1, 1, 11025, 16, 16);
    const Bytes data = tone(kGoodFrames);
    artwork.raw("WAVE", Good, riff({chunk("fmt ", fmt16), chunk("data", data)}));
    artwork.raw("WAVE", ShortFormat, riff({chunk("fmt ", format(1, 1, 11025, 16, 12)), chunk("data", data)}));
    artwork.raw("WAVE", DataFirst, riff({chunk("LIST", {'x', 'y', 'z'}), chunk("data", data), chunk("fmt ", fmt16)}));
    artwork.raw("WAVE", FormatWithoutBits, riff({chunk("fmt ", format(1, 1, 11025, 16, 14)), chunk("data", data)}));
    Bytes stereo8;
    for (int i = 0; i < 400; ++i) {
        stereo8.push_back(uint8_t(128 + (i % 50)));
        stereo8.push_back(uint8_t(128 - (i % 30)));
    }
    artwork.raw("WAVE", EightBitStereo, riff({chunk("fmt ", format(1, 2, 22050, 8, 16)), chunk("data", stereo8)}));
    artwork.raw("WAVE", EmptyData, riff({chunk("fmt ", fmt16), chunk("data", {})}));
    // The data chunk says 600 bytes, the RIFF 1000 more than there are; 200 bytes are there.
    Bytes truncated = riff({chunk("fmt ", fmt16), chunk("data", Bytes(data.begin(), data.begin() + 200))}, 1000);
    truncated[12 + 8 + 16 + 4] = 0x58;  // data length 0x258 = 600
    truncated[12 + 8 + 16 + 5] = 0x02;
    artwork.raw("WAVE", Truncated, truncated);
    artwork.raw("WAVE", NotPcm, riff({chunk("fmt ", format(3, 1, 11025, 32, 16)), chunk("data", data)}));
}
