// The airspeed indicator plug-in, loaded for real through the host core.
#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::directionOf;
using panel_test::lightness;
using panel_test::turnBetween;

const std::string kName = "TALMIR-ZUNDA-ASI-2k2-v1s";
constexpr ElementPoint kPivot = {145, 150};

enum { Face, Needle_ };

class Airspeed : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
    double needleAngle() { return item(Needle_).angle; }
};

TEST_F(Airspeed, Records) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(module->gauges().size(), 1u);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 57u);
    EXPECT_EQ(header.mouseAreas, nullptr);
    ASSERT_EQ(gauge->elements().size(), 2u);
    const NeedleElement& n = needle(Needle_);
    EXPECT_EQ(n.source.id, 61);
    EXPECT_EQ(n.maxDegreesPerUpdate, 6);
    EXPECT_EQ(n.pointCount, 12u);
    EXPECT_EQ(n.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
    EXPECT_EQ(n.header.failures, nullptr);
    EXPECT_EQ(gauge->elements()[Face].element->imageFlags, ImageTransparent | ImageLuminous);
    EXPECT_EQ(gauge->elements()[Face].element->failures, nullptr);
    frames(1);
    EXPECT_EQ(item(Face).image->width(), 302);
    EXPECT_EQ(item(Face).image->height(), 302);
    EXPECT_EQ(item(Needle_).image->width(), 142);
    EXPECT_EQ(item(Needle_).image->height(), 21);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// The limiter's result is what the needle shows, and the host keeps it in
// the needle's source record.
TEST_F(Airspeed, LimiterAndScale) {
    struct Case {
        double knots, shown;
        int x, y;  // the face pixel the needle points at
    } cases[] = {
        {-20, 0, 146, 55},     // no speed below 0
        {0, 0, 146, 55},
        {40, 40, 184, 65},
        {60, 60, 218, 93},
        {180, 180, 51, 150},
        {260, 260, 120, 58},
        {400, 400, 140, 56},
        {500, 500, 140, 56},   // passes the limiter; beyond the last point the needle stays there
        {700, 700, 140, 56},
        {1000, 700, 140, 56},  // only above 700 is the value limited
    };
    for (const Case& c : cases) {
        show(var::airspeed, c.knots);
        EXPECT_DOUBLE_EQ(needle(Needle_).source.value.number, c.shown) << c.knots;
        EXPECT_SAME_DIRECTION(needleAngle(), directionOf(kPivot, c.x, c.y)) << c.knots;
    }
}

TEST_F(Airspeed, FiftyKnotsLiesHalfWayByValueBetweenFortyAndSixty) {
    const double forty = directionOf(kPivot, 184, 65), sixty = directionOf(kPivot, 218, 93);
    show(var::airspeed, 50);
    EXPECT_SAME_DIRECTION(needleAngle(), forty + turnBetween(forty, sixty) / 2);
    show(var::airspeed, 45);
    EXPECT_SAME_DIRECTION(needleAngle(), forty + turnBetween(forty, sixty) / 4);
}

// From rest to a high speed the needle goes clockwise round the dial, 6
// degrees an update, never the short way back past the zero.
TEST_F(Airspeed, NeedleTurnsClockwiseSixDegreesPerUpdate) {
    frames(1);
    const double rest = needleAngle();
    vars().set(var::airspeed, 500);
    frames(1);
    EXPECT_NEAR(needleAngle(), rest + 6, 1e-9);
    frames(10);
    EXPECT_NEAR(needleAngle(), rest + 66, 1e-9);
    frames(60);  // the whole 356 degrees take 60 updates
    const double end = directionOf(kPivot, 140, 56);
    EXPECT_NEAR(needleAngle(), rest + 360 + turnBetween(rest, end), 1e-9);
    vars().set(var::airspeed, -5);
    frames(1);
    EXPECT_NEAR(needleAngle(), rest + 360 + turnBetween(rest, end) - 6, 1e-9);
}

// The dial's long marks lie where the needle points at each numbered point
// of the scale, and between them the face is dark.
TEST_F(Airspeed, LongMarksStandWhereTheNeedlePoints) {
    for (double knots : {40, 60, 80, 100, 120, 140, 160, 180, 220, 260}) {
        show(var::airspeed, knots);
        EXPECT_GT(lightness(facePixel(kPivot, 105, needleAngle())), 180) << knots;
        EXPECT_LT(lightness(facePixel(kPivot, 105, needleAngle() + 4)), 60) << knots;
        EXPECT_LT(lightness(facePixel(kPivot, 105, needleAngle() - 4)), 60) << knots;
    }
}

}  // namespace
