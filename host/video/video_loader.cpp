#include "host/video/video_loader.h"

#include <dlfcn.h>

#include <mutex>

namespace host::video {

namespace {

// Found by the program's own library path (its RUNPATH: the build's lib
// folder, or lib/ beside an installed bin/). Never unloaded: writers and
// their threads may outlive any one caller.
OpenVideoFunction entry(std::string& error) {
    static std::once_flag once;
    static OpenVideoFunction open = nullptr;
    static std::string why;
    std::call_once(once, [] {
        void* library = dlopen(kVideoLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            why = std::string("videos cannot be written: the video library ") + kVideoLibrary +
                  " does not load (" + (reason ? reason : "no reason given") + ")";
            return;
        }
        open = reinterpret_cast<OpenVideoFunction>(dlsym(library, kVideoEntry));
        if (!open) why = std::string("videos cannot be written: ") + kVideoLibrary + " has no " + kVideoEntry;
    });
    if (!open) error = why;
    return open;
}

}  // namespace

std::unique_ptr<VideoSink> openVideo(const VideoSettings& settings, std::string& error) {
    const OpenVideoFunction open = entry(error);
    if (!open) return nullptr;
    return std::unique_ptr<VideoSink>(open(settings, error));
}

}  // namespace host::video
