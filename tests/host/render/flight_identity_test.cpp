// A scripted flight of the airliner's and the jet's panels, each frame drawn
// by a canvas kept up to date (redrawing only what changed, on four threads)
// and by a canvas drawn afresh on one: every picture must be the same, pixel
// for pixel, at a fractional scale, by day and at night.
#include <gtest/gtest.h>

#include <cmath>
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

// The bytes of two surfaces of one size, row by row; the first differing
// pixel's position in `where`.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b, std::string& where) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        where = "sizes differ";
        return false;
    }
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * sa);
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * sb);
        if (std::memcmp(ra, rb, size_t(w) * 4) == 0) continue;
        for (int x = 0; x < w; ++x) {
            if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) {
                where = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                return false;
            }
        }
    }
    return true;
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
        PanelCanvas fresh(width, height);
        fresh.setThreads(1);
        fresh.setBackground(window.backgroundColour, window.background.get());
        fresh.render(placements, lighting);
        std::string where;
        EXPECT_TRUE(samePixels(kept.surface(), fresh.surface(), where)) << where;
    }
}

TEST(FlightIdentity, TheAirlinerRedrawnByChangesEqualsAFullRedrawEveryFrame) { fly("airliner.cfg", 0.75); }

TEST(FlightIdentity, TheJetRedrawnByChangesEqualsAFullRedrawEveryFrame) { fly("jet.cfg", 1.5); }

}  // namespace
