// Drawing bitmaps with Cairo and encoding them, and waves, as the files the
// host loads from a module's resource directory.
#include "art/artwork.h"

#include "platform/resources.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace art {
namespace {

// Resource numbers are 16-bit: the host looks them up modulo 65536, so a
// larger number would silently alias a smaller one.
constexpr uint32_t kMaxResourceNumber = 0xFFFF;

// Cairo's own limit on image surface sides.
constexpr int kMaxBitmapSide = 32767;

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kMaxPaletteColours = 256;

// 72 dots per inch, the usual value for screen bitmaps.
constexpr int32_t kPixelsPerMetre = 2835;

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void tag(std::string_view fourCc) { out_.insert(out_.end(), fourCc.begin(), fourCc.end()); }

private:
    std::vector<uint8_t>& out_;
};

struct Bgr {
    uint8_t b, g, r;
    uint32_t packed() const { return uint32_t{r} << 16 | uint32_t{g} << 8 | b; }
};

// One surface pixel as the host will see it: transparent-ish pixels become the
// host's transparent black, and opaque paint is un-premultiplied and kept off
// pure black so it stays visible.
Bgr hostColour(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a < 128) return {0, 0, 0};
    auto unpremultiply = [a](uint32_t c) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    Bgr out{unpremultiply(argb & 0xFF), unpremultiply(argb >> 8 & 0xFF), unpremultiply(argb >> 16 & 0xFF)};
    if (out.r == 0 && out.g == 0 && out.b == 0) return {1, 1, 1};
    return out;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

std::string describe(const std::string& type, uint32_t number) {
    return type + " " + std::to_string(number);
}

// Renders the drawing and returns its pixels, top row first, as the host sees them.
std::vector<Bgr> render(uint32_t number, int width, int height, const DrawFunction& draw) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("bitmap " + std::to_string(number) + ": cannot create a " + std::to_string(width) +
                                 "x" + std::to_string(height) + " surface: " +
                                 cairo_status_to_string(cairo_surface_status(surface.get())));
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        // A new image surface is already cleared, but say so rather than rely on it.
        cairo_save(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
        draw(cr.get(), width, height);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("bitmap " + std::to_string(number) +
                                     ": drawing failed: " + cairo_status_to_string(cairo_status(cr.get())));
    }
    cairo_surface_flush(surface.get());

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<Bgr> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t argb;  // native-endian, alpha in the top byte
            std::memcpy(&argb, row + 4 * x, sizeof argb);
            pixels.push_back(hostColour(argb));
        }
    }
    return pixels;
}

std::vector<uint8_t> encodeBmp(uint32_t number, int width, int height, const std::vector<Bgr>& pixels,
                               BitDepth depth) {
    std::vector<uint32_t> palette;
    if (depth == BitDepth::Palette8) {
        for (const Bgr& p : pixels) palette.push_back(p.packed());
        // Sorted, so the palette does not depend on drawing order and black,
        // when present, is entry 0.
        std::sort(palette.begin(), palette.end());
        palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
        if (palette.size() > kMaxPaletteColours)
            throw std::runtime_error("bitmap " + std::to_string(number) + ": " + std::to_string(palette.size()) +
                                     " distinct colours, but an 8-bit bitmap holds at most 256");
    }

    const uint16_t bitsPerPixel = depth == BitDepth::Palette8 ? 8 : 24;
    const size_t bytesPerPixel = bitsPerPixel / 8;
    const size_t rowBytes = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
    const size_t imageBytes = rowBytes * static_cast<size_t>(height);
    const size_t offset = kFileHeaderSize + kInfoHeaderSize + palette.size() * 4;
    const size_t fileBytes = offset + imageBytes;
    if (fileBytes > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error("bitmap " + std::to_string(number) + ": too large for a BMP file");

    std::vector<uint8_t> out;
    out.reserve(fileBytes);
    ByteWriter w(out);
    // BITMAPFILEHEADER
    w.tag("BM");
    w.u32(static_cast<uint32_t>(fileBytes));
    w.u16(0);
    w.u16(0);
    w.u32(static_cast<uint32_t>(offset));
    // BITMAPINFOHEADER; a positive height means rows are stored bottom-up.
    w.u32(kInfoHeaderSize);
    w.i32(width);
    w.i32(height);
    w.u16(1);  // planes
    w.u16(bitsPerPixel);
    w.u32(0);  // BI_RGB, uncompressed
    w.u32(static_cast<uint32_t>(imageBytes));
    w.i32(kPixelsPerMetre);
    w.i32(kPixelsPerMetre);
    w.u32(static_cast<uint32_t>(palette.size()));  // colours used; 0 for 24-bit
    w.u32(0);                                      // all colours important
    for (uint32_t c : palette) {  // RGBQUAD: blue, green, red, reserved
        w.u8(static_cast<uint8_t>(c));
        w.u8(static_cast<uint8_t>(c >> 8));
        w.u8(static_cast<uint8_t>(c >> 16));
        w.u8(0);
    }

    for (int y = height - 1; y >= 0; --y) {
        const Bgr* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        const size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            if (depth == BitDepth::Palette8) {
                auto it = std::lower_bound(palette.begin(), palette.end(), row[x].packed());
                w.u8(static_cast<uint8_t>(it - palette.begin()));
            } else {
                w.u8(row[x].b);
                w.u8(row[x].g);
                w.u8(row[x].r);
            }
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

// Types name files and appear in the generated source, so keep them to
// characters that are safe in both.
void checkNewResource(const std::vector<Artwork::Resource>& existing, const std::string& type, uint32_t number) {
    const bool plain = !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain)
        throw std::runtime_error("resource type \"" + type + "\": use only letters, digits and underscores");
    if (number > kMaxResourceNumber)
        throw std::runtime_error(describe(type, number) + ": resource numbers are 16-bit (at most 65535)");
    for (const Artwork::Resource& r : existing)
        if (r.type == type && r.number == number)
            throw std::runtime_error(describe(type, number) + " is added twice");
}

}  // namespace

void Artwork::bitmap(uint32_t number, int width, int height, DrawFunction draw, BitDepth depth) {
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide)
        throw std::runtime_error("bitmap " + std::to_string(number) + ": size " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is out of range 1..32767");
    if (!draw) throw std::runtime_error("bitmap " + std::to_string(number) + ": no drawing given");
    // Checked before drawing, so a clash is reported as such and not after a
    // costly render.
    checkNewResource(resources_, RESOURCE_BITMAP, number);

    std::vector<uint8_t> bytes = encodeBmp(number, width, height, render(number, width, height, draw), depth);
    resources_.push_back({RESOURCE_BITMAP, number, "bitmap_" + std::to_string(number) + ".bmp", std::move(bytes)});
}

void Artwork::wave(uint32_t number, WaveFormat format, std::vector<uint8_t> data) {
    checkNewResource(resources_, RESOURCE_WAVE, number);
    const std::string name = "wave " + std::to_string(number);
    if (format.channels != 1 && format.channels != 2)
        throw std::runtime_error(name + ": " + std::to_string(format.channels) + " channels, expected 1 or 2");
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        throw std::runtime_error(name + ": " + std::to_string(format.bitsPerSample) +
                                 " bits per sample, expected 8 or 16");
    if (format.samplesPerSecond == 0) throw std::runtime_error(name + ": sample rate is 0");
    // "WAVE" + fmt chunk (8 + 16) + data chunk header (8) + data + pad.
    const uint64_t riffLength = 4 + 24 + 8 + uint64_t{data.size()} + (data.size() & 1);
    if (riffLength > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error(name + ": too large for a RIFF file");

    const uint16_t blockAlign = static_cast<uint16_t>(format.channels * (format.bitsPerSample / 8));
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(riffLength) + 8);
    ByteWriter w(out);
    w.tag("RIFF");
    w.u32(static_cast<uint32_t>(riffLength));
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(1);  // PCM
    w.u16(format.channels);
    w.u32(format.samplesPerSecond);
    w.u32(format.samplesPerSecond * blockAlign);  // byte rate
    w.u16(blockAlign);
    w.u16(format.bitsPerSample);
    w.tag("data");
    w.u32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) w.u8(0);  // chunks are word-aligned; the pad is not counted in the chunk size

    resources_.push_back({RESOURCE_WAVE, number, "wave_" + std::to_string(number) + ".wav", std::move(out)});
}

void Artwork::raw(const std::string& type, uint32_t number, std::vector<uint8_t> bytes) {
    checkNewResource(resources_, type, number);
    if (bytes.size() > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error(describe(type, number) + ": too large for a resource");
    resources_.push_back({type, number, "raw_" + type + "_" + std::to_string(number) + ".bin", std::move(bytes)});
}

}  // namespace art
