// The flap lever, loaded for real through the host core: the marker's travel
// for the flap position, and each notch's area, where neighbours overlap.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/ids.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"

namespace {

// Checks the built plugin two ways: the fixture opens it by this name and tests its records,
// marker movement and click events in process, while the last test passes its path to the host's
// check command. The name must also equal the one in the gauge header.
const std::string kName = "TALMIR-ZUNDA-Flaplever-2k2-v1s";

// Indexes into the gauge's element list, so their order must match the tree.
enum { Plate, Marker };

class FlapLever : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
};

TEST_F(FlapLever, RecordsAndTree) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 40u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(gauge->width, 54);
    EXPECT_EQ(gauge->height, 231);
    // Fatal on a mismatch, because the lookups below index both elements.
    ASSERT_EQ(gauge->elements().size(), 2u);
    EXPECT_EQ(state(Plate).element->imageFlags, ImageTransparent | ImageLuminous);
    const auto& marker = element<SliderElement>(Marker);
    EXPECT_EQ(marker.header.kind, Slider);
    EXPECT_EQ(marker.header.resource, 1003);
    EXPECT_EQ(marker.header.position.x, 32);
    EXPECT_EQ(marker.header.position.y, 187);
    EXPECT_EQ(marker.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
    EXPECT_EQ(marker.ySource.id, var::flapLever);
    // This is -150/16383, compared exactly: a full reading of 16383 moves the marker 150 pixels
    // up, from y 187 to 37.
    EXPECT_EQ(marker.yScale, -0.009155832265152902);
    EXPECT_EQ(marker.xScale, 0.0);
    EXPECT_EQ(marker.yCallback, nullptr);
    EXPECT_EQ(gauge->areas[0].helpId, 0xA414u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(FlapLever, MarkerRisesWithTheFlaps) {
    struct Case {
        double flap, rise;
    } cases[] = {{0, 0}, {8191.5, 75}, {16383, 150}};
    for (const Case& c : cases) {
        show(var::flapLever, c.flap);
        // Upward travel is a negative shift; the item's own x and y stay at the rest position.
        EXPECT_NEAR(item(Marker).shiftY, -c.rise, 1e-9) << c.flap;
        EXPECT_EQ(item(Marker).x, 32);
        EXPECT_EQ(item(Marker).y, 187);
    }
}

// The points probe both sides of each outer edge: x 20 to 49 and y 25 to 204 respond, while 19,
// 50, 24 and 205 send nothing.
TEST_F(FlapLever, EachNotchAreaSendsItsSettingAndTheFirstTakesAnOverlap) {
    struct Case {
        int x, y;
        uint32_t event;   // 0: none
    } cases[] = {
        {35, 185, key::flapsUp},          {35, 204, key::flapsUp},
        {35, 167, key::flapsUp},          // in UP and 1/4: UP comes first
        {35, 164, key::flapsQuarter},     {35, 150, key::flapsQuarter},
        {35, 132, key::flapsQuarter},     // in 1/4 and 1/2
        {35, 129, key::flapsHalf},        {35, 115, key::flapsHalf},
        {35, 80, key::flapsThreeQuarters}, {35, 62, key::flapsThreeQuarters},
        {35, 45, key::flapsDown},         {35, 25, key::flapsDown},
        {35, 24, 0},                      {35, 205, 0},
        {19, 100, 0},                     {20, 100, key::flapsHalf},
        {49, 100, key::flapsHalf},        {50, 100, 0},
    };
    for (const Case& c : cases) {
        // Sent events accumulate over the whole table, so each click is judged by the growth in
        // the count.
        const size_t before = simulation.keyEvents().size();
        click(c.x, c.y);
        const auto& sent = simulation.keyEvents();
        if (c.event == 0) {
            EXPECT_EQ(sent.size(), before) << c.x << "," << c.y;
        } else {
            // Must stop the test on failure, since back() on an empty list is undefined.
            ASSERT_EQ(sent.size(), before + 1) << c.x << "," << c.y;
            EXPECT_EQ(sent.back(), (std::pair<uint32_t, int32_t>{c.event, 0})) << c.x << "," << c.y;
        }
    }
    // The current setting's area sends its event again: nothing is suppressed.
    const size_t downs = eventsSent(key::flapsDown);
    click(35, 45);
    click(35, 45);
    EXPECT_EQ(eventsSent(key::flapsDown), downs + 2);
}

using panel_test::runCommand;

TEST(FlapLeverCheck, ThePluginPassesTheValidator) {
    std::string out;
    // The exit code and the text are checked separately; the output is printed if either check
    // fails.
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), out), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
}

}  // namespace
