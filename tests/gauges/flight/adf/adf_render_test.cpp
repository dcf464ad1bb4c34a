// The ADF indicator drawn by the renderer and probed: the needle along its
// bearing, and the card, seen through its mask, turned by its setting.
#include <cmath>

#include "adf_layout.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::lightness;
using panel_test::Picture;

class AdfPicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open("TALMIR-ZUNDA-ADF-2k2-v1s"); }
    void set(double card, double bearing) {
        vars().set(var::adfCard, card);
        show(var::adfBearing, bearing);
    }
    // The card's centre on the face, where it turns.
    const double cx = adf::kCardCentre.x + 0.5, cy = adf::kCardCentre.y + 0.5;
};

TEST_F(AdfPicture, NeedleLiesAlongItsBearing) {
    // Bearing 135 (toward the lower right), clear of the airplane symbol.
    set(0, 135);
    const Picture picture = Picture::ofGauge(gauge->display);
    const auto& a = adf::kBearingTable[1];
    const auto& b = adf::kBearingTable[2];
    const double degrees = (panel_test::directionOf(adf::kPivot, a.x, a.y) + panel_test::directionOf(adf::kPivot, b.x, b.y)) / 2;
    const double px = adf::kPivot.x + 0.5, py = adf::kPivot.y + 0.5;
    for (double r : {40.0, 60.0, 82.0}) EXPECT_GT(lightness(picture.around(px, py, r, degrees)), 200) << r;
    // Its tail points the other way; nothing white a quarter turn round.
    EXPECT_GT(lightness(picture.around(px, py, 60, degrees + 180)), 200);
    EXPECT_LT(lightness(picture.around(px, py, 60, degrees + 90)), 90);
}

TEST_F(AdfPicture, CardTurnsClockwiseByItsSetting) {
    // The card's numerals stand every 30 degrees at 91 pixels from its
    // centre; bright paint in a small box about a face direction there
    // tells whether a numeral stands in it.
    auto numeralAt = [&](const Picture& p, double degrees) {
        const double x = cx + 91 * std::cos(degrees * M_PI / 180), y = cy + 91 * std::sin(degrees * M_PI / 180);
        int bright = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx) bright += lightness(p.at(x + dx, y + dy)) > 180;
        }
        return bright > 8;
    };
    // At 0 the "0" stands under the top index (270) and nothing 10 degrees
    // right of it; set to 10 the card has turned 10 clockwise: the "0"
    // stands there, with nothing 10 degrees further on (where a card turned
    // the wrong way would put it).
    set(0, 180);
    const Picture level = Picture::ofGauge(gauge->display);
    EXPECT_TRUE(numeralAt(level, 270));
    EXPECT_FALSE(numeralAt(level, 280));
    set(10, 180);
    const Picture turned = Picture::ofGauge(gauge->display);
    EXPECT_TRUE(numeralAt(turned, 280));
    EXPECT_FALSE(numeralAt(turned, 290));
    EXPECT_FALSE(numeralAt(turned, 270));
}

}  // namespace
