// PNG output through libpng, into a file opened here so that a failure can
// say what the system said.
#include "host/render/png.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/render/renderer.h"

namespace host::render {

namespace {

// What the encoder's callbacks share with the call that made them.
struct PngFile {
    FILE* file = nullptr;
    int error = 0;            // errno of the first failed write
    char message[200] = "";   // libpng's own complaint
};

void writeBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<PngFile*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, out->file) != length) {
        if (!out->error) out->error = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

void flushBytes(png_structp) {}

void failed(png_structp png, png_const_charp message) {
    auto* out = static_cast<PngFile*>(png_get_error_ptr(png));
    std::snprintf(out->message, sizeof out->message, "%s", message);
    png_longjmp(png, 1);
}

void warned(png_structp, png_const_charp) {}

// Encodes the rows into the open file; false on any failure. Nothing with a
// destructor lives between setjmp and the end.
bool encode(PngFile& out, const PngPicture& picture, const PngSettings& settings, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, failed, warned);
    if (!png) {
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (!out.message[0]) std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    png_set_write_fn(png, &out, writeBytes, flushBytes);
    png_set_compression_level(png, settings.level);
    png_set_compression_strategy(png, settings.strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 picture.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Removes what a failed write left, if it is a plain file (never a device
// such as /dev/full).
void removePartial(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
}

}  // namespace

bool pngPictureOf(cairo_surface_t* surface, PngPicture& picture, std::string& error) {
    if (!surface) {
        error = "no picture to write";
        return false;
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(surface));
        return false;
    }
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        error = "not an image surface";
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) {
        error = "the picture has no colour";
        return false;
    }
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (w <= 0 || h <= 0) {
        error = "the picture is empty";
        return false;
    }
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.width = w;
    picture.height = h;
    picture.alpha = format == CAIRO_FORMAT_ARGB32;
    const size_t channels = picture.alpha ? 4 : 3;
    picture.bytes.resize(size_t(w) * size_t(h) * channels);
    uint8_t* to = picture.bytes.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (picture.alpha) {
                // Premultiplied alpha undone, rounded as Cairo's writer does.
                const uint32_t a = p >> 24;
                if (a == 0) {
                    r = g = b = 0;
                } else {
                    r = (r * 255 + a / 2) / a;
                    g = (g * 255 + a / 2) / a;
                    b = (b * 255 + a / 2) / a;
                }
                *to++ = uint8_t(r);
                *to++ = uint8_t(g);
                *to++ = uint8_t(b);
                *to++ = uint8_t(a);
            } else {
                *to++ = uint8_t(r);
                *to++ = uint8_t(g);
                *to++ = uint8_t(b);
            }
        }
    }
    return true;
}

bool writePng(const PngPicture& picture, const std::string& path, std::string& error, const PngSettings& settings) {
    const size_t channels = picture.alpha ? 4 : 3;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytes.size() != size_t(picture.width) * size_t(picture.height) * channels) {
        error = path + ": cannot write PNG: the picture is empty";
        return false;
    }
    std::vector<png_bytep> rows(size_t(picture.height));
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(picture.bytes.data() + y * size_t(picture.width) * channels);
    }
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        error = path + ": cannot write PNG: " + std::strerror(errno);
        return false;
    }
    errno = 0;
    const bool encoded = encode(out, picture, settings, rows.data());
    const bool closed = std::fclose(out.file) == 0;
    if (!encoded || !closed) {
        if (out.error) {
            error = path + ": cannot write PNG: " + std::strerror(out.error);
        } else if (!encoded) {
            error = path + ": cannot write PNG: " + out.message;
        } else {
            error = path + ": cannot write PNG: " + std::strerror(errno ? errno : EIO);
        }
        removePartial(path);
        return false;
    }
    return true;
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    PngPicture picture;
    std::string why;
    if (!pngPictureOf(surface, picture, why)) {
        error = path + ": cannot write PNG: " + why;
        return false;
    }
    return writePng(picture, path, error);
}

PngWriter::PngWriter() : worker_([this] { run(); }) {}

PngWriter::~PngWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool PngWriter::write(cairo_surface_t* surface, const std::string& path, std::string& error, const std::string& where) {
    Job job;
    std::string why;
    if (!pngPictureOf(surface, job.picture, why)) {
        error = path + ": cannot write PNG: " + why;
        return false;
    }
    job.path = path;
    job.where = where;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

std::vector<std::string> PngWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    return std::exchange(failures_, {});
}

void PngWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;   // stopping, with everything written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::string error;
        const bool ok = writePng(job.picture, job.path, error);
        lock.lock();
        busy_ = false;
        if (!ok) failures_.push_back(job.where + error);
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace host::render
