// Pictures to probe: a gauge drawn by the renderer, a PNG read back or a
// blank surface to draw on; their pixels, colour distances, and where on a
// face a needle at some angle puts its tip.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/gauge_records.h"
#include "host/core/display_list.h"
#include "host/render/renderer.h"

namespace panel_test {

// Colours are 0x00RRGGBB words.
inline int red(uint32_t c) { return int(c >> 16) & 0xFF; }
inline int green(uint32_t c) { return int(c >> 8) & 0xFF; }
inline int blue(uint32_t c) { return int(c) & 0xFF; }
inline uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
// The mean of the three channels.
inline int lightness(uint32_t c) { return (red(c) + green(c) + blue(c)) / 3; }
// The largest difference of one channel.
int distance(uint32_t a, uint32_t b);
// "RRGGBB", for messages.
std::string hex(uint32_t c);

// Magenta: no artwork uses it, so drawn under a gauge it shows whatever was
// left undrawn; and what a picture reads outside itself.
inline constexpr uint32_t kBackdrop = 0xFF00FF;

// The pixel of an image surface at (x, y) (the surfaces probed are opaque).
uint32_t pixel(cairo_surface_t* surface, int x, int y);

// An ARGB32 picture of its own.
class Picture {
public:
    // Blank, painted with an opaque backdrop colour.
    Picture(int width, int height, uint32_t backdrop = kBackdrop);
    // One gauge drawn by the renderer at one face pixel per device pixel,
    // over the backdrop.
    static Picture ofGauge(const host::DisplayList& list, const host::render::Lighting& lighting = {},
                           uint32_t backdrop = kBackdrop);
    // A PNG file read back; 0 x 0 if it does not read.
    static Picture readPng(const std::string& path);

    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture& operator=(Picture&&) = delete;

    int width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
    int height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }
    cairo_surface_t* surface() const { return surface_; }
    // A context that draws on the picture.
    cairo_t* cr() const { return cr_; }

    // The pixel covering point (x, y); kBackdrop outside the picture.
    uint32_t at(double x, double y) const;
    // The pixel at a radius and angle (degrees clockwise from +x) about a point.
    uint32_t around(double cx, double cy, double radius, double degrees) const;
    // The pixel at a distance from a pivot pixel's centre towards face pixel
    // (x, y)'s centre.
    uint32_t along(ElementPoint pivot, double x, double y, double distance) const;

private:
    Picture(cairo_surface_t* surface);

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Directions on a face are in degrees clockwise from +x (y grows downwards).
//
// The direction of face pixel (x, y) seen from a pivot pixel: where a needle
// pointing at that pixel stands.
inline double directionOf(ElementPoint pivot, double x, double y) {
    return std::atan2(y - pivot.y, x - pivot.x) * 180.0 / M_PI;
}
// The smallest turn from angle a to angle b, in (-180, 180].
double turnBetween(double a, double b);

struct FacePoint {
    double x, y;
};
// Where the tip of a needle turning about a pivot pixel's centre lands, at
// this angle and this far out.
FacePoint needleTip(ElementPoint pivot, double degrees, double reach);
// The pixel of a picture (a gauge's bitmap) covering a face point.
uint32_t imagePixel(const host::Image& image, FacePoint point);
// How far from its pivot a needle's picture has bright paint along its axis
// (the pivot's row): the needle's reach as drawn.
int paintedReach(const host::DisplayItem& needle);

}  // namespace panel_test

// Angles are equal as directions (whole turns apart).
#define EXPECT_SAME_DIRECTION(angle, expected) EXPECT_NEAR(panel_test::turnBetween((expected), (angle)), 0.0, 1e-9)

// Expects the pixel at (x, y) of a surface to be within `tolerance` of
// `expected` on every channel.
#define EXPECT_PIXEL_NEAR(surface, x, y, expected, tolerance)                                                 \
    do {                                                                                                      \
        const uint32_t probed_ = panel_test::pixel((surface), (x), (y));                                      \
        EXPECT_LE(panel_test::distance(probed_, (expected)), (tolerance))                                     \
            << "pixel (" << (x) << ", " << (y) << ") is " << panel_test::hex(probed_) << ", expected "        \
            << panel_test::hex(expected);                                                                     \
    } while (0)
