// PNG output through Cairo's PNG writer, into a file opened here so that a
// failure can say what the system said.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/render/renderer.h"

namespace host::render {

namespace {

struct PngFile {
    FILE* file = nullptr;
    int error = 0;   // errno of the first failed write
};

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<PngFile*>(closure);
    if (std::fwrite(data, 1, length, out->file) != length) {
        if (!out->error) out->error = errno ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Removes what a failed write left, if it is a plain file (never a device
// such as /dev/full).
void removePartial(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = path + ": cannot write PNG: no picture to write";
        return false;
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = path + ": cannot write PNG: " + cairo_status_to_string(cairo_surface_status(surface));
        return false;
    }
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        error = path + ": cannot write PNG: " + std::strerror(errno);
        return false;
    }
    errno = 0;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeBytes, &out);
    const bool closed = std::fclose(out.file) == 0;
    if (status != CAIRO_STATUS_SUCCESS || !closed) {
        if (out.error) {
            error = path + ": cannot write PNG: " + std::strerror(out.error);
        } else if (status != CAIRO_STATUS_SUCCESS) {
            error = path + ": cannot write PNG: " + cairo_status_to_string(status);
        } else {
            error = path + ": cannot write PNG: " + std::strerror(errno ? errno : EIO);
        }
        removePartial(path);
        return false;
    }
    return true;
}

}  // namespace host::render
