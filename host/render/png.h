// PNG output: a picture copied out of a Cairo surface as PNG rows, encoded
// through libpng with fast settings, and a writer that encodes on threads of
// its own so that whoever takes snapshots does not wait for them.
//
// The encoding is deterministic (no time or other varying chunk), so the same
// picture gives the same bytes on every run. An opaque (RGB24) surface is
// written as 8-bit RGB, any other colour surface as 8-bit RGBA with its
// alpha undone, the rows and pixel values Cairo's own writer gives.
#pragma once

#include <cairo.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace host::render {

// How hard zlib works and which row filters libpng tries. The defaults are
// the fastest settings that still compress panel pictures well (measured in
// bench/png_bench.cpp).
struct PngSettings {
    int level = 1;         // zlib level, 0 to 9
    int filters = 0x08;    // libpng's filter mask (PNG_FILTER_NONE)
    int strategy = 0;      // zlib strategy (Z_DEFAULT_STRATEGY)
};

// A picture as PNG rows: 3 bytes a pixel (RGB) or 4 (RGBA), rows packed.
struct PngPicture {
    int width = 0, height = 0;
    bool alpha = false;
    std::vector<uint8_t> bytes;
};

// The surface's pixels as PNG rows. False, saying why in `error`, for a
// surface in error or of a format without colour (A8, A1).
bool pngPictureOf(cairo_surface_t* surface, PngPicture& picture, std::string& error);

// Writes the picture to `path`. On failure returns false, says why in
// `error` (naming the file) and leaves no partial file behind.
bool writePng(const PngPicture& picture, const std::string& path, std::string& error,
              const PngSettings& settings = {});

// Writes pictures on a few threads of their own, pictures for one file in
// the order given. A picture's pixels are copied out of its surface when it
// is handed over, so the surface may be drawn on again at once. Failures are
// kept, one message each, for finish(); the destructor finishes too,
// dropping the messages.
class PngWriter {
public:
    // `threads` writers; 0 for the machine's cores, at most 4.
    explicit PngWriter(int threads = 0);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Queues the surface's picture for `path`. False, saying why in `error`,
    // when the surface cannot be read (nothing is queued). A failure to write
    // it is kept with `where` before its message.
    bool write(cairo_surface_t* surface, const std::string& path, std::string& error, const std::string& where = {});

    // Waits until every queued picture is written; returns the failures
    // since the last finish(), in the order the pictures were queued.
    std::vector<std::string> finish();

private:
    struct Job {
        std::vector<uint8_t> pixels;   // Cairo's, `stride` bytes a row
        int width = 0, height = 0, stride = 0;
        bool alpha = false;
        std::string path, where;
        uint64_t number = 0;   // in the order queued
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<std::string> writing_;   // the files being written now
    std::vector<std::vector<uint8_t>> spare_;   // pixel buffers to reuse
    std::vector<std::pair<uint64_t, std::string>> failures_;
    uint64_t queued_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace host::render
