// The DME display unit loaded for real through the host core: the element
// tree, the drums' values for their readings (carries, the single-precision
// tenth, negative readings), the red bars, and the mode knob, TEST button and
// knobs with their events, icons and clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "dme_layout.h"
#include "framework/ids.h"
#include "platform/sound_script.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"

namespace {

using namespace dme_layout;

const std::string kName = "TALMIR-ZUNDA-DME-2k2-v1s";

enum {
    Face,
    BearingHundreds, BearingTens, BearingUnits,
    MilesTens, MilesUnits, MilesTenths,
    DistanceTens, DistanceUnits, DistanceTenths,
    ModeKnob, YellowLamp, RedLamp,
    MilesBar, DistanceBar,
};

// A point inside each click area.
struct Point {
    int x, y;
};
constexpr Point kVorDme{125, 130}, kRnav{172, 130}, kAppr{240, 155};
constexpr Point kTestLeft{420, 125}, kTestRight{450, 125};
constexpr Point kCourseDown{403, 225}, kCourseUp{433, 225};
constexpr Point kLowerLeft{403, 315}, kLowerRight{433, 315};

// A negative digit comes back as its 32-bit pattern read unsigned.
constexpr double unsignedOf(int32_t n) { return double(uint32_t(n)); }

class Dme : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(kName);
        host.frame();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    // A drum's value as the host keeps it: the callback's result.
    double drum(int index) { return state(index).value[1]; }
    // The icon states of the knob and the two lamps.
    std::string modeIcons() {
        return std::to_string(item(ModeKnob).state) + std::to_string(item(YellowLamp).state) +
               std::to_string(item(RedLamp).state);
    }
    void press(Point p) {
        click(p.x, p.y);
        frames(1);
    }
};

TEST_F(Dme, ElementTreeAsTheUnitIsBuilt) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 100u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(gauge->width, 488);
    EXPECT_EQ(gauge->height, 394);

    constexpr uint32_t kTE = ImageTransparent | ImageErase;
    struct Expected {
        ElementKind kind;
        int32_t resource;
        int x, y;
        int32_t source;
        double yMax;        // moving images; icons: the number of states
        uint32_t flags;
    } expected[] = {
        {StaticImage, 1000, 0, 0, 0, 0, ImageTransparent | ImageLuminous},
        {MovingImage, 4500, 270, 192, 45, 10, kTE | ImageLuminous},
        {MovingImage, 4500, 295, 192, 45, 10, kTE | ImageLuminous},
        {MovingImage, 4000, 327, 172, 45, 10, kTE},
        {MovingImage, 4500, 250, 75, 31, 10, kTE},
        {MovingImage, 4500, 290, 74, 31, 10, kTE},
        {MovingImage, 4000, 327, 55, 31, 100, kTE},
        {MovingImage, 4500, 270, 305, 35, 10, kTE},
        {MovingImage, 4500, 296, 305, 35, 10, kTE},
        {MovingImage, 4000, 327, 285, 35, 100, kTE},
        {Icon, 2500, 90, 175, 0, 3, kTE},
        {Icon, 3000, 3, 72, 0, 2, kTE | ImageBright},
        {Icon, 3500, 6, 259, 0, 2, kTE | ImageBright},
        {Icon, 5000, 245, 75, 49, 1, kTE},
        {Icon, 5000, 260, 305, 58, 1, kTE},
    };
    ASSERT_EQ(gauge->elements().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const Expected& e = expected[i];
        const host::ElementState& s = state(int(i));
        EXPECT_EQ(s.element->kind, e.kind);
        EXPECT_EQ(s.element->resource, e.resource);
        EXPECT_EQ(s.element->position.x, e.x);
        EXPECT_EQ(s.element->position.y, e.y);
        EXPECT_EQ(s.element->imageFlags, e.flags);
        EXPECT_EQ(s.element->failures, nullptr);
        EXPECT_EQ(s.depth, i == 0 ? 0 : 1);   // all children of the face
        if (e.kind == MovingImage) {
            auto& m = element<MovingImageElement>(int(i));
            EXPECT_EQ(m.xSource.id, 0);
            EXPECT_EQ(m.xMin, 0.0);
            EXPECT_EQ(m.xMax, 0.0);
            EXPECT_EQ(m.ySource.id, e.source);
            EXPECT_EQ(m.yMin, 0.0);
            EXPECT_EQ(m.yMax, e.yMax);
            EXPECT_EQ(item(int(i)).secondResource, e.resource + 3);
        } else if (e.kind == Icon) {
            auto& icon = element<IconElement>(int(i));
            EXPECT_EQ(icon.source.id, e.source);
            EXPECT_EQ(icon.stateCount, uint32_t(e.yMax));
            EXPECT_EQ(icon.callback == nullptr, e.source == 0);
        }
    }
    EXPECT_EQ(modeIcons(), "000");
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// Readings through the three drums of each window, at and around the carries.
TEST_F(Dme, DistanceDrumsAtTheirCarries) {
    struct Case {
        double reading;
        double tens, units, hundredths;
    } cases[] = {
        {12.5, 1, 2, 50},
        {0, 0, 0, 0},
        {9.99, 0, 9, 99},
        {10, 1, 0, 0},
        {19.995, 1, 9, 99},
        {20, 2, 0, 0},
        {99.995, 9, 9, 99},
        {100, 10, 0, 0},          // the tens drum at its upper limit
        {123.4, 12, 3, 40},       // and beyond it
        // A hair below 20 counts as 20 in the tens and units (the
        // single-precision tenth), while the rolling drum still shows 99.
        {20 - 1e-7, 2, 0, 99},
        {-0.5, 0, 0, unsignedOf(-50)},
        {-3, 0, unsignedOf(-3), 0},
    };
    for (const Case& c : cases) {
        for (int32_t id : {var::dmeMilesReading, var::dmeDistanceReading}) {
            show(id, c.reading);
            const int tens = id == var::dmeMilesReading ? MilesTens : DistanceTens;
            EXPECT_EQ(drum(tens), c.tens) << c.reading;
            EXPECT_EQ(drum(tens + 1), c.units) << c.reading;
            EXPECT_EQ(drum(tens + 2), c.hundredths) << c.reading;
        }
    }
}

TEST_F(Dme, BearingDrumsReadTheNav1Course) {
    struct Case {
        double course;
        double hundreds, tens, units;
    } cases[] = {
        {0, 0, 0, 0}, {275, 2, 7, 5}, {359, 3, 5, 9}, {360, 3, 6, 0}, {99.5, 0, 9, 9}, {100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        show(var::nav1Course, c.course);
        EXPECT_EQ(drum(BearingHundreds), c.hundreds) << c.course;
        EXPECT_EQ(drum(BearingTens), c.tens) << c.course;
        EXPECT_EQ(drum(BearingUnits), c.units) << c.course;
    }
}

// The host moves each strip in proportion to its drum value; a value past the
// upper limit (a negative digit read unsigned) leaves the strip at its end.
TEST_F(Dme, DrumStripsMoveADigitAtATime) {
    show(var::dmeMilesReading, 12.5);
    EXPECT_DOUBLE_EQ(item(MilesTens).travelY, 1 * kDigitPitch);
    EXPECT_DOUBLE_EQ(item(MilesUnits).travelY, 2 * kDigitPitch);
    EXPECT_DOUBLE_EQ(item(MilesTenths).travelY, 5 * kRollingPitch);   // half-way from 5 to 6
    show(var::nav1Course, 275);
    EXPECT_DOUBLE_EQ(item(BearingUnits).travelY, 5 * kRollingPitch);
    show(var::dmeDistanceReading, -3);
    EXPECT_DOUBLE_EQ(item(DistanceUnits).travelY, 10 * kDigitPitch);
    EXPECT_DOUBLE_EQ(item(DistanceTens).travelY, 0);
}

TEST_F(Dme, RedBarsShowBelowTen) {
    struct Case {
        double reading;
        bool shown;
    } cases[] = {{0, true}, {9.99, true}, {10, false}, {250, false}, {-5, true}};
    for (const Case& c : cases) {
        show(var::dmeMilesBarReading, c.reading);
        show(var::dmeDistanceBarReading, c.reading);
        EXPECT_EQ(state(MilesBar).value[0], c.shown ? 1.0 : -1.0) << c.reading;
        EXPECT_EQ(!item(MilesBar).hidden, c.shown) << c.reading;
        EXPECT_EQ(!item(DistanceBar).hidden, c.shown) << c.reading;
    }
    // Each bar reads its own variable.
    show(var::dmeMilesBarReading, 3);
    show(var::dmeDistanceBarReading, 30);
    EXPECT_FALSE(item(MilesBar).hidden);
    EXPECT_TRUE(item(DistanceBar).hidden);
}

TEST_F(Dme, ClickAreasCursorsAndEvents) {
    struct Case {
        Point p;
        int cursor;
        uint32_t event;   // 0: none
        bool repeats;
    } cases[] = {
        {kVorDme, CursorHand, key::dmeVorDme, false},
        {kRnav, CursorHand, key::dmeRnav, false},
        {kAppr, CursorHand, 0, false},
        {kTestLeft, CursorDown, 0, false},
        {kTestRight, CursorUp, 0, false},
        {kCourseDown, CursorDown, key::nav1CourseDown, true},
        {kCourseUp, CursorUp, key::nav1CourseUp, true},
        {kLowerLeft, CursorDown, 0, true},
        {kLowerRight, CursorUp, 0, true},
    };
    const uint32_t events[] = {key::dmeVorDme, key::dmeRnav, key::nav1CourseDown, key::nav1CourseUp};
    uint32_t plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        auto area = host.input().areaAt(*gauge, c.p.x, c.p.y, MouseLeftSingle);
        ASSERT_TRUE(area);
        EXPECT_EQ(area->area->cursor, c.cursor);
        EXPECT_EQ(bool(area->area->mouseFlags & MouseDownRepeat), c.repeats);
        std::map<uint32_t, size_t> before;
        for (uint32_t e : events) before[e] = eventsSent(e);
        press(c.p);
        EXPECT_EQ(soundScriptPlayCount(), ++plays);
        for (uint32_t e : events) EXPECT_EQ(eventsSent(e) - before[e], e == c.event ? 1u : 0u) << std::hex << e;
    }
    // The face between the areas takes no click.
    for (Point p : {Point{300, 20}, Point{50, 200}, Point{300, 140}}) EXPECT_FALSE(click(p.x, p.y));
    EXPECT_EQ(soundScriptPlayCount(), plays);
    // One buffer, from wave 7001: 1534 bytes of 16-bit mono at 11025 Hz.
    const std::string calls = soundScriptLog();
    EXPECT_NE(calls.find("createBuffer size 20 flags 0x000100E2 bytes 1534 format 1/1/11025/16 -> buffer"),
              std::string::npos)
        << calls;
    EXPECT_EQ(calls.find("createBuffer"), calls.rfind("createBuffer"));
}

TEST_F(Dme, ModeKnobAndLamps) {
    press(kRnav);
    EXPECT_EQ(modeIcons(), "110");
    press(kAppr);
    EXPECT_EQ(modeIcons(), "201");
    press(kVorDme);
    EXPECT_EQ(modeIcons(), "000");
    // TEST right lights both lamps and leaves the knob.
    press(kTestRight);
    EXPECT_EQ(modeIcons(), "011");
    // VOR/DME is still the mode, so selecting it again changes nothing.
    press(kVorDme);
    EXPECT_EQ(modeIcons(), "011");
    EXPECT_EQ(eventsSent(key::dmeVorDme), 2u);
}

// R NAV twice sends its event twice but sets the icons once: the lamps lit
// by TEST in between stay lit.
TEST_F(Dme, SelectingTheSameModeAgainOnlySendsItsEvent) {
    press(kRnav);
    press(kTestRight);
    EXPECT_EQ(modeIcons(), "111");
    press(kRnav);
    EXPECT_EQ(modeIcons(), "111");
    EXPECT_EQ(eventsSent(key::dmeRnav), 2u);
}

// TEST left shows VOR/DME with the lamps out but keeps the mode: R NAV then
// changes nothing, APPR sets the knob and the red lamp.
TEST_F(Dme, TestLeftKeepsTheSelectedMode) {
    press(kRnav);
    press(kTestLeft);
    EXPECT_EQ(modeIcons(), "000");
    press(kRnav);
    EXPECT_EQ(modeIcons(), "000");
    EXPECT_EQ(eventsSent(key::dmeRnav), 2u);
    press(kAppr);
    EXPECT_EQ(modeIcons(), "201");
}

// The mode and the icons outlive a kill: a later install goes on with them.
TEST_F(Dme, ModeOutlivesKill) {
    press(kAppr);
    host.kill(gauge);
    gauge = install(kName);
    ASSERT_NE(gauge, nullptr) << firstLogLine();
    frames(1);
    EXPECT_EQ(modeIcons(), "201");
    press(kAppr);
    EXPECT_EQ(modeIcons(), "201");
}

// Held, the course knob repeats; each repeat clicks once and sends one event.
TEST_F(Dme, HeldCourseKnobRepeats) {
    host.input().press(*gauge, kCourseDown.x, kCourseDown.y, host::MouseButton::Left, simulation.time());
    frames(18);
    host.input().release(simulation.time());
    frames(9);
    const size_t sent = eventsSent(key::nav1CourseDown);
    EXPECT_GE(sent, 7u);
    EXPECT_EQ(soundScriptPlayCount(), sent);
}

TEST_F(Dme, PanelhostCheckPasses) {
    std::string output;
    EXPECT_EQ(panel_test::runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), output), 0) << output;
    EXPECT_EQ(output.find("FAIL"), std::string::npos) << output;
}

}  // namespace
