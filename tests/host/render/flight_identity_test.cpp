// A scripted flight of the airliner's and the jet's panels, each frame drawn
// by a canvas kept up to date (redrawing only what changed, on four threads)
// and by a canvas drawn afresh on one: every picture must be the same, pixel
// for pixel, at a fractional scale, by day and at night; and it must match a
// plain full redraw (the background, then every gauge's list played straight
// onto one surface by the gauge renderer) within a step of rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"
#include "tests/support/test_host.h"

namespace {

using host::render::Lighting;
using host::render::PanelCanvas;
using host::render::Placement;

// What the aircraft does between two pictures.
struct Leg {
    const char* what;
    double feet, heading, pitch, bank, knots, climb;
    bool night;
    int frames;   // simulation frames flown before the picture
};

const Leg kFlight[] = {
    {"on the ground", 0, 90, 0, 0, 0, 0, false, 1},
    {"take-off roll", 0, 90, 0, 0, 60, 0, false, 4},
    {"rotate", 50, 90, 8, 0, 90, 800, false, 3},
    {"climbing turn", 800, 120, 6, 20, 120, 1200, false, 6},
    {"level, turned", 1500, 180, 0, -5, 140, 0, false, 5},
    {"dusk", 1500, 185, 0, 0, 140, 0, true, 2},
    {"descending at night", 1200, 200, -4, -15, 150, -900, true, 6},
    {"morning", 1100, 210, -2, 0, 130, -300, false, 3},
};

// Whether two surfaces of one size have the same pixels, each channel within
// `tolerance`; the first pixel that is not and how many are not in `where`.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b, int tolerance, std::string& where) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        where = "sizes differ";
        return false;
    }
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * sa);
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * sb);
        if (std::memcmp(ra, rb, size_t(w) * 4) == 0) continue;
        for (int x = 0; x < w; ++x) {
            for (int shift : {0, 8, 16}) {
                if (std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)) > tolerance) {
                    if (differing++ == 0) where = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    break;
                }
            }
        }
    }
    if (differing) where += ", " + std::to_string(differing) + " pixels in all";
    return differing == 0;
}

// The panel drawn from nothing, with no canvas: the background as the
// canvas paints it, then each placement's list in order.
void plainRedraw(cairo_surface_t* surface, const host::PanelWindow& window, const std::vector<Placement>& placements,
                 const Lighting& lighting) {
    using namespace host::render;
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    cairo_t* cr = cairo_create(surface);
    const Tint tint = tintFor(false, false, lighting);
    const Rgb c = tinted(window.backgroundColour, tint);
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    cairo_paint(cr);
    GaugeRenderer renderer;
    if (const host::Image* picture = window.background.get()) {
        if (cairo_surface_t* s = renderer.pictures().picture(picture, false, tint)) {
            cairo_save(cr);
            cairo_scale(cr, double(width) / picture->width(), double(height) / picture->height());
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    for (const Placement& p : placements) {
        if (!p.list || p.list->width <= 0 || p.list->height <= 0) continue;
        renderer.draw(cr, *p.list, p.x, p.y, p.width / p.list->width, p.height / p.list->height, lighting);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

void fly(const std::string& panelFile, double scale) {
    panel_test::TestHost test;
    host::Panel panel(test.host);
    ASSERT_TRUE(panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/" + panelFile, {PANEL_GAUGE_DIR}))
        << test.firstLogLine();
    panel.layout(scale);
    const host::PanelWindow& window = panel.windows()[0];
    const int width = int(std::lround(window.device.width)), height = int(std::lround(window.device.height));
    std::vector<Placement> placements;
    for (const host::PanelPlacement& p : panel.placements()) {
        if (p.window != 0) continue;
        placements.push_back({&p.gauge->display, p.device.x - window.device.x, p.device.y - window.device.y,
                              p.device.width, p.device.height});
    }
    ASSERT_FALSE(placements.empty());
    PanelCanvas kept(width, height);
    kept.setThreads(4);
    kept.setBackground(window.backgroundColour, window.background.get());

    auto& v = test.simulation.variables();
    for (const Leg& leg : kFlight) {
        SCOPED_TRACE(leg.what);
        v.set(var::altitude, leg.feet);
        v.set(var::heading, leg.heading);
        v.set(var::magneticHeading, leg.heading);
        v.set(var::pitch, leg.pitch);
        v.set(var::bank, leg.bank);
        v.set(var::airspeed, leg.knots);
        v.set(var::verticalSpeed, leg.climb);
        v.set(var::turnRate, leg.bank / 10);
        Lighting lighting;
        lighting.night = leg.night;
        // Every frame is drawn by the kept canvas, as a window would.
        for (int f = 0; f < leg.frames; ++f) {
            test.step(1.0 / 18.0);
            kept.render(placements, lighting);
        }
        // A canvas drawn afresh on one thread: the very same pixels.
        PanelCanvas fresh(width, height);
        fresh.setThreads(1);
        fresh.setBackground(window.backgroundColour, window.background.get());
        fresh.render(placements, lighting);
        std::string where;
        EXPECT_TRUE(samePixels(kept.surface(), fresh.surface(), 0, where)) << where;
        // The plain redraw: the same within a few steps of a channel. The
        // canvas draws each item into an image of its own at a whole-pixel
        // offset and composes the images, which moves the rounding of a
        // filtered picture's sample points (Cairo's fixed point, 128 steps
        // between two pixels) and of blending: a step of a few values on a
        // sharp edge, here and there. A misplaced or missing item differs
        // far more.
        cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        plainRedraw(plain, window, placements, lighting);
        EXPECT_TRUE(samePixels(kept.surface(), plain, 8, where)) << where;
        cairo_surface_destroy(plain);
    }
}

TEST(FlightIdentity, TheAirlinerRedrawnByChangesEqualsAFullRedrawEveryFrame) { fly("airliner.cfg", 0.75); }

TEST(FlightIdentity, TheJetRedrawnByChangesEqualsAFullRedrawEveryFrame) { fly("jet.cfg", 1.5); }

}  // namespace
