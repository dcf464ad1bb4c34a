// The two course deviation indicators, each loaded for real through the host
// core: the element tree and click areas, the card, flag and bar values for
// their readings, the OBS clicks with their sound, and panelhost check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/ids.h"
#include "platform/sound_script.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"
#include "vor_layout.h"

namespace {

using namespace vor_layout;

// What differs between the two indicators, written out independently of
// the gauge's own table.
struct Indicator {
    const char* name;
    int32_t course, toFrom, deviation;
    uint32_t courseDown, courseUp;
    bool glideslope;
};
const Indicator kIndicators[] = {
    {"TALMIR-ZUNDA-VOR1-2k2-v1s", 45, 43, 40, 0x1007E, 0x1007F, true},
    {"TALMIR-ZUNDA-VOR2-2k2-v1s", 54, 52, 50, 0x10080, 0x10081, false},
};

enum { Face, Card, ToFromFlag };
constexpr int kGlideslopeFlag = 3, kGlideslopeBar = 4;

// Points inside each half of the OBS knob.
constexpr int kObsLeftX = 30, kObsRightX = 65, kObsY = 262;

class Vor : public panel_test::GaugeTest, public ::testing::WithParamInterface<Indicator> {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(GetParam().name);
        host.frame();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    const Indicator& indicator() const { return GetParam(); }
    int deviationBar() const { return indicator().glideslope ? 5 : 3; }
};

std::string nameOf(const ::testing::TestParamInfo<Indicator>& info) {
    return info.param.glideslope ? "VOR1" : "VOR2";
}
INSTANTIATE_TEST_SUITE_P(BothIndicators, Vor, ::testing::ValuesIn(kIndicators), nameOf);

TEST_P(Vor, ElementTreeAsTheIndicatorIsBuilt) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 68u);
    EXPECT_EQ(std::string(header.name), indicator().name);
    EXPECT_EQ(gauge->width, 306);
    EXPECT_EQ(gauge->height, 306);

    struct Expected {
        ElementKind kind;
        int32_t resource;
        int x, y;
        int32_t source;
        uint32_t flags;
        bool fails;   // carries failure key 1, action 1
    };
    constexpr uint32_t kTEL = ImageTransparent | ImageErase | ImageLuminous;
    std::vector<Expected> expected = {
        {StaticImage, 1000, 0, 0, 0, ImageTransparent | ImageLuminous, false},
        {Sprite, 2500, 20, 20, indicator().course, kTEL, false},
        {Icon, 5500, 164, 98, indicator().toFrom, kTEL, true},
    };
    if (indicator().glideslope) {
        expected.push_back({Icon, 5000, 90, 130, 44, kTEL, true});
        expected.push_back({Slider, 1500, 78, 156, 41, kTEL, true});
    }
    expected.push_back({Slider, 2000, 151, 82, indicator().deviation, kTEL, true});

    ASSERT_EQ(gauge->elements().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const host::ElementState& s = state(int(i));
        const Expected& e = expected[i];
        SCOPED_TRACE("element " + std::to_string(i));
        EXPECT_EQ(s.element->kind, e.kind);
        EXPECT_EQ(s.element->resource, e.resource);
        EXPECT_EQ(s.element->position.x, e.x);
        EXPECT_EQ(s.element->position.y, e.y);
        EXPECT_EQ(s.element->imageFlags, e.flags);
        // A chain: each element is the single child of the one before.
        EXPECT_EQ(s.depth, int(i));
        if (e.fails) {
            ASSERT_NE(s.element->failures, nullptr);
            EXPECT_EQ(s.element->failures[0].key, 1u);
            EXPECT_EQ(s.element->failures[0].action, 1u);
            EXPECT_EQ(s.element->failures[1].key, 0u);
        } else {
            EXPECT_EQ(s.element->failures, nullptr);
        }
        int32_t source = 0;
        switch (e.kind) {
            case Sprite: source = element<SpriteElement>(int(i)).rotationSource.id; break;
            case Icon: source = element<IconElement>(int(i)).source.id; break;
            case Slider: {
                auto& slider = element<SliderElement>(int(i));
                source = slider.xSource.id ? slider.xSource.id : slider.ySource.id;
                break;
            }
            default: break;
        }
        EXPECT_EQ(source, e.source);
    }
    auto& card = element<SpriteElement>(Card);
    EXPECT_EQ(card.header.offset.x, 153);
    EXPECT_EQ(card.header.offset.y, 153);
    EXPECT_FLOAT_EQ(card.textureScaleX, 0.95f);
    EXPECT_FLOAT_EQ(card.textureScaleY, 0.95f);
    EXPECT_EQ(card.extra[0], 76);
    EXPECT_EQ(card.extra[1], 76);
    EXPECT_EQ(item(Card).secondResource, 2503);
    EXPECT_EQ(element<IconElement>(ToFromFlag).stateCount, 3u);
    // The deviation bar moves sideways only, the glideslope bar up and down only.
    EXPECT_DOUBLE_EQ(element<SliderElement>(deviationBar()).xScale, 5.0 / 12.0);
    EXPECT_EQ(element<SliderElement>(deviationBar()).yScale, 0.0);
    if (indicator().glideslope) {
        EXPECT_EQ(element<IconElement>(kGlideslopeFlag).stateCount, 2u);
        EXPECT_EQ(element<SliderElement>(kGlideslopeBar).xScale, 0.0);
        EXPECT_DOUBLE_EQ(element<SliderElement>(kGlideslopeBar).yScale, 5.0 / 12.0);
    }
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// The card's value is 360 - course, so 0 and 360 swap; the card turns
// counter-clockwise by the course (the host turns clockwise for positive
// angles), bringing the course under the index.
TEST_P(Vor, CardValueIsThreeSixtyLessTheCourse) {
    struct Case {
        double course, value;
    } cases[] = {{0, 360}, {360, 0}, {90, 270}, {275, 85}, {359, 1}};
    for (const Case& c : cases) {
        show(indicator().course, c.course);
        EXPECT_DOUBLE_EQ(element<SpriteElement>(Card).rotationSource.value.number, c.value) << c.course;
        EXPECT_SAME_DIRECTION(item(Card).angle, -c.course);
    }
}

// TO/FROM is read as a whole number: 0 the NAV flag, 1 TO, 2 FROM; any
// other value, 3 or -1 among them, shows TO.
TEST_P(Vor, ToFromValuesPickTheFlagState) {
    struct Case {
        double toFrom;
        int state;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}, {3, 0}, {4294967295.0 /* -1 */, 0}};
    for (const Case& c : cases) {
        show(indicator().toFrom, c.toFrom);
        EXPECT_EQ(item(ToFromFlag).state, c.state) << c.toFrom;
        EXPECT_EQ(item(ToFromFlag).resource, 5500 + 3 * c.state) << c.toFrom;
        EXPECT_FALSE(item(ToFromFlag).hidden);
    }
}

TEST_P(Vor, BarsMoveFiveTwelfthsOfAPixelPerUnit) {
    struct Case {
        double deviation, shift;
    } cases[] = {{0, 0}, {127, 127 * 5.0 / 12}, {-127, -127 * 5.0 / 12}, {12, 5}};
    for (const Case& c : cases) {
        show(indicator().deviation, c.deviation);
        EXPECT_DOUBLE_EQ(item(deviationBar()).shiftX, c.shift) << c.deviation;
        EXPECT_EQ(item(deviationBar()).shiftY, 0.0);
    }
    if (!indicator().glideslope) return;
    for (const Case& c : cases) {
        show(var::nav1GlideslopeDeviation, c.deviation);
        EXPECT_DOUBLE_EQ(item(kGlideslopeBar).shiftY, c.shift) << c.deviation;
        EXPECT_EQ(item(kGlideslopeBar).shiftX, 0.0);
    }
    // The glideslope bar reads its own receiver, not the course deviation.
    show(var::nav1CourseDeviation, 60);
    EXPECT_DOUBLE_EQ(item(kGlideslopeBar).shiftY, 5.0);
}

TEST_P(Vor, GlideslopeFlagInViewWhileNoGlideslopeIsReceived) {
    if (!indicator().glideslope) {
        // The second indicator carries neither the flag nor the bar.
        for (const auto& s : gauge->elements()) {
            EXPECT_NE(s.element->resource, 5000);
            EXPECT_NE(s.element->resource, 1500);
        }
        return;
    }
    struct Case {
        double received;
        int state;
    } cases[] = {{0, 1}, {1, 0}, {0.5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        show(var::nav1GlideslopeReceived, c.received);
        EXPECT_EQ(item(kGlideslopeFlag).state, c.state) << c.received;
    }
}

// The instrument's failure freezes the flags and bars; the card still turns.
TEST_P(Vor, FailureFreezesFlagsAndBars) {
    show(indicator().deviation, 24);
    show(indicator().toFrom, 1);
    simulation.setFailure(1, true);
    vars().set(indicator().deviation, -100);
    vars().set(indicator().toFrom, 0);
    vars().set(indicator().course, 90);
    frames(2);
    EXPECT_DOUBLE_EQ(item(deviationBar()).shiftX, 10.0);
    EXPECT_EQ(item(ToFromFlag).state, 0);
    EXPECT_SAME_DIRECTION(item(Card).angle, -90.0);
    simulation.setFailure(1, false);
    frames(1);
    EXPECT_EQ(item(ToFromFlag).state, 1);
}

TEST_P(Vor, ObsHalvesClickAndTurnTheCourse) {
    struct Case {
        int x, y;
        bool takes;
        int cursor;
    } cases[] = {
        {kObsLeftX, kObsY, true, CursorDown},   {kObsRightX, kObsY, true, CursorUp},
        {15, 230, true, CursorDown},            {79, 299, true, CursorUp},   // corners of the two boxes
        {47, kObsY, false, CursorNone},         // the gap between the halves
        {153, 153, false, CursorNone},          // the dial
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().areaAt(*gauge, c.x, c.y, MouseLeftSingle).has_value(), c.takes) << c.x << "," << c.y;
        auto pointed = host.input().pointedArea(*gauge, c.x, c.y);
        ASSERT_TRUE(pointed);
        EXPECT_EQ(pointed->area->cursor, c.cursor) << c.x << "," << c.y;
    }
    click(kObsLeftX, kObsY);
    click(kObsLeftX, kObsY);
    click(kObsRightX, kObsY);
    click(47, kObsY);
    click(153, 153);
    EXPECT_EQ(eventsSent(indicator().courseDown), 2u);
    EXPECT_EQ(eventsSent(indicator().courseUp), 1u);
    // The other receiver's OBS is never touched.
    const Indicator& other = kIndicators[indicator().glideslope ? 1 : 0];
    EXPECT_EQ(eventsSent(other.courseDown) + eventsSent(other.courseUp), 0u);
    EXPECT_EQ(soundScriptPlayCount(), 3u);
    // One buffer, from wave 7001: 628 bytes of 8-bit stereo at 22050 Hz.
    const std::string calls = soundScriptLog();
    EXPECT_NE(calls.find("createBuffer size 20 flags 0x000100E2 bytes 628 format 1/2/22050/8 -> buffer"),
              std::string::npos)
        << calls;
    EXPECT_EQ(calls.find("createBuffer"), calls.rfind("createBuffer"));
}

// Held, a half repeats; each repeat plays the click once and sends one event.
TEST_P(Vor, HeldObsRepeatsClickAndEventTogether) {
    host.input().press(*gauge, kObsRightX, kObsY, host::MouseButton::Left, simulation.time());
    frames(18);
    host.input().release(simulation.time());
    frames(9);
    const size_t sent = eventsSent(indicator().courseUp);
    EXPECT_GE(sent, 7u);
    EXPECT_EQ(soundScriptPlayCount(), sent);
    EXPECT_EQ(eventsSent(indicator().courseDown), 0u);
}

TEST_P(Vor, PanelhostCheckPasses) {
    std::string output;
    EXPECT_EQ(panel_test::runCommand(std::string(PANELHOST) + " check " + gaugePath(indicator().name), output), 0) << output;
    EXPECT_EQ(output.find("FAIL"), std::string::npos) << output;
}

}  // namespace
