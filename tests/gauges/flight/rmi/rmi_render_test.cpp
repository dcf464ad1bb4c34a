// The RMI drawn by the renderer and probed: the card seen over its all-black
// mask's box and turned by its variable, the yellow and green needles along
// their bearings, and the red HDG flag.
#include <cmath>

#include "rmi_layout.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::blue;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

bool yellow(uint32_t c) { return red(c) > 200 && green(c) > 150 && blue(c) < 90; }
bool greenPaint(uint32_t c) { return green(c) > 160 && red(c) < 110 && blue(c) < 140; }
bool redPaint(uint32_t c) { return red(c) > 180 && green(c) < 70 && blue(c) < 70; }

class RmiPicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open("TALMIR-ZUNDA-Complex-RMI-2k2-v1s"); }
    const double px = rmi::kPivot.x + 0.5, py = rmi::kPivot.y + 0.5;
    const double cx = rmi::kCardCentre.x + 0.5, cy = rmi::kCardCentre.y + 0.5;
};

TEST_F(RmiPicture, CardShowsOverItsBlackMaskAndTurnsWithItsVariable) {
    // The long ticks every 10 degrees reach in to 143 pixels; between them, at
    // 5 degrees, only the short ones (153 out): at 148 pixels a long tick is
    // white, the card between ticks dark grey, not the black opening under it.
    vars().set(var::adfBearing, 90);
    show(var::navBearing, 90);
    auto at = [&](const Picture& p, double degrees) { return p.around(cx, cy, 148, degrees); };
    const Picture level = Picture::ofGauge(gauge->display);
    EXPECT_GT(lightness(at(level, 180)), 200);           // the 270 tick, left
    EXPECT_GT(lightness(at(level, 180 + 7.5)), 35);      // dark grey card
    EXPECT_LT(lightness(at(level, 180 + 7.5)), 90);
    // Turned 5 degrees the long ticks stand where the card was bare.
    show(var::rmiCardHeading, 5);
    const Picture turned = Picture::ofGauge(gauge->display);
    EXPECT_GT(lightness(at(turned, 185)), 200);
    EXPECT_LT(lightness(at(turned, 180)), 200);
}

TEST_F(RmiPicture, NeedlesLieAlongTheirBearingsInTheirColours) {
    // ADF to the right (90), NAV to the left (270): each needle's head on its
    // side and its tail across the pivot.
    vars().set(var::adfBearing, 90);
    show(var::navBearing, 270);
    const Picture picture = Picture::ofGauge(gauge->display);
    // The ADF needle's two bars lie 4 to 5 pixels either side of its axis
    // out there, with the dark card between them.
    EXPECT_TRUE(yellow(picture.at(px + 40, py - 4.5))) << panel_test::hex(picture.at(px + 40, py - 4.5));
    EXPECT_TRUE(yellow(picture.at(px + 40, py + 4.5)));
    EXPECT_FALSE(yellow(picture.at(px + 40, py)));
    EXPECT_TRUE(greenPaint(picture.at(px - 80, py))) << panel_test::hex(picture.at(px - 80, py));
    EXPECT_TRUE(greenPaint(picture.at(px - 135, py)));  // its head
    // Nothing of either needle straight up.
    EXPECT_FALSE(yellow(picture.at(px, py - 80)) || greenPaint(picture.at(px, py - 80)));
}

TEST_F(RmiPicture, HdgFlagInViewOnlyWithoutToOrFrom) {
    const double fx = rmi::kFlagPosition.x + rmi::kFlagWidth / 2.0, fy = rmi::kFlagPosition.y + rmi::kFlagHeight / 2.0;
    show(var::nav2ToFrom, 0);
    // The flag's red plate just left of its word.
    EXPECT_TRUE(redPaint(Picture::ofGauge(gauge->display).at(fx - 33, fy + 10)));
    show(var::nav2ToFrom, 1);
    EXPECT_FALSE(redPaint(Picture::ofGauge(gauge->display).at(fx - 33, fy + 10)));
}

}  // namespace
