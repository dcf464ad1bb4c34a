/*
 * Finds entries in a module's resource directory and describes the pictures and sounds among them.
 * Elements are turned into the picture numbers they need; the cache looks a number up, decodes the
 * bitmap and keeps the result. Waves are parsed into a WaveInfo, which the last two functions
 * judge and put into words. What goes wrong with a file is recorded as text in its description, so
 * a caller can list it and go on.
 */
#include "host/check/resource_info.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/wave_file.h"
#include "host/core/bitmap.h"
#include "host/rules/pictures.h"

namespace host::check {

namespace {

// Resource types are short names; a longer run of bytes is not a type.
constexpr size_t kMaxTypeLength = 32;

// Reads the whole record through its header, so the header must be its first part and the caller
// must have checked the kind: a wrong Record reads unrelated memory.
template <class Record>
const Record& as(const ElementHeader& element) {
    return *reinterpret_cast<const Record*>(&element);
}

// Put together byte by byte, so neither alignment nor the machine's byte order matters. The bytes
// 0x39 0x05 give 0x0539, which is 1337.
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) { return uint32_t(le16(p)) | (uint32_t(le16(p + 2)) << 16); }

}  // namespace

std::string resourceType(const ResourceEntry& entry) {
    if (!entry.type) return "(null type)";
    // Reads at most 32 bytes, so a type without its end mark yields a cut name instead of a run
    // through memory.
    return std::string(entry.type, strnlen(entry.type, kMaxTypeLength));
}

const ResourceEntry* findResource(const ModuleResources& directory, const char* type, int32_t number) {
    // A negative number means no resource, and must be caught before the mask below, which would
    // turn -1 into 65535.
    if (number < 0 || !directory.entries) return nullptr;
    // Only the low 16 bits count, so 65537 finds resource 1.
    const uint32_t wanted = uint32_t(number) & 0xFFFFu;
    for (uint32_t i = 0; i < directory.count; ++i) {
        const ResourceEntry& entry = directory.entries[i];
        // The first match wins when entries repeat. An entry without data is passed over, so a
        // later one with the same type and number can still be found.
        if (entry.number == wanted && entry.type && std::strcmp(entry.type, type) == 0 && entry.data) return &entry;
    }
    return nullptr;
}

// Lists pictures by role in a fixed order that headLine() in the text listing relies on. The
// numbers may name pictures the module does not have; this function does not look them up.
std::vector<PictureNeed> picturesNeeded(const ElementHeader& element, uint32_t headerVersion) {
    const int32_t n = element.resource;
    switch (element.kind) {
        case StaticImage:
        case Needle:
        case Slider: return {{"picture", n}};
        case Icon: {
            // A state count of 0 is treated as 1, so an icon needs at least one picture.
            const uint32_t states = std::max(as<IconElement>(element).stateCount, 1u);
            std::vector<PictureNeed> needs;
            for (uint32_t k = 0; k < states; ++k) {
                needs.push_back({"state " + std::to_string(k), rules::iconStatePicture(headerVersion, n, int32_t(k))});
            }
            return needs;
        }
        case MovingImage: return {{"strip", n}, {"window", rules::movingImageWindowPicture(n)}};
        case Sprite: return {{"texture", n}, {"mask", rules::spriteMaskPicture(headerVersion, n)}};
        case String: return {};
    }
    // A kind that is not listed needs no pictures.
    return {};
}

BitmapInfo describeBitmap(const ResourceEntry& entry) {
    BitmapInfo info;
    info.present = true;
    info.bytes = entry.size;
    const auto* bytes = static_cast<const uint8_t*>(entry.data);
    // The depth is a two-byte field at offset 28 of a BMP file, hence the 30 bytes. It is read
    // before decoding, so it is known even for a picture that then fails to decode.
    if (bytes && entry.size >= 30 && bytes[0] == 'B' && bytes[1] == 'M') info.bitsPerPixel = le16(bytes + 28);
    Image image;
    info.decoded = decodeBitmap(bytes, entry.size, image, info.error);
    if (info.decoded) {
        info.width = image.width();
        info.height = image.height();
    }
    return info;
}

// Each number is looked up and decoded once. Missing pictures are remembered too, as an info that
// is not present, and a cache without a directory answers that way for every number.
const BitmapInfo& BitmapCache::get(int32_t number) {
    auto it = known_.find(number);
    if (it != known_.end()) return it->second;
    BitmapInfo info;
    const ResourceEntry* entry = directory_ ? findResource(*directory_, RESOURCE_BITMAP, number) : nullptr;
    if (entry) info = describeBitmap(*entry);
    return known_.emplace(number, info).first->second;
}

WaveInfo describeWave(const ResourceEntry& entry) {
    WaveInfo info;
    info.bytes = entry.size;
    const auto* bytes = static_cast<const uint8_t*>(entry.data);
    // The size test comes before the comparisons, which read up to byte 12.
    if (!bytes || entry.size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        info.error = "is not a RIFF/WAVE file (no \"RIFF\" at 0 and \"WAVE\" at 8)";
        return info;
    }
    ParsedWave parsed;
    if (!parseWave(bytes, entry.size, parsed)) {
        info.error = "has no \"fmt \" chunk of at least 14 bytes and \"data\" chunk within its RIFF length";
        return info;
    }
    info.parsed = true;
    info.formatLength = parsed.formatLength;
    info.formatTag = le16(parsed.format);
    info.channels = le16(parsed.format + 2);
    info.samplesPerSecond = le32(parsed.format + 4);
    info.averageBytesPerSecond = le32(parsed.format + 8);
    info.blockAlign = le16(parsed.format + 12);
    // A 14-byte format chunk ends before the bits-per-sample field, so the value is derived: block
    // alignment 4 with 2 channels gives 4 * 8 / 2 = 16. With 0 channels the division is skipped
    // and the field keeps its default.
    if (parsed.formatLength >= 16) {
        info.bitsPerSample = le16(parsed.format + 14);
    } else if (info.channels != 0) {
        info.bitsPerSample = uint16_t(info.blockAlign * 8 / info.channels);
    }
    info.dataBytes = parsed.dataLength;
    return info;
}

// Returns the first problem found, or an empty text for none. The order matters: the later checks
// use values that the earlier ones have limited.
std::string waveFormatProblem(const WaveInfo& wave) {
    if (!wave.parsed) return wave.error;
    if (wave.formatTag != 1) return "format tag " + std::to_string(wave.formatTag) + " is not PCM (1)";
    if (wave.channels != 1 && wave.channels != 2) return std::to_string(wave.channels) + " channels (1 or 2 play)";
    if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16) {
        return std::to_string(wave.bitsPerSample) + " bits per sample (8 or 16 play)";
    }
    if (wave.samplesPerSecond < 8000 || wave.samplesPerSecond > 22050) {
        return std::to_string(wave.samplesPerSecond) + " samples per second (8000 to 22050 play)";
    }
    // Channels and bits have passed by now, so a frame is 1, 2 or 4 bytes and the remainder
    // further down cannot divide by 0.
    const uint32_t frame = uint32_t(wave.channels) * wave.bitsPerSample / 8;
    if (wave.blockAlign != frame) {
        return "block alignment " + std::to_string(wave.blockAlign) + " does not match " + std::to_string(wave.channels) +
               " channels of " + std::to_string(wave.bitsPerSample) + " bits (" + std::to_string(frame) + ")";
    }
    // At 22050 samples per second and 4 bytes a frame the rate must be 88200. That is also the
    // largest product possible here, so it cannot overflow.
    if (wave.averageBytesPerSecond != wave.samplesPerSecond * frame) {
        return "byte rate " + std::to_string(wave.averageBytesPerSecond) + " does not match " +
               std::to_string(wave.samplesPerSecond) + " samples per second of " + std::to_string(frame) + " bytes";
    }
    if (wave.dataBytes == 0) return "has no samples (empty \"data\" chunk)";
    // Ten data bytes with 4-byte frames would leave half a frame at the end.
    if (wave.dataBytes % frame != 0) {
        return std::to_string(wave.dataBytes) + " data bytes are not whole sample frames of " + std::to_string(frame) +
               " bytes";
    }
    return "";
}

// Also words formats that waveFormatProblem() rejects, hence "non-PCM" and the "?" for channel
// counts other than 1 and 2.
std::string describeWaveFormat(const WaveInfo& wave) {
    if (!wave.parsed) return "unparsable";
    char text[160];
    const char* channels = wave.channels == 1 ? "mono" : wave.channels == 2 ? "stereo" : "?";
    // The length comes from the byte rate in the file: 44100 data bytes at 22050 bytes per second
    // are 2.000 s. A rate of 0 gives 0 s instead of a division by 0.
    const double seconds = wave.averageBytesPerSecond ? double(wave.dataBytes) / wave.averageBytesPerSecond : 0.0;
    std::snprintf(text, sizeof text, "%s %s %u-bit %u Hz, %u data bytes (%.3f s)", wave.formatTag == 1 ? "PCM" : "non-PCM",
                  channels, unsigned(wave.bitsPerSample), unsigned(wave.samplesPerSecond), unsigned(wave.dataBytes),
                  seconds);
    return text;
}

}  // namespace host::check
