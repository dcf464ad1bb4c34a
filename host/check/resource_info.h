// What a plug-in's resource directory holds, read with the platform's own
// look-up rules: the pictures each element needs, bitmaps decoded as the host
// decodes them, waves parsed as the click player parses them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "platform/resources.h"

namespace host::check {

// The entry the platform would find for (type, number), or null. Numbers are
// taken modulo 65536, as the platform does; a negative number is never found.
const ResourceEntry* findResource(const ModuleResources& directory, const char* type, int32_t number);

// The resource type of an entry as text, safe for entries whose type is null.
std::string resourceType(const ResourceEntry& entry);

// One picture an element needs: what it is for and its resource number.
struct PictureNeed {
    std::string role;   // "picture", "state 2", "strip", "window", "texture", "mask"
    int32_t number = 0;
};

// Numbered as host/rules/pictures.h says, by the gauge's header version.
std::vector<PictureNeed> picturesNeeded(const ElementHeader& element, uint32_t headerVersion);

struct BitmapInfo {
    bool present = false;   // the module carries a bitmap of that number
    bool decoded = false;
    int width = 0, height = 0;
    int bitsPerPixel = 0;
    uint32_t bytes = 0;
    std::string error;      // why it did not decode
};

BitmapInfo describeBitmap(const ResourceEntry& entry);

// Bitmaps by number, each decoded once.
class BitmapCache {
public:
    explicit BitmapCache(const ModuleResources* directory) : directory_(directory) {}
    const BitmapInfo& get(int32_t number);

private:
    const ModuleResources* directory_;
    std::map<int32_t, BitmapInfo> known_;
};

struct WaveInfo {
    bool parsed = false;
    std::string error;           // why it did not parse
    uint32_t bytes = 0;
    uint32_t formatLength = 0;   // of the "fmt " chunk
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;  // from the chunk, or worked out from blockAlign when it has only 14 bytes
    uint32_t dataBytes = 0;
};

WaveInfo describeWave(const ResourceEntry& entry);

// Empty when the click player can play the wave: PCM, mono or stereo, 8 or
// 16 bits, 8000 to 22050 samples per second, a block alignment and byte rate
// that agree, and whole sample frames of data. Otherwise what is wrong.
std::string waveFormatProblem(const WaveInfo& wave);

// "PCM mono 16-bit 11025 Hz, 1534 data bytes (0.070 s)"
std::string describeWaveFormat(const WaveInfo& wave);

}  // namespace host::check
