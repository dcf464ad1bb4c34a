// The gauge kit's building blocks against a service table that records what
// each routine asks of the host: the order of the calls, which gauge and
// root they name, and the records the builders make.
#include <gtest/gtest.h>

#include <string>

#include "framework/gauge_builder.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/string_element.h"

namespace {

// What the routines asked of the host, as "operation" words; the roots and
// gauges named, and the background size handed to installMouseAreas.
struct Record {
    // Words are joined by single spaces with none in front, so "query" followed by "draw" gives
    // "query draw" and a whole life cycle can be compared as one string.
    std::string operations;
    // Root and gauge keep only the last value named; earlier calls are overwritten.
    ElementHeader* root = nullptr;
    GaugeHeader* gauge = nullptr;
    // Starts at -1 because 0 is a real outcome, the size handed over when there is no picture; -1
    // means installMouseAreas was not called.
    int32_t width = -1, height = -1;
    void add(const char* operation) { operations += operations.empty() ? operation : std::string(" ") + operation; }
};
Record record;
InstalledImage installedFace = {0, 0};
// When false, the recorder's installElements leaves the element's image pointer as it was, which
// stands for a face whose picture did not load.
bool installFace = true;

void onRoot(const char* operation, ElementHeader* root) {
    record.add(operation);
    record.root = root;
}
void onAreas(const char* operation, GaugeHeader* gauge) {
    record.add(operation);
    record.gauge = gauge;
}

// The lambdas capture nothing, as they must to convert to plain function pointers, so what they
// record goes into the namespace-level variables above.
const HostServices recorder = {
    .size = sizeof(HostServices),
    .queryElements = [](ElementHeader* root) { onRoot("query", root); },
    .installElements =
        [](ElementHeader* root, InstanceHandle) {
            onRoot("installElements", root);
            // The cast holds only because every root used in these tests is the header of a
            // StaticImageElement; a root of another kind would be written through the wrong
            // layout.
            if (installFace) reinterpret_cast<StaticImageElement*>(root)->image = &installedFace;
        },
    .installMouseAreas =
        [](MouseArea*, GaugeHeader* gauge, int32_t width, int32_t height) {
            onAreas("installMouseAreas", gauge);
            record.width = width;
            record.height = height;
        },
    .registerMouseAreas = [](MouseArea*, GaugeHeader* gauge) { onAreas("registerMouseAreas", gauge); },
    .initializeElements = [](ElementHeader* root) { onRoot("initialize", root); },
    .updateElements = [](ElementHeader* root) { onRoot("update", root); },
    .generateElements = [](ElementHeader* root, uint32_t) { onRoot("generate", root); },
    .drawElements = [](ElementHeader* root) { onRoot("draw", root); },
    .unregisterMouseAreas = [](MouseArea*, GaugeHeader* gauge) { onAreas("unregisterMouseAreas", gauge); },
    .killElements = [](ElementHeader* root) { onRoot("killElements", root); },
    .sendKeyEvent = [](KeyEventId, int32_t) {},
    .initVar = [](HostVar*) {},
    .readVar = [](HostVar*) {},
};

// Three version-610 gauges on one face each: with areas, with areas taken
// back after the elements, and without areas.
extern GaugeHeader withAreas, elementsFirst, withoutAreas;
// Shared by every gauge that uses roots, so an image installed by one test would still be there in
// the next unless it is cleared.
StaticImageElement face = {.header = {.kind = StaticImage, .resource = 1000}};
ElementHeader* const roots[] = {&face.header, nullptr};
MouseArea areas[] = {{.kind = AreaParent}, {.kind = AreaEndParent}, {.kind = AreaEnd}};

// The routines take the gauge itself as a template argument, which is why the header is declared
// extern before it is defined here.
GaugeHeader withAreas = kit::gauge610<kit::Routines610<withAreas, areas>>(
    {.name = "WithAreas", .elements = roots, .defaultWidth = 57});
GaugeHeader elementsFirst = kit::gauge610<kit::Routines610<elementsFirst, areas, kit::KillOrder::ElementsFirst>>(
    {.name = "ElementsFirst", .elements = roots, .defaultWidth = 57});
GaugeHeader withoutAreas =
    kit::gauge610<kit::Routines610<withoutAreas>>({.name = "WithoutAreas", .elements = roots, .defaultWidth = 57});

// A gauge that adds its own step after update.
extern GaugeHeader ownUpdate;
using Standard = kit::Routines610<ownUpdate>;
// The static update hides the inherited one, while the other routines still come from Standard.
// Calling Standard::update first puts "own" right after "update" in the record.
struct OwnUpdate : Standard {
    static void update() {
        Standard::update();
        record.add("own");
    }
};
GaugeHeader ownUpdate = kit::gauge610<OwnUpdate>({.name = "OwnUpdate", .elements = roots, .defaultWidth = 57});

// A version-700 module of two gauges: the routines act on the first.
extern GaugeModule pairModule;
StaticImageElement secondFace = {.header = {.kind = StaticImage, .resource = 2000}};
ElementHeader* const secondRoots[] = {&secondFace.header, nullptr};
MouseArea secondAreas[] = {{.kind = AreaParent}, {.kind = AreaEndParent}, {.kind = AreaEnd}};
using PairRoutines = kit::Routines700<pairModule>;
// Both gauges of the pair are built from the same PairRoutines, so they share one set of function
// pointers, and the routines can reach a gauge only through pairModule.
GaugeHeader firstOfPair =
    kit::gauge700<PairRoutines>({.name = "First", .elements = roots, .defaultWidth = 133, .mouseAreas = areas});
GaugeHeader secondOfPair = kit::gauge700<PairRoutines>(
    {.name = "Second", .elements = secondRoots, .defaultWidth = 96, .mouseAreas = secondAreas});
GaugeHeader* const pairGauges[] = {&firstOfPair, &secondOfPair, nullptr};
void pairInit() {}
void pairDeinit() {}
GaugeModule pairModule = kit::module(pairGauges, pairInit, pairDeinit);

// Runs the gauge's seven routines in the host's order.
std::string lifeCycle(const GaugeHeader& gauge) {
    // Clears what an earlier life cycle left, including the sizes, which go back to -1. Without
    // it, the operations of successive gauges would run together in one string.
    record = {};
    gauge.query();
    gauge.install(nullptr);
    gauge.initialize();
    gauge.update();
    gauge.generate(0);
    gauge.draw();
    gauge.kill();
    return record.operations;
}

class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        // The kit's routines reach the host through this global table entry, so it must point at
        // the recorder before any routine runs. TearDown sets it back to null so that no later
        // test records here by accident.
        ImportTable[0].services = &recorder;
        installedFace = {0, 0};
        installFace = true;
        // An earlier test's install leaves this pointing at installedFace, and the recorder never
        // clears it.
        face.image = nullptr;
    }
    void TearDown() override { ImportTable[0].services = nullptr; }
};

TEST_F(Kit, EachRoutineSetCallsTheServicesInItsOrder) {
    const std::string middle = "initialize update generate draw ";
    const struct {
        const GaugeHeader& gauge;
        std::string calls;
    } cases[] = {
        {withAreas, "query installElements installMouseAreas registerMouseAreas " + middle +
                        "unregisterMouseAreas killElements"},
        {elementsFirst, "query installElements installMouseAreas registerMouseAreas " + middle +
                            "killElements unregisterMouseAreas"},
        {withoutAreas, "query installElements " + middle + "killElements"},
        {ownUpdate, "query installElements initialize update own generate draw killElements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge.name);
        EXPECT_EQ(lifeCycle(c.gauge), c.calls);
        EXPECT_EQ(record.root, &face.header);
        // Only the mouse area services name a gauge. For the two rows without them, record.gauge
        // stays null and there is nothing to compare.
        if (c.calls.find("MouseAreas") != std::string::npos) {
            EXPECT_EQ(record.gauge, &c.gauge);
        }
    }
}

TEST_F(Kit, AreasGetTheInstalledBackgroundSizeOrNothingWithoutAPicture) {
    installedFace = {302, 290};
    withAreas.install(nullptr);
    EXPECT_EQ(record.width, 302);
    EXPECT_EQ(record.height, 290);

    // The image must be cleared as well as the flag, since the install above has already set it.
    // The record still holds 302 by 290 from that call, so reading 0 by 0 proves that the second
    // install handed over a new size.
    installFace = false;
    face.image = nullptr;
    withAreas.install(nullptr);
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.height, 0);
}

TEST_F(Kit, Version700RoutinesActOnTheFirstGaugeWhicheverGaugeIsCalled) {
    // The second gauge is run, yet the root recorded is the first gauge's face and not secondFace.
    // No mouse area calls appear although both headers have areas, because the version 700
    // routines leave them in the header.
    EXPECT_EQ(lifeCycle(secondOfPair), "query installElements " + std::string("initialize update generate draw ") +
                                           "killElements");
    EXPECT_EQ(record.root, &face.header);
    EXPECT_EQ(secondOfPair.query, firstOfPair.query);
    EXPECT_EQ(secondOfPair.kill, firstOfPair.kill);
}

TEST_F(Kit, HeadersAndTheModuleRecordCarryWhatTheGaugeSaysAndZeroElsewhere) {
    EXPECT_EQ(withAreas.headerVersion, HeaderVersion610);
    EXPECT_STREQ(withAreas.name, "WithAreas");
    EXPECT_EQ(withAreas.elements, roots);
    EXPECT_EQ(withAreas.defaultWidth, 57u);
    EXPECT_EQ(withAreas.mouseAreas, nullptr);  // a 610 gauge hands its areas over at install
    // The OR is zero only if both fields are zero, so one check covers the two.
    EXPECT_EQ(withAreas.reserved | withAreas.hostFlags, 0u);
    EXPECT_EQ(withAreas.hostInstance, nullptr);
    EXPECT_EQ(ownUpdate.update, &OwnUpdate::update);
    // OwnUpdate does not define kill, so the header must hold the inherited function; only update
    // differs from the standard set.
    EXPECT_EQ(ownUpdate.kill, &Standard::kill);

    EXPECT_EQ(secondOfPair.headerVersion, HeaderVersion700);
    EXPECT_EQ(secondOfPair.mouseAreas, secondAreas);
    EXPECT_EQ(secondOfPair.defaultWidth, 96u);

    EXPECT_EQ(pairModule.moduleId, GaugeModuleId);
    EXPECT_EQ(pairModule.init, pairInit);
    EXPECT_EQ(pairModule.deinit, pairDeinit);
    EXPECT_EQ(pairModule.flags | pairModule.reserved[0] | pairModule.reserved[1], 0u);
    EXPECT_EQ(pairModule.gauges, pairGauges);
    // Being constexpr, this also checks at compile time that the module builder works in a
    // constant expression when the hooks are left out.
    constexpr GaugeModule plain = kit::module(pairGauges);
    EXPECT_EQ(plain.init, plain.deinit);  // one hook with nothing to do
}

// Kept at namespace scope because the constexpr element below stores its address, and only an
// object with static storage has an address usable in a constant expression.
constexpr HighlightEntry highlights[] = {{5, 0, 1}, {0, 0, 0}};

TEST(StringElement, TheKitFillsTheFixedFieldsAndKeepsWhatTheGaugeGives) {
    constexpr StringElement window = kit::stringElement({
        .position = {20, 2},
        .sources = {{.id = 74}, {.id = 75}, {}},
        .boxWidth = 40,
        .boxHeight = 12,
        .textColour = colourWord(255, 255, 0),
        .fontFace = "Courier New",
        .maxChars = 4,
        .highlightTable = highlights,
    });
    EXPECT_EQ(window.header.kind, String);
    EXPECT_EQ(window.header.resource, -1);
    EXPECT_EQ(window.header.position.x, 20);
    EXPECT_EQ(window.header.imageFlags, ImageErase);
    EXPECT_EQ(window.sources[1].id, 75);
    EXPECT_EQ(window.sources[2].id, 0);
    EXPECT_EQ(window.textColour, colourWord(255, 255, 0));
    // Not set in the call above, so this and the other unnamed fields show what the kit supplies
    // by itself.
    EXPECT_EQ(window.backgroundColour, 0u);
    EXPECT_STREQ(window.fontFace, "Courier New");
    EXPECT_EQ(window.fontWeight, 400u);
    EXPECT_EQ(window.characterSet, 1u);
    EXPECT_EQ(window.drawTextFlags, 0x25u);
    EXPECT_EQ(window.maxChars, 4u);
    EXPECT_EQ(window.highlightFirst, 0);
    EXPECT_EQ(window.highlightLast, 0);
    EXPECT_EQ(window.highlightTable, highlights);
    EXPECT_EQ(window.text, nullptr);  // the host's buffer, given at install

    // A face of 31 characters fills the record's 32 bytes with its end.
    constexpr StringElement longest = kit::stringElement({.fontFace = "abcdefghijklmnopqrstuvwxyz01234"});
    EXPECT_STREQ(longest.fontFace, "abcdefghijklmnopqrstuvwxyz01234");
}

}  // namespace
