// The build-time artwork and sound generator.
//
// Each deliverable has an artwork source that defines drawModuleArtwork(): it
// adds every bitmap and wave of the module, at its resource number and exact
// size. The generator's main() (art_main) runs it, writes each resource as a
// .bmp or .wav file for inspection, and writes a C++ source that embeds them
// all as the module's ResourceDirectory.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

// Bitmaps are stored 24-bit by default; Palette8 stores an 8-bit palettised
// bitmap (at most 256 distinct colours after drawing, else the build fails).
enum class BitDepth { Bits24, Palette8 };

// Draws on a cleared (fully transparent) ARGB32 surface of the bitmap's size.
// Whatever stays transparent is written as pure black (0, 0, 0), which the host
// does not draw on elements flagged transparent; anything painted opaque is
// written no darker than (1, 1, 1).
using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;

struct WaveFormat {
    uint16_t channels = 1;         // 1 or 2
    uint32_t samplesPerSecond = 11025;
    uint16_t bitsPerSample = 16;   // 8 or 16
};

class Artwork {
public:
    void bitmap(uint32_t number, int width, int height, DrawFunction draw, BitDepth depth = BitDepth::Bits24);
    // data holds the PCM bytes exactly as they go into the "data" chunk.
    void wave(uint32_t number, WaveFormat format, std::vector<uint8_t> data);
    // A resource given as finished bytes (tests use this for malformed waves).
    void raw(const std::string& type, uint32_t number, std::vector<uint8_t> bytes);

    struct Resource {
        std::string type;      // "BITMAP" or "WAVE"
        uint32_t number;
        std::string fileName;  // bitmap_1000.bmp, wave_2001.wav
        std::vector<uint8_t> bytes;
    };
    const std::vector<Resource>& resources() const { return resources_; }

private:
    std::vector<Resource> resources_;
};

}  // namespace art

// Defined by each deliverable's artwork source.
void drawModuleArtwork(art::Artwork& artwork);
