// The ADF indicator plug-in, loaded for real through the host core: what the
// card and the needle show for their readings, the knob's two click areas
// and the events they send, silently.
#include <gtest/gtest.h>

#include <string>

#include "adf_layout.h"
#include "platform/sound_script.h"
#include "tests/support/loaded_gauge.h"

namespace {

using panel_test::directionOf;

const std::string kName = "TALMIR-ZUNDA-ADF-2k2-v1s";

// Element numbers in tree order.
enum { Face, Card, Needle };

// A point inside each half of the knob.
constexpr int kLeftHalfX = 245, kRightHalfX = 290, kKnobY = 265;

class Adf : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(kName);
        host.frame();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }
};

TEST_F(Adf, InstallsItsTreeAndAreasAndDrawsWithoutComplaint) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 75u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "updateElements generateElements drawElements");
    EXPECT_EQ(gauge->width, 302);
    EXPECT_EQ(gauge->height, 302);
    ASSERT_EQ(list().items.size(), 3u);
    EXPECT_EQ(item(Card).kind, host::DrawKind::Sprite);
    EXPECT_EQ(item(Card).secondResource, adf::kCardMaskBitmap);
    ASSERT_NE(item(Card).secondImage, nullptr);
    EXPECT_EQ(item(Card).secondImage->width(), 256);
    EXPECT_EQ(item(Needle).kind, host::DrawKind::Needle);
    ASSERT_NE(item(Needle).image, nullptr);
    EXPECT_EQ(item(Needle).image->width(), 179);
    EXPECT_EQ(item(Needle).image->height(), 15);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

TEST_F(Adf, CardTurnsClockwiseByItsSetting) {
    // The callback gives 360 minus the setting, and the rotation scale of -1
    // turns the card clockwise by the setting, whole turns apart.
    struct Case {
        double setting, value;
    } cases[] = {{0, 360}, {90, 270}, {180, 180}, {270, 90}, {359, 1}, {360, 0}, {45.5, 314.5}};
    for (const Case& c : cases) {
        show(var::adfCard, c.setting);
        EXPECT_DOUBLE_EQ(state(Card).value[2], c.value) << c.setting;
        EXPECT_SAME_DIRECTION(item(Card).angle, c.setting);
        EXPECT_EQ(item(Card).pivotX, adf::kCardCentre.x);
        EXPECT_EQ(item(Card).pivotY, adf::kCardCentre.y);
    }
}

TEST_F(Adf, NeedlePointsAtTheBearingTablePointsAndBetweenThem) {
    struct Case {
        double bearing, x, y;
    } cases[] = {
        {0, 151, 17},   {90, 280, 152}, {180, 151, 281}, {270, 19, 152}, {359, 149, 17},
        {359.5, 149, 17},  // beyond the last point the needle stays there
        {-20, 151, 17},    // and before the first
    };
    for (const Case& c : cases) {
        show(var::adfBearing, c.bearing);
        EXPECT_NEAR(panel_test::turnBetween(item(Needle).angle, directionOf(adf::kPivot, c.x, c.y)), 0, 1e-9)
            << c.bearing;
    }
    // Between two points the needle turns in proportion to the value: the
    // four quadrants.
    for (double bearing : {45.0, 135.0, 225.0, 315.0}) {
        const int i = int(bearing / 90);
        const auto& a = adf::kBearingTable[size_t(i)];
        const auto& b = adf::kBearingTable[size_t(i + 1)];
        const double from = directionOf(adf::kPivot, a.x, a.y), to = directionOf(adf::kPivot, b.x, b.y);
        const double fraction = (bearing - a.value) / (b.value - a.value);
        show(var::adfBearing, bearing);
        EXPECT_NEAR(panel_test::turnBetween(item(Needle).angle, from + panel_test::turnBetween(from, to) * fraction), 0,
                    1e-9)
            << bearing;
    }
}

TEST_F(Adf, NeedleSwingsToTheStationInOneUpdate) {
    show(var::adfBearing, 0);
    vars().set(var::adfBearing, 180);
    frames(1);
    EXPECT_NEAR(panel_test::turnBetween(item(Needle).angle, directionOf(adf::kPivot, 151, 281)), 0, 1e-9);
}

TEST_F(Adf, FailedInstrumentHoldsTheNeedleButNotTheCard) {
    show(var::adfBearing, 90);
    simulation.setFailure(1, true);
    vars().set(var::adfCard, 30);
    show(var::adfBearing, 180);
    EXPECT_NEAR(panel_test::turnBetween(item(Needle).angle, directionOf(adf::kPivot, 280, 152)), 0, 1e-9);
    EXPECT_SAME_DIRECTION(item(Card).angle, 30);
    simulation.setFailure(1, false);
    show(var::adfBearing, 180);
    EXPECT_NEAR(panel_test::turnBetween(item(Needle).angle, directionOf(adf::kPivot, 151, 281)), 0, 1e-9);
}

TEST_F(Adf, KnobHalvesTurnTheCardSilently) {
    struct Case {
        int x, y;
        bool takesClick;
        int cursor;
        uint32_t helpId;
    } cases[] = {
        {kLeftHalfX, kKnobY, true, CursorDown, 0},
        {kRightHalfX, kKnobY, true, CursorUp, 0},
        {230, 245, true, CursorDown, 0},   // the left half's top-left pixel
        {301, 289, true, CursorUp, 0},     // the right half's last pixel on the face
        {270, kKnobY, false, CursorNone, 0xA000},  // the gap between the halves
        {150, 150, false, CursorNone, 0xA000},     // the dial
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().areaAt(*gauge, c.x, c.y, MouseLeftSingle).has_value(), c.takesClick) << c.x << "," << c.y;
        auto pointed = host.input().pointedArea(*gauge, c.x, c.y);
        ASSERT_TRUE(pointed) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->cursor, c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(pointed->area->helpId, c.helpId) << c.x << "," << c.y;
    }

    click(kRightHalfX, kKnobY);
    click(kRightHalfX, kKnobY);
    EXPECT_EQ(eventsSent(key::adfCardUp), 2u);
    EXPECT_EQ(vars().number(var::adfCard), 2);
    click(kLeftHalfX, kKnobY);
    click(kLeftHalfX, kKnobY);
    click(kLeftHalfX, kKnobY);
    EXPECT_EQ(eventsSent(key::adfCardDown), 3u);
    EXPECT_EQ(vars().number(var::adfCard), 359);
    // The key events go with value 0, and nothing is played.
    for (const auto& [id, value] : simulation.keyEvents()) EXPECT_EQ(value, 0) << std::hex << id;
    EXPECT_EQ(soundScriptPlayCount(), 0u);
    // The card shows its new setting at the next update.
    frames(1);
    EXPECT_SAME_DIRECTION(item(Card).angle, 359);
}

}  // namespace
