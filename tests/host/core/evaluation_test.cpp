// Element evaluation on the element-kinds test plug-in: every kind's value,
// failure actions and the display-list dump.
#include <gtest/gtest.h>

#include "framework/ids.h"
#include "tests/support/loaded_gauge.h"

namespace {

enum { Face, Needle_, Text, Slider_, Icon_, Strip, Sprite_ };

class Kinds : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        open(fixturePath("element_kinds"), "Kinds");
        ASSERT_EQ(gauge->elements().size(), 7u);
    }
    void frame() { step(0.05); }
};

TEST_F(Kinds, EveryKindShowsItsValue) {
    vars().set(var::altitude, 50);
    vars().set(var::pressureSettingInches, 29.5);
    vars().set(var::pressureSettingMillibars, 1000);
    frame();
    EXPECT_NEAR(item(Needle_).angle, 45.0, 1e-9);            // half way from 0 to 90 degrees
    EXPECT_EQ(item(Text).text, "50");
    EXPECT_EQ(item(Text).highlightFirst, 1);
    EXPECT_EQ(item(Text).highlightLast, 2);
    EXPECT_DOUBLE_EQ(item(Slider_).shiftX, 5.0);             // 50 x 0.1
    EXPECT_DOUBLE_EQ(item(Slider_).shiftY, 10.0);            // callback 5 x 2
    EXPECT_EQ(item(Icon_).state, 0);
    EXPECT_EQ(item(Icon_).resource, 1300);
    EXPECT_DOUBLE_EQ(item(Strip).travelX, 20.0);             // half way along 60 - 20 pixels
    EXPECT_DOUBLE_EQ(item(Strip).travelY, 0.0);              // limits 0 and 0: never moves
    EXPECT_EQ(item(Strip).secondResource, 1403);
    EXPECT_DOUBLE_EQ(item(Sprite_).shiftX, 0.5);
    EXPECT_DOUBLE_EQ(item(Sprite_).shiftY, -5.0);
    EXPECT_DOUBLE_EQ(item(Sprite_).angle, -1000.0);
    EXPECT_EQ(item(Sprite_).secondResource, 1503);
    EXPECT_NE(item(Sprite_).secondImage, nullptr);
    EXPECT_FLOAT_EQ(float(item(Sprite_).textureScaleY), 0.75f);
    EXPECT_TRUE(log.lines.empty());
}

// With lists on demand the draw step leaves the list as it was, and the
// list built afterwards is the one built at the draw.
TEST_F(Kinds, AListOnDemandIsTheListTheDrawWouldHaveBuilt) {
    vars().set(var::altitude, 50);
    frame();
    const std::string eager = gauge->display.dump();
    host.setDisplayListsOnDemand(true);
    vars().set(var::altitude, 150);
    frame();
    EXPECT_EQ(gauge->display.dump(), eager);
    host.buildDisplayLists();
    const std::string built = gauge->display.dump();
    EXPECT_NE(built, eager);
    host.setDisplayListsOnDemand(false);
    frame();
    EXPECT_EQ(gauge->display.dump(), built);
}

// The list takes a new revision when, and only when, what it holds changes.
TEST_F(Kinds, AListKeepsItsRevisionUntilAnItemChanges) {
    vars().set(var::altitude, 50);
    frame();
    const uint64_t first = gauge->display.revision;
    EXPECT_NE(first, 0u);
    frame();
    EXPECT_EQ(gauge->display.revision, first);
    vars().set(var::altitude, 60);
    frame();
    const uint64_t moved = gauge->display.revision;
    EXPECT_NE(moved, first);
    EXPECT_NE(moved, 0u);
    vars().set(var::altitude, 50);
    frame();
    EXPECT_NE(gauge->display.revision, moved);
    EXPECT_NE(gauge->display.revision, first);   // the same items as before, but a revision only grows
}

TEST_F(Kinds, NeedleTableEndsAndTurningWithoutLimit) {
    struct Case {
        double value, angle;
    } cases[] = {{-50, 0}, {0, 0}, {150, 135}, {200, 180}, {900, 180}};
    for (const Case& c : cases) {
        vars().set(var::altitude, c.value);
        frame();
        EXPECT_NEAR(item(Needle_).angle, c.angle, 1e-9) << c.value;   // limit 0: no limit
    }
}

TEST_F(Kinds, HighlightTableEntryForTheSelectionWinsOverTheCallbacksRange) {
    for (auto [selection, first, last] : {std::tuple{5u, 0, 1}, {0u, 1, 2}, {9u, 1, 2}}) {
        simulation.setSelection(selection);
        frame();
        EXPECT_EQ(item(Text).highlightFirst, first) << selection;
        EXPECT_EQ(item(Text).highlightLast, last) << selection;
    }
}

TEST_F(Kinds, TextIsCutAtItsMaximumCharacters) {
    vars().set(var::altitude, 1234567);
    frame();
    EXPECT_EQ(item(Text).text, "1234");
}

TEST_F(Kinds, StringStateMovingImageEnds) {
    for (auto [inches, travel] : {std::pair{27.0, 0.0}, {28.0, 0.0}, {31.0, 40.0}, {40.0, 40.0}}) {
        vars().set(var::pressureSettingInches, inches);
        frame();
        EXPECT_DOUBLE_EQ(item(Strip).travelX, travel) << inches;
    }
}

TEST_F(Kinds, IconStateIsTheModulesOwnValue) {
    frame();
    // The left-click child is at (5, 5) inside the nested parent at (10, 10).
    EXPECT_TRUE(host.input().press(*gauge, 16, 17, host::MouseButton::Left, 0));
    host.input().release(0);
    frame();
    EXPECT_EQ(item(Icon_).state, 1);
    EXPECT_EQ(item(Icon_).resource, 1303);
    const auto& events = simulation.keyEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (std::pair<uint32_t, int32_t>{0xF001, 16 * 1000 + 17}));
    EXPECT_EQ(events[1], (std::pair<uint32_t, int32_t>{0xF002, int32_t(MouseLeftSingle)}));
}

// Each failure action as the element shows it, with the callbacks running
// on throughout: the freeze holds the needle, the run-down slider glides to
// rest over its seconds, the lamp (off) goes to state 0 and stays drawn, the
// blanked text loses its text while its callback still writes the buffer.
TEST_F(Kinds, FailureActions) {
    vars().set(var::altitude, 100);
    frame();
    ASSERT_DOUBLE_EQ(item(Slider_).shiftX, 10);  // 100 x 0.1
    ASSERT_TRUE(host.input().press(*gauge, 16, 17, host::MouseButton::Left, 0));  // the icon to state 1
    host.input().release(0);
    frame();
    ASSERT_EQ(item(Icon_).state, 1);

    simulation.setFailure(7, true);
    vars().set(var::altitude, 200);
    frame();
    EXPECT_NEAR(item(Needle_).angle, 90, 1e-9);  // action 1: frozen at 100
    EXPECT_DOUBLE_EQ(item(Slider_).shiftX, 10);  // action 0: where it stood...
    EXPECT_EQ(item(Icon_).state, 0);             // action 2: the lamp dark, still drawn
    EXPECT_FALSE(item(Icon_).hidden);
    EXPECT_FALSE(item(Text).hidden);             // action 3: the box stays, the text goes
    EXPECT_EQ(item(Text).text, "");
    EXPECT_STREQ(element<StringElement>(Text).text, "200");  // ...but its callback ran

    frame();
    EXPECT_GT(item(Slider_).shiftX, 9);          // ...then falling
    EXPECT_LT(item(Slider_).shiftX, 10);
    EXPECT_LT(item(Slider_).shiftY, 10);

    // The module's own logic runs on: a click still steps the icon's value.
    ASSERT_TRUE(host.input().press(*gauge, 16, 17, host::MouseButton::Left, 0));
    host.input().release(0);
    for (int i = 0; i < 30; ++i) frame();        // 1.5 s more
    EXPECT_DOUBLE_EQ(item(Slider_).shiftX, 0);   // at rest
    EXPECT_DOUBLE_EQ(item(Slider_).shiftY, 0);
    EXPECT_NEAR(item(Needle_).angle, 90, 1e-9);

    simulation.setFailure(7, false);
    frame();
    EXPECT_NEAR(item(Needle_).angle, 180, 1e-9);
    EXPECT_DOUBLE_EQ(item(Slider_).shiftX, 20);
    EXPECT_EQ(item(Text).text, "200");
    EXPECT_EQ(item(Icon_).state, 2);
    EXPECT_FALSE(item(Icon_).hidden);
}

// The gauge's size is its background's: the size a module hands over with
// its click areas, before or after its pictures, changes nothing.
TEST_F(Kinds, TheBackgroundAloneSizesTheGauge) {
    EXPECT_EQ(gauge->width, 100);
    EXPECT_EQ(gauge->height, 80);
    host.installMouseAreas(gauge->areas, &gauge->header(), 640, 480);
    host.installElements(gauge->root(), module->instance());
    host.installMouseAreas(gauge->areas, &gauge->header(), 33, 22);
    frame();
    EXPECT_EQ(gauge->width, 100);
    EXPECT_EQ(gauge->height, 80);
    EXPECT_EQ(gauge->display.width, 100);
    EXPECT_EQ(gauge->display.height, 80);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(Kinds, DisplayListDumpsAsText) {
    vars().set(var::altitude, 50);
    frame();
    const std::string dump = gauge->display.dump();
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "gauge Kinds 100x80");
    // Everything lies on the luminous face, so everything is lit with it.
    EXPECT_NE(dump.find("0 Picture res=1000 at=(0,0) luminous\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  1 Needle res=1100 pivot=(50,40) offset=(2,2) angle=45.000 transparent luminous\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("  2 Text at=(20,2) box=40x12 text=\"50\" colour=0000FFFF background=00080808 "
                        "font=\"Courier New\" highlight=1..2/000000FF luminous\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("    5 Strip res=1400 window=1403 at=(40,60) travel=(25.600,0.000) transparent luminous\n"),
              std::string::npos)
        << dump;
}

}  // namespace
