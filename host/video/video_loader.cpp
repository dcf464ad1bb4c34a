#include "host/video/video_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "host/base/files.h"

namespace host::video {

namespace {

namespace fs = std::filesystem;

// Where the library may lie: lib/ beside the program's bin/ as installed,
// the build's lib folder, then wherever the loader's own search finds it.
std::vector<std::string> candidates() {
    std::vector<std::string> paths;
    if (std::string installed = besideProgram((fs::path(PANEL_VIDEO_INSTALLED_DIR) / kVideoLibrary).string());
        !installed.empty()) {
        paths.push_back(std::move(installed));
    }
    paths.push_back((fs::path(PANEL_VIDEO_BUILD_DIR) / kVideoLibrary).string());
    paths.push_back(kVideoLibrary);
    return paths;
}

// Loaded once and never unloaded: writers and their threads may outlive any
// one caller.
OpenVideoFunction entry(std::string& error) {
    static std::once_flag once;
    static OpenVideoFunction open = nullptr;
    static std::string why;
    std::call_once(once, [] {
        void* library = nullptr;
        std::string reason;
        for (const std::string& path : candidates()) {
            std::error_code ec;
            if (path.find('/') != std::string::npos && !fs::exists(path, ec)) continue;
            library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (library) break;
            const char* said = dlerror();
            reason = said ? said : "no reason given";
        }
        if (!library) {
            why = std::string("videos cannot be written: the video library ") + kVideoLibrary + " does not load (" +
                  reason + ")";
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
