// The engine instrument pair, loaded for real through the host core.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine_set_layout.h"
#include "tests/support/command_run.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::directionOf;
using panel_test::lightness;
using panel_test::blue;
using panel_test::Picture;

const std::string kName = "TALMIR-ZUNDA-Engine-Set-2k2-v1s";

// Elements in tree order: each the single child of the one before.
enum { TachFace, ManifoldFace, Tach2, Tach1, Manifold2, Manifold1 };

// How the gauge scales every reading.
double scaled(double reading) { return reading * 0.006103515625 * 24; }

// A reading that scales to exactly x, found among the doubles next to x's
// nearest reading.
double readingFor(double x) {
    double reading = x / 0.146484375;
    for (int i = 0; i < 16 && scaled(reading) != x; ++i)
        reading = std::nextafter(reading, scaled(reading) < x ? 1e300 : -1e300);
    EXPECT_EQ(scaled(reading), x) << "no reading scales to exactly " << x;
    return reading;
}

class EngineSet : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(kName); }
    double shown(int needle) { return this->needle(needle).source.value.number; }
};

TEST_F(EngineSet, RecordsTreeAndRoutines) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(std::string(header.name), kName);
    EXPECT_EQ(header.defaultWidth, 100u);
    EXPECT_EQ(gauge->areas, nullptr);

    // The chain: face, face, then the needles, engine 2's under engine 1's.
    ASSERT_EQ(gauge->elements().size(), 6u);
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(gauge->elements()[i].parent, int(i) - 1) << i;
        EXPECT_EQ(gauge->elements()[i].depth, int(i)) << i;
    }
    const ElementHeader& second = *gauge->elements()[ManifoldFace].element;
    EXPECT_EQ(second.resource, 2000);
    EXPECT_EQ(second.position.x, 310);
    EXPECT_EQ(gauge->elements()[TachFace].element->imageFlags, ImageTransparent | ImageLuminous);
    EXPECT_EQ(second.imageFlags, ImageTransparent | ImageLuminous);
    struct Expected {
        int index, resource, x, source;
        size_t points;
    } needles[] = {
        {Tach2, 1200, 150, 171, 3}, {Tach1, 1100, 150, 136, 3}, {Manifold2, 2200, 460, 187, 5}, {Manifold1, 2100, 460, 152, 5},
    };
    for (const Expected& e : needles) {
        const NeedleElement& n = needle(e.index);
        SCOPED_TRACE(e.resource);
        EXPECT_EQ(n.header.resource, e.resource);
        EXPECT_EQ(n.header.position.x, e.x);
        EXPECT_EQ(n.header.position.y, 153);
        EXPECT_EQ(n.header.offset.x, 10);
        EXPECT_EQ(n.header.offset.y, 10);
        EXPECT_EQ(n.header.imageFlags, ImageTransparent | ImageErase | ImageLuminous);
        EXPECT_EQ(n.header.failures, nullptr);
        EXPECT_EQ(n.source.id, e.source);
        EXPECT_EQ(n.maxDegreesPerUpdate, 360);
        ASSERT_EQ(n.pointCount, e.points);
        const NonlinearityPoint* table = e.points == 3 ? engine_set::kTachometerScale.data()
                                                       : engine_set::kManifoldScale.data();
        for (size_t p = 0; p < e.points; ++p) {
            EXPECT_EQ(n.table[p].x, table[p].x);
            EXPECT_EQ(n.table[p].y, table[p].y);
            EXPECT_EQ(n.table[p].value, table[p].value);
        }
    }
    // Each needle holds its own copy of its table.
    EXPECT_NE(needle(Tach1).table, needle(Tach2).table);
    EXPECT_NE(needle(Manifold1).table, needle(Manifold2).table);

    // The gauge takes in the second face beside the background.
    EXPECT_EQ(gauge->width, 612);
    EXPECT_EQ(gauge->height, 302);

    // Install binds both gate records before the pictures; no click areas.
    // Each update reads them, engine 1's first, before the elements.
    frames(1);
    std::string calls;
    for (const host::TracedCall& call : trace.calls) {
        calls += call.operation;
        if (call.variable) calls += " " + std::to_string(call.variable);
        calls += "; ";
    }
    EXPECT_EQ(calls.substr(0, calls.find("updateElements")),
              "queryElements; initVar 148; initVar 183; installElements; initializeElements; readVar 148; readVar 183; ");
    EXPECT_EQ(trace.count("installMouseAreas") + trace.count("registerMouseAreas"), 0u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// The tachometer at and past the end of its scale, and below it, on both needles.
TEST_F(EngineSet, TachometerWrapsPast3500) {
    const double justAbove = std::nextafter(readingFor(3500), 1e300);
    struct Case {
        const char* what;
        double reading, lowest, highest;
    } cases[] = {
        {"0", 0, 0, 0},
        {"16384 reads 2400", 16384, 2400, 2400},
        {"exactly 3500", readingFor(3500), 3500, 3500},
        {"just above 3500", justAbove, 1e-12, 1e-9},
        {"3600 shows as 100", readingFor(3600), 100 - 1e-9, 100 + 1e-9},
        {"7100 shows as 100", readingFor(7100), 100 - 1e-9, 100 + 1e-9},
        {"negative", -500, 0, 0},
    };
    for (const Case& c : cases) {
        vars().set(var::engine1Speed, c.reading);
        vars().set(var::engine2Speed, c.reading);
        settle();
        for (int n : {Tach1, Tach2}) {
            EXPECT_GE(shown(n), c.lowest) << c.what;
            EXPECT_LE(shown(n), c.highest) << c.what;
        }
    }
}

// While an engine's gate value is at or below 6000 its needle shows the
// stopped figure whatever the reading; above it, the reading by the rule.
// Engine 1's gate is set against engine 2's each time, so each needle must
// read its own engine's gate.
TEST_F(EngineSet, ManifoldGateRule) {
    struct Case {
        const char* what;
        double gate, manifold, expected;
    } cases[] = {
        {"gate 0: the top of the dial", 0, 4000, 2250},
        {"gate exactly 6000", 6000, 4000, 1590},
        {"gate 6000, reading ignored", 6000, 7000, 1590},
        {"negative gate: no clamp", -1000, 4000, 2360},
        {"gate 6000.5 opens", 6000.5, 4000, 4000},
        {"reading 499", 8000, 499, 500},
        {"reading exactly 6000", 8000, 6000, 6000},
        {"reading 6000.5", 8000, 6000.5, 3600.3},
        {"reading 7000", 8000, 7000, 4200},
        {"reading 5500, past the last point", 8000, 5500, 5500},
    };
    constexpr double kClosed = 0, kStopped = 2250;
    for (const Case& c : cases) {
        for (int engine : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + ", engine " + std::to_string(engine));
            const bool first = engine == 1;
            vars().set(first ? var::engine1Gate : var::engine2Gate, c.gate);
            vars().set(first ? var::engine2Gate : var::engine1Gate, kClosed);
            vars().set(first ? var::engine1Manifold : var::engine2Manifold, readingFor(c.manifold));
            vars().set(first ? var::engine2Manifold : var::engine1Manifold, readingFor(c.manifold));
            settle();
            EXPECT_NEAR(shown(first ? Manifold1 : Manifold2), c.expected, 1e-6);
            EXPECT_DOUBLE_EQ(shown(first ? Manifold2 : Manifold1), kStopped);
        }
    }
    // Past the last point the needle stands on it.
    EXPECT_NEAR(panel_test::turnBetween(item(Manifold2).angle, directionOf(engine_set::kManifoldPivot, 498, 260)), 0,
                1e-9);
}

// The gate records are read before the elements in the same update: the
// needle follows the reading in the very frame the gate opens.
TEST_F(EngineSet, GateIsFreshInTheSameUpdate) {
    show(var::engine1Gate, 0);
    EXPECT_DOUBLE_EQ(shown(Manifold1), 2250);
    vars().set(var::engine1Gate, 8000);
    vars().set(var::engine1Manifold, readingFor(3000));
    frames(1);
    EXPECT_DOUBLE_EQ(shown(Manifold1), 3000);
}

// The dials as drawn: each needle, set by hand, lies over the mark of its
// value, with dark face just either side of the mark; and the scales run
// as a pilot reads them (20 hundred rpm straight up, 30 at the right; 30
// inches straight up, 50 at the right).
class EngineSetPicture : public EngineSet {
protected:
    // Needle paint along the needle, the mark's paint just past its tip,
    // and dark face beside the mark.
    void expectOnMark(const Picture& picture, int needle, double needleReach, double markRadius, double besideDegrees) {
        const double angle = item(needle).angle;
        const double cx = item(needle).x + 0.5, cy = item(needle).y + 0.5;
        EXPECT_GT(lightness(picture.around(cx, cy, needleReach, angle)), 180) << "needle";
        // The marks are white; the face between them dark, or a band's
        // green or yellow, in which blue is low.
        const uint32_t onMark = picture.around(cx, cy, markRadius, angle);
        EXPECT_TRUE(lightness(onMark) > 150 && blue(onMark) > 130) << "mark " << panel_test::hex(onMark);
        for (double beside : {besideDegrees, -besideDegrees}) {
            const uint32_t face = picture.around(cx, cy, markRadius, angle + beside);
            EXPECT_LT(blue(face), 90) << "beside the mark, " << beside << " degrees: " << panel_test::hex(face);
        }
    }
    void setManifold(int engine, double inches) {
        vars().set(engine == 1 ? var::engine1Gate : var::engine2Gate, 8000);
        vars().set(engine == 1 ? var::engine1Manifold : var::engine2Manifold, readingFor(inches * 75));
    }
    // A direction, as the angle of the needle, within a few degrees.
    void expectPointing(int needle, double degrees) {
        EXPECT_NEAR(panel_test::turnBetween(degrees, item(needle).angle), 0, 4) << item(needle).angle;
    }
};

TEST_F(EngineSetPicture, NeedlesStandOnTheirMarks) {
    struct Setting {
        double rpm1, rpm2, inches1, inches2;
    } settings[] = {{2350, 1000, 35, 20}, {3000, 2000, 50, 30}};
    for (const Setting& s : settings) {
        SCOPED_TRACE(testing::Message() << s.rpm1 << " rpm");
        vars().set(var::engine1Speed, readingFor(s.rpm1));
        vars().set(var::engine2Speed, readingFor(s.rpm2));
        setManifold(1, s.inches1);
        setManifold(2, s.inches2);
        settle();
        const Picture picture = Picture::ofGauge(gauge->display);
        // Tachometer marks every 50 rpm above 1200 (5.6 degrees apart),
        // every 100 below (6.1 degrees); manifold marks every inch.
        expectOnMark(picture, Tach1, 100, 120, 2.8);
        expectOnMark(picture, Tach2, 100, 120, s.rpm2 < 1200 ? 3 : 2.8);
        expectOnMark(picture, Manifold1, 90, 110, 2.2);
        expectOnMark(picture, Manifold2, 90, 110, 2.2);
        EXPECT_NE(picture.at(612 - 2, 150), panel_test::kBackdrop) << "the second face is drawn";
    }
    // Where the scales run: 2350 over the top to the right, 1000 at the
    // left, 2000 up, 3000 at the right; 30 inches up, 50 at the right.
    expectPointing(Tach1, 20);
    expectPointing(Tach2, 267);
    expectPointing(Manifold2, 270);
    expectPointing(Manifold1, 3);
    vars().set(var::engine1Speed, readingFor(2350));
    settle();
    expectPointing(Tach1, 306.5);
}

using panel_test::runCommand;

TEST(EngineSetCheck, ThePluginPassesTheValidator) {
    std::string out;
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kName), out), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
    // The manifold face and needles lie on the gauge, beside the background.
    EXPECT_EQ(out.find("NOTE"), std::string::npos) << out;
}

}  // namespace
