// PNG output through libpng, into a file opened here so that a failure can
// say what the system said.
#include "host/render/png.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <algorithm>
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

namespace {

// Whether the surface can be written as PNG; says why not in `error`.
bool readable(cairo_surface_t* surface, std::string& error) {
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
    if (cairo_image_surface_get_width(surface) <= 0 || cairo_image_surface_get_height(surface) <= 0) {
        error = "the picture is empty";
        return false;
    }
    return true;
}

// Cairo's pixels (rows `stride` bytes apart) as PNG rows.
void rowsOf(const unsigned char* data, int stride, int w, int h, bool alpha, PngPicture& picture) {
    picture.width = w;
    picture.height = h;
    picture.alpha = alpha;
    const size_t channels = alpha ? 4 : 3;
    picture.bytes.resize(size_t(w) * size_t(h) * channels);
    uint8_t* to = picture.bytes.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (alpha) {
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
}

}  // namespace

bool pngPictureOf(cairo_surface_t* surface, PngPicture& picture, std::string& error) {
    if (!readable(surface, error)) return false;
    cairo_surface_flush(surface);
    rowsOf(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
           cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
           cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32, picture);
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

PngWriter::PngWriter(int threads) {
    const int count = threads > 0 ? threads : int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (int t = 0; t < count; ++t) workers_.emplace_back([this] { run(); });
}

PngWriter::~PngWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

bool PngWriter::write(cairo_surface_t* surface, const std::string& path, std::string& error, const std::string& where) {
    std::string why;
    if (!readable(surface, why)) {
        error = path + ": cannot write PNG: " + why;
        return false;
    }
    // The pixels copied as they are; the writer turns them into PNG rows.
    cairo_surface_flush(surface);
    Job job;
    job.width = cairo_image_surface_get_width(surface);
    job.height = cairo_image_surface_get_height(surface);
    job.stride = cairo_image_surface_get_stride(surface);
    job.alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    {
        // A buffer a written picture left, so that a snapshot does not ask
        // the system for fresh pages each time.
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            job.pixels = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    job.pixels.assign(data, data + size_t(job.stride) * size_t(job.height));
    job.path = path;
    job.where = where;
    {
        std::lock_guard lock(mutex_);
        job.number = queued_++;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

std::vector<std::string> PngWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && writing_.empty(); });
    std::sort(failures_.begin(), failures_.end());
    std::vector<std::string> out;
    for (auto& [number, message] : failures_) out.push_back(std::move(message));
    failures_.clear();
    return out;
}

void PngWriter::run() {
    // Kept from picture to picture, as the pixels' buffers are.
    PngPicture picture;
    std::unique_lock lock(mutex_);
    for (;;) {
        // The first picture whose file no other thread is writing: pictures
        // for one file are written in the order given.
        auto next = jobs_.end();
        wake_.wait(lock, [&] {
            next = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
                return std::find(writing_.begin(), writing_.end(), j.path) == writing_.end();
            });
            return next != jobs_.end() || (stopping_ && jobs_.empty());
        });
        if (next == jobs_.end()) return;   // stopping, with everything written
        Job job = std::move(*next);
        jobs_.erase(next);
        writing_.push_back(job.path);
        lock.unlock();
        rowsOf(job.pixels.data(), job.stride, job.width, job.height, job.alpha, picture);
        std::string error;
        const bool ok = writePng(picture, job.path, error);
        lock.lock();
        if (spare_.size() < workers_.size()) spare_.push_back(std::move(job.pixels));
        writing_.erase(std::find(writing_.begin(), writing_.end(), job.path));
        if (!ok) failures_.emplace_back(job.number, job.where + error);
        // Another thread may wait for this file; finish() for the last.
        wake_.notify_all();
        if (jobs_.empty() && writing_.empty()) idle_.notify_all();
    }
}

}  // namespace host::render
