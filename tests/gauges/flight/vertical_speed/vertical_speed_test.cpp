// The vertical speed indicator plug-in, loaded for real through the host core.
#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::directionOf;
using panel_test::lightness;
using panel_test::turnBetween;

const std::string kName = "TALMIR-ZUNDA-Basic-VSI-2k2-v1s";
constexpr ElementPoint kPivot = {153, 158};

enum { Face, Needle_ };

class VerticalSpeed : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
    double needleAngle() { return item(Needle_).angle; }
    double upperStop() { return directionOf(kPivot, 270, 130); }
    double lowerStop() { return directionOf(kPivot, 270, 170); }
};

TEST_F(VerticalSpeed, AreaListHoldsNothingToClick) {
    ASSERT_NE(gauge->areas, nullptr);
    EXPECT_TRUE(gauge->areasRegistered);
    const MouseArea* areas = gauge->areas;
    EXPECT_EQ(areas[0].kind, AreaParent);
    EXPECT_EQ(areas[0].x | areas[0].y | areas[0].width | areas[0].height, 0);
    EXPECT_EQ(areas[0].helpId, 0u);
    EXPECT_EQ(areas[1].kind, AreaEndParent);
    EXPECT_EQ(areas[2].kind, AreaEnd);
    frames(1);
    for (int y = 0; y < 302; y += 10) {
        for (int x = 0; x < 302; x += 10) {
            EXPECT_FALSE(host.input().press(*gauge, x, y, host::MouseButton::Left, 0)) << x << ", " << y;
            host.input().release(0);
        }
    }
    EXPECT_TRUE(simulation.keyEvents().empty());
}

TEST_F(VerticalSpeed, Records) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 57u);
    ASSERT_EQ(gauge->elements().size(), 2u);
    const NeedleElement& n = needle(Needle_);
    EXPECT_EQ(n.source.id, 65);
    EXPECT_EQ(n.maxDegreesPerUpdate, 0);
    EXPECT_EQ(n.pointCount, 9u);
    EXPECT_EQ(n.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
    for (int i : {Face, Needle_}) {
        const FailureBinding* failures = gauge->elements()[size_t(i)].element->failures;
        ASSERT_NE(failures, nullptr);
        EXPECT_EQ(failures[0].key, 1u);
        EXPECT_EQ(failures[0].action, 1u);
        EXPECT_EQ(failures[1].key, 0u);
    }
    frames(1);
    EXPECT_EQ(item(Needle_).image->width(), 135);
    EXPECT_EQ(item(Needle_).image->height(), 13);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// The limiter writes the limit into the needle's source record; beyond 3600
// either way the needle stands at its stop.
TEST_F(VerticalSpeed, LimiterAndScale) {
    struct Case {
        double value, record;
        int x, y;  // the face pixel the needle points at
    } cases[] = {
        {9000, 7200, 270, 130},  {7200, 7200, 270, 130},  {5000, 5000, 270, 130}, {3600, 3600, 270, 130},
        {1250, 1250, 190, 41},   {625, 625, 96, 52},      {0, 0, 37, 158},        {-625, -625, 96, 260},
        {-1250, -1250, 190, 268}, {-3600, -3600, 270, 170}, {-5000, -5000, 270, 170}, {-9000, -7200, 270, 170},
    };
    for (const Case& c : cases) {
        show(var::verticalSpeed, c.value);
        EXPECT_DOUBLE_EQ(needle(Needle_).source.value.number, c.record) << c.value;
        EXPECT_SAME_DIRECTION(needleAngle(), directionOf(kPivot, c.x, c.y)) << c.value;
    }
    const double low = directionOf(kPivot, 190, 41);
    show(var::verticalSpeed, 2425);
    EXPECT_SAME_DIRECTION(needleAngle(), low + turnBetween(low, upperStop()) / 2);
}

// No limit per update: the needle jumps to its value, and from one stop to
// the other it swings back round through zero, never across the gap between
// the stops.
TEST_F(VerticalSpeed, NeedleFollowsItsValueAtOnce) {
    frames(1);
    EXPECT_NEAR(needleAngle(), 180, 1e-9);
    vars().set(var::verticalSpeed, 9000);
    frames(1);
    EXPECT_SAME_DIRECTION(needleAngle(), upperStop());
    EXPECT_GT(needleAngle(), 180);
    vars().set(var::verticalSpeed, -9000);
    frames(1);
    EXPECT_NEAR(needleAngle(), lowerStop(), 1e-9);
    EXPECT_LT(needleAngle(), 90);
}

TEST_F(VerticalSpeed, InstrumentFailureHoldsTheNeedle) {
    frames(1);
    simulation.setFailure(1, true);
    vars().set(var::verticalSpeed, 3600);
    frames(3);
    EXPECT_NEAR(needleAngle(), 180, 1e-9);
    simulation.setFailure(1, false);
    frames(1);
    EXPECT_SAME_DIRECTION(needleAngle(), upperStop());
}

// The long marks at 0, 5 and 10 stand where the needle points at true feet
// per minute (the source is 1/256 metre per second, 1,000 ft/min 1300.48),
// the stop marks at the table's stops; beside them the face is dark.
TEST_F(VerticalSpeed, MarksStandWhereTrueFeetPerMinuteLand) {
    constexpr double kFootPerMinute = 1.30048;
    struct Case {
        double value, radius;
    } cases[] = {{0, 106},
                 {500 * kFootPerMinute, 106},
                 {1000 * kFootPerMinute, 106},
                 {-500 * kFootPerMinute, 106},
                 {-1000 * kFootPerMinute, 106},
                 {-2000 * kFootPerMinute, 106},
                 {3600, 110},
                 {-3600, 110}};
    for (const Case& c : cases) {
        show(var::verticalSpeed, c.value);
        EXPECT_GT(lightness(facePixel(kPivot, c.radius, needleAngle())), 180) << c.value;
        EXPECT_LT(lightness(facePixel(kPivot, c.radius, needleAngle() + 4)), 60) << c.value;
        EXPECT_LT(lightness(facePixel(kPivot, c.radius, needleAngle() - 4)), 60) << c.value;
    }
}

}  // namespace
