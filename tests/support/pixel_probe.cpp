/*
 * Turns drawn gauges and PNG files into pixels that tests can compare, and does the geometry for
 * choosing which pixel to look at. A Picture owns a cairo surface and its context, and its polar
 * and directional lookups all end in at(), which checks the bounds before reading memory. Pivots
 * name whole pixels, so half a pixel is added to reach their centres.
 */
#include "tests/support/pixel_probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace panel_test {

int distance(uint32_t a, uint32_t b) {
    // 0x102030 against 0x152010 differs by 5, 0 and 32, giving 32.
    return std::max({std::abs(red(a) - red(b)), std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
}

std::string hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", c);
    return text;
}

uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    // Cairo may still hold pending drawing; flushing completes it before the memory is read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The stride counts bytes, so the row offset is applied before the cast to 32-bit pixels. The
    // mask drops alpha.
    return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0x00FFFFFFu;
}

Picture::Picture(cairo_surface_t* surface) : surface_(surface), cr_(cairo_create(surface)) {}

Picture::Picture(int width, int height, uint32_t backdrop)
    : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    cairo_set_source_rgb(cr_, red(backdrop) / 255.0, green(backdrop) / 255.0, blue(backdrop) / 255.0);
    cairo_paint(cr_);
}

Picture Picture::ofGauge(const host::DisplayList& list, const host::render::Lighting& lighting, uint32_t backdrop) {
    Picture picture(list.width, list.height, backdrop);
    host::render::GaugeRenderer renderer;
    renderer.draw(picture.cr(), list, 0, 0, 1, 1, lighting);
    return picture;
}

Picture Picture::readPng(const std::string& path) {
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(read) == CAIRO_STATUS_SUCCESS) return Picture(read);
    // Cairo returns a surface object even on failure, and it still has to be released.
    cairo_surface_destroy(read);
    return Picture(0, 0);
}

Picture::~Picture() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Picture::Picture(Picture&& other) noexcept : surface_(other.surface_), cr_(other.cr_) {
    // Emptying the source keeps its destructor from releasing what now belongs to this picture.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

uint32_t Picture::at(double x, double y) const {
    // Flooring sends -0.5 to -1, outside the picture; a plain cast would give 0 and read an edge
    // pixel.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    if (ix < 0 || iy < 0 || ix >= width() || iy >= height()) return kBackdrop;
    return pixel(surface_, ix, iy);
}

uint32_t Picture::around(double cx, double cy, double radius, double degrees) const {
    const double a = degrees * M_PI / 180.0;
    return at(cx + radius * std::cos(a), cy + radius * std::sin(a));
}

uint32_t Picture::along(ElementPoint pivot, double x, double y, double distance) const {
    const double dx = x - pivot.x, dy = y - pivot.y, length = std::hypot(dx, dy);
    return at(pivot.x + 0.5 + dx / length * distance, pivot.y + 0.5 + dy / length * distance);
}

double turnBetween(double a, double b) {
    // From 350 to 10 the remainder is -340, and adding 360 gives 20. Exactly -180 becomes 180.
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

FacePoint needleTip(ElementPoint pivot, double degrees, double reach) {
    const double a = degrees * M_PI / 180.0;
    return {pivot.x + 0.5 + reach * std::cos(a), pivot.y + 0.5 + reach * std::sin(a)};
}

uint32_t imagePixel(const host::Image& image, FacePoint point) {
    return image.at(int(std::floor(point.x)), int(std::floor(point.y)));
}

int paintedReach(const host::DisplayItem& needle) {
    const host::Image& picture = *needle.image;
    const int px = int(needle.pivotX), py = int(needle.pivotY);
    int reach = 0;
    for (int d = 0; px + d < picture.width(); ++d) {
        // Keeps the last bright pixel, so dark gaps along the row do not end the search.
        if (lightness(picture.at(px + d, py)) > 128) reach = d;
    }
    return reach;
}

}  // namespace panel_test
