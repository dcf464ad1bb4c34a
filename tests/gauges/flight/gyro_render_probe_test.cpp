// The three instruments drawn by the renderer and probed where the card, the
// ring, the strip and the hands must be.
#include <cmath>

#include "attitude_geometry.h"
#include "heading_strip.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::blue;
using panel_test::lightness;
// Gauges are drawn at one face pixel per device pixel, over a backdrop that
// no artwork uses, so that anything left undrawn shows.
using panel_test::Picture;
using panel_test::red;

const std::string kAttitude = "TALMIR-ZUNDA-Attitude-2k2-v1s";
const std::string kGyro = "TALMIR-ZUNDA-Gyro-2k2-v1s";
const std::string kClock = "TALMIR-ZUNDA-Clock-2k2-v1s";

bool sky(uint32_t c) { return blue(c) > red(c) + 60; }
bool ground(uint32_t c) { return red(c) > blue(c) + 30 && lightness(c) < 120; }

class AttitudePicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kAttitude); }
    void show(double pitch, double bank) {
        vars().set(var::pitch, pitch);
        vars().set(var::bank, bank);
        frames(1);
    }
    // The top of the horizon line in column x: going up from fromY, which
    // must lie on the line or in the ground under it, the first row that is
    // not sky, with sky right above it.
    int horizonAbove(const Picture& picture, int x, int fromY) {
        EXPECT_FALSE(sky(picture.at(x, fromY))) << "column " << x << " row " << fromY << " is sky already";
        for (int y = fromY; y > fromY - 12; --y) {
            if (sky(picture.at(x, y - 1))) return y;
        }
        return -1;
    }
    // The bottom of the horizon line in column x: going down from fromY,
    // which must lie on the line, the first row of ground.
    int horizonBelow(const Picture& picture, int x, int fromY) {
        EXPECT_FALSE(ground(picture.at(x, fromY))) << "column " << x << " row " << fromY << " is ground already";
        for (int y = fromY; y < fromY + 12; ++y) {
            if (ground(picture.at(x, y + 1))) return y + 1;
        }
        return -1;
    }
    // The card turns about its texture centre's pixel centre, (147.5, 152.5),
    // where the aircraft symbol stands; the ring about (152.5, 158.5).
    const double kSymbolX = attitude::kCard.pivotX(), kSymbolY = attitude::kCard.pivotY();
    // Columns beside the aircraft symbol's centre dot, inside its wings,
    // 8 pixels either side of the card's turning point.
    const int kLeftColumn = int(kSymbolX) - 8, kRightColumn = int(kSymbolX) + 8;
    // A column left of the wing and of the pitch marks and their numbers.
    static constexpr int kClearColumn = 90;
};

TEST_F(AttitudePicture, CardMovesTwoPixelsPerDegreeAndEightySixAtTheLimit) {
    show(0, 0);
    const int level = horizonAbove(Picture::ofGauge(gauge->display), kLeftColumn, int(kSymbolY) + 1);
    {
        const Picture picture = Picture::ofGauge(gauge->display);
        // The line is centred on the card's turning point: the horizon
        // passes through the aircraft symbol.
        const int bottom = horizonBelow(picture, kLeftColumn, int(kSymbolY));
        EXPECT_NEAR((level + bottom) / 2.0, kSymbolY, 1.0) << level << " to " << bottom;
        EXPECT_LE(bottom - level, 6) << "a line, not a band";
        EXPECT_EQ(horizonAbove(picture, kRightColumn, int(kSymbolY) + 1), level);
        // Sky above and ground below, away from the pitch marks.
        EXPECT_TRUE(sky(picture.at(kClearColumn, kSymbolY - 8)));
        EXPECT_TRUE(ground(picture.at(kClearColumn, kSymbolY + 8)));
    }
    struct Case {
        double pitch;
        int moved;
    } cases[] = {{20, 40}, {-20, -40}, {43, 86}, {50, 86}, {90, 86}, {42, 84}};
    for (const Case& c : cases) {
        show(c.pitch, 0);
        const Picture picture = Picture::ofGauge(gauge->display);
        EXPECT_EQ(horizonAbove(picture, kLeftColumn, level + c.moved + 1) - level, c.moved) << c.pitch;
        EXPECT_TRUE(sky(picture.at(kLeftColumn, level + c.moved - 4))) << c.pitch;
    }
    // Nose down at the limit the symbol stands deep in the ground half, the
    // horizon gone above the window.
    show(-43, 0);
    EXPECT_FALSE(sky(Picture::ofGauge(gauge->display).at(kLeftColumn, kSymbolY - 25)));
}

TEST_F(AttitudePicture, BankTurnsCardAndRingTheOtherWay) {
    // Banked right, the horizon's right side rises: 16 columns apart, the
    // horizon differs by 16 tan 30 pixels.
    show(0, 30);
    {
        const Picture picture = Picture::ofGauge(gauge->display);
        const int left = horizonAbove(picture, kLeftColumn, int(kSymbolY) + 7);
        const int right = horizonAbove(picture, kRightColumn, int(kSymbolY) - 2);
        EXPECT_NEAR(left - right, 16 * std::tan(30 * M_PI / 180), 1.5);
        // Turned about the symbol, the horizon still passes through it: its
        // top half-way between the two columns lies where it lay level.
        show(0, 0);
        const int level = horizonAbove(Picture::ofGauge(gauge->display), kLeftColumn, int(kSymbolY) + 1);
        EXPECT_NEAR((left + right) / 2.0, level, 1.0) << left << ", " << right << " level " << level;
    }

    // The ring's 30-degree mark: right of the top when level, under the fixed
    // index at the top once banked 30 right; between marks there is dark ring.
    const double cx = attitude::kRing.pivotX(), cy = attitude::kRing.pivotY();
    constexpr double kRadius = 93;   // where long and short marks overlap
    show(0, 0);
    {
        const Picture picture = Picture::ofGauge(gauge->display);
        EXPECT_GT(lightness(picture.around(cx, cy, kRadius, 300)), 150);
        EXPECT_LT(lightness(picture.around(cx, cy, kRadius, 285)), 80);
    }
    show(30, 15);  // the pitch does not move the ring
    {
        const Picture picture = Picture::ofGauge(gauge->display);
        EXPECT_GT(lightness(picture.around(cx, cy, kRadius, 285)), 150);
        EXPECT_LT(lightness(picture.around(cx, cy, kRadius, 270)), 80);
    }
}

TEST_F(AttitudePicture, FixedSymbolAndIndexStayPut) {
    for (auto [pitch, bank] : {std::pair{0.0, 0.0}, {25.0, -40.0}, {-43.0, 60.0}}) {
        show(pitch, bank);
        const Picture picture = Picture::ofGauge(gauge->display);
        // The symbol's centre dot and a wing, orange over whatever lies behind.
        for (auto [x, y] : {std::pair{kSymbolX, kSymbolY}, {kSymbolX - 31, kSymbolY}, {kSymbolX + 31, kSymbolY}}) {
            const uint32_t c = picture.at(x, y);
            EXPECT_GT(red(c), 200) << x << "," << y << " at " << pitch << "/" << bank;
            EXPECT_GT(red(c), blue(c) + 120) << x << "," << y;
        }
        // The bank index above the ring's top.
        const uint32_t index = picture.at(attitude::kRing.pivotX(), attitude::kRing.pivotY() - 104);
        EXPECT_GT(red(index), 200);
        EXPECT_LT(blue(index), 100);
    }
}

class GyroPicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kGyro); }
};

TEST_F(GyroPicture, TheLabelOfTheHeadingStandsUnderTheLubberMark) {
    constexpr int kLubberColumn = gyro::kWindowX + int(gyro::kLubberX);  // 59
    for (double heading : {0.0, 90.0, 180.0, 270.0}) {
        vars().set(var::heading, heading);
        frames(1);
        const Picture picture = Picture::ofGauge(gauge->display);
        const host::Image& strip = *item(1).image;
        const int stripColumn = int(std::floor(gyro::stripXUnderLubber(heading)));
        for (int y = 0; y < gyro::kStripHeight; ++y) {
            for (int dx : {-3, 0, 3}) {
                const uint32_t drawn = picture.at(kLubberColumn + dx, gyro::kWindowY + y);
                const uint32_t drawnOnStrip = strip.at(stripColumn + dx, y);
                ASSERT_NEAR(lightness(drawn), lightness(drawnOnStrip), 2)
                    << "heading " << heading << " row " << y << " offset " << dx;
            }
        }
        // The label ink is there, in the label rows under the mark.
        int ink = 0;
        for (int y = 3; y < 14; ++y) ink = std::max(ink, lightness(picture.at(kLubberColumn, gyro::kWindowY + y)));
        if (heading == 0 || heading == 90) {
            EXPECT_GT(ink, 150) << heading;  // a one-digit label's stroke
        }
    }
    // The lubber mark above and below the window, and the face beside it.
    const Picture picture = Picture::ofGauge(gauge->display);
    for (int y : {gyro::kWindowY - 8, gyro::kWindowY + gyro::kWindowHeight + 8}) {
        EXPECT_GT(red(picture.at(kLubberColumn, y)), 200) << y;
        EXPECT_LT(blue(picture.at(kLubberColumn, y)), 100) << y;
    }
    EXPECT_LT(lightness(picture.at(gyro::kWindowX - 1, gyro::kWindowY + 15)), 60);
    EXPECT_NE(picture.at(1, 60), 0xFF00FFu);
}

class ClockPicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kClock); }
};

TEST_F(ClockPicture, HandsPointAtTheirMarksAtFifteenFortyFiveThirty) {
    host.simulation().setTimeOfDay(15 * 3600 + 45 * 60 + 30);
    settle();
    const Picture picture = Picture::ofGauge(gauge->display);
    const double px = 150.5, py = 145.5;
    auto towards = [&](double x, double y) { return std::atan2(y - 145, x - 150) * 180 / M_PI; };
    // Minute hand at 45 toward (55, 146), second hand at 30 toward (155, 238),
    // hour hand three quarters from the 3 to the 4.
    for (double r : {30.0, 60.0, 90.0}) EXPECT_GT(lightness(picture.around(px, py, r, towards(55, 146))), 170) << r;
    for (double r : {30.0, 60.0, 90.0}) EXPECT_GT(lightness(picture.around(px, py, r, towards(155, 238))), 170) << r;
    const double hour = towards(250, 146) + 0.75 * (towards(236, 193) - towards(250, 146));
    for (double r : {25.0, 50.0}) EXPECT_GT(lightness(picture.around(px, py, r, hour)), 170) << r;
    // Nothing toward twelve.
    EXPECT_LT(lightness(picture.around(px, py, 50, towards(155, 50))), 60);
}

}  // namespace
