// The three instruments drawn by the renderer and probed where the needle or
// the ball must be.
#include <cairo.h>

#include <cmath>

#include "flight_gauge.h"
#include "host/render/renderer.h"

namespace {

using flight_basic::lightness;

// A picture of one gauge at one face pixel per device pixel, drawn over a
// backdrop that no artwork uses, so that anything left undrawn shows.
class Drawing {
public:
    Drawing(const host::DisplayList& list) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, list.width, list.height);
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
        cairo_paint(cr);
        host::render::GaugeRenderer renderer;
        renderer.draw(cr, list, 0, 0, 1, 1, host::render::Lighting{});
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~Drawing() { cairo_surface_destroy(surface_); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // The pixel covering face point (x, y), as 0x00RRGGBB.
    uint32_t at(double x, double y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(std::floor(y)) * size_t(stride));
        return row[size_t(std::floor(x))] & 0x00FFFFFFu;
    }
    // The pixel at a distance along the direction from a pivot pixel's centre
    // towards face pixel (x, y)'s centre.
    uint32_t along(ElementPoint pivot, int x, int y, double distance) const {
        const double dx = x - pivot.x, dy = y - pivot.y, length = std::hypot(dx, dy);
        return at(pivot.x + 0.5 + dx / length * distance, pivot.y + 0.5 + dy / length * distance);
    }

private:
    cairo_surface_t* surface_;
};

class Probe : public flight_basic::FlightGauge {};

TEST_F(Probe, AirspeedNeedleAtFortyKnotsPointsAtItsPoint) {
    open("TALMIR-ZUNDA-ASI-2k2-v1s");
    constexpr ElementPoint kPivot = {145, 150};
    show(var::airspeed, 40);
    const Drawing picture(gauge->display);
    // Cream needle along the way to (184, 65), beyond its hub and short of the numerals.
    for (double r : {20.0, 50.0, 75.0}) EXPECT_GT(lightness(picture.along(kPivot, 184, 65, r)), 190) << r;
    // Its tip reaches into the 40 mark, which is where the table puts it.
    EXPECT_GT(lightness(picture.along(kPivot, 184, 65, 106)), 180);
    // Dark face toward 60 knots and toward 0.
    EXPECT_LT(lightness(picture.along(kPivot, 218, 93, 50)), 60);
    EXPECT_LT(lightness(picture.along(kPivot, 146, 55, 50)), 60);
    // Nothing in the picture is left undrawn.
    EXPECT_NE(picture.at(150, 150), 0xFF00FFu);
    EXPECT_NE(picture.at(1, 150), 0xFF00FFu);
}

TEST_F(Probe, VerticalSpeedNeedleRestsOnItsUpperStop) {
    open("TALMIR-ZUNDA-Basic-VSI-2k2-v1s");
    constexpr ElementPoint kPivot = {153, 158};
    show(var::verticalSpeed, 9000);
    const Drawing picture(gauge->display);
    for (double r : {30.0, 80.0}) EXPECT_GT(lightness(picture.along(kPivot, 270, 130, r)), 190) << r;
    EXPECT_LT(lightness(picture.along(kPivot, 270, 170, 80)), 60);  // the lower stop's way is dark
}

TEST_F(Probe, TurnNeedleOnTheRightMarkAndBallAtTheRightEnd) {
    open("TALMIR-ZUNDA-Turn-Coord-2k2-v1s");
    constexpr ElementPoint kNeedlePivot = {148, 217};
    constexpr ElementPoint kBallPivot = {151, 0};
    constexpr double kArm = 187;
    show(var::ballPosition, 0);
    const uint32_t glass = Drawing(gauge->display).along(kBallPivot, 242, 228, kArm);
    vars().set(var::turnRate, 2000);
    show(var::ballPosition, 300);
    const Drawing picture(gauge->display);
    // The ball, dark, where the arm's end stands at 127; pale glass there at rest.
    EXPECT_LT(lightness(picture.along(kBallPivot, 242, 228, kArm)), 80);
    EXPECT_GT(lightness(glass), 150);
    // The needle runs toward the right mark and its tip stops short of it.
    for (double r : {60.0, 120.0, 150.0}) EXPECT_GT(lightness(picture.along(kNeedlePivot, 214, 53, r)), 190) << r;
    EXPECT_GT(lightness(picture.along(kNeedlePivot, 214, 53, 170)), 180);  // the mark itself
    EXPECT_LT(lightness(picture.along(kNeedlePivot, 148, 10, 120)), 60);   // no needle straight up
}

}  // namespace
