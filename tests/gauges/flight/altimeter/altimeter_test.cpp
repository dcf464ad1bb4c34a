// The altimeter plug-in, loaded for real through the host core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/ids.h"
#include "tests/support/loaded_gauge.h"

namespace {

const std::string kName = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

// Element numbers in tree order.
enum { Face, SettingWindow, ShortNeedle, MiddleNeedle, LongNeedle, HiddenWindow };

class Altimeter : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
};

TEST_F(Altimeter, ExportsAndRecords) {
    EXPECT_EQ(module->linkage().moduleId, 0x13u);
    EXPECT_EQ(module->linkage().init, module->linkage().deinit);
    ASSERT_EQ(module->gauges().size(), 1u);
    EXPECT_EQ(module->gauges()[0]->headerVersion, 610u);
    EXPECT_EQ(module->gauges()[0]->defaultWidth, 57u);
    EXPECT_EQ(module->gauges()[0]->mouseAreas, nullptr);
    EXPECT_EQ(gauge->elements().size(), 6u);
}

TEST_F(Altimeter, EntryPointKeepsTheHandleForEveryReasonAndSucceeds) {
    auto entry = module->entryPoint();
    for (uint32_t reason : {0u, 1u, 2u, 3u, 77u}) {
        EXPECT_EQ(entry(module->instance(), reason, nullptr), 1) << reason;
    }
    // After a detach the module still works: a new install finds its pictures.
    EXPECT_EQ(entry(module->instance(), 0, nullptr), 1);
    host.kill(gauge);
    gauge = host.install(*module, kName);
    ASSERT_NE(gauge, nullptr);
    frames(1);
    EXPECT_NE(item(Face).image, nullptr);
}

TEST_F(Altimeter, NeedleAnglesFollowAltitude) {
    struct Case {
        double feet, longAngle, middleAngle, shortAngle;
    } cases[] = {
        {0, 270, 270, 270},
        {1500, 810, 324, 275.4},
        {-200, 198, 262.8, 269.28},
        {10000, 3870, 630, 306},
    };
    for (const Case& c : cases) {
        vars().set(var::altitude, c.feet);
        host.initializeElements(gauge->root());  // needles take the new value at once
        frames(1);
        EXPECT_NEAR(item(LongNeedle).angle, c.longAngle, 1e-9) << c.feet;
        EXPECT_NEAR(item(MiddleNeedle).angle, c.middleAngle, 1e-9) << c.feet;
        EXPECT_NEAR(item(ShortNeedle).angle, c.shortAngle, 1e-9) << c.feet;
    }
}

TEST_F(Altimeter, NeedlesTurnAtMostSixDegreesPerUpdate) {
    frames(1);
    vars().set(var::altitude, 1500);
    frames(1);
    EXPECT_DOUBLE_EQ(item(LongNeedle).angle, 276);
    EXPECT_DOUBLE_EQ(item(MiddleNeedle).angle, 276);
    EXPECT_DOUBLE_EQ(item(ShortNeedle).angle, 275.4);  // within one step
    frames(9);
    EXPECT_DOUBLE_EQ(item(LongNeedle).angle, 330);
    frames(80);  // 540 degrees take 90 updates
    EXPECT_DOUBLE_EQ(item(LongNeedle).angle, 810);
    EXPECT_DOUBLE_EQ(item(MiddleNeedle).angle, 324);
    EXPECT_NE(gauge->display.dump().find("angle=810.000"), std::string::npos);
}

TEST_F(Altimeter, SettingTextInBothUnitsAndOnlyInTheVisibleWindow) {
    struct Case {
        double units, inches, millibars;
        const char* text;
    } cases[] = {
        {0, 29.92, 1013.2, "29.92"},
        {1, 29.92, 1013.2, "1013 "},
        {-1, 29.92, 998.0, " 998 "},
        {0, 30.5, 1032.9, "30.50"},
        {0, 123456.0, 1013.2, "12345"},   // cut at the window's five characters
        {2, 29.92, 123456.0, "12345"},
    };
    for (const Case& c : cases) {
        vars().set(var::pressureUnitsSelector, c.units);
        vars().set(var::pressureSettingInches, c.inches);
        vars().set(var::pressureSettingMillibars, c.millibars);
        frames(1);
        EXPECT_EQ(item(SettingWindow).text, c.text);
        EXPECT_EQ(item(HiddenWindow).text, "");
    }
    EXPECT_EQ(item(SettingWindow).textColour, 0x00DCDCDCu);
    EXPECT_EQ(item(SettingWindow).backgroundColour, 0x00080808u);
    EXPECT_EQ(item(SettingWindow).fontFace, "Courier New");
    EXPECT_EQ(item(SettingWindow).highlightFirst, -1);
    EXPECT_EQ(item(HiddenWindow).x, 8000);
}

TEST_F(Altimeter, KnobAreasSendThePressureEventsAndTheWindowFollows) {
    frames(1);
    click(70, 260);  // right half of the lower-left screw
    EXPECT_EQ(eventsSent(key::pressureSettingUp), 1u);
    frames(1);
    EXPECT_EQ(item(SettingWindow).text, "29.93");
    click(45, 260);  // left half
    click(45, 260);
    EXPECT_EQ(eventsSent(key::pressureSettingDown), 2u);
    frames(1);
    EXPECT_EQ(item(SettingWindow).text, "29.91");
    EXPECT_NEAR(vars().number(var::pressureSettingMillibars), 29.91 * 33.8639, 1e-6);

    vars().set(var::pressureUnitsSelector, 1);
    vars().set(var::pressureSettingMillibars, 1013.0);
    click(70, 260);
    frames(1);
    EXPECT_EQ(item(SettingWindow).text, "1014 ");
}

// The knob is drawn where its two click boxes are: along the boxes' middle
// rows it reaches as far into the lowering half (x 40..54) as into the
// raising half (x 64..78). Around it lie the case (an even grey) and the
// bezel (near black there); the knob is neither.
TEST_F(Altimeter, KnobIsDrawnUnderBothClickAreas) {
    frames(1);
    const host::Image& face = *item(Face).image;
    const int caseGrey = panel_test::lightness(face.at(8, 262));
    auto onKnob = [&](int x, int y) {
        const int l = panel_test::lightness(face.at(x, y));
        return l > 10 && std::abs(l - caseGrey) > 2;
    };
    for (int y : {256, 259, 262}) {  // above the shadow it casts down and right
        int lowering = 0, raising = 0;
        for (int x = 40; x < 54; ++x) lowering += onKnob(x, y);
        for (int x = 64; x < 78; ++x) raising += onKnob(x, y);
        EXPECT_GE(lowering, 5) << "row " << y;
        EXPECT_GE(raising, 5) << "row " << y;
        EXPECT_LE(std::abs(lowering - raising), 3) << "row " << y << ": " << lowering << " against " << raising;
    }
}

// At night the setting window lies on the lit dial and is lit with it: the
// contrast of its figures against its dark background stays most of what it
// is by day.
TEST_F(Altimeter, SettingWindowStaysReadableAtNight) {
    frames(1);
    auto contrast = [&](const host::render::Lighting& lighting) {
        const panel_test::Picture picture = panel_test::Picture::ofGauge(list(), lighting);
        int darkest = 255, lightest = 0;
        for (int y = 145; y < 167; ++y) {
            for (int x = 200; x < 264; ++x) {
                const int l = panel_test::lightness(picture.at(x + 0.5, y + 0.5));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        return lightest - darkest;
    };
    const int day = contrast({});
    const int night = contrast({.night = true});
    EXPECT_GT(day, 150);
    EXPECT_GT(night, day * 6 / 10) << "day " << day << ", night " << night;
}

TEST_F(Altimeter, HoldingTheKnobRepeatsWhileHeld) {
    frames(1);
    auto& sim = simulation;
    host.input().press(*gauge, 70, 260, host::MouseButton::Left, sim.time());
    EXPECT_EQ(eventsSent(key::pressureSettingUp), 1u);
    frames(18);  // one second held: repeats from 0.4 s at 10 a second
    const size_t afterOneSecond = eventsSent(key::pressureSettingUp);
    EXPECT_GE(afterOneSecond, 7u);
    EXPECT_LE(afterOneSecond, 8u);
    host.input().release(sim.time());
    frames(18);
    EXPECT_EQ(eventsSent(key::pressureSettingUp), afterOneSecond);
    char expected[8];
    std::snprintf(expected, sizeof expected, "%5.2f", 29.92 + 0.01 * double(afterOneSecond));
    EXPECT_EQ(item(SettingWindow).text, expected);
}

TEST_F(Altimeter, PressureSettingStopsAtTheWindowLimits) {
    vars().set(var::pressureSettingInches, 30.995);
    for (int i = 0; i < 5; ++i) simulation.sendKeyEvent(key::pressureSettingUp, 0);
    EXPECT_DOUBLE_EQ(vars().number(var::pressureSettingInches), 31.0);
    vars().set(var::pressureSettingInches, 28.01);
    for (int i = 0; i < 5; ++i) simulation.sendKeyEvent(key::pressureSettingDown, 0);
    EXPECT_DOUBLE_EQ(vars().number(var::pressureSettingInches), 28.0);
}

TEST_F(Altimeter, FarOffAreasAreNeverReachedFromTheFace) {
    frames(1);
    for (int y = 0; y < 306; y += 3) {
        for (int x = 0; x < 308; x += 3) click(x, y);
    }
    // Only the two knob halves answered: every event came from a click on them.
    size_t knobClicks = 0;
    for (int y = 0; y < 306; y += 3) {
        for (int x = 0; x < 308; x += 3) knobClicks += (x >= 40 && x < 78 && !(x >= 54 && x < 64) && y >= 250 && y < 274);
    }
    EXPECT_EQ(eventsSent(key::pressureSettingUp) + eventsSent(key::pressureSettingDown), knobClicks);
    EXPECT_FALSE(host.input().press(*gauge, 2360, 260, host::MouseButton::Left, 0));
    auto hit = host.input().areaAt(*gauge, 70, 260, MouseLeftSingle);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->area->cursor, CursorUp);
}

TEST_F(Altimeter, StaticSystemFailureFreezesTheNeedles) {
    frames(1);
    simulation.setFailure(7, true);
    vars().set(var::altitude, 500);
    frames(5);
    EXPECT_DOUBLE_EQ(item(LongNeedle).angle, 270);
    simulation.setFailure(7, false);
    frames(1);
    EXPECT_DOUBLE_EQ(item(LongNeedle).angle, 276);
}

TEST_F(Altimeter, KillReleasesPicturesAndKeepsNoClicks) {
    frames(1);
    EXPECT_EQ(item(Face).image->width(), 308);
    EXPECT_EQ(item(LongNeedle).image->width(), 130);
    EXPECT_EQ(item(MiddleNeedle).image->height(), 15);
    EXPECT_EQ(item(ShortNeedle).image->width(), 58);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    host::GaugeInstance* killed = gauge;
    host.kill(killed);
    EXPECT_TRUE(host.gauges().empty());
    // Installing again continues with the same module.
    gauge = host.install(*module, kName);
    ASSERT_NE(gauge, nullptr);
    frames(1);
    EXPECT_EQ(item(SettingWindow).text, "29.92");
}

}  // namespace
