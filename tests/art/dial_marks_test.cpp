// The marks on a deliverable's dial, as its artwork program drew them at build
// time: between two points of the needle's table a mark stands where the host
// turns the needle for its value, in proportion along the shorter turn from
// one point's direction to the other's. The expected directions come from the
// table's points by plain geometry, so a fault in the calibration the artwork
// places its marks with moves the marks and shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "bmp_bytes.h"

namespace {

using namespace art_tests;

Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

double lightness(const Bgr& c) { return (c.r + c.g + c.b) / 3.0; }

// Degrees clockwise from +x of face pixel (x, y) seen from the pivot pixel.
double direction(int x, int y, int pivotX, int pivotY) {
    return std::atan2(double(y - pivotY), double(x - pivotX)) * 180.0 / std::numbers::pi;
}

// Where a bright radial mark crossing the ring between two radii about the
// centre of a pivot pixel lies, in degrees, looked for within `window`
// degrees either side of `around`: the middle of the angles at which the ring
// is brighter than half-way between its darkest and brightest. NaN when the
// ring is nowhere brighter than `least`.
double markAngle(const Bytes& bmp, int pivotX, int pivotY, double inner, double outer, double around, double window,
                 double least) {
    const double cx = pivotX + 0.5, cy = pivotY + 0.5;
    std::vector<std::pair<double, double>> profile;  // angle, mean lightness across the ring
    for (double a = around - window; a <= around + window; a += 0.05) {
        const double rad = a * std::numbers::pi / 180.0;
        double sum = 0;
        int n = 0;
        for (double r = inner; r <= outer; r += 1.0, ++n) {
            const int x = int(std::floor(cx + r * std::cos(rad))), y = int(std::floor(cy + r * std::sin(rad)));
            sum += lightness(pixelAt(bmp, x, y));
        }
        profile.push_back({a, sum / n});
    }
    double lo = 1e9, hi = -1e9;
    for (auto [a, l] : profile) lo = std::min(lo, l), hi = std::max(hi, l);
    if (hi < least) return NAN;
    double sum = 0;
    int n = 0;
    for (auto [a, l] : profile) {
        if (l > (lo + hi) / 2) sum += a, ++n;
    }
    return sum / n;
}

TEST(DialMarks, AirspeedMarksBetweenScalePointsStandWhereTheNeedlePoints) {
    // gauges/flight/airspeed: the face, its needle's pivot and two pairs of
    // neighbouring points of its scale, with a minor mark half way between
    // each pair (50 and 150 knots). Minor marks run from radius 112 to 125.
    const Bytes face = readFile(PANEL_AIRSPEED_ART_DIR "/bitmap_1000.bmp");
    ASSERT_GT(face.size(), 54u) << PANEL_AIRSPEED_ART_DIR "/bitmap_1000.bmp";
    constexpr int kPivotX = 145, kPivotY = 150;
    struct Case {
        double knots;
        int x0, y0, x1, y1;  // the points at knots - 10 and knots + 10
    };
    const Case cases[] = {
        {50, 184, 65, 218, 93},    // between 40 and 60, clear of the speed bands
        {150, 114, 236, 66, 198},  // between 140 and 160, over the green band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.knots << " knots");
        const double from = direction(c.x0, c.y0, kPivotX, kPivotY), to = direction(c.x1, c.y1, kPivotX, kPivotY);
        const double expected = from + std::remainder(to - from, 360.0) / 2;
        const double found = markAngle(face, kPivotX, kPivotY, 118, 124, expected, 4.0, 150);
        ASSERT_FALSE(std::isnan(found)) << "no mark within 4 degrees of " << expected;
        EXPECT_NEAR(found, expected, 0.5);
    }
}

}  // namespace
