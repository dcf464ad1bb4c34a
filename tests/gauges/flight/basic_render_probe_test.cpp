// The three instruments drawn by the renderer and probed where the needle or
// the ball must be.
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::lightness;
// Gauges are drawn at one face pixel per device pixel, over a backdrop that
// no artwork uses, so that anything left undrawn shows.
using panel_test::Picture;

class Probe : public panel_test::GaugeTest {};

TEST_F(Probe, AirspeedNeedleAtFortyKnotsPointsAtItsPoint) {
    open("TALMIR-ZUNDA-ASI-2k2-v1s");
    constexpr ElementPoint kPivot = {145, 150};
    show(var::airspeed, 40);
    const Picture picture = Picture::ofGauge(gauge->display);
    // Cream needle along the way to (184, 65), beyond its hub and short of the numerals.
    for (double r : {20.0, 50.0, 75.0}) EXPECT_GT(lightness(picture.along(kPivot, 184, 65, r)), 190) << r;
    // Its tip reaches into the 40 mark, which is where the table puts it.
    EXPECT_GT(lightness(picture.along(kPivot, 184, 65, 106)), 180);
    // Dark face toward 60 knots and toward 0.
    EXPECT_LT(lightness(picture.along(kPivot, 218, 93, 50)), 60);
    EXPECT_LT(lightness(picture.along(kPivot, 146, 55, 50)), 60);
    // Nothing in the picture is left undrawn.
    EXPECT_NE(picture.at(150, 150), panel_test::kBackdrop);
    EXPECT_NE(picture.at(1, 150), panel_test::kBackdrop);
}

TEST_F(Probe, VerticalSpeedNeedleRestsOnItsUpperStop) {
    open("TALMIR-ZUNDA-Basic-VSI-2k2-v1s");
    constexpr ElementPoint kPivot = {153, 158};
    show(var::verticalSpeed, 9000);
    const Picture picture = Picture::ofGauge(gauge->display);
    for (double r : {30.0, 80.0}) EXPECT_GT(lightness(picture.along(kPivot, 270, 130, r)), 190) << r;
    EXPECT_LT(lightness(picture.along(kPivot, 270, 170, 80)), 60);  // the lower stop's way is dark
}

TEST_F(Probe, TurnNeedleOnTheRightMarkAndBallAtTheRightEnd) {
    open("TALMIR-ZUNDA-Turn-Coord-2k2-v1s");
    constexpr ElementPoint kNeedlePivot = {148, 217};
    constexpr ElementPoint kBallPivot = {151, 0};
    constexpr double kArm = 187;
    show(var::ballPosition, 0);
    const uint32_t glass = Picture::ofGauge(gauge->display).along(kBallPivot, 242, 228, kArm);
    vars().set(var::turnRate, 2000);
    show(var::ballPosition, 300);
    const Picture picture = Picture::ofGauge(gauge->display);
    // The ball, dark, where the arm's end stands at 127; pale glass there at rest.
    EXPECT_LT(lightness(picture.along(kBallPivot, 242, 228, kArm)), 80);
    EXPECT_GT(lightness(glass), 150);
    // The needle runs toward the right mark and its tip stops short of it.
    for (double r : {60.0, 120.0, 150.0}) EXPECT_GT(lightness(picture.along(kNeedlePivot, 214, 53, r)), 190) << r;
    EXPECT_GT(lightness(picture.along(kNeedlePivot, 214, 53, 170)), 180);  // the mark itself
    EXPECT_LT(lightness(picture.along(kNeedlePivot, 148, 10, 120)), 60);   // no needle straight up
}

}  // namespace
