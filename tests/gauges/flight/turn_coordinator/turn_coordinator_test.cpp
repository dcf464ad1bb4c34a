// The turn coordinator plug-in, loaded for real through the host core.
#include <algorithm>
#include <cmath>

#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::directionOf;
using panel_test::lightness;
using panel_test::turnBetween;

const std::string kName = "TALMIR-ZUNDA-Turn-Coord-2k2-v1s";
constexpr ElementPoint kNeedlePivot = {148, 217};
constexpr ElementPoint kBallPivot = {151, 0};

enum { Face, Ball, TurnNeedle };

class TurnCoordinator : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
    double rightMark() { return directionOf(kNeedlePivot, 214, 53); }
    double leftMark() { return directionOf(kNeedlePivot, 82, 53); }
    double ballRight() { return directionOf(kBallPivot, 242, 228); }
    double ballLeft() { return directionOf(kBallPivot, 60, 228); }
};

TEST_F(TurnCoordinator, Records) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 100u);
    ASSERT_EQ(gauge->elements().size(), 3u);
    EXPECT_EQ(gauge->elements()[Ball].depth, 1);
    EXPECT_EQ(gauge->elements()[TurnNeedle].depth, 2);  // drawn over the ball
    const NeedleElement& ball = needle(Ball);
    EXPECT_EQ(ball.source.id, 69);
    EXPECT_EQ(ball.callback, nullptr);
    EXPECT_EQ(ball.maxDegreesPerUpdate, 360);
    EXPECT_EQ(ball.header.failures, nullptr);
    const NeedleElement& turn = needle(TurnNeedle);
    EXPECT_EQ(turn.source.id, 70);
    EXPECT_EQ(turn.maxDegreesPerUpdate, 360);
    ASSERT_NE(turn.header.failures, nullptr);
    EXPECT_EQ(turn.header.failures[0].key, 1u);
    EXPECT_EQ(turn.header.failures[0].action, 1u);
    EXPECT_EQ(turn.header.failures[1].key, 0u);
    frames(1);
    EXPECT_EQ(item(Ball).image->width(), 201);
    EXPECT_EQ(item(Ball).image->height(), 30);
    EXPECT_EQ(item(TurnNeedle).image->width(), 186);
    EXPECT_EQ(item(TurnNeedle).image->height(), 26);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(TurnCoordinator, TurnNeedleNeverPassesTheSideMarks) {
    struct Case {
        double rate, shown;
        int x, y;
    } cases[] = {
        {0, 0, 148, 10},       {1024, 1024, 214, 53},     {-1024, -1024, 82, 53},
        {2000, 1024, 214, 53}, {-3000, -1024, 82, 53},
    };
    for (const Case& c : cases) {
        show(var::turnRate, c.rate);
        EXPECT_DOUBLE_EQ(needle(TurnNeedle).source.value.number, c.shown) << c.rate;
        EXPECT_SAME_DIRECTION(item(TurnNeedle).angle, directionOf(kNeedlePivot, c.x, c.y)) << c.rate;
    }
    show(var::turnRate, 512);
    EXPECT_SAME_DIRECTION(item(TurnNeedle).angle, 270 + turnBetween(270, rightMark()) / 2);
}

// The ball has no callback: its value is shown as it is, and beyond 127
// either way the ball rests at that end of the tube.
TEST_F(TurnCoordinator, BallStaysAtTheEndsOfTheTube) {
    struct Case {
        double position;
        int x, y;
    } cases[] = {{0, 151, 270}, {127, 242, 228}, {-127, 60, 228}, {200, 242, 228}, {-500, 60, 228}};
    for (const Case& c : cases) {
        show(var::ballPosition, c.position);
        EXPECT_DOUBLE_EQ(needle(Ball).source.value.number, c.position);
        EXPECT_SAME_DIRECTION(item(Ball).angle, directionOf(kBallPivot, c.x, c.y)) << c.position;
    }
    show(var::ballPosition, 63.5);
    EXPECT_SAME_DIRECTION(item(Ball).angle, 90 + turnBetween(90, ballRight()) / 2);
}

// 360 degrees per update: both jump to their values in one update. The
// instrument failure holds the turn needle but not the ball.
TEST_F(TurnCoordinator, BothFollowAtOnceAndTheFailureHoldsOnlyTheNeedle) {
    frames(1);
    vars().set(var::turnRate, 1024);
    vars().set(var::ballPosition, -127);
    frames(1);
    EXPECT_SAME_DIRECTION(item(TurnNeedle).angle, rightMark());
    EXPECT_SAME_DIRECTION(item(Ball).angle, ballLeft());
    simulation.setFailure(1, true);
    vars().set(var::turnRate, -1024);
    vars().set(var::ballPosition, 127);
    frames(1);
    EXPECT_SAME_DIRECTION(item(TurnNeedle).angle, rightMark());
    EXPECT_SAME_DIRECTION(item(Ball).angle, ballRight());
    simulation.setFailure(1, false);
    frames(1);
    EXPECT_SAME_DIRECTION(item(TurnNeedle).angle, leftMark());
}

// The turn marks stand where the needle points at 0 and at a standard-rate
// turn either way; the glass tube runs along the ball's arc between the
// ball's two end positions and ends soon after them.
TEST_F(TurnCoordinator, MarksAndTubeAgreeWithTheTables) {
    constexpr double kMarkRadius = 169;  // inside the marks' walls
    for (double rate : {-1024.0, 0.0, 1024.0}) {
        show(var::turnRate, rate);
        const double angle = item(TurnNeedle).angle;
        EXPECT_GT(lightness(facePixel(kNeedlePivot, kMarkRadius, angle)), 180) << rate;
        EXPECT_LT(lightness(facePixel(kNeedlePivot, kMarkRadius, angle + 4)), 60) << rate;
        EXPECT_LT(lightness(facePixel(kNeedlePivot, kMarkRadius, angle - 4)), 60) << rate;
    }
    constexpr double kArm = 187;  // the ball's centre along its arm
    EXPECT_GT(lightness(facePixel(kBallPivot, kArm, 90)), 150);
    EXPECT_GT(lightness(facePixel(kBallPivot, kArm, ballRight())), 150);
    EXPECT_GT(lightness(facePixel(kBallPivot, kArm, ballLeft())), 150);
    EXPECT_LT(lightness(facePixel(kBallPivot, kArm, ballRight() - 10)), 60);
    EXPECT_LT(lightness(facePixel(kBallPivot, kArm, ballLeft() + 10)), 60);
}

}  // namespace

namespace {

// The ball's picture is keyed, a pixel drawn whole or not at all: its round
// edge is smoothed onto a ring of the glass it floats in, so no pixel at the
// ball's edge is left transparent to leave a notch in the ball's outline.
TEST_F(TurnCoordinator, BallEdgeIsSmoothOnTheGlass) {
    frames(1);
    const host::Image& ball = *item(Ball).image;
    constexpr double kCentreX = 0.5 + 187.0, kCentreY = 12.5, kEdge = 11.5;
    int edgePixels = 0, notches = 0;
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 150; x < ball.width(); ++x) {
            const double r = std::hypot(x + 0.5 - kCentreX, y + 0.5 - kCentreY);
            if (r < kEdge - 0.5 || r > kEdge + 0.25) continue;
            ++edgePixels;
            notches += (ball.at(x, y) & 0xFFFFFFu) == 0;
        }
    }
    EXPECT_GT(edgePixels, 40);
    EXPECT_EQ(notches, 0);
}

}  // namespace
