// The inspector on the altimeter and the test plug-ins, and the JSON writer.
#include <gtest/gtest.h>

#include "host/check/inspection.h"
#include "host/check/json_writer.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the module inspector over plug-in files and checks what it finds in three forms: the text
// listing, the ModuleView itself and the JSON. A path goes through inspect(), which fills a view,
// and the listing or the JSON is then rendered from that view. Listings and JSON are searched for
// fragments, so text outside the fragments can change without failing a test. The refusal test
// calls inspectModule directly because inspect() expects success. The last test needs no plug-in:
// it drives the JSON writer by hand and compares its whole output.
std::string checkFixture(const std::string& name) { return std::string(CHECK_FIXTURE_DIR) + "/" + name + ".gauge"; }

// A failed load is recorded with the inspector's message but does not stop the test: the view is
// returned as far as it was filled. A caller that indexes into the view must therefore check the
// sizes first.
host::check::ModuleView inspect(const std::string& path) {
    host::check::ModuleView module;
    std::string error;
    EXPECT_TRUE(host::check::inspectModule(path, module, error)) << error;
    return module;
}

TEST(Inspect, TheAltimeterListing) {
    const std::string text = host::check::inspectionText(inspect(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s")));
    // Neighbouring literals without a comma join into one fragment, so those lines must follow
    // each other in the listing exactly, indentation included. A comma starts a new fragment, and
    // anything may stand between two of them. A fragment without a final line break, such as the
    // one ending in "BITMAP  1000", leaves the rest of its line open.
    for (const char* line : {
             "TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge: module id 0x13, 1 gauge, 4 resources\n",
             "gauge \"TALMIR-ZUNDA-Altimeter-2k2-v1s\"\n"
             "  header version 610, default width 57 mm, background 308 x 306, help ids none\n"
             "  elements (6):\n"
             "    #0 StaticImage bitmap 1000 (308 x 306, 24-bit) at (0, 0)\n"
             "       flags 0x4001 Transparent|Luminous; failures 7:1 freeze\n"
             "      #1 String at (200, 145), box 64 x 22\n",
             "         source 1: 76 pressure_setting_inhg (inches of mercury)\n"
             "         source 2: 75 pressure_setting_mb (millibars)\n"
             "         string callback, at most 5 characters, draw-text flags 0x25\n"
             "         text 0x00DCDCDC (220, 220, 220) on 0x00080808 (8, 8, 8)",
             "         font \"Courier New\", weight 400, character set 1\n",
             "            #4 Needle bitmap 2003 (130 x 21, 24-bit), pivot (153, 153) on the face, (9, 10) in the picture\n"
             "               flags 0x4003 Transparent|Erase|Luminous; failures 7:1 freeze\n"
             "               source value: 74 altitude (feet), value callback\n"
             "               at most 6 degrees per update; no calibration table: the value is the angle in degrees\n",
             "      #5 String at (8000, 2000), box 64 x 22\n",
             "  click areas (5):\n"
             "    #0 parent, whole gauge (0, 0, 308 x 306), cursor none\n"
             "      #1 child (64, 250, 14 x 24), cursor up, flags 0x20200000 LeftSingle|DownRepeat, key event 0x1015B "
             "pressure_setting_up\n",
             "      #4 child (2331, 250, 14 x 24), cursor down, flags 0x20200000 LeftSingle|DownRepeat, key event 0x1015C "
             "pressure_setting_down\n",
             "resources (4):\n"
             "  BITMAP  1000",
             "308 x 306, 24-bit\n",
         }) {
        // Each search starts at the top of the text, so the order of the fragments is not checked.
        EXPECT_NE(text.find(line), std::string::npos) << "missing:\n" << line << "\nin:\n" << text;
    }
}

TEST(Inspect, NestedAreasCalibrationIconStatesAndWaves) {
    const std::string flawed = host::check::inspectionText(inspect(checkFixture("flawed_clean")));
    // The wave line can be worked out by hand: 440 data bytes of 16-bit mono are 220 samples, and
    // 220 / 11025 Hz is 0.01995 s, printed as 0.020.
    for (const char* line : {
             "calibration table, 3 points: (90, 40) -> 0; (50, 80) -> 100; (10, 40) -> 200\n",
             "#3 Icon at (70, 5), 3 states: 1300 (8 x 8, 8-bit), 1303 (8 x 8, 8-bit), 1306 (8 x 8, 8-bit)\n",
             "source value: none, no callback\n",
             "WAVE    7001      484 bytes  PCM mono 16-bit 11025 Hz, 440 data bytes (0.020 s)\n",
         }) {
        EXPECT_NE(flawed.find(line), std::string::npos) << "missing:\n" << line << "\nin:\n" << flawed;
    }
    // A child of a nested parent shows its box and where it lies on the face.
    const std::string kinds = host::check::inspectionText(inspect(fixturePath("element_kinds")));
    // The child's box starts at (5, 5) and its parent's at (10, 10), which puts it at (15, 15) on
    // the face with its size unchanged. The leading spaces are part of the match, so the nesting
    // depth is checked too.
    EXPECT_NE(kinds.find("      #1 parent (10, 10, 40 x 30), cursor 0, help id 0x7\n"
                         "        #2 child (5, 5, 10 x 10) at (15, 15, 10 x 10), cursor hand, flags 0x20000000 "
                         "LeftSingle, mouse callback\n"),
              std::string::npos)
        << kinds;
    EXPECT_NE(kinds.find("help ids 0x7\n"), std::string::npos) << kinds;

    // Version 700: areas from the header, update callbacks, mask at + 1.
    const host::check::ModuleView pair = inspect(checkFixture("pair_700_clean"));
    // Stops the test here if the count is wrong, because the lines below index both gauges.
    ASSERT_EQ(pair.gauges.size(), 2u);
    EXPECT_EQ(pair.gauges[0].helpIds, std::vector<uint32_t>{0xAB07});
    EXPECT_TRUE(pair.gauges[0].elements[1].updateCallback);
    EXPECT_EQ(pair.gauges[1].elements[1].pictures[1].role, "mask");
    EXPECT_EQ(pair.gauges[1].elements[1].pictures[1].number, 3101);
    EXPECT_EQ(pair.gauges[1].areas.size(), 1u);
}

TEST(Inspect, ARefusedPluginGivesTheHostsError) {
    host::check::ModuleView module;
    std::string error;
    EXPECT_FALSE(host::check::inspectModule(fixturePath("wrong_module_id"), module, error));
    // Only the end of the message is matched, from the file name on, so the directory in front of
    // it does not matter.
    EXPECT_NE(error.find("wrong_module_id.gauge: module id: is 0x12, expected 0x13"), std::string::npos) << error;
}

TEST(Inspect, JsonHoldsTheSameAsTheListing) {
    const std::string json = host::check::inspectionJson(inspect(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s")));
    for (const char* fragment : {
             "\"name\": \"TALMIR-ZUNDA-Altimeter-2k2-v1s\"",
             "\"headerVersion\": 610",
             "\"defaultWidth\": 57",
             "\"variable\": \"altitude\"",
             "\"keyEventName\": \"pressure_setting_up\"",
             "\"face\": \"Courier New\"",
         }) {
        EXPECT_NE(json.find(fragment), std::string::npos) << fragment;
    }
    // Balanced brackets outside strings: a structural check; the build also
    // runs python3 -m json.tool on the command's output.
    int depth = 0;
    // Brackets inside a string are text and must not count, so the scan keeps track of whether it
    // is between quotes.
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string.
            // The variable c still holds the backslash, so the next test cannot fire in the same
            // round.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            // A closing bracket with nothing open ends the test at once; a final depth of 0 alone
            // would let "][" through.
            ASSERT_GT(depth, 0);
            --depth;
        }
    }
    EXPECT_EQ(depth, 0);
    // A string left open would have swallowed every bracket after it, so the depth alone does not
    // prove the structure.
    EXPECT_FALSE(inString);
}

TEST(JsonWriter, CommasNestingAndEscapes) {
    host::check::JsonWriter j;
    // The text value holds a quote, a backslash, a line break and a control character, each
    // needing its own escape. 1.0 / 0.0 is infinity, which JSON has no number for, so null is
    // expected.
    j.beginObject()
        .field("text", std::string("a \"quoted\"\\ line\n\x01"))
        .field("number", 29.92)
        .field("whole", int32_t(-3))
        .field("none", 1.0 / 0.0);
    // Empty containers are expected to close on the same line, as {} and [], while the filled list
    // puts each entry on its own line.
    j.key("list").beginArray().value(true).beginObject().endObject().beginArray().endArray().endArray();
    j.endObject();
    EXPECT_EQ(j.text(),
              "{\n"
              "  \"text\": \"a \\\"quoted\\\"\\\\ line\\n\\u0001\",\n"
              "  \"number\": 29.92,\n"
              "  \"whole\": -3,\n"
              "  \"none\": null,\n"
              "  \"list\": [\n"
              "    true,\n"
              "    {},\n"
              "    []\n"
              "  ]\n"
              "}\n");
}

}  // namespace
