/*
 * Loads a finished bitmap or wave, tests that it is usable and hands its unchanged bytes to the
 * artwork. Both public functions take the same path: read the whole file, check it, then add it
 * under its resource type. A failure at any of these steps is thrown as a runtime_error that
 * starts with the file's path.
 */
#include "art/resource_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "framework/wave_file.h"
#include "host/core/bitmap.h"
#include "platform/resources.h"

namespace art {
namespace {

// An empty file gives an empty vector, not an error; it is left to the format checks.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read: " + std::strerror(errno));
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

// Empty when the click player can play the wave, else what is wrong.
std::string waveProblem(const std::vector<uint8_t>& bytes) {
    ParsedWave wave;
    if (!parseWave(bytes.data(), uint32_t(bytes.size()), wave))
        return "not a RIFF/WAVE file with a \"fmt \" and a \"data\" chunk";
    // In the format chunk the tag is at byte 0, the channel count at 2, the block alignment at 12
    // and the bits per sample at 14.
    const uint32_t formatTag = le16(wave.format);
    const uint32_t channels = le16(wave.format + 2);
    const uint32_t blockAlign = le16(wave.format + 12);
    if (formatTag != 1) return "format tag " + std::to_string(formatTag) + " is not PCM (1)";
    if (channels != 1 && channels != 2) return std::to_string(channels) + " channels (1 or 2 play)";
    // A format chunk under 16 bytes has no bits field, so the depth comes from the block
    // alignment: 4 bytes for 2 channels give 4 * 8 / 2 = 16. The channel check above must come
    // first, as it rules out dividing by zero.
    const uint32_t bits = wave.formatLength >= 16 ? le16(wave.format + 14) : blockAlign * 8 / channels;
    if (bits != 8 && bits != 16) return std::to_string(bits) + " bits per sample (8 or 16 play)";
    return "";
}

// A number the artwork already uses is reported with the file that clashes.
void add(Artwork& artwork, const char* type, uint32_t number, const std::string& path, std::vector<uint8_t> bytes) {
    try {
        artwork.raw(type, number, std::move(bytes));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

}  // namespace

void addBitmapFile(Artwork& artwork, uint32_t number, const std::string& path) {
    std::vector<uint8_t> bytes = readFile(path);
    // Decoded only as a test; the image is dropped and the file's own bytes are stored.
    host::Image image;
    std::string error;
    if (!host::decodeBitmap(bytes.data(), bytes.size(), image, error))
        throw std::runtime_error(path + ": not a BMP the host can read (" + error +
                                 "); give an uncompressed 8-bit palettised or 24-bit Windows BMP");
    add(artwork, RESOURCE_BITMAP, number, path, std::move(bytes));
}

void addWaveFile(Artwork& artwork, uint32_t number, const std::string& path) {
    std::vector<uint8_t> bytes = readFile(path);
    const std::string problem = waveProblem(bytes);
    if (!problem.empty())
        throw std::runtime_error(path + ": not a wave the host can play (" + problem +
                                 "); give a RIFF/WAVE file of PCM, mono or stereo, 8 or 16 bits");
    add(artwork, RESOURCE_WAVE, number, path, std::move(bytes));
}

}  // namespace art
