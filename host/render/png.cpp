// PNG output: the file's chunks written here, the image data deflated by
// zlib in strips, into a file opened here so that a failure can say what the
// system said.
#include "host/render/png.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>

#include "host/render/renderer.h"
#include "host/render/workers.h"

namespace host::render {

namespace {

// Bytes of rows a strip holds at most: enough that deflating it outweighs
// handing it to a thread, few enough that a picture makes several.
constexpr size_t kStripBytes = 256 * 1024;
// Pictures' pixel buffers kept for the next snapshots: fresh pages cost far
// more than reusing them.
constexpr size_t kSparePictures = 4;
constexpr size_t kSpareStrips = 64;

// Where the pixels of a picture come from: Cairo's words (`stride` bytes a
// row, premultiplied when `alpha`) or PNG rows packed already.
struct Source {
    const uint8_t* data = nullptr;
    size_t stride = 0;
    int width = 0, height = 0;
    bool alpha = false;
    bool cairo = true;
};

size_t channelsOf(const Source& s) { return s.alpha ? 4 : 3; }
size_t rowBytes(const Source& s) { return 1 + size_t(s.width) * channelsOf(s); }   // the filter byte, then pixels
int rowsPerStrip(const Source& s) { return int(std::max<size_t>(1, kStripBytes / rowBytes(s))); }
int stripCount(const Source& s) { return (s.height + rowsPerStrip(s) - 1) / rowsPerStrip(s); }

// One row of Cairo's pixels as PNG's, alpha undone as Cairo's writer
// rounds it.
void convertRow(const uint32_t* row, int width, bool alpha, uint8_t* to) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (alpha) {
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

// The strip's rows as PNG scanlines, each unfiltered (filter byte 0).
void scanlines(const Source& s, int strip, std::vector<uint8_t>& out) {
    const int top = strip * rowsPerStrip(s), bottom = std::min(s.height, top + rowsPerStrip(s));
    const size_t line = rowBytes(s), pixels = line - 1;
    out.resize(size_t(bottom - top) * line);
    for (int y = top; y < bottom; ++y) {
        uint8_t* to = out.data() + size_t(y - top) * line;
        *to++ = 0;
        const uint8_t* from = s.data + size_t(y) * s.stride;
        if (s.cairo) {
            convertRow(reinterpret_cast<const uint32_t*>(from), s.width, s.alpha, to);
        } else {
            std::memcpy(to, from, pixels);
        }
    }
}

uint32_t crcOf(uint32_t crc, const uint8_t* data, size_t length) {
    // zlib takes lengths as unsigned int: a long buffer goes in pieces.
    while (length > 0) {
        const uInt piece = uInt(std::min<size_t>(length, 1u << 30));
        crc = uint32_t(crc32(crc, data, piece));
        data += piece;
        length -= piece;
    }
    return crc;
}

// A deflate stream kept by one thread from strip to strip.
class Deflater {
public:
    explicit Deflater(const PngSettings& settings) {
        // Raw deflate: the zlib header and check value are the file's, not
        // the strip's.
        ready_ = deflateInit2(&z_, std::clamp(settings.level, 0, 9), Z_DEFLATED, -15, 8, settings.strategy) == Z_OK;
    }
    ~Deflater() {
        if (ready_) deflateEnd(&z_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Deflates the strip's rows into `out`: the first strip after the zlib
    // header, the last with the final block, the others ending on a byte
    // with an empty stored block so that the next may follow. False when
    // zlib fails (out of memory).
    bool strip(const Source& s, int index, const PngSettings& settings, PngStrip& out) {
        if (!ready_ || deflateReset(&z_) != Z_OK) return false;
        scanlines(s, index, rows_);
        const bool first = index == 0, last = index == stripCount(s) - 1;
        out.rows = rows_.size();
        out.adler = uint32_t(adler32(1, rows_.data(), uInt(rows_.size())));
        // Deflated into this thread's own room, then copied out at its size:
        // a strip is kept for its file at a fraction of the room's.
        size_t used = 0;
        deflated_.resize(std::max(deflated_.size(), size_t(deflateBound(&z_, uLong(rows_.size()))) + 16));
        z_.next_in = rows_.data();
        z_.avail_in = uInt(rows_.size());
        for (;;) {
            z_.next_out = deflated_.data() + used;
            z_.avail_out = uInt(deflated_.size() - used);
            const int result = deflate(&z_, last ? Z_FINISH : Z_SYNC_FLUSH);
            used = deflated_.size() - z_.avail_out;
            if (result == Z_STREAM_ERROR) return false;
            if (last ? result == Z_STREAM_END : (z_.avail_in == 0 && z_.avail_out > 0)) break;
            deflated_.resize(deflated_.size() * 2);
        }
        out.data.clear();
        if (first) {
            // CMF: deflate with a 32 KB window; FLG: the level's hint and the
            // check bits.
            const int level = std::clamp(settings.level, 0, 9);
            const unsigned hint = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
            unsigned flg = hint << 6;
            flg += 31 - ((0x78u << 8 | flg) % 31);
            out.data = {0x78, uint8_t(flg)};
        }
        out.data.insert(out.data.end(), deflated_.begin(), deflated_.begin() + std::ptrdiff_t(used));
        static const uint8_t kIdat[4] = {'I', 'D', 'A', 'T'};
        out.crc = crcOf(crcOf(0, kIdat, 4), out.data.data(), out.data.size());
        return true;
    }

private:
    z_stream z_{};
    bool ready_ = false;
    std::vector<uint8_t> rows_, deflated_;
};

void putBigEndian(uint8_t* to, uint32_t value) {
    to[0] = uint8_t(value >> 24);
    to[1] = uint8_t(value >> 16);
    to[2] = uint8_t(value >> 8);
    to[3] = uint8_t(value);
}

// The file's bytes as pieces gathered for one write: each chunk's length
// and type, its data where it lies, and its CRC.
class FilePieces {
public:
    void add(const void* data, size_t length) {
        if (length > 0) pieces_.push_back({const_cast<void*>(data), length});
    }
    // A chunk whose data's CRC (with its type) is known.
    void chunk(const char* type, const uint8_t* data, size_t length, uint32_t crc) {
        uint8_t* head = small();
        putBigEndian(head, uint32_t(length));
        std::memcpy(head + 4, type, 4);
        add(head, 8);
        add(data, length);
        uint8_t* tail = small();
        putBigEndian(tail, crc);
        add(tail, 4);
    }
    void chunk(const char* type, const uint8_t* data, size_t length) {
        chunk(type, data, length, crcOf(crcOf(0, reinterpret_cast<const uint8_t*>(type), 4), data, length));
    }
    // Writes every piece; false with errno set on a failure.
    bool writeTo(int fd) {
        size_t next = 0;
        while (next < pieces_.size()) {
            const int count = int(std::min<size_t>(pieces_.size() - next, IOV_MAX));
            const ssize_t n = ::writev(fd, pieces_.data() + next, count);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) {
                errno = EIO;
                return false;
            }
            // Past the pieces written whole, into the one written in part.
            size_t left = size_t(n);
            while (left > 0 && left >= pieces_[next].iov_len) left -= pieces_[next++].iov_len;
            if (left > 0) {
                pieces_[next].iov_base = static_cast<uint8_t*>(pieces_[next].iov_base) + left;
                pieces_[next].iov_len -= left;
            }
        }
        return true;
    }

private:
    // Room for a chunk's length and type, or its CRC; kept at its address.
    uint8_t* small() {
        small_.emplace_back();
        return small_.back().data();
    }
    std::vector<iovec> pieces_;
    std::deque<std::array<uint8_t, 8>> small_;
};

// Removes what a failed write left, if it is a plain file (never a device
// such as /dev/full).
void removePartial(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
}

// Writes the file from its deflated strips, the last of which still lacks
// the stream's check value, in one call to the system.
bool writeFile(const Source& s, const std::vector<PngStrip>& strips, const std::string& path, std::string& error) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13];
    putBigEndian(header, uint32_t(s.width));
    putBigEndian(header + 4, uint32_t(s.height));
    header[8] = 8;                 // bits a channel
    header[9] = s.alpha ? 6 : 2;   // RGBA or RGB
    header[10] = header[11] = header[12] = 0;   // deflate, adaptive filters, not interlaced
    uint32_t adler = 1;
    for (const PngStrip& strip : strips) adler = uint32_t(adler32_combine(adler, strip.adler, z_off_t(strip.rows)));
    uint8_t check[4];
    putBigEndian(check, adler);

    FilePieces file;
    file.add(kSignature, 8);
    file.chunk("IHDR", header, 13);
    for (size_t i = 0; i + 1 < strips.size(); ++i) file.chunk("IDAT", strips[i].data.data(), strips[i].data.size(), strips[i].crc);
    // The last chunk ends with the check value.
    const PngStrip& last = strips.back();
    uint8_t head[8], tail[4];
    putBigEndian(head, uint32_t(last.data.size() + 4));
    std::memcpy(head + 4, "IDAT", 4);
    putBigEndian(tail, crcOf(last.crc, check, 4));
    file.add(head, 8);
    file.add(last.data.data(), last.data.size());
    file.add(check, 4);
    file.add(tail, 4);
    file.chunk("IEND", nullptr, 0);

    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = path + ": cannot write PNG: " + std::strerror(errno);
        return false;
    }
    const bool written = file.writeTo(fd);
    const int writeError = written ? 0 : errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = path + ": cannot write PNG: " + std::strerror(writeError ? writeError : errno ? errno : EIO);
        removePartial(path);
        return false;
    }
    return true;
}

// Encodes and writes the whole picture on the caller's thread.
bool encodeAndWrite(const Source& s, const std::string& path, std::string& error, const PngSettings& settings) {
    Deflater deflater(settings);
    std::vector<PngStrip> strips(size_t(stripCount(s)));
    for (size_t i = 0; i < strips.size(); ++i) {
        if (!deflater.strip(s, int(i), settings, strips[i])) {
            error = path + ": cannot write PNG: out of memory";
            return false;
        }
    }
    return writeFile(s, strips, path, error);
}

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

Source sourceOf(cairo_surface_t* surface) {
    return {cairo_image_surface_get_data(surface), size_t(cairo_image_surface_get_stride(surface)),
            cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
            cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32, true};
}

}  // namespace

bool pngPictureOf(cairo_surface_t* surface, PngPicture& picture, std::string& error) {
    if (!readable(surface, error)) return false;
    cairo_surface_flush(surface);
    const Source s = sourceOf(surface);
    picture.width = s.width;
    picture.height = s.height;
    picture.alpha = s.alpha;
    const size_t line = size_t(s.width) * channelsOf(s);
    picture.bytes.resize(line * size_t(s.height));
    for (int y = 0; y < s.height; ++y) {
        convertRow(reinterpret_cast<const uint32_t*>(s.data + size_t(y) * s.stride), s.width, s.alpha,
                   picture.bytes.data() + size_t(y) * line);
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
    const Source s{picture.bytes.data(), size_t(picture.width) * channels, picture.width, picture.height,
                   picture.alpha, false};
    return encodeAndWrite(s, path, error, settings);
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    std::string why;
    if (!readable(surface, why)) {
        error = path + ": cannot write PNG: " + why;
        return false;
    }
    cairo_surface_flush(surface);
    return encodeAndWrite(sourceOf(surface), path, error, {});
}

PngWriter::PngWriter(int threads) {
    const int count = threads > 0 ? threads : int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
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
    const size_t bytes = size_t(job.stride) * size_t(job.height);
    if (job.pixels.size < bytes) job.pixels = {std::make_unique_for_overwrite<uint8_t[]>(bytes), bytes};
    Workers::copyRows(data, size_t(job.stride), job.pixels.data.get(), size_t(job.stride), size_t(job.height),
                      size_t(job.stride));
    job.path = path;
    job.where = where;
    {
        std::lock_guard lock(mutex_);
        job.number = queued_++;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
    return true;
}

std::vector<std::string> PngWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    std::sort(failures_.begin(), failures_.end());
    std::vector<std::string> out;
    for (auto& [number, message] : failures_) out.push_back(std::move(message));
    failures_.clear();
    return out;
}

std::list<PngWriter::Job>::iterator PngWriter::nextJob() {
    // The first picture with a strip left to deflate: one started already,
    // or one whose file no earlier picture is being written to (pictures for
    // one file are written in the order given).
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        if (it->started) {
            if (it->next < int(it->strips.size())) return it;
            continue;
        }
        if (std::find(writing_.begin(), writing_.end(), it->path) == writing_.end()) return it;
    }
    return jobs_.end();
}

void PngWriter::run() {
    const PngSettings settings;
    Deflater deflater(settings);
    std::unique_lock lock(mutex_);
    for (;;) {
        auto job = jobs_.end();
        wake_.wait(lock, [&] {
            job = nextJob();
            return job != jobs_.end() || (stopping_ && jobs_.empty() && busy_ == 0);
        });
        if (job == jobs_.end()) return;   // stopping, with everything written
        const Source source{job->pixels.data.get(), size_t(job->stride), job->width, job->height, job->alpha, true};
        if (!job->started) {
            job->started = true;
            writing_.push_back(job->path);
            job->strips.resize(size_t(stripCount(source)));
            for (PngStrip& strip : job->strips) {
                if (spareStrips_.empty()) break;
                strip.data = std::move(spareStrips_.back());
                spareStrips_.pop_back();
            }
        }
        const int index = job->next++;
        // Other threads may take the picture's other strips meanwhile.
        if (job->next < int(job->strips.size())) wake_.notify_one();
        lock.unlock();
        const bool deflated = deflater.strip(source, index, settings, job->strips[size_t(index)]);
        lock.lock();
        if (!deflated) job->failed = true;
        if (++job->done < int(job->strips.size())) continue;

        // The last strip: this thread writes the file.
        Job finished = std::move(*job);
        jobs_.erase(job);
        ++busy_;
        lock.unlock();
        std::string error = finished.path + ": cannot write PNG: out of memory";
        const Source written{finished.pixels.data.get(), size_t(finished.stride), finished.width, finished.height,
                             finished.alpha, true};
        const bool ok = !finished.failed && writeFile(written, finished.strips, finished.path, error);
        lock.lock();
        --busy_;
        if (spare_.size() < kSparePictures) spare_.push_back(std::move(finished.pixels));
        for (PngStrip& strip : finished.strips) {
            if (spareStrips_.size() < kSpareStrips) spareStrips_.push_back(std::move(strip.data));
        }
        writing_.erase(std::find(writing_.begin(), writing_.end(), finished.path));
        if (!ok) failures_.emplace_back(finished.number, finished.where + error);
        // A picture for the same file may wait for this one; finish() for the
        // last.
        wake_.notify_all();
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace host::render
