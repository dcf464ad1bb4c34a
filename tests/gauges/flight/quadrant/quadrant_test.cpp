// The throttle quadrant, loaded for real through the host core: what it hands
// the host, the values its lever drags send for pointer heights on, above and
// below the picture (also with the background installed at another height),
// the paired areas, the carburettor-air clicks and the trim steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "framework/ids.h"
#include "quadrant_layout.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"

namespace {

using namespace quadrant_layout;
using Events = std::vector<std::pair<uint32_t, int32_t>>;

const std::string kName = "TALMIR-ZUNDA-Quadrant-2k2-v1s";

enum { Body, CarbAir, TrimWheel, TrimIndicator, Mixture2, Mixture1, Propeller1, Propeller2, Throttle2, Throttle1 };

// A point inside each lever's drag area, across; and the events it sends.
struct DragArea {
    const char* name;
    int x;
    Events sent(int32_t v) const;
    uint32_t first, second;   // second 0: a single lever
};
Events DragArea::sent(int32_t v) const {
    Events out{{first, v}};
    if (second) out.push_back({second, v});
    return out;
}
const DragArea kDragAreas[] = {
    {"throttle 1", 248, key::engine1ThrottleSet, 0},
    {"throttle 2", 322, key::engine2ThrottleSet, 0},
    {"both throttles", 285, key::engine1ThrottleSet, key::engine2ThrottleSet},
    {"propeller 1", 55, key::engine1PropellerSet, 0},
    {"propeller 2", 121, key::engine2PropellerSet, 0},
    {"both propellers", 87, key::engine1PropellerSet, key::engine2PropellerSet},
    {"mixture 1", 436, key::engine1MixtureSet, 0},
    {"mixture 2", 510, key::engine2MixtureSet, 0},
    {"both mixtures", 470, key::engine1MixtureSet, key::engine2MixtureSet},
};

class Quadrant : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        open(kName);
        host.frame();
    }

    // The key events sent by `act`.
    template <class Act>
    Events eventsOf(Act act) {
        const size_t before = simulation.keyEvents().size();
        act();
        const auto& all = simulation.keyEvents();
        return Events(all.begin() + std::ptrdiff_t(before), all.end());
    }
    // Presses the left button at (x, y0) and moves it to (x, y).
    Events drag(int x, int y0, int y) {
        return eventsOf([&] {
            EXPECT_TRUE(host.input().press(*gauge, x, y0, host::MouseButton::Left, simulation.time())) << x << "," << y0;
            host.input().move(x, y, simulation.time());
            host.input().release(simulation.time());
        });
    }
    Events clickAt(int x, int y) {
        return eventsOf([&] { EXPECT_TRUE(click(x, y)) << x << "," << y; });
    }
    int carbAirState() {
        frames(1);
        return item(CarbAir).state;
    }
};

TEST_F(Quadrant, RecordsTreeAndInstall) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 100u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(gauge->width, 500);
    EXPECT_EQ(gauge->height, 166);
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "updateElements generateElements drawElements");
    // The background's installed size goes with the areas.
    bool sized = false;
    for (const auto& call : trace.calls) sized = sized || (call.operation == "installMouseAreas" && call.width == 500 && call.height == 166);
    EXPECT_TRUE(sized);

    struct Expected {
        int index;
        ElementKind kind;
        int32_t resource, x, y, variable;
        double scaleOrMin, max;
    } tree[] = {
        {Body, StaticImage, 1000, 0, 0, 0, 0, 0},
        {CarbAir, Icon, 7500, 427, 15, 0, 0, 0},
        {TrimWheel, MovingImage, 8500, 11, 9, 318, -16383, 16383},
        {TrimIndicator, MovingImage, 8000, 75, 45, 318, 16383, -16383},
        {Mixture2, Slider, 7003, 345, 110, 165, -0.0072021484375, 0},
        {Mixture1, Slider, 6003, 311, 70, 130, -0.007080078125, 0},
        {Propeller1, Slider, 4003, 35, 110, 129, -0.00762939453125, 0},
        {Propeller2, Slider, 5003, 85, 80, 164, -0.00762939453125, 0},
        {Throttle2, Slider, 3003, 287, 100, 163, -0.01007080078125, 0},
        {Throttle1, Slider, 2003, 222, 100, 128, -0.01007080078125, 0},
    };
    ASSERT_EQ(gauge->elements().size(), std::size(tree));
    for (const Expected& e : tree) {
        const ElementHeader& h = *state(e.index).element;
        EXPECT_EQ(h.kind, e.kind) << e.index;
        EXPECT_EQ(h.resource, e.resource) << e.index;
        EXPECT_EQ(h.position.x, e.x) << e.index;
        EXPECT_EQ(h.position.y, e.y) << e.index;
        EXPECT_EQ(state(e.index).depth, e.index) << "each element is the single child of the one before";
        EXPECT_EQ(h.failures, nullptr);
        const uint32_t flags = e.index == Body ? ImageTransparent | ImageLuminous
                                               : ImageTransparent | ImageErase | ImageLuminous;
        EXPECT_EQ(h.imageFlags, flags) << e.index;
        if (e.kind == Slider) {
            const auto& s = element<SliderElement>(e.index);
            EXPECT_EQ(s.ySource.id, e.variable) << e.index;
            EXPECT_EQ(s.yScale, e.scaleOrMin) << e.index;
            EXPECT_EQ(s.xScale, 0.0);
            EXPECT_EQ(s.xSource.id, 0);
            EXPECT_EQ(s.yCallback, nullptr);
        } else if (e.kind == MovingImage) {
            const auto& m = element<MovingImageElement>(e.index);
            EXPECT_EQ(m.ySource.id, e.variable) << e.index;
            EXPECT_EQ(m.yMin, e.scaleOrMin) << e.index;
            EXPECT_EQ(m.yMax, e.max) << e.index;
            EXPECT_EQ(m.xMin, m.xMax);
            EXPECT_EQ(m.yCallback, nullptr);
        }
    }
    const auto& icon = element<IconElement>(CarbAir);
    EXPECT_EQ(icon.source.id, 0);
    EXPECT_EQ(icon.callback, nullptr);
    EXPECT_EQ(icon.stateCount, 3u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(Quadrant, LeversFollowTheirVariables) {
    struct Case {
        int index;
        int32_t variable;
        double travel;
    } levers[] = {
        {Throttle1, var::engine1Throttle, 165}, {Throttle2, var::engine2Throttle, 165},
        {Propeller1, var::engine1Propeller, 125}, {Propeller2, var::engine2Propeller, 125},
        {Mixture1, var::engine1Mixture, 116}, {Mixture2, var::engine2Mixture, 118},
    };
    for (const Case& c : levers) {
        show(c.variable, 16384);
        EXPECT_DOUBLE_EQ(item(c.index).shiftY, -c.travel) << c.index;
        show(c.variable, -4096);
        EXPECT_DOUBLE_EQ(item(c.index).shiftY, c.travel / 4) << c.index;
    }
    // The wheel and the indicator run opposite ways over their travel.
    show(var::elevatorTrim, -16383);
    EXPECT_DOUBLE_EQ(item(TrimWheel).travelY, 0);
    EXPECT_DOUBLE_EQ(item(TrimIndicator).travelY, 242 - 122);
    show(var::elevatorTrim, 16383);
    EXPECT_DOUBLE_EQ(item(TrimWheel).travelY, 1600 - 160);
    EXPECT_DOUBLE_EQ(item(TrimIndicator).travelY, 0);
}

// Heights on, above and below the 166-pixel background: three quarters of
// it (124.5 pixels) carry 16384 down to 0 from the top, the next sixteenths
// 0 down to -4096, and beyond either end the value stays at that end.
TEST_F(Quadrant, EveryLeverAreaTurnsThePointersHeightIntoItsValue) {
    struct Height {
        int y;
        int32_t value;
    } heights[] = {
        {124, 0},      {0, 16318},    {-1, 16384},   {-75, 16384}, {-100000, 16384}, {125, -131},
        {155, -4079},  {156, -4096},  {224, -4096},  {100000, -4096}, {62, 8159},
    };
    for (const DragArea& area : kDragAreas) {
        for (const Height& h : heights) {
            EXPECT_EQ(drag(area.x, 60, h.y), area.sent(h.value)) << area.name << " at y " << h.y;
        }
    }
    // A press alone sends nothing: the areas take drags only.
    EXPECT_TRUE(eventsOf([&] { click(248, 60); }).empty());
}

TEST_F(Quadrant, PressesReachTheLeverAreasAboveAndBesideThePicture) {
    // Each area's own box decides, past the background's edges too.
    struct Case {
        int x, y;
        bool taken;
    } cases[] = {
        {248, -75, true}, {248, -76, false}, {248, 224, true}, {248, 225, false},
        {55, -20, true},  {55, -21, false},  {531, 100, true}, {532, 100, false}, {20, -5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().areaAt(*gauge, c.x, c.y, MouseLeftDrag).has_value(), c.taken) << c.x << "," << c.y;
    }
    EXPECT_EQ(drag(510, -20, 0), kDragAreas[7].sent(16318));
}

TEST_F(Quadrant, DragsMeasureTheBackgroundAsInstalledAtEachCall) {
    // A host that installs the background at twice its height: 0.75 H = 249.
    InstalledImage& background = *element<StaticImageElement>(Body).image;
    background.height = 332;
    EXPECT_EQ(drag(248, 60, 249), kDragAreas[0].sent(0));
    EXPECT_EQ(drag(248, 60, 0), kDragAreas[0].sent(16384));
    EXPECT_EQ(drag(248, 60, 124), kDragAreas[0].sent(8224));
    EXPECT_EQ(drag(248, 60, 311), kDragAreas[0].sent(-4079));
    background.height = 166;
    EXPECT_EQ(drag(248, 60, 124), kDragAreas[0].sent(0));
    // Nothing to measure against: no value at all rather than a division by 0.
    background.height = 0;
    EXPECT_TRUE(drag(248, 60, 124).empty());
}

TEST_F(Quadrant, CarburettorAirClicksSendTheirEventEachTimeAndMoveThePicture) {
    constexpr int kX = 405, kUp = 70, kMiddle = 102, kDown = 132;
    EXPECT_EQ(carbAirState(), 1) << "down after initialize";
    struct Step {
        int y;
        Events sent;
        int state;
    } steps[] = {
        {kUp, {{key::carburettorAirUp, 0}}, 2},
        {kUp, {{key::carburettorAirUp, 0}}, 2},   // again: the event again, the picture stays
        {kMiddle, {{key::carburettorAirMiddleOrDown, 0}}, 0},
        {kDown, {{key::carburettorAirMiddleOrDown, 0}}, 1},
        {kDown, {{key::carburettorAirMiddleOrDown, 0}}, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(clickAt(kX, s.y), s.sent) << s.y;
        EXPECT_EQ(carbAirState(), s.state) << s.y;
    }
    // The gauge's initialize puts the levers down again.
    clickAt(kX, kUp);
    gauge->header().initialize();
    EXPECT_EQ(carbAirState(), 1);
}

TEST_F(Quadrant, TheMixtureAreaComesFirstWhereTheCarburettorAirButtonsOverlapIt) {
    // x 414 to 424 lies in both; the engine-1 mixture's drag area is earlier in the list.
    EXPECT_TRUE(eventsOf([&] { click(418, 100); }).empty()) << "a press there is the mixture's, which takes drags only";
    EXPECT_EQ(drag(418, 100, 124), kDragAreas[6].sent(0));
    EXPECT_EQ(clickAt(413, 100), (Events{{key::carburettorAirMiddleOrDown, 0}}));
}

TEST_F(Quadrant, TrimStepsFromTheReportedTrimAndStopsAtItsLimits) {
    constexpr int kDecreaseY = 20, kCentreY = 80, kIncreaseY = 130;
    struct Case {
        double trim;
        int y;
        int32_t sent;
    } cases[] = {
        {0, kDecreaseY, -512},         {0, kIncreaseY, 512},         {-16000, kDecreaseY, -16383},
        {16000, kIncreaseY, 16383},    {-16383, kDecreaseY, -16383}, {16383, kIncreaseY, 16383},
        {-100.7, kIncreaseY, 412},     {100.7, kDecreaseY, -412},    {-15871, kDecreaseY, -16383},
        {-15870, kDecreaseY, -16382},  {9000, kCentreY, 0},
    };
    for (const Case& c : cases) {
        vars().set(var::elevatorTrim, c.trim);
        EXPECT_EQ(clickAt(17, c.y), (Events{{key::elevatorTrimSet, c.sent}})) << c.trim << " at y " << c.y;
    }
}

TEST_F(Quadrant, HeldTrimStepsRepeatFromTheTrimAtEachRepeat) {
    vars().set(var::elevatorTrim, 1000);
    const Events sent = eventsOf([&] {
        host.input().press(*gauge, 17, 20, host::MouseButton::Left, 0);
        vars().set(var::elevatorTrim, 488);   // as the simulator answers the first step
        host.input().tick(host::Input::kRepeatDelay);
        vars().set(var::elevatorTrim, -24);
        host.input().tick(host::Input::kRepeatDelay + 1 / host::Input::kRepeatRate);
        host.input().release(host::Input::kRepeatDelay + 1 / host::Input::kRepeatRate);
    });
    EXPECT_EQ(sent, (Events{{key::elevatorTrimSet, 488}, {key::elevatorTrimSet, -24}, {key::elevatorTrimSet, -536}}));
}

using panel_test::runCommand;

TEST(QuadrantCheck, ThePluginPassesTheValidator) {
    std::string out;
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), out), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
    // The engine-2 mixture's drag area lies mostly past the right edge, which
    // the host routes to; the indicator's window is a pixel wider than its
    // strip, across the axis it does not travel. Both are notes.
    EXPECT_NE(out.find("area 8 (child, box (487, -20, 45 x 300)) reaches past the 500 x 166 background (15% of it "
                       "lies on it); a drag area"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("NOTE pictures"), std::string::npos) << out;
    EXPECT_NE(out.find("the 9 x 122 window is larger than the 8 x 242 strip across its travel"),
              std::string::npos)
        << out;
}

}  // namespace
