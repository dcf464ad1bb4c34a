// The directional gyro plug-in, loaded for real through the host core, and
// its heading strip as drawn.
#include <cmath>

#include "heading_strip.h"
#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::lightness;

const std::string kGyro = "TALMIR-ZUNDA-Gyro-2k2-v1s";

// Element numbers in tree order.
enum { Face, Strip };

class DirectionalGyro : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kGyro); }
    void show(double heading) {
        vars().set(var::heading, heading);
        frames(1);
    }
};

TEST_F(DirectionalGyro, RecordsAsTheInstrumentIsBuilt) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 57u);
    ASSERT_EQ(gauge->elements().size(), 2u);
    const auto& strip = element<MovingImageElement>(Strip);
    EXPECT_EQ(strip.header.position.x, 22);
    EXPECT_EQ(strip.header.position.y, 41);
    EXPECT_EQ(strip.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
    EXPECT_EQ(strip.xSource.id, var::heading);
    EXPECT_EQ(strip.ySource.id, 0);
    EXPECT_EQ(strip.xMin, 0);
    EXPECT_EQ(strip.xMax, 360);
    EXPECT_EQ(strip.yMin, 0);
    EXPECT_EQ(strip.yMax, 0);
    ASSERT_NE(strip.header.failures, nullptr);
    EXPECT_EQ(strip.header.failures[0].key, 11u);
    EXPECT_EQ(strip.header.failures[0].action, 1u);
    EXPECT_EQ(strip.header.failures[1].key, 0u);
    EXPECT_EQ(state(Face).element->failures, nullptr);

    frames(1);
    EXPECT_EQ(item(Strip).image->width(), 651);
    EXPECT_EQ(item(Strip).image->height(), 30);
    EXPECT_EQ(item(Strip).secondResource, 2003);
    EXPECT_EQ(item(Strip).secondImage->width(), 75);
    EXPECT_EQ(item(Strip).secondImage->height(), 30);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(DirectionalGyro, HeadingMapsOntoTheStripTravel) {
    struct Case {
        double heading, value, travel;
    } cases[] = {
        {0, 360, 576},     {360, 0, 0},    {90, 270, 432},  {180, 180, 288}, {270, 90, 144},
        {370, 0, 0},       {-10, 0, 0},    {359.5, 0.5, 0.8}, {0.25, 359.75, 575.6}, {1e6, 0, 0},
    };
    for (const Case& c : cases) {
        show(c.heading);
        EXPECT_DOUBLE_EQ(state(Strip).value[0], c.value) << c.heading;
        EXPECT_NEAR(item(Strip).travelX, c.travel, 1e-9) << c.heading;
        // The y callback gives 1 whatever comes in, and the 0-to-0 range keeps
        // the strip level.
        EXPECT_DOUBLE_EQ(state(Strip).value[1], 1) << c.heading;
        EXPECT_DOUBLE_EQ(item(Strip).travelY, 0) << c.heading;
    }
}

TEST_F(DirectionalGyro, FailedGyroHoldsTheStrip) {
    show(90);
    host.simulation().setFailure(11, true);
    show(180);
    EXPECT_DOUBLE_EQ(item(Strip).travelX, 432);
    host.simulation().setFailure(11, false);
    show(180);
    EXPECT_DOUBLE_EQ(item(Strip).travelX, 288);
}

TEST_F(DirectionalGyro, NoClickableAreaOnlyTheToolTip) {
    frames(1);
    for (int y = 0; y < 124; y += 4) {
        for (int x = 0; x < 118; x += 4) EXPECT_FALSE(host.input().areaAt(*gauge, x, y, MouseLeftSingle));
    }
    auto pointed = host.input().pointedArea(*gauge, 59, 60);
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->area->helpId, 0xA005u);
}

// The strip bitmap: the label of each heading stands under the lubber mark
// at that heading, and each end repeats the stretch at the other.
class HeadingStrip : public DirectionalGyro {
protected:
    const host::Image& strip() { return *item(Strip).image; }
    // The middle of the label ink in the label rows within `reach` of x.
    double inkCentre(double x, double reach, int& inkWidth) {
        int first = -1, last = -1;
        for (int column = int(x - reach); column <= int(x + reach); ++column) {
            for (int row = 1; row < 15; ++row) {
                if (lightness(strip().at(column, row)) > 150) {
                    if (first < 0) first = column;
                    last = column;
                    break;
                }
            }
        }
        inkWidth = first < 0 ? 0 : last - first + 1;
        return (first + last + 1) / 2.0;
    }
};

TEST_F(HeadingStrip, LabelsStandUnderTheLubberMarkAtTheirHeading) {
    frames(1);
    struct Case {
        double heading;
        int digits;
    } cases[] = {{0, 1}, {90, 1}, {180, 2}, {270, 2}, {360, 1}, {10, 1}, {350, 2}};
    for (const Case& c : cases) {
        const double x = gyro::stripXUnderLubber(c.heading);
        int width = 0;
        EXPECT_NEAR(inkCentre(x, 7.5, width), x, 1.0) << c.heading;
        // One digit is narrower than the gap to the next label; two are wider.
        if (c.digits == 1) {
            EXPECT_GE(width, 3) << c.heading;
            EXPECT_LE(width, 7) << c.heading;
        } else {
            EXPECT_GE(width, 9) << c.heading;
            EXPECT_LE(width, 14) << c.heading;
        }
    }
}

TEST_F(HeadingStrip, BothEndsRepeatAStretchOfTheOther) {
    frames(1);
    // 360 degrees of travel apart, the strip is the same.
    const int turn = int(360 * gyro::kPixelsPerDegree);
    ASSERT_EQ(turn, 576);
    for (int x = 0; x + turn < strip().width(); ++x) {
        for (int y = 0; y < strip().height(); ++y) {
            ASSERT_EQ(strip().at(x, y), strip().at(x + turn, y)) << x << "," << y;
        }
    }
    // And the strip is opaque paint everywhere: nothing of the face shows through it.
    for (int x = 0; x < strip().width(); ++x) {
        for (int y = 0; y < strip().height(); ++y) ASSERT_NE(strip().at(x, y), 0u) << x << "," << y;
    }
}

}  // namespace
