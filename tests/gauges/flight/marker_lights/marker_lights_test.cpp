// The marker lights plug-in, loaded for real through the host core, its
// lever's click on the scripted sound backend: which lamp each marker value
// lights, and the lever that sends its toggle only when it moves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "marker_layout.h"
#include "platform/sound_script.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kName = "TALMIR-ZUNDA-OMI-2k2-v1s";

// Element numbers in tree order: the face holds both icons as its children.
enum { Face, Lamps, Lever };

// A point in each click area.
constexpr int kRightX = 134, kLeftX = 84, kAreaY = 190;

class MarkerLights : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(kName);
        frames(1);
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    void right() { click(kRightX, kAreaY); }
    void left() { click(kLeftX, kAreaY); }
    size_t toggles() { return eventsSent(key::markerSensitivityToggle); }
    // The lever picture shown after the next update.
    int leverShown() {
        frames(1);
        return item(Lever).state;
    }
};

TEST_F(MarkerLights, InstallsTwoIconsUnderTheFaceAndAreasOfTheLever) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 40u);
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "updateElements generateElements drawElements");
    EXPECT_EQ(state(Lamps).parent, Face);
    EXPECT_EQ(state(Lever).parent, Face);
    EXPECT_EQ(state(Lamps).pictures.size(), 4u);
    EXPECT_EQ(state(Lever).pictures.size(), 2u);
    for (const host::Image* picture : state(Lamps).pictures) {
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 217);
        EXPECT_EQ(picture->height(), 120);
    }

    struct Case {
        int x, y;
        bool takesClick;
        int cursor;
        uint32_t helpId;
    } cases[] = {
        {kRightX, kAreaY, true, CursorRight, 0}, {kLeftX, kAreaY, true, CursorLeft, 0},
        {114, 170, true, CursorRight, 0},        {103, 209, true, CursorLeft, 0},   // the areas' corners
        {108, kAreaY, false, CursorNone, 0xA41C},                                  // the gap between them
        {108, 62, false, CursorNone, 0xA41C},                                      // the A lamp
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().areaAt(*gauge, c.x, c.y, MouseLeftSingle).has_value(), c.takesClick) << c.x << "," << c.y;
        auto pointed = host.input().pointedArea(*gauge, c.x, c.y);
        ASSERT_TRUE(pointed) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->cursor, c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->helpId, c.helpId) << c.x << "," << c.y;
    }
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(MarkerLights, OnlyTheExactMarkerValuesLightALamp) {
    struct Case {
        double marker;
        int lamp;
    } cases[] = {
        {0, 0},         {1, 1},           {2, 2},   {3, 3},   {1.5, 0},
        {4, 0},         {2.0000001, 0},   {-0.0, 0}, {-1, 0}, {0.9999999999999999, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},  {3, 3},
    };
    for (const Case& c : cases) {
        show(var::markerReceived, c.marker);
        EXPECT_EQ(item(Lamps).state, c.lamp) << c.marker;
        EXPECT_EQ(item(Lamps).resource, marker::kLampsBitmap + 3 * c.lamp) << c.marker;
    }
}

TEST_F(MarkerLights, FailedReceiverLightsNoLamp) {
    show(var::markerReceived, 2);
    ASSERT_EQ(item(Lamps).state, 2);
    // A failed receiver shows its lamps dark (state 0); the lever stays.
    simulation.setFailure(1, true);
    frames(1);
    EXPECT_EQ(item(Lamps).state, 0);
    EXPECT_FALSE(item(Lamps).hidden);
    EXPECT_FALSE(item(Lever).hidden);
    simulation.setFailure(1, false);
    frames(1);
    EXPECT_EQ(item(Lamps).state, 2);
}

TEST_F(MarkerLights, LeverSendsItsToggleOnlyWhenItMoves) {
    ASSERT_EQ(leverShown(), 0) << "the lever starts left (HI)";
    // Left while left: the click, and nothing else.
    left();
    EXPECT_EQ(soundScriptPlayCount(), 1u);
    EXPECT_EQ(toggles(), 0u);
    EXPECT_EQ(leverShown(), 0);
    // Right, right, left: two toggles, three clicks.
    right();
    EXPECT_EQ(toggles(), 1u);
    EXPECT_EQ(leverShown(), 1);
    right();
    EXPECT_EQ(toggles(), 1u);
    EXPECT_EQ(leverShown(), 1);
    left();
    EXPECT_EQ(toggles(), 2u);
    EXPECT_EQ(leverShown(), 0);
    EXPECT_EQ(soundScriptPlayCount(), 4u);
    EXPECT_EQ(simulation.keyEvents().size(), 2u);
    for (const auto& [id, value] : simulation.keyEvents()) {
        EXPECT_EQ(id, key::markerSensitivityToggle);
        EXPECT_EQ(value, 0);
    }
    // A click between the areas moves nothing and plays nothing.
    click(108, kAreaY);
    EXPECT_EQ(soundScriptPlayCount(), 4u);
    // The click is wave 6001, one buffer made once: 628 bytes of 8-bit
    // stereo at 22050 Hz.
    const std::string calls = soundScriptLog();
    EXPECT_NE(calls.find("bytes 628 format 1/2/22050/8 -> buffer"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("createBuffer"), calls.rfind("createBuffer")) << calls;
}

TEST_F(MarkerLights, LeverPositionOutlivesKill) {
    right();
    ASSERT_EQ(toggles(), 1u);
    host.kill(gauge);
    ASSERT_NE(install(kName), nullptr) << firstLogLine();
    // The module still has the lever right; its picture starts from the
    // record, which the callback set.
    EXPECT_EQ(leverShown(), 1);
    right();
    EXPECT_EQ(toggles(), 1u);
    left();
    EXPECT_EQ(toggles(), 2u);
    EXPECT_EQ(leverShown(), 0);
}

}  // namespace
