// The DME drawn by the renderer and probed: the rolling drum's digit passes
// the window's middle as its value comes round, the red bar covers its
// window below 10, and the lamps light.
#include <string>

#include "dme_layout.h"
#include "framework/ids.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using namespace dme_layout;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

bool bright(uint32_t c) { return lightness(c) > 150; }
bool barRed(uint32_t c) { return red(c) > 150 && green(c) < 60; }

class DmePicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open("TALMIR-ZUNDA-DME-2k2-v1s"); }
    // How many white pixels lie in a row band of a window, the digit's ink.
    int inkInRows(const Picture& p, const Box& window, int fromY, int toY) {
        int ink = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = window.x; x < window.x + window.width - 8; ++x) ink += bright(p.at(x, y));
        }
        return ink;
    }
};

// At a whole digit the digit stands in the middle of the rolling window; half
// way to the next, the middle falls between two digits and both show.
TEST_F(DmePicture, RollingDrumCentresItsDigitAtWholeValues) {
    const Box w = kDistanceTenths;
    const int mid = w.y + w.height / 2;
    show(var::dmeDistanceReading, 7.3);
    const Picture whole = Picture::ofGauge(list());
    show(var::dmeDistanceReading, 7.35);
    const Picture half = Picture::ofGauge(list());
    EXPECT_GT(inkInRows(whole, w, mid - 6, mid + 6), 20);
    EXPECT_LT(inkInRows(half, w, mid - 3, mid + 3), 3);
    // Half a digit up and down from the middle, the 3 and the 4 stand.
    const int halfPitch = int(kRollingPitch / 2);
    EXPECT_GT(inkInRows(half, w, mid - halfPitch - 4, mid - halfPitch + 4), 20);
    EXPECT_GT(inkInRows(half, w, mid + halfPitch - 4, mid + halfPitch + 4), 20);
}

TEST_F(DmePicture, RedBarCoversItsWindowBelowTen) {
    const int x = kMilesBar.x + kBarWidth / 2, y = kMilesBar.y + kBarHeight / 2;
    show(var::dmeMilesBarReading, 4);
    EXPECT_TRUE(barRed(Picture::ofGauge(list()).at(x, y)));
    show(var::dmeMilesBarReading, 40);
    EXPECT_FALSE(barRed(Picture::ofGauge(list()).at(x, y)));
}

TEST_F(DmePicture, TestLightsBothLamps) {
    auto lampCentre = [](const Box& b) { return std::pair{b.x + b.width / 2, b.y + b.height / 2}; };
    const auto [yx, yy] = lampCentre(kYellowLamp);
    const auto [rx, ry] = lampCentre(kRedLamp);
    frames(1);
    const Picture off = Picture::ofGauge(list());
    click(kTestRight.x + 10, kTestRight.y + 20);
    frames(1);
    const Picture on = Picture::ofGauge(list());
    EXPECT_GT(lightness(on.at(yx, yy)), lightness(off.at(yx, yy)) + 80);
    EXPECT_GT(red(on.at(rx, ry)), red(off.at(rx, ry)) + 80);
    EXPECT_GT(red(on.at(yx, yy)), 200);
}

}  // namespace
