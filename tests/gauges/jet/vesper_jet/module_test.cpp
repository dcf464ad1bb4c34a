// The module as a whole: its records, the one set of routines every gauge
// shares, and how the host drives gauges two to sixteen with them.
#include "host/core/element_tree.h"
#include "host/rules/element_kinds.h"
#include "jet_module.h"

namespace {

using jet_test::kGauges;

class Module : public jet_test::JetModule {};

TEST_F(Module, RecordsListTheSixteenGaugesInOrder) {
    const GaugeModule& linkage = module->linkage();
    EXPECT_EQ(linkage.moduleId, 0x13u);
    EXPECT_NE(linkage.init, linkage.deinit);  // two empty hooks, not one
    EXPECT_EQ(linkage.flags, 0u);
    ASSERT_EQ(module->gauges().size(), kGauges.size());
    const GaugeHeader& first = *module->gauges()[0];
    for (size_t i = 0; i < kGauges.size(); ++i) {
        const GaugeHeader& header = *module->gauges()[i];
        SCOPED_TRACE(kGauges[i].name);
        EXPECT_STREQ(header.name, kGauges[i].name);
        EXPECT_EQ(header.headerVersion, 700u);
        EXPECT_EQ(header.defaultWidth, kGauges[i].width);
        EXPECT_EQ(header.reserved, 0u);
        // One set of routines for all sixteen.
        EXPECT_EQ(header.query, first.query);
        EXPECT_EQ(header.install, first.install);
        EXPECT_EQ(header.initialize, first.initialize);
        EXPECT_EQ(header.update, first.update);
        EXPECT_EQ(header.generate, first.generate);
        EXPECT_EQ(header.draw, first.draw);
        EXPECT_EQ(header.kill, first.kill);
        // Each carries its own mouse-area list, opening with a whole-gauge parent.
        ASSERT_NE(header.mouseAreas, nullptr);
        const MouseArea& parent = header.mouseAreas[0];
        EXPECT_EQ(parent.kind, AreaParent);
        EXPECT_EQ(parent.x | parent.y | parent.width | parent.height, 0);
        EXPECT_EQ(parent.cursor, CursorNone);
        std::string why;
        EXPECT_TRUE(host::checkMouseAreas(header.mouseAreas, host::TreeLimits{}, why)) << why;
    }
    const uint32_t helpIds[] = {0xAB71, 0xA86D, 0xAB07, 0xA86B, 0xAB76, 0xAB00, 0xA50E, 0xA872,
                                0xAA28, 0xAB26, 0xAB2C, 0xA51C, 0xAB31, 0xAB62, 0,      0xAB24};
    for (size_t i = 0; i < kGauges.size(); ++i) EXPECT_EQ(module->gauges()[i]->mouseAreas[0].helpId, helpIds[i]);
}

TEST_F(Module, EntryPointKeepsNothingAndSucceedsForEveryReason) {
    auto entry = module->entryPoint();
    for (uint32_t reason : {0u, 1u, 2u, 3u, 77u}) {
        EXPECT_EQ(entry(nullptr, reason, nullptr), 1) << reason;
        EXPECT_EQ(entry(module->instance(), reason, nullptr), 1) << reason;
    }
    // The host still installs the pictures through the handle it passes.
    host::GaugeInstance* gauge = install("Airspeed");
    frames(1);
    ASSERT_NE(gauge->display.items.at(0).image, nullptr);
    EXPECT_EQ(gauge->display.items.at(0).image->width(), 133);
}

// Every element in tree order: kind, picture and whether its update callback
// slot is filled ("*").
TEST_F(Module, ElementTreesInDrawOrder) {
    const struct {
        const char* gauge;
        const char* tree;
    } cases[] = {
        {"Turn_Indicator", "StaticImage:4096 Needle:4112* Icon:4113 Needle:4128*"},
        {"Attitude", "StaticImage:4352 Sprite:4368* Sprite:4384 Slider:4400 Icon:4401 Needle:4416* Needle:4432*"},
        {"Altimeter", "StaticImage:4608 Needle:4656* Needle:4640* Needle:4624*"},
        {"Airspeed", "StaticImage:4864 Needle:4880*"},
        {"Vertical_Speed", "StaticImage:5120 Needle:5136*"},
        {"ADF", "StaticImage:5376 Needle:5424 Needle:5408 Needle:5392"},
        {"Compass", "StaticImage:5632 Needle:5680 Needle:5664 Needle:5648"},
        {"Tachometer", "StaticImage:5888 Needle:5920* Needle:5904*"},
        {"EGT", "StaticImage:6144 Needle:6160*"},
        {"Fuel_Quantity", "StaticImage:6400 Needle:6416*"},
        {"Fuel_Pressure", "StaticImage:8192 Needle:8208*"},
        {"Accelerometer", "StaticImage:8448 Needle:8464*"},
        {"Landing_Gear", "StaticImage:8704 Icon:8736* Icon:8720*"},
        {"Airbrakes", "StaticImage:8960 Icon:8960"},
        {"Stall", "StaticImage:9216 Icon:9216"},
        {"Flaps", "StaticImage:9472 Slider:9488"},
    };
    for (const auto& c : cases) {
        std::string tree;
        for (const host::ElementState& s : gauge(c.gauge).elements()) {
            const ElementHeader* e = s.element;
            tree += (tree.empty() ? "" : " ") + std::string(rules::elementKindName(e->kind)) + ":" +
                    std::to_string(e->resource) + (host::updateCallbackOf(e, 700) ? "*" : "");
            // Only one child each: every element is the single child of the one above.
            EXPECT_EQ(s.depth, int(&s - gauge(c.gauge).elements().data())) << c.gauge;
        }
        EXPECT_EQ(tree, c.tree) << c.gauge;
    }
}

// Whichever gauge the host installs, draws or kills, the shared routines
// name the first gauge's root element, and make no mouse-area calls.
TEST_F(Module, EveryRoutineHandsTheHostTheFirstGaugesRoot) {
    const std::string root = "root=Turn_Indicator#4096";
    for (const auto& g : kGauges) {
        SCOPED_TRACE(g.name);
        trace.clear();
        host::GaugeInstance* placed = install(g.name);
        ASSERT_NE(placed, nullptr);
        frames(1);
        host.kill(placed);
        const std::vector<std::string> expected = {
            "queryElements " + root,
            "installElements " + root + " module=set",
            "initializeElements " + root,
            "updateElements " + root,
            "generateElements " + root + " phase=0",
            "drawElements " + root,
            "killElements " + root,
        };
        EXPECT_EQ(elementCalls(), expected);
    }
}

// Each placed gauge has its own pictures, areas and display list, whether or
// not gauge one is installed too, and one gauge's routines never act twice
// on gauge one nor release it.
TEST_F(Module, EveryPlacedGaugeGetsItsOwnPicturesAreasAndDisplayList) {
    // Gauge one not installed: the calls naming it are ignored, the others work.
    install("Attitude");
    install("Flaps");
    frames(1);
    EXPECT_EQ(host.gauges().size(), 2u);
    EXPECT_EQ(gauge("Attitude").display.gauge, "Attitude");
    EXPECT_EQ(gauge("Attitude").display.width, 133);
    EXPECT_EQ(item("Attitude", 1).secondResource, 4369);
    ASSERT_NE(item("Attitude", 1).secondImage, nullptr);
    EXPECT_EQ(item("Flaps", 0).image->height(), 106);
    EXPECT_TRUE(gauge("Flaps").areasRegistered);
    EXPECT_EQ(gauge("Flaps").areas, module->gauges()[15]->mouseAreas);
    EXPECT_EQ(gauge("Flaps").width, 50);

    // All sixteen together.
    for (const auto& g : kGauges) install(g.name);
    vars().set(var::turnRate, 900);
    frames(1);
    for (size_t i = 0; i < kGauges.size(); ++i) {
        const host::GaugeInstance& g = gauge(kGauges[i].name);
        SCOPED_TRACE(kGauges[i].name);
        EXPECT_EQ(g.display.gauge, kGauges[i].name);
        EXPECT_EQ(g.display.items.size(), g.elements().size());
        EXPECT_EQ(g.display.items.at(0).resource, g.root()->resource);
        ASSERT_NE(g.display.items.at(0).image, nullptr);
        EXPECT_EQ(g.areas, module->gauges()[i]->mouseAreas);
        EXPECT_TRUE(g.areasRegistered);
        EXPECT_EQ(g.drawCount, g.name() == std::string("Attitude") || g.name() == std::string("Flaps") ? 2u : 1u);
    }
    // Gauge one's pointer turns 6 degrees a frame, not 6 for every gauge placed.
    const double start = item("Turn_Indicator", 3).angle;
    vars().set(var::turnRate, -900);
    frames(1);
    EXPECT_NEAR(item("Turn_Indicator", 3).angle - start, -6.0, 1e-9);
    EXPECT_EQ(gauge("Turn_Indicator").drawCount, 2u);

    // Killing another gauge leaves gauge one's pictures alone.
    host.kill(&gauge("Altimeter"));
    frames(1);
    ASSERT_NE(item("Turn_Indicator", 0).image, nullptr);
    EXPECT_TRUE(gauge("Turn_Indicator").installed);
    // Killing gauge one leaves the others running, and it installs again.
    host.kill(&gauge("Turn_Indicator"));
    show(var::airspeed, 100);
    EXPECT_DOUBLE_EQ(state("Airspeed", 1).value[0], 115.2);
    ASSERT_NE(item("Airspeed", 1).image, nullptr);
    host::GaugeInstance* again = install("Turn_Indicator");
    show(var::turnRate, -300);
    EXPECT_DOUBLE_EQ(again->elements().at(3).value[0], -300);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(Module, ClicksReachTheAreasOfTheirOwnHeader) {
    for (const auto& g : kGauges) install(g.name);
    frames(1);
    EXPECT_TRUE(click("Attitude", 110, 110));
    EXPECT_EQ(eventsSent(key::attitudeCageKnob), 1u);
    EXPECT_TRUE(click("Attitude", 5, 110));
    EXPECT_EQ(eventsSent(key::aircraftSymbolDown), 1u);
    EXPECT_TRUE(click("Attitude", 20, 110));
    EXPECT_EQ(eventsSent(key::aircraftSymbolUp), 1u);
    EXPECT_TRUE(click("Altimeter", 5, 100));
    EXPECT_EQ(eventsSent(key::pressureSettingDown), 1u);
    EXPECT_TRUE(click("Altimeter", 20, 100));
    EXPECT_EQ(eventsSent(key::pressureSettingUp), 1u);
    EXPECT_TRUE(click("ADF", 25, 110));
    EXPECT_TRUE(click("ADF", 10, 110));
    EXPECT_EQ(eventsSent(key::adfCardUp), 1u);
    EXPECT_EQ(eventsSent(key::adfCardDown), 1u);
    EXPECT_TRUE(click("Compass", 25, 110));
    EXPECT_TRUE(click("Compass", 10, 110));
    EXPECT_EQ(eventsSent(key::setHeadingUp), 1u);
    EXPECT_EQ(eventsSent(key::setHeadingDown), 1u);
    EXPECT_TRUE(click("Airbrakes", 19, 19));
    EXPECT_EQ(eventsSent(key::airbrakeSwitch), 1u);
    // The gear area runs below the 40-pixel face; clicks land only on the face.
    EXPECT_TRUE(click("Landing_Gear", 74, 39));
    EXPECT_EQ(eventsSent(key::gearLever), 1u);
    EXPECT_FALSE(click("Landing_Gear", 76, 20));
    // Gauges without child areas take no click.
    for (const char* name : {"Turn_Indicator", "Airspeed", "Stall", "Tachometer", "Fuel_Pressure"}) {
        EXPECT_FALSE(click(name, 20, 20)) << name;
    }
    EXPECT_EQ(host.input().pointedArea(gauge("Stall"), 20, 20)->area->helpId, 0u);
    EXPECT_EQ(host.input().pointedArea(gauge("Airspeed"), 20, 20)->area->helpId, 0xA86Bu);
}

// The lower half adds flap with an up-arrow cursor, the upper half takes it
// away with a down-arrow; the row y = 53 belongs to neither.
TEST_F(Module, FlapAreasTwoHalvesAndTheRowBetween) {
    install("Flaps");
    frames(1);
    const struct {
        int y;
        uint32_t event;
        Cursor cursor;
    } cases[] = {
        {0, key::flapsNotchDown, CursorDown},  {52, key::flapsNotchDown, CursorDown},
        {53, 0, CursorNone},                  {54, key::flapsNotchUp, CursorUp},
        {105, key::flapsNotchUp, CursorUp},
    };
    for (const auto& c : cases) {
        auto hit = host.input().areaAt(gauge("Flaps"), 25, c.y, MouseLeftSingle);
        if (c.event == 0) {
            EXPECT_FALSE(hit) << c.y;
            EXPECT_FALSE(click("Flaps", 25, c.y));
            continue;
        }
        ASSERT_TRUE(hit) << c.y;
        EXPECT_EQ(hit->area->keyEvent, c.event) << c.y;
        EXPECT_EQ(hit->area->cursor, c.cursor) << c.y;
        EXPECT_EQ(hit->area->mouseFlags, MouseLeftSingle | MouseDownRepeat);
    }
    EXPECT_EQ(host.input().pointedArea(gauge("Flaps"), 25, 53)->area->kind, AreaParent);

    // Each half moves the pointer the way its arrow shows.
    show(var::flapPosition, 16383);
    const double atDown = item("Flaps", 1).shiftY;
    ASSERT_TRUE(click("Flaps", 25, 80));  // the up-arrow
    frames(1);
    EXPECT_LT(item("Flaps", 1).shiftY, atDown);
    ASSERT_TRUE(click("Flaps", 25, 20));  // the down-arrow
    frames(1);
    EXPECT_DOUBLE_EQ(item("Flaps", 1).shiftY, atDown);
}

}  // namespace
