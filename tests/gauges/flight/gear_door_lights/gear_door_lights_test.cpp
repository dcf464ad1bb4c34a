// The gear and door warning lights, loaded for real through the host core:
// the lamp states for the gear readings at and next to their stops, the side
// lamp at the engine speed where it goes dark, and the gear lever's click.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/ids.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kName = "TALMIR-ZUNDA-Gear-Door-Lights-v1s";

enum { Face, WarningHousing, WarningLamp, GearLamps };

class GearLights : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
};

TEST_F(GearLights, RecordsTreeAndAreas) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 40u);
    EXPECT_EQ(std::string(header.name), kName);
    // The side lamp's housing stands beside the 170 x 240 face and widens
    // the gauge to reach it.
    EXPECT_EQ(gauge->width, 492);
    EXPECT_EQ(gauge->height, 240);
    EXPECT_EQ(trace.operations(), "queryElements installElements installMouseAreas registerMouseAreas initializeElements");

    struct Expected {
        int index;
        ElementKind kind;
        int32_t resource, x, y;
        uint32_t flags;
    } tree[] = {
        {Face, StaticImage, 1000, 0, 0, ImageTransparent | ImageLuminous},
        {WarningHousing, StaticImage, 2500, 296, 130, ImageTransparent | ImageLuminous},
        {WarningLamp, Icon, 3000, 296, 130, ImageTransparent | ImageErase | ImageBright},
        {GearLamps, Icon, 1500, 0, 0, ImageTransparent | ImageErase | ImageBright},
    };
    ASSERT_EQ(gauge->elements().size(), std::size(tree));
    for (const Expected& e : tree) {
        const ElementHeader& h = *state(e.index).element;
        EXPECT_EQ(h.kind, e.kind) << e.index;
        EXPECT_EQ(h.resource, e.resource) << e.index;
        EXPECT_EQ(h.position.x, e.x) << e.index;
        EXPECT_EQ(h.position.y, e.y) << e.index;
        EXPECT_EQ(h.imageFlags, e.flags) << e.index;
        EXPECT_EQ(state(e.index).depth, e.index);
        if (e.kind == Icon) {
            ASSERT_NE(h.failures, nullptr);
            EXPECT_EQ(h.failures[0].key, 1u);
            EXPECT_EQ(h.failures[0].action, 3u);
            EXPECT_EQ(h.failures[1].key, 0u);
        } else {
            EXPECT_EQ(h.failures, nullptr);
        }
    }
    EXPECT_EQ(element<IconElement>(WarningLamp).source.id, var::engine1Speed);
    EXPECT_EQ(element<IconElement>(WarningLamp).stateCount, 2u);
    EXPECT_EQ(element<IconElement>(GearLamps).source.id, var::gearLights);
    EXPECT_EQ(element<IconElement>(GearLamps).stateCount, 3u);

    // A parent inside the whole-gauge parent carries the help id; the lever
    // area inside it sends the gear-lever event itself.
    const MouseArea* a = gauge->areas;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0].kind, AreaParent);
    EXPECT_EQ(a[1].kind, AreaParent);
    EXPECT_EQ(a[1].helpId, 0xA125u);
    EXPECT_EQ(a[2].kind, AreaChild);
    EXPECT_EQ(a[2].keyEvent, key::gearLever);
    EXPECT_EQ(a[2].callback, nullptr);
    EXPECT_EQ(a[2].cursor, CursorHand);
    EXPECT_EQ(a[3].kind, AreaEndParent);
    EXPECT_EQ(a[4].kind, AreaEndParent);
    EXPECT_EQ(a[5].kind, AreaEnd);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(GearLights, GearLampsAreGreenOnlyDownAndDarkOnlyUpWithTheSecondReadingAtZero) {
    enum { Green = 0, None = 1, Red = 2 };
    struct Case {
        double gear, second;
        int lamp;
    } cases[] = {
        {16383, 0, Green}, {16383, 1, Green}, {16383, -5, Green}, {0, 0, None},
        {0, 1, Red},       {16382.9, 0, Red}, {0.1, 0, Red},      {8191, 0, Red},
        {0, 0.001, Red},
        // The variable table takes a reading past the gear's stops as the stop.
        {16384, 0, Green},
    };
    for (const Case& c : cases) {
        vars().set(var::gearSecond, c.second);
        show(var::gearLights, c.gear);
        EXPECT_EQ(item(GearLamps).state, c.lamp) << c.gear << ", second " << c.second;
        EXPECT_EQ(item(GearLamps).resource, 1500 + 3 * c.lamp) << c.gear << ", second " << c.second;
    }
}

TEST_F(GearLights, SideLampIsLitBelowEngineSpeedTen) {
    struct Case {
        double speed;
        int state;
    } cases[] = {{0, 0}, {9.99, 0}, {10, 1}, {2400, 1}, {-1, 0}};
    for (const Case& c : cases) {
        show(var::engine1Speed, c.speed);
        EXPECT_EQ(item(WarningLamp).state, c.state) << c.speed;
        EXPECT_EQ(item(WarningLamp).resource, 3000 + 3 * c.state) << c.speed;
    }
}

TEST_F(GearLights, TheLampFaceIsTheGearLever) {
    // The lever's box is (30, 20) inside its parent at (30, 20): (60..159,
    // 40..239) on the face, reached only where it lies inside the parent.
    struct Case {
        int x, y;
        bool sends;
    } cases[] = {{60, 40, true}, {129, 219, true}, {100, 100, true}, {59, 100, false},
                 {130, 100, false}, {100, 220, false}, {40, 30, false}};
    for (const Case& c : cases) {
        const size_t before = eventsSent(key::gearLever);
        click(c.x, c.y);
        EXPECT_EQ(eventsSent(key::gearLever) - before, c.sends ? 1u : 0u) << c.x << "," << c.y;
    }
    EXPECT_EQ(simulation.keyEvents().back(), (std::pair<uint32_t, int32_t>{key::gearLever, 0}));
}

using panel_test::runCommand;

TEST(GearLightsCheck, ThePluginPassesTheValidator) {
    std::string out;
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), out), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
}

}  // namespace
