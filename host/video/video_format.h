// What a video file is made of, chosen by its extension, and the quality
// scale of --video-quality.
//
//   .mp4   H.264 pictures (libx264, else OpenH264 where FFmpeg has no x264)
//          and AAC sound, in MP4
//   .webm  VP9 pictures (libvpx) and Opus sound, in WebM
#pragma once

#include <string>
#include <vector>

namespace host::video {

struct VideoFormat {
    const char* extension;                    // with its dot, lower case
    const char* container;                    // the muxer's name
    const char* pictures;                     // the codec's name, for messages
    std::vector<const char*> pictureEncoders; // tried in order
    std::vector<const char*> soundEncoders;
};

// The format for a file name, by its extension (in any case); null when no
// format has it.
const VideoFormat* formatFor(const std::string& path);
// ".mp4 or .webm", for messages.
std::string knownExtensions();

// --video-quality: 1 (smallest file) to 10 (closest to the pictures).
constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 10;
constexpr int kDefaultQuality = 8;

// What a quality asks of the encoders: the constant rate factor of the
// picture encoder (lower is closer) and the sound's bit rate.
struct QualitySettings {
    int h264Crf;
    int vp9Crf;
    int soundBitRate;   // bits per second
};
QualitySettings qualitySettings(int quality);

}  // namespace host::video
