#include "host/video/video_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace host::video {

namespace {

const VideoFormat kFormats[] = {
    {".mp4", "mp4", "H.264", {"libx264", "libopenh264"}, {"aac"}},
    {".webm", "webm", "VP9", {"libvpx-vp9"}, {"libopus"}},
};

// One row per quality, 1 to 10: x264's and libvpx's constant rate factor and
// the sound's bit rate. At 8 and above a panel's fine marks and digits come
// through without visible blur.
const QualitySettings kQualities[] = {
    {40, 56, 64000},  {36, 52, 64000},  {32, 48, 96000},  {28, 44, 96000},  {25, 40, 128000},
    {22, 36, 128000}, {20, 33, 160000}, {17, 30, 160000}, {14, 24, 192000}, {10, 16, 192000},
};

}  // namespace

const VideoFormat* formatFor(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const VideoFormat& format : kFormats) {
        if (extension == format.extension) return &format;
    }
    return nullptr;
}

std::string knownExtensions() { return ".mp4 (H.264 and AAC) or .webm (VP9 and Opus)"; }

QualitySettings qualitySettings(int quality) {
    return kQualities[std::clamp(quality, kLowestQuality, kHighestQuality) - kLowestQuality];
}

}  // namespace host::video
