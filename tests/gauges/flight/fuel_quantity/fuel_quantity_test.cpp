// The fuel quantity indicator, loaded for real through the host core, its
// selector clicks on the scripted sound backend.
#include <cstdio>
#include <string>

#include "fuel_quantity_layout.h"
#include "platform/sound_script.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/wave_reading.h"

namespace {

using panel_test::directionOf;

const std::string kName = "TALMIR-ZUNDA-Fuel-Quantity-2k2-v1s";

enum { Face, Needle_, Knob };

// Each tank at a level of its own, so the needle tells which it shows.
constexpr int32_t kTanks[] = {var::fuelLeftMain, var::fuelLeftAux, var::fuelRightMain, var::fuelRightAux};
constexpr double kLevels[] = {1000000, 3000000, 5000000, 7000000};

// The centre of a label's click area.
struct Point {
    int x, y;
};
Point centreOf(const fuel_quantity::Box& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

class FuelQuantity : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        open(kName);
        // The engines idle from the start and burn from the main tanks: shut
        // their fuel valves so the levels stand where the test sets them.
        vars().set(var::engine1FuelValve, 0);
        vars().set(var::engine2FuelValve, 0);
        for (size_t i = 0; i < 4; ++i) vars().set(kTanks[i], kLevels[i]);
        settle();
    }
    void TearDown() override { soundSelectBackend(SoundBackendNone); }

    double shown() { return needle(Needle_).source.value.number; }
    int knob() { return item(Knob).state; }
    bool click(const fuel_quantity::Box& label) {
        const Point p = centreOf(label);
        const bool taken = LoadedGauge::click(p.x, p.y);
        frames(1);
        return taken;
    }
};

TEST_F(FuelQuantity, Records) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(header.defaultWidth, 100u);
    EXPECT_EQ(gauge->width, 248);
    EXPECT_EQ(gauge->height, 295);
    ASSERT_EQ(gauge->elements().size(), 3u);
    EXPECT_EQ(gauge->elements()[Knob].parent, Needle_);

    const NeedleElement& n = needle(Needle_);
    EXPECT_EQ(n.header.resource, 2000);
    EXPECT_EQ(n.header.position.x, 124);
    EXPECT_EQ(n.header.position.y, 173);
    EXPECT_EQ(n.header.offset.x, 0);
    EXPECT_EQ(n.header.offset.y, 2);
    EXPECT_EQ(n.source.id, 291);
    EXPECT_EQ(n.pointCount, 5u);
    EXPECT_EQ(n.maxDegreesPerUpdate, 360);
    EXPECT_EQ(n.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);

    const auto& icon = element<IconElement>(Knob);
    EXPECT_EQ(icon.header.resource, 5000);
    EXPECT_EQ(icon.header.position.x, 64);
    EXPECT_EQ(icon.header.position.y, 123);
    EXPECT_EQ(icon.stateCount, 4u);
    EXPECT_EQ(icon.source.id, 0);
    EXPECT_EQ(icon.callback, nullptr);
    EXPECT_EQ(icon.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
    for (int k = 0; k < 4; ++k) {
        ASSERT_LT(size_t(k), gauge->elements()[Knob].pictures.size());
        EXPECT_EQ(gauge->elements()[Knob].pictures[size_t(k)]->resource, 5000 + 3 * k);
    }

    // The click areas: one whole-gauge parent with the help text, the four labels.
    ASSERT_NE(gauge->areas, nullptr);
    const MouseArea* a = gauge->areas;
    EXPECT_EQ(a[0].kind, AreaParent);
    EXPECT_EQ(a[0].helpId, 0xA204u);
    EXPECT_EQ(a[0].cursor, CursorNone);
    EXPECT_EQ(a[0].width, 0);
    const fuel_quantity::Box labels[] = {{15, 124, 95, 50}, {15, 200, 95, 50}, {139, 124, 95, 50}, {139, 200, 95, 50}};
    for (int i = 0; i < 4; ++i) {
        const MouseArea& child = a[1 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(child.kind, AreaChild);
        EXPECT_EQ(child.x, labels[i].x);
        EXPECT_EQ(child.y, labels[i].y);
        EXPECT_EQ(child.width, labels[i].width);
        EXPECT_EQ(child.height, labels[i].height);
        EXPECT_EQ(child.cursor, CursorHand);
        EXPECT_EQ(child.helpId, 0u);
        EXPECT_EQ(child.mouseFlags, MouseLeftSingle);
        EXPECT_EQ(child.keyEvent, 0u);
        EXPECT_NE(child.callback, nullptr);
    }
    EXPECT_EQ(a[5].kind, AreaEndParent);
    EXPECT_EQ(a[6].kind, AreaEnd);

    // The four tank records are read, never bound.
    EXPECT_EQ(trace.count("initVar"), 0u);
    EXPECT_GE(trace.count("readVar"), 4u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// At load, before any click, the selector stands on LEFT MAIN and the
// needle shows the left main tank.
TEST_F(FuelQuantity, AtLoadTheLeftMainTankIsShown) {
    EXPECT_EQ(knob(), 0);
    EXPECT_DOUBLE_EQ(shown(), kLevels[0]);
    EXPECT_EQ(soundScriptPlayCount(), 0u);
}

// Each label turns the knob to its tank and the needle to that tank's level,
// with one click played and no key event sent; clicking a label again plays
// the click again and changes nothing else.
TEST_F(FuelQuantity, SelectorClicks) {
    struct Case {
        const char* label;
        fuel_quantity::Box box;
        int tank;
    } cases[] = {
        {"RT. AUX.", fuel_quantity::kRightAuxLabel, 3}, {"RT. AUX. again", fuel_quantity::kRightAuxLabel, 3},
        {"LEFT AUX.", fuel_quantity::kLeftAuxLabel, 1},  {"RIGHT MAIN", fuel_quantity::kRightMainLabel, 2},
        {"LEFT MAIN", fuel_quantity::kLeftMainLabel, 0}, {"LEFT MAIN again", fuel_quantity::kLeftMainLabel, 0},
    };
    uint32_t plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(click(c.box));
        EXPECT_EQ(soundScriptPlayCount(), ++plays);
        EXPECT_EQ(knob(), c.tank);
        EXPECT_DOUBLE_EQ(element<IconElement>(Knob).source.value.number, double(c.tank));
        EXPECT_DOUBLE_EQ(shown(), kLevels[c.tank]);
    }
    EXPECT_TRUE(simulation.keyEvents().empty());
    // The needle follows the selected tank as it drains.
    click(fuel_quantity::kRightAuxLabel);
    show(var::fuelRightAux, 2500000);
    EXPECT_DOUBLE_EQ(shown(), 2500000);
}

// The selection is the module's: initializing the elements again keeps it.
TEST_F(FuelQuantity, SelectionOutlivesInitialize) {
    click(fuel_quantity::kRightMainLabel);
    settle();
    EXPECT_EQ(knob(), 2);
    EXPECT_DOUBLE_EQ(shown(), kLevels[2]);
}

// Full puts the needle on F, half on the middle point, empty on E.
TEST_F(FuelQuantity, NeedleOnTheScale) {
    struct Case {
        double level;
        int x, y;
    } cases[] = {{8388608, 209, 82}, {4194304, 121, 60}, {0, 37, 83}, {9000000, 209, 82}};
    for (const Case& c : cases) {
        show(var::fuelLeftMain, c.level);
        EXPECT_SAME_DIRECTION(item(Needle_).angle, directionOf(fuel_quantity::kPivot, c.x, c.y)) << c.level;
    }
    // As drawn: the needle, clear of the knob, points at the mark of its
    // level, with dark window beside the mark: the F mark past its tip, the
    // half-tank index outside the marks.
    struct Drawn {
        double level, markRadius;
    } drawn[] = {{8388608, 119}, {4194304, 127}};
    for (const Drawn& d : drawn) {
        show(var::fuelLeftMain, d.level);
        const panel_test::Picture picture = panel_test::Picture::ofGauge(gauge->display);
        const double angle = item(Needle_).angle, cx = 124.5, cy = 173.5;
        EXPECT_GT(panel_test::lightness(picture.around(cx, cy, 70, angle)), 180) << d.level;
        EXPECT_GT(panel_test::lightness(picture.around(cx, cy, d.markRadius, angle)), 170) << d.level;
        for (double beside : {-2.5, 2.5})
            EXPECT_LT(panel_test::lightness(picture.around(cx, cy, d.markRadius, angle + beside)), 70) << d.level;
    }
}

// The click as built: PCM, mono, 16 bits, 22050 samples a second, 7008
// bytes of samples, and what a click plays.
TEST_F(FuelQuantity, ClickWave) {
    sound_test::Recording wave;
    std::string error;
    ASSERT_TRUE(sound_test::readWav(std::string(FUEL_ART_DIR) + "/wave_6001.wav", wave, error)) << error;
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.channels, 1u);
    EXPECT_EQ(wave.samples.size() * 2, 7008u);
    click(fuel_quantity::kLeftAuxLabel);
    const uint8_t* bytes = nullptr;
    EXPECT_EQ(soundScriptPlayedSamples(0, &bytes), 7008u);
}

using panel_test::runCommand;

TEST(FuelQuantityCheck, ThePluginPassesTheValidator) {
    std::string out;
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), out), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
    EXPECT_EQ(out.find("NOTE"), std::string::npos) << out;
}

}  // namespace
