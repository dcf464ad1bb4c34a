// The RMI plug-in, loaded for real through the host core: its empty click
// list handed over and taken back, the card and both needles straight from
// their variables, the HDG flag for each TO/FROM value and the heading digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rmi_layout.h"
#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::directionOf;
using panel_test::turnBetween;

const std::string kName = "TALMIR-ZUNDA-Complex-RMI-2k2-v1s";

// Element numbers in tree order.
enum { Face, Card, AdfNeedle, NavNeedle, Flag, Digits };

class Rmi : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
    double towards(const NonlinearityPoint& p) const { return directionOf(rmi::kPivot, p.x, p.y); }
};

TEST_F(Rmi, HandsOverItsEmptyClickListAndTakesItBack) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 100u);
    EXPECT_EQ(trace.operations(), "queryElements installElements installMouseAreas registerMouseAreas initializeElements");
    EXPECT_EQ(trace.calls[2].arguments, "areas=set gauge=" + kName + " size=551x536");
    ASSERT_NE(gauge->areas, nullptr);
    EXPECT_FALSE(host.input().areaAt(*gauge, 280, 262, MouseLeftSingle).has_value());
    EXPECT_FALSE(click(280, 262));
    frames(1);
    ASSERT_EQ(list().items.size(), 6u);
    EXPECT_EQ(item(Card).secondResource, rmi::kCardMaskBitmap);
    ASSERT_NE(item(Card).secondImage, nullptr);
    EXPECT_EQ(item(Card).secondImage->width(), 340);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
    trace.clear();
    host.kill(gauge);
    gauge = nullptr;
    EXPECT_EQ(trace.operations(), "unregisterMouseAreas killElements");
}

TEST_F(Rmi, CardTurnsByItsVariableDegreeForDegree) {
    for (double value : {0.0, 90.0, 330.0, 360.0}) {
        show(var::rmiCardHeading, value);
        EXPECT_DOUBLE_EQ(item(Card).angle, value);
        EXPECT_EQ(item(Card).pivotX, rmi::kCardCentre.x);
        EXPECT_EQ(item(Card).pivotY, rmi::kCardCentre.y);
        EXPECT_DOUBLE_EQ(item(Card).textureScaleX, 1);
    }
}

TEST_F(Rmi, BothNeedlesFollowTheOneBearingTable) {
    const auto& t = rmi::kBearingTable;
    struct Case {
        double bearing, expected;
    } cases[] = {
        {0, towards(t[0])},     {90, towards(t[1])},  {180, towards(t[2])}, {270, towards(t[3])},
        {359, towards(t[4])},   {359.7, towards(t[4])},   // between 359 and 360 it stays at 359's point
        {45, towards(t[0]) + turnBetween(towards(t[0]), towards(t[1])) / 2},
        {225, towards(t[2]) + turnBetween(towards(t[2]), towards(t[3])) / 2},
    };
    for (const Case& c : cases) {
        vars().set(var::adfBearing, c.bearing);
        show(var::navBearing, c.bearing);
        EXPECT_NEAR(turnBetween(item(AdfNeedle).angle, c.expected), 0, 1e-9) << c.bearing;
        EXPECT_NEAR(turnBetween(item(NavNeedle).angle, c.expected), 0, 1e-9) << c.bearing;
    }
    // Each needle reads its own variable, and jumps there in one update.
    vars().set(var::adfBearing, 0);
    show(var::navBearing, 0);
    vars().set(var::adfBearing, 180);
    vars().set(var::navBearing, 90);
    frames(1);
    EXPECT_NEAR(turnBetween(item(AdfNeedle).angle, towards(t[2])), 0, 1e-9);
    EXPECT_NEAR(turnBetween(item(NavNeedle).angle, towards(t[1])), 0, 1e-9);
}

TEST_F(Rmi, HdgFlagShowsOnlyWhileTheSecondReceiverHasNeitherToNorFrom) {
    struct Case {
        double toFrom;
        int state;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}, {3, 0}, {4294967295.0, 0}, {0, 1}};   // the last: -1 as a 32-bit word
    for (const Case& c : cases) {
        show(var::nav2ToFrom, c.toFrom);
        EXPECT_EQ(item(Flag).state, c.state) << c.toFrom;
        EXPECT_EQ(item(Flag).resource, rmi::kFlagBitmap + 3 * c.state) << c.toFrom;
    }
}

TEST_F(Rmi, HeadingDigitsAreTheWholeDegreesInThreeDigits) {
    struct Case {
        double heading;
        const char* text;
    } cases[] = {
        {0, "000"},   {0.5, "000"}, {7.9, "007"},  {275.4, "275"}, {359.99, "359"}, {360, "360"},
        {-5, "-00"},  // three characters at most: "-005" cut
        {1e6, "100"},
    };
    for (const Case& c : cases) {
        show(var::heading, c.heading);
        EXPECT_EQ(item(Digits).text, c.text) << c.heading;
        // The callback gives back the heading it was called with.
        EXPECT_DOUBLE_EQ(state(Digits).value[0], c.heading) << c.heading;
    }
    // The host refuses a NaN reading and keeps the last one; a value too
    // large to convert leaves the window blank rather than converting it.
    show(var::heading, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(item(Digits).text, "100");
    show(var::heading, 1e300);
    EXPECT_EQ(item(Digits).text, "");
}

TEST_F(Rmi, FailedInstrumentBlanksTheDigitsAlone) {
    show(var::heading, 123);
    simulation.setFailure(1, true);
    show(var::navBearing, 90);
    EXPECT_EQ(item(Digits).text, "");
    EXPECT_EQ(item(Digits).boxWidth, 78u);
    EXPECT_NEAR(turnBetween(item(NavNeedle).angle, towards(rmi::kBearingTable[1])), 0, 1e-9);
    simulation.setFailure(1, false);
    show(var::heading, 123);
    EXPECT_EQ(item(Digits).text, "123");
}

}  // namespace
