// The course deviation indicators drawn by the renderer and probed: the
// course bar stands off centre on the side a pilot must fly to, the
// glideslope bar above or below, the flags in their windows, and the card's
// north mark under the index at a course of 0.
#include <string>

#include "framework/ids.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"
#include "vor_layout.h"

namespace {

using namespace vor_layout;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;
using panel_test::green;

bool white(uint32_t c) { return lightness(c) > 200; }
bool flagRed(uint32_t c) { return red(c) > 170 && green(c) < 80; }

// A row and a column clear of the flag windows, the dots and the labels,
// where only a bar is white: the row below the receiver's label, the column
// between the fourth and fifth dots right of centre.
constexpr int kBarRow = 212;
constexpr int kBarColumn = 201;
// Where the bars stand centred.
constexpr double kCentreX = kDotRowCentreX, kCentreY = kDotRowY;

class VorPicture : public panel_test::GaugeTest {
protected:
    void expectCourseBarFollows(int32_t deviation);
    // The column of the course bar's middle in row kBarRow, or -1.
    int courseBarColumn(const Picture& p) {
        int first = -1, last = -1;
        for (int x = 70; x < 240; ++x) {
            if (white(p.at(x, kBarRow))) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }
    // The row of the glideslope bar's middle in column kBarColumn, or -1.
    int glideslopeBarRow(const Picture& p) {
        int first = -1, last = -1;
        for (int y = 90; y < 230; ++y) {
            if (white(p.at(kBarColumn, y))) {
                if (first < 0) first = y;
                last = y;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }
};

// Positive deviation is "fly right": the bar stands right of centre.
void VorPicture::expectCourseBarFollows(int32_t deviation) {
    struct Case {
        double deviation;
        double expectedOffset;   // pixels right of centre
    } cases[] = {{0, 0}, {60, 25}, {-60, -25}, {127, 52.9}, {-127, -52.9}};
    for (const Case& c : cases) {
        show(deviation, c.deviation);
        const Picture p = Picture::ofGauge(list());
        const int column = courseBarColumn(p);
        ASSERT_GE(column, 0) << c.deviation;
        EXPECT_NEAR(column + 0.5 - kCentreX, c.expectedOffset, 1.5) << c.deviation;
    }
}

TEST_F(VorPicture, FirstCourseBarStandsOnTheSideToFlyTo) {
    open("TALMIR-ZUNDA-VOR1-2k2-v1s");
    expectCourseBarFollows(var::nav1CourseDeviation);
}

TEST_F(VorPicture, SecondCourseBarStandsOnTheSideToFlyTo) {
    open("TALMIR-ZUNDA-VOR2-2k2-v1s");
    expectCourseBarFollows(var::nav2CourseDeviation);
}

TEST_F(VorPicture, GlideslopeBarRisesWhenTheAircraftIsBelowThePath) {
    open("TALMIR-ZUNDA-VOR1-2k2-v1s");
    // Negative deviation is "fly up": the bar stands above centre.
    struct Case {
        double deviation, expectedOffset;   // pixels below centre
    } cases[] = {{0, 0}, {-96, -40}, {96, 40}};
    for (const Case& c : cases) {
        show(var::nav1GlideslopeDeviation, c.deviation);
        const Picture p = Picture::ofGauge(list());
        const int row = glideslopeBarRow(p);
        ASSERT_GE(row, 0) << c.deviation;
        EXPECT_NEAR(row + 0.5 - kCentreY, c.expectedOffset, 1.5) << c.deviation;
    }
}

TEST_F(VorPicture, FlagsShowInTheirWindows) {
    open("TALMIR-ZUNDA-VOR1-2k2-v1s");
    const double flagX = kToFromFlag.x + kToFromFlag.width / 2.0;
    const double navY = kToFromFlag.y + 4, toY = kToFromFlag.y + 50, fromY = kToFromFlag.y + 72;
    const double gsX = kGlideslopeFlag.x + 3, gsY = kGlideslopeFlag.y + 3;
    // Nothing received: the NAV and GS flags in view, no triangle.
    show(var::nav1ToFrom, 0);
    show(var::nav1GlideslopeReceived, 0);
    {
        const Picture p = Picture::ofGauge(list());
        EXPECT_TRUE(flagRed(p.at(flagX, navY))) << panel_test::hex(p.at(flagX, navY));
        EXPECT_FALSE(white(p.at(flagX, toY)));
        EXPECT_TRUE(flagRed(p.at(gsX, gsY))) << panel_test::hex(p.at(gsX, gsY));
    }
    // TO with a glideslope: the triangle up in the middle, both flags gone.
    show(var::nav1ToFrom, 1);
    show(var::nav1GlideslopeReceived, 1);
    {
        const Picture p = Picture::ofGauge(list());
        EXPECT_FALSE(flagRed(p.at(flagX, navY)));
        EXPECT_TRUE(white(p.at(flagX, toY))) << panel_test::hex(p.at(flagX, toY));
        EXPECT_FALSE(white(p.at(flagX, fromY)));
        EXPECT_FALSE(flagRed(p.at(gsX, gsY)));
    }
    // FROM: the triangle at the bottom.
    show(var::nav1ToFrom, 2);
    {
        const Picture p = Picture::ofGauge(list());
        EXPECT_TRUE(white(p.at(flagX, fromY))) << panel_test::hex(p.at(flagX, fromY));
        EXPECT_FALSE(white(p.at(flagX, toY)));
    }
}

// At a course of 0 the card's long north mark stands right over the index;
// at 90 the card has turned a quarter counter-clockwise, so the north mark
// stands at the left (9 o'clock) and the index shows east.
TEST_F(VorPicture, CardReadsTheCourseUnderTheIndex) {
    open("TALMIR-ZUNDA-VOR2-2k2-v1s");
    const double markRadius = (kCardRingOuter - 4) / kCardTextureScale;   // the long marks' outer part
    struct Case {
        double course;
        double northDegrees;   // where the north mark stands, clockwise from +x
    } cases[] = {{0, 270}, {90, 180}, {180, 90}, {270, 0}};
    for (const Case& c : cases) {
        show(var::nav2Course, c.course);
        const Picture p = Picture::ofGauge(list());
        EXPECT_TRUE(white(p.around(kCentre, kCentre, markRadius, c.northDegrees))) << c.course;
        // Two and a half degrees beside it lies the gap between marks.
        EXPECT_FALSE(white(p.around(kCentre, kCentre, markRadius, c.northDegrees + 2.5))) << c.course;
    }
}

}  // namespace
