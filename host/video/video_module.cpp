// The video library's entry: the one symbol it exports (video_loader.h).
#include <type_traits>

#include "host/video/video_loader.h"
#include "host/video/video_writer.h"

extern "C" __attribute__((visibility("default"))) host::video::VideoSink* panelhostOpenVideo(
    const host::video::VideoSettings& settings, std::string& error) {
    return host::video::VideoWriter::open(settings, error).release();
}

// The entry has the type the loader calls it by.
static_assert(std::is_same_v<decltype(&panelhostOpenVideo), host::video::OpenVideoFunction>);
