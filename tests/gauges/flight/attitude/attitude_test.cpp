// The attitude indicator plug-in, loaded for real through the host core.

#include "tests/support/loaded_gauge.h"

namespace {

const std::string kAttitude = "TALMIR-ZUNDA-Attitude-2k2-v1s";

// Element numbers in tree order.
enum { Face, Card, Ring };

class Attitude : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kAttitude); }
    void show(double pitch, double bank) {
        vars().set(var::pitch, pitch);
        vars().set(var::bank, bank);
        frames(1);
    }
};

TEST_F(Attitude, RecordsAsTheInstrumentIsBuilt) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 100u);
    ASSERT_EQ(gauge->elements().size(), 3u);
    EXPECT_EQ(state(Card).parent, Face);
    EXPECT_EQ(state(Ring).parent, Card);

    const auto& card = element<SpriteElement>(Card);
    const auto& ring = element<SpriteElement>(Ring);
    EXPECT_EQ(card.header.imageFlags, ImageTransparent | ImageLuminous);
    EXPECT_EQ(ring.header.imageFlags, ImageTransparent | ImageLuminous);
    EXPECT_EQ(card.xSource.id, 0);
    EXPECT_EQ(card.ySource.id, var::pitch);
    EXPECT_EQ(card.rotationSource.id, var::bank);
    EXPECT_EQ(card.rotationCallback, nullptr);
    EXPECT_EQ(ring.ySource.id, 0);
    EXPECT_EQ(ring.rotationCallback, nullptr);
    EXPECT_EQ(card.header.position.x, 30);
    EXPECT_EQ(card.header.offset.y, 152);
    EXPECT_EQ(ring.header.position.y, 28);
    EXPECT_EQ(ring.header.offset.x, 152);
    EXPECT_FLOAT_EQ(card.textureScaleY, 0.45f);
    EXPECT_FLOAT_EQ(ring.textureScaleX, 0.95f);
    EXPECT_EQ(card.extra[0], 76);
    EXPECT_EQ(ring.extra[1], 48);
    for (int i : {Face, Card, Ring}) {
        const FailureBinding* f = state(i).element->failures;
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f[0].key, 8u);
        EXPECT_EQ(f[0].action, 0u);
        EXPECT_EQ(f[1].key, 0u);
    }

    // Pictures at their documented sizes, masks at the texture's number + 3.
    frames(1);
    EXPECT_EQ(item(Card).image->width(), 256);
    EXPECT_EQ(item(Card).secondResource, 2003);
    EXPECT_EQ(item(Card).secondImage->width(), 242);
    EXPECT_EQ(item(Card).secondImage->height(), 236);
    EXPECT_EQ(item(Ring).secondResource, 3003);
    EXPECT_EQ(item(Ring).secondImage->width(), 256);
    EXPECT_EQ(item(Ring).secondImage->height(), 250);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(Attitude, CardShiftsByTwiceTheLimitedPitchAndBothTurnByMinusTheBank) {
    struct Case {
        double pitch, bank, shown;
    } cases[] = {
        {0, 0, 0},     {20, 30, 20},     {43, -15, 43},  {-43, 45, -43}, {50, 0, 43},
        {-60, -90, -43}, {43.0001, 10, 43}, {1e9, 180, 43}, {-1e9, 0, -43},
    };
    for (const Case& c : cases) {
        show(c.pitch, c.bank);
        EXPECT_DOUBLE_EQ(item(Card).shiftY, 2 * c.shown) << c.pitch;
        EXPECT_DOUBLE_EQ(item(Card).shiftX, 0) << c.pitch;
        EXPECT_DOUBLE_EQ(item(Card).angle, -c.bank) << c.bank;
        EXPECT_DOUBLE_EQ(item(Ring).angle, -c.bank) << c.bank;
        EXPECT_DOUBLE_EQ(item(Ring).shiftX, 0);
        EXPECT_DOUBLE_EQ(item(Ring).shiftY, 0) << "the ring never shifts";
    }
    // At the limit the card has moved 86 pixels.
    show(90, 0);
    EXPECT_DOUBLE_EQ(item(Card).shiftY, 86);
    show(-90, 0);
    EXPECT_DOUBLE_EQ(item(Card).shiftY, -86);
}

// With the vacuum gone the gyro does not snap level: it stays where it
// stood, then topples over seconds of simulated time, slowly at first, to a
// bank 40 degrees steeper and a card 12 pitch units lower, while the
// aircraft flies level. Repaired, it shows the attitude again.
TEST_F(Attitude, VacuumFailureTopplesTheGyroOverSeconds) {
    show(20, 30);
    simulation.setFailure(8, true);
    show(0, 0);
    EXPECT_NEAR(item(Card).shiftY, 40, 0.01);
    EXPECT_NEAR(item(Card).angle, -30, 0.01);
    frames(180);  // 10 s: a quarter of the way (it speeds up as it goes)
    EXPECT_NEAR(item(Card).angle, -40, 0.3);
    EXPECT_NEAR(item(Ring).angle, -40, 0.3);
    EXPECT_NEAR(item(Card).shiftY, 34, 0.2);
    frames(200);  // past 20 s: toppled
    EXPECT_DOUBLE_EQ(item(Card).angle, -70);
    EXPECT_DOUBLE_EQ(item(Ring).angle, -70);
    EXPECT_DOUBLE_EQ(item(Card).shiftY, 16);
    EXPECT_FALSE(item(Face).hidden);
    EXPECT_FALSE(item(Card).hidden);
    simulation.setFailure(8, false);
    frames(1);
    EXPECT_DOUBLE_EQ(item(Card).shiftY, 0);
    EXPECT_DOUBLE_EQ(item(Ring).angle, 0);
}

TEST_F(Attitude, NoClickableAreaOnlyTheToolTip) {
    frames(1);
    for (int y = 0; y < 302; y += 15) {
        for (int x = 0; x < 302; x += 15) {
            EXPECT_FALSE(host.input().areaAt(*gauge, x, y, MouseLeftSingle)) << x << "," << y;
        }
    }
    auto pointed = host.input().pointedArea(*gauge, 151, 151);
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->area->helpId, 0xA40Au);
    EXPECT_FALSE(host.input().press(*gauge, 151, 151, host::MouseButton::Left, 0));
    EXPECT_TRUE(simulation.keyEvents().empty());
}

}  // namespace
