// Needle angles from calibration tables and the turning limit.
#include <gtest/gtest.h>

#include <cmath>

#include "host/rules/calibration.h"

namespace {

// An airspeed dial: 0 at the top, 40 to 260 clockwise, 400 just left of 0.
constexpr NonlinearityPoint kAirspeed[] = {
    {146, 55, 0},   {184, 65, 40},   {218, 93, 60},   {237, 143, 80}, {222, 200, 100}, {174, 236, 120},
    {114, 236, 140}, {66, 198, 160}, {51, 150, 180},  {70, 94, 220},  {120, 58, 260},  {140, 56, 400}};
constexpr ElementPoint kAirspeedPivot{145, 150};

// A vertical speed dial, decreasing in direction terms, with doubled ends.
constexpr NonlinearityPoint kVertical[] = {{270, 170, -7200}, {270, 170, -3600}, {190, 268, -1250},
                                           {96, 260, -625},   {37, 158, 0},      {96, 52, 625},
                                           {190, 41, 1250},   {270, 130, 3600},  {270, 130, 7200}};
constexpr ElementPoint kVerticalPivot{153, 158};

double directionTo(int x, int y, ElementPoint pivot) {
    return std::atan2(double(y - pivot.y), double(x - pivot.x)) * 180.0 / M_PI;
}

// The same direction, whatever whole turns lie between.
void expectSameDirection(double a, double b) {
    const double d = std::remainder(a - b, 360.0);
    EXPECT_NEAR(d, 0.0, 1e-9) << a << " vs " << b;
}

TEST(Calibration, PointsAreHitExactlyAndBetweenThemByValue) {
    expectSameDirection(rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 40), directionTo(184, 65, kAirspeedPivot));
    const double at40 = rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 40);
    const double at60 = rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 60);
    EXPECT_NEAR(rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 50), (at40 + at60) / 2, 1e-9);
    // 0 to 400 sweeps clockwise all the way round, never back.
    double last = rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 0);
    for (double v = 10; v <= 400; v += 10) {
        const double a = rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, v);
        EXPECT_GT(a, last) << v;
        last = a;
    }
    EXPECT_GT(last - rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 0), 340);
}

TEST(Calibration, BeyondTheEndsTheNeedleStaysAtTheEndPoint) {
    const double top = rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 400);
    EXPECT_DOUBLE_EQ(rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 500), top);
    EXPECT_DOUBLE_EQ(rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, -20),
                     rules::calibratedAngle(kAirspeed, 12, kAirspeedPivot, 0));
    // Doubled end points: everything from 3600 up is the stop.
    const double stop = rules::calibratedAngle(kVertical, 9, kVerticalPivot, 3600);
    for (double v : {5000.0, 7200.0, 9000.0}) EXPECT_DOUBLE_EQ(rules::calibratedAngle(kVertical, 9, kVerticalPivot, v), stop);
    expectSameDirection(stop, directionTo(270, 130, kVerticalPivot));
    expectSameDirection(rules::calibratedAngle(kVertical, 9, kVerticalPivot, -9000), directionTo(270, 170, kVerticalPivot));
    expectSameDirection(rules::calibratedAngle(kVertical, 9, kVerticalPivot, 0), 180.0 + directionTo(37, 158, kVerticalPivot) - 180.0);
}

TEST(Calibration, DecreasingTables) {
    constexpr NonlinearityPoint down[] = {{10, 0, 100}, {0, 10, 0}};  // 100 at 0 degrees, 0 at 90
    constexpr ElementPoint pivot{0, 0};
    EXPECT_NEAR(rules::calibratedAngle(down, 2, pivot, 50), 45, 1e-9);
    EXPECT_NEAR(rules::calibratedAngle(down, 2, pivot, 150), 0, 1e-9);
    EXPECT_NEAR(rules::calibratedAngle(down, 2, pivot, -5), 90, 1e-9);
}

// A table turns one way throughout: the way its first turning step goes by
// the shorter way, even where a later step is longer than half a turn.
TEST(Calibration, ATableTurnsOneWayThroughout) {
    // A tachometer: 0 just left of the bottom, 1200 at the left, 3500 just
    // right of the bottom, clockwise over the top (a 259-degree step).
    constexpr NonlinearityPoint tach[] = {{125, 258, 0}, {40, 159, 1200}, {176, 258, 3500}};
    constexpr ElementPoint pivot{150, 153};
    const double at1200 = rules::calibratedAngle(tach, 3, pivot, 1200);
    const double at3500 = rules::calibratedAngle(tach, 3, pivot, 3500);
    expectSameDirection(at3500, directionTo(176, 258, pivot));
    EXPECT_GT(at3500 - at1200, 180);
    // Half-way by value is half-way round the long way: at the upper right.
    EXPECT_NEAR(rules::calibratedAngle(tach, 3, pivot, 2350), (at1200 + at3500) / 2, 1e-9);
    // (306.5 degrees: between straight up and the right.)
    EXPECT_GT(std::remainder(rules::calibratedAngle(tach, 3, pivot, 2350), 360.0), -90);
    EXPECT_LT(std::remainder(rules::calibratedAngle(tach, 3, pivot, 2350), 360.0), 0);

    // The same counter-clockwise: the mirror image sweeps back the long way too.
    constexpr NonlinearityPoint mirrored[] = {{176, 258, 0}, {260, 159, 1200}, {125, 258, 3500}};
    const double m1200 = rules::calibratedAngle(mirrored, 3, pivot, 1200);
    EXPECT_LT(rules::calibratedAngle(mirrored, 3, pivot, 3500) - m1200, -180);

    // A doubled point is a step of no turn and does not set the way; a half
    // turn goes the table's way.
    constexpr NonlinearityPoint doubled[] = {{10, 0, 0}, {10, 0, 1}, {0, -10, 2}, {0, 10, 3}};
    constexpr ElementPoint origin{0, 0};
    EXPECT_NEAR(rules::calibratedAngle(doubled, 4, origin, 1), 0, 1e-9);
    EXPECT_NEAR(rules::calibratedAngle(doubled, 4, origin, 2), -90, 1e-9);
    EXPECT_NEAR(rules::calibratedAngle(doubled, 4, origin, 2.5), -180, 1e-9);
    EXPECT_NEAR(rules::calibratedAngle(doubled, 4, origin, 3), -270, 1e-9);
}

// A closed dial: a hand of one turn per 1,000 that the table runs over ten
// times, its first and last points both straight up.
constexpr NonlinearityPoint kTenTurns[] = {
    {66, 0, 0},     {66, 132, 500},  {66, 0, 1000},  {66, 132, 1500}, {66, 0, 2000},  {66, 132, 2500}, {66, 0, 3000},
    {66, 132, 3500}, {66, 0, 4000},  {66, 132, 4500}, {66, 0, 5000},  {66, 132, 5500}, {66, 0, 6000},  {66, 132, 6500},
    {66, 0, 7000},  {66, 132, 7500}, {66, 0, 8000},  {66, 132, 8500}, {66, 0, 9000},  {66, 132, 9500}, {66, 0, 10000}};
// One turn in ten points, the first and last the same place.
constexpr NonlinearityPoint kOneTurn[] = {{66, 6, 0},      {100, 18, 1000}, {121, 46, 2000}, {121, 83, 3000},
                                          {100, 110, 4000}, {66, 122, 5000}, {33, 111, 6000}, {11, 83, 7000},
                                          {11, 46, 8000},  {32, 17, 9000},  {66, 6, 10000}};
constexpr ElementPoint kHandsPivot{66, 64};

TEST(Calibration, AClosedDialRunsRoundPastItsLastPoint) {
    // Past the end, the reading goes on modulo the table's span, and the
    // angle on continuously, whole sweeps added.
    struct Case {
        const NonlinearityPoint* table;
        uint32_t count;
        double value, sameAs;
    } cases[] = {
        {kTenTurns, 21, 12500, 2500}, {kTenTurns, 21, 35000, 5000}, {kTenTurns, 21, 10250, 250},
        {kOneTurn, 11, 12500, 2500},  {kOneTurn, 11, 35000, 5000},  {kOneTurn, 11, 20000, 0},
    };
    for (const Case& c : cases) {
        expectSameDirection(rules::calibratedAngle(c.table, c.count, kHandsPivot, c.value),
                            rules::calibratedAngle(c.table, c.count, kHandsPivot, c.sameAs));
    }
    // Continuous across the end, so a limited needle turns the right way.
    const double justBefore = rules::calibratedAngle(kOneTurn, 11, kHandsPivot, 9990);
    const double justAfter = rules::calibratedAngle(kOneTurn, 11, kHandsPivot, 10010);
    EXPECT_GT(justAfter, justBefore);
    EXPECT_LT(justAfter - justBefore, 2.0);
    // Below the first point, and on every table that is not closed, the end
    // point holds.
    EXPECT_DOUBLE_EQ(rules::calibratedAngle(kOneTurn, 11, kHandsPivot, -500),
                     rules::calibratedAngle(kOneTurn, 11, kHandsPivot, 0));
    EXPECT_DOUBLE_EQ(rules::calibratedAngle(kOneTurn, 10, kHandsPivot, 12500),
                     rules::calibratedAngle(kOneTurn, 10, kHandsPivot, 9000));
}

TEST(Calibration, TurningLimit) {
    // Along a scale: the difference as it stands, never across the stop.
    EXPECT_DOUBLE_EQ(rules::limitTurn(270, 810, 6), 276);
    EXPECT_DOUBLE_EQ(rules::limitTurn(276, 270, 6), 270);
    EXPECT_DOUBLE_EQ(rules::limitTurn(0, 359, 360), 359);
    EXPECT_DOUBLE_EQ(rules::limitTurn(0, 1000, 0), 1000);   // 0: no limit
    // To a direction: the short way, across +x too.
    struct Case {
        double current, target, limit, after;
    } cases[] = {
        {350, 10, 6, 356}, {356, 10, 6, 362}, {362, 10, 6, 368}, {368, 10, 6, 10}, {10, 350, 6, 4},
        {-10, 10, 6, -4},  {0, 359, 360, 359}, {0, 1000, 0, 1000}, {90, 95, 6, 95},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rules::limitTurnToDirection(c.current, c.target, c.limit), c.after)
            << c.current << " to " << c.target;
    }
}

}  // namespace
