// Opens a video file through the video library (libpanelhost_video.so, in
// lib/ beside the program's bin/ as installed, or the build's lib folder),
// loaded the first time a video is asked for and kept for the rest of the
// process.
#pragma once

#include <memory>
#include <string>

#include "host/video/video_sink.h"

namespace host::video {

// The library's file name, and the function it is entered by.
inline constexpr const char* kVideoLibrary = "libpanelhost_video.so";
inline constexpr const char* kVideoEntry = "panelhostOpenVideo";
// The entry's type: a writer the caller owns, or null with why in `error`.
using OpenVideoFunction = VideoSink* (*)(const VideoSettings& settings, std::string& error);

// VideoWriter::open's checks and messages; null, with one message in
// `error`, also when the library cannot be loaded (naming it and why).
std::unique_ptr<VideoSink> openVideo(const VideoSettings& settings, std::string& error);

}  // namespace host::video
