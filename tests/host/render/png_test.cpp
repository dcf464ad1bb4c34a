// PNG output: the same pictures as Cairo's own writer, the same bytes run to
// run and at any thread count, and the writer that works on threads of its
// own.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/render/png.h"
#include "host/render/renderer.h"

namespace {

std::string temporaryPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png")).string();
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A surface with a gradient in every channel (and in alpha, for ARGB32), so
// that every byte of the conversion is exercised.
cairo_surface_t* gradient(cairo_format_t format, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(format, width, height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t a = format == CAIRO_FORMAT_ARGB32 ? uint32_t(x * 7 + y) & 0xFF : 0xFF;
            auto premultiplied = [a](uint32_t v) { return v * a / 255; };
            const uint32_t r = premultiplied(uint32_t(x * 3) & 0xFF), g = premultiplied(uint32_t(y * 5) & 0xFF),
                           b = premultiplied(uint32_t(x + y) & 0xFF);
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// The pixels of a PNG file as Cairo reads them, row by row.
std::string pixelsOf(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::string pixels;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        pixels = std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(cairo_image_surface_get_format(s));
        for (int y = 0; y < h; ++y) {
            pixels.append(reinterpret_cast<const char*>(cairo_image_surface_get_data(s) + y * stride), size_t(w) * 4);
        }
    }
    cairo_surface_destroy(s);
    return pixels;
}

// A small picture is deflated in one strip, a tall one in several.
TEST(Png, PicturesReadBackAsCairosOwnWriterGivesThemAndTheBytesAreTheSameRunToRun) {
    struct Size {
        int width, height;
    };
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
      for (Size size : {Size{97, 41}, Size{301, 977}}) {
        SCOPED_TRACE(std::to_string(format) + ": " + std::to_string(size.width) + " x " + std::to_string(size.height));
        cairo_surface_t* s = gradient(format, size.width, size.height);
        const std::string ours = temporaryPath("png-ours"), again = temporaryPath("png-again"),
                          theirs = temporaryPath("png-cairo");
        std::string error;
        ASSERT_TRUE(host::render::writePng(s, ours, error)) << error;
        ASSERT_TRUE(host::render::writePng(s, again, error)) << error;
        ASSERT_EQ(cairo_surface_write_to_png(s, theirs.c_str()), CAIRO_STATUS_SUCCESS);
        const std::string read = pixelsOf(ours);
        EXPECT_FALSE(read.empty());
        EXPECT_EQ(read, pixelsOf(theirs));
        EXPECT_EQ(bytesOf(ours), bytesOf(again));
        for (const std::string& p : {ours, again, theirs}) std::remove(p.c_str());
        cairo_surface_destroy(s);
      }
    }
}

TEST(Png, ASurfaceWithoutColourIsRefusedNamingTheFile) {
    cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
    const std::string path = temporaryPath("png-shape");
    std::string error;
    EXPECT_FALSE(host::render::writePng(shape, path, error));
    EXPECT_EQ(error, path + ": cannot write PNG: the picture has no colour");
    EXPECT_FALSE(std::filesystem::exists(path));
    cairo_surface_destroy(shape);
}

TEST(PngWriter, WritesWhatTheSurfaceShowedWhenHandedOverAndKeepsFailuresForFinish) {
    cairo_surface_t* s = gradient(CAIRO_FORMAT_RGB24, 30, 20);
    const std::string first = temporaryPath("png-writer-1"), second = temporaryPath("png-writer-2"),
                      expected = temporaryPath("png-writer-expected");
    std::string error;
    ASSERT_TRUE(host::render::writePng(s, expected, error)) << error;
    host::render::PngWriter writer;
    ASSERT_TRUE(writer.write(s, first, error)) << error;
    // Drawn over at once: the queued picture is the one handed over.
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const std::string missing = "/nonexistent-folder/snapshot.png";
    ASSERT_TRUE(writer.write(s, missing, error));
    ASSERT_TRUE(writer.write(s, second, error));
    const std::vector<std::string> failures = writer.finish();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], missing + ": cannot write PNG: No such file or directory");
    EXPECT_EQ(bytesOf(first), bytesOf(expected));
    EXPECT_NE(pixelsOf(second), pixelsOf(expected));
    EXPECT_TRUE(writer.finish().empty());

    // A picture of several strips gives the same bytes whatever the number
    // of threads that deflate them.
    cairo_surface_t* tall = gradient(CAIRO_FORMAT_ARGB32, 640, 1500);
    const std::string tallPath = temporaryPath("png-writer-tall");
    ASSERT_TRUE(host::render::writePng(tall, tallPath, error)) << error;
    for (int threads : {1, 3, 8}) {
        host::render::PngWriter some(threads);
        ASSERT_TRUE(some.write(tall, second, error)) << error;
        EXPECT_TRUE(some.finish().empty());
        EXPECT_EQ(bytesOf(second), bytesOf(tallPath)) << threads << " threads";
    }
    std::remove(tallPath.c_str());
    cairo_surface_destroy(tall);

    // Pictures for one file, on several threads: the last one given is the
    // one left.
    host::render::PngWriter writers(4);
    cairo_surface_t* fresh = gradient(CAIRO_FORMAT_RGB24, 30, 20);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(writers.write(i % 2 ? s : fresh, first, error));
    ASSERT_TRUE(writers.write(fresh, first, error));
    EXPECT_TRUE(writers.finish().empty());
    EXPECT_EQ(bytesOf(first), bytesOf(expected));
    cairo_surface_destroy(fresh);

    // A surface that cannot be read is refused at once; nothing is queued.
    cairo_surface_t* broken = cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, -1);
    EXPECT_FALSE(writer.write(broken, first, error));
    EXPECT_EQ(error.rfind(first + ": cannot write PNG: ", 0), 0u) << error;
    EXPECT_TRUE(writer.finish().empty());
    cairo_surface_destroy(broken);
    for (const std::string& p : {first, second, expected}) std::remove(p.c_str());
    cairo_surface_destroy(s);
}

}  // namespace
