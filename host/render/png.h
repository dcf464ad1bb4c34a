// PNG output: a picture copied out of a Cairo surface as PNG rows, deflated
// by zlib with fast settings, and a writer that encodes on threads of its own
// so that whoever takes snapshots does not wait for them.
//
// A picture is deflated in strips of rows, each strip on its own (as pigz
// does): the strips of one picture are deflated side by side on the writer's
// threads, and joined into the one zlib stream of the file's image data, one
// IDAT chunk a strip. A strip's rows depend on the picture's width alone, so
// the same picture gives the same bytes whatever the thread count, and the
// encoding holds no time or other varying chunk: the same bytes on every run.
// An opaque (RGB24) surface is written as 8-bit RGB, any other colour surface
// as 8-bit RGBA with its alpha undone, the rows and pixel values Cairo's own
// writer gives.
#pragma once

#include <cairo.h>

#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace host::render {

// How hard zlib works. The defaults are the fastest settings that still
// compress panel pictures well (measured in bench/png_bench.cpp); every row
// is written unfiltered.
struct PngSettings {
    int level = 1;      // zlib level, 0 to 9
    int strategy = 0;   // zlib strategy (Z_DEFAULT_STRATEGY)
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

// Writes the picture to `path`, on the caller's thread. On failure returns
// false, says why in `error` (naming the file) and leaves no partial file
// behind.
bool writePng(const PngPicture& picture, const std::string& path, std::string& error,
              const PngSettings& settings = {});

// One strip of a picture deflated: its IDAT chunk's data and what joining it
// to the others needs.
struct PngStrip {
    std::vector<uint8_t> data;
    uint32_t crc = 0;     // of the chunk's type and data
    uint32_t adler = 1;   // of the rows it holds
    size_t rows = 0;      // bytes of rows it holds
};

// Writes pictures on a few threads of their own, pictures for one file in
// the order given. A picture's pixels are copied out of its surface when it
// is handed over, so the surface may be drawn on again at once. Failures are
// kept, one message each, for finish(); the destructor finishes too,
// dropping the messages.
class PngWriter {
public:
    // `threads` writers; 0 for the machine's cores, at most 16.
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
    // Pixels copied out of a surface; not cleared when made, as every byte
    // is copied over.
    struct Pixels {
        std::unique_ptr<uint8_t[]> data;
        size_t size = 0;
    };
    struct Job {
        Pixels pixels;   // Cairo's, `stride` bytes a row
        int width = 0, height = 0, stride = 0;
        bool alpha = false;
        std::string path, where;
        uint64_t number = 0;   // in the order queued
        bool started = false;
        bool failed = false;      // a strip could not be deflated
        int next = 0, done = 0;   // strips handed to a thread, and finished
        std::vector<PngStrip> strips;
    };
    void run();
    // The job a thread should take a strip of next, or jobs_.end().
    std::list<Job>::iterator nextJob();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::list<Job> jobs_;                 // queued, and being deflated
    std::vector<std::string> writing_;   // the files being deflated or written now
    std::vector<Pixels> spare_;   // pixel buffers to reuse
    std::vector<std::vector<uint8_t>> spareStrips_;   // strip buffers to reuse
    std::vector<std::pair<uint64_t, std::string>> failures_;
    uint64_t queued_ = 0;
    size_t busy_ = 0;   // jobs taken out of jobs_ to be written
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace host::render
