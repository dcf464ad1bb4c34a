// What the tests of the airspeed, vertical speed and turn instruments share:
// one real plug-in loaded and installed through the host core with its
// service calls traced, and needle directions seen from a pivot.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/sim/simulation.h"
#include "tests/test_paths.h"

namespace flight_basic {

// The direction, in degrees clockwise from +x, of face pixel (x, y) seen from
// the pivot pixel: where a needle pointing at that pixel stands.
inline double directionOf(ElementPoint pivot, double x, double y) {
    return std::atan2(y - pivot.y, x - pivot.x) * 180.0 / M_PI;
}

// The smallest turn from angle a to angle b, in (-180, 180].
inline double turnBetween(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// Angles are equal as directions (whole turns apart).
#define EXPECT_SAME_DIRECTION(angle, expected) EXPECT_NEAR(flight_basic::turnBetween((expected), (angle)), 0.0, 1e-9)

class FlightGauge : public ::testing::Test {
protected:
    // Loads the deliverable of this name and installs its gauge of the same name.
    void open(const std::string& name) {
        host.traceServices(&trace);
        module = host.load(gaugePath(name));
        ASSERT_NE(module, nullptr) << (log.lines.empty() ? "" : log.lines.front().text);
        gauge = host.install(*module, name);
        ASSERT_NE(gauge, nullptr);
    }

    host::VariableTable& vars() { return simulation.variables(); }
    const host::DisplayItem& item(int index) { return gauge->display.items.at(size_t(index)); }
    NeedleElement& needle(int index) {
        return *reinterpret_cast<NeedleElement*>(gauge->elements().at(size_t(index)).element);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) { simulation.advance(1.0 / 18.0); host.frame(); }
    }
    // Sets a variable and shows it at once: the needles are placed afresh, as
    // after initialize, so no turning limit applies.
    void show(int32_t id, double value) {
        vars().set(id, value);
        host.initializeElements(gauge->root());
        frames(1);
    }
    // The face picture's pixel at a radius and angle about a pivot pixel's centre.
    uint32_t facePixel(ElementPoint pivot, double radius, double degrees) {
        const double a = degrees * M_PI / 180.0;
        const int x = int(std::floor(pivot.x + 0.5 + radius * std::cos(a)));
        const int y = int(std::floor(pivot.y + 0.5 + radius * std::sin(a)));
        return item(0).image->at(x, y);
    }

    host::CapturedLog log;
    host::ServiceTrace trace;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Module* module = nullptr;
    host::GaugeInstance* gauge = nullptr;
};

// Lightness of a 0x00RRGGBB pixel, the mean of its channels.
inline int lightness(uint32_t c) { return int(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3; }

}  // namespace flight_basic
