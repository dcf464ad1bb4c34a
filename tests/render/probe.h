// Helpers of the rendering tests: the plug-ins loaded through the host core,
// surfaces to draw on, and pixel probes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"
#include "tests/test_paths.h"

namespace probe {

inline const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

// Altimeter elements in tree order.
enum AltimeterItem { Face, SettingWindow, ShortNeedle, MiddleNeedle, LongNeedle, HiddenWindow };
// Render-kinds elements in tree order.
enum KindsItem { KindsFace, Lamp, Missing, KindsSlider, KindsIcon, Strip, KindsSprite, BrightText, PlainText };

// One gauge of a plug-in, installed in its own host.
struct LoadedGauge {
    explicit LoadedGauge(const std::string& path, const std::string& gaugeName) {
        module = host.load(path);
        if (module) gauge = host.install(*module, gaugeName);
    }
    host::VariableTable& vars() { return simulation.variables(); }
    // Sets a variable and lets needles jump to it, then runs one frame.
    void show(int32_t id, double value) {
        vars().set(id, value);
        settle();
    }
    void settle() {
        host.initializeElements(gauge->root());
        simulation.advance(1.0 / 18.0);
        host.frame();
    }
    const host::DisplayList& list() const { return gauge->display; }

    host::CapturedLog log;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Module* module = nullptr;
    host::GaugeInstance* gauge = nullptr;
};

struct Altimeter : LoadedGauge {
    Altimeter() : LoadedGauge(gaugePath(kAltimeter), kAltimeter) {}
};
struct RenderKinds : LoadedGauge {
    RenderKinds() : LoadedGauge(fixturePath("render_kinds"), "RenderKinds") {}
};

// An ARGB32 surface painted with an opaque backdrop colour (0x00RRGGBB).
struct Surface {
    Surface(int w, int h, uint32_t backdrop) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, ((backdrop >> 16) & 0xFF) / 255.0, ((backdrop >> 8) & 0xFF) / 255.0,
                             (backdrop & 0xFF) / 255.0);
        cairo_paint(cr);
    }
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_surface_t* surface;
    cairo_t* cr;
};

inline int width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
inline int height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// The pixel at (x, y) as 0x00RRGGBB (the surfaces probed are opaque).
inline uint32_t pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0x00FFFFFFu;
}

inline int red(uint32_t c) { return int(c >> 16) & 0xFF; }
inline int green(uint32_t c) { return int(c >> 8) & 0xFF; }
inline int blue(uint32_t c) { return int(c) & 0xFF; }
// The largest difference of one channel.
inline int distance(uint32_t a, uint32_t b) {
    return std::max({std::abs(red(a) - red(b)), std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
}
inline uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
inline std::string hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", c);
    return text;
}

// Expects the pixel at (x, y) to be within `tolerance` of `expected` on every channel.
#define EXPECT_PIXEL_NEAR(surface, x, y, expected, tolerance)                                                \
    do {                                                                                                     \
        const uint32_t probed_ = probe::pixel((surface), (x), (y));                                          \
        EXPECT_LE(probe::distance(probed_, (expected)), (tolerance))                                         \
            << "pixel (" << (x) << ", " << (y) << ") is " << probe::hex(probed_) << ", expected "            \
            << probe::hex(expected);                                                                         \
    } while (0)

}  // namespace probe
