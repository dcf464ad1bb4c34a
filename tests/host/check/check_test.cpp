// The validator on real plug-ins: every built plug-in passes, and each
// malformed or faulty one fails with the finding that names its fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "host/check/checks.h"
#include "host/check/isolation.h"
#include "tests/support/test_paths.h"

namespace {

using host::check::Finding;
using host::check::Status;

// Takes the bare fixture name and adds the folder and the .gauge ending. Fixtures reached through
// fixturePath are named separately, so the two helpers are not interchangeable.
std::string checkFixture(const std::string& name) { return std::string(CHECK_FIXTURE_DIR) + "/" + name + ".gauge"; }

// Runs the validator in this process and gathers what it reports, in the order of arrival. The
// callback holds a reference to the local vector, so it may only be called before checkModule
// returns.
std::vector<Finding> check(const std::string& path) {
    std::vector<Finding> findings;
    host::check::checkModule(path, [&](const Finding& f) { findings.push_back(f); });
    return findings;
}

// Used as the failure message of the expectations, so a failed test shows all findings and not
// only the one it looked for. The file name is left empty because the callers print the path or
// fixture themselves where it varies.
std::string listing(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings) out += host::check::formatFinding("", f) + "\n";
    return out;
}

// The checks that failed, once each.
std::set<std::string> failedChecks(const std::vector<Finding>& findings) {
    // Passes and notes are left out, so an empty set means that nothing failed. A check that fails
    // twice still gives one name, which lets callers compare against an exact set.
    std::set<std::string> names;
    for (const Finding& f : findings) {
        if (f.status == Status::Fail) names.insert(f.check);
    }
    return names;
}

// Status, check and fragment must all match in the same finding. An empty fragment is found in
// every message, so passing "" asks only whether the check reported that status at all.
bool has(const std::vector<Finding>& findings, Status status, const std::string& check, const std::string& fragment) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.status == status && f.check == check && f.message.find(fragment) != std::string::npos;
    });
}

TEST(Check, EveryBuiltPluginPasses) {
    std::vector<std::string> plugins;
    for (const auto& entry : std::filesystem::directory_iterator(PANEL_GAUGE_DIR)) {
        if (entry.path().extension() == ".gauge") plugins.push_back(entry.path().string());
    }
    // With no plug-ins found the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(plugins.empty());
    for (const std::string& plugin : plugins) {
        const auto findings = check(plugin);
        EXPECT_TRUE(failedChecks(findings).empty()) << plugin << "\n" << listing(findings);
        // Every check of the table ran and passed.
        size_t passes = 0;
        // The comparison adds 1 for each pass and 0 otherwise. Looking for failures alone would
        // miss a check that was skipped, since it reports no failure; it leaves this total short
        // of the table's size.
        for (const Finding& f : findings) passes += f.status == Status::Pass;
        EXPECT_EQ(passes, host::check::checkTable().size()) << plugin << "\n" << listing(findings);
    }
}

TEST(Check, TheSoundTestPluginsPass) {
    for (const char* name : {"flawed_clean", "pair_700_clean"}) {
        const auto findings = check(checkFixture(name));
        EXPECT_TRUE(failedChecks(findings).empty()) << name << "\n" << listing(findings);
    }
    // The element-kinds test gauge passes everything but its deliberately
    // long text, which its callback writes past the window's maximum.
    const auto kinds = check(fixturePath("element_kinds"));
    // The comparison is exact in both directions: a second failing check breaks it, and so does
    // text-buffers no longer failing.
    EXPECT_EQ(failedChecks(kinds), std::set<std::string>{"text-buffers"}) << listing(kinds);
}

// The box starts at (80, 60), so 20 of its 30 columns and 20 of its 25 rows lie on the 100 x 80
// background. That is 400 of 750 pixels, or 53%, which is reported without failing the plug-in.
TEST(Check, AnAreaReachingPastTheEdgeWithMostOfItOnIsANote) {
    const auto findings = check(checkFixture("flawed_area_overhangs"));
    EXPECT_TRUE(failedChecks(findings).empty()) << listing(findings);
    EXPECT_TRUE(has(findings, Status::Note, "click-areas",
                    "area 2 (child, box (80, 60, 30 x 25)) reaches past the 100 x 80 background (53% of it lies on it)"))
        << listing(findings);
}

// The DME's digit strips are narrower than their windows across their
// travel only: the windows' sides show the face, which is a note.
TEST(Check, ADrumStripNarrowerThanItsWindowAcrossItsTravelIsANote) {
    // The strip is 22 wide against a window of 30, but 330 long against 30, so it falls short only
    // across the travel. A strip too short along its travel is a failure instead, as
    // flawed_short_strip shows.
    const auto findings = check(gaugePath("TALMIR-ZUNDA-DME-2k2-v1s"));
    EXPECT_TRUE(failedChecks(findings).empty()) << listing(findings);
    EXPECT_TRUE(has(findings, Status::Note, "pictures",
                    "element 1 (MovingImage, bitmap 4500): the 30 x 30 window is larger than the 22 x 330 strip "
                    "across its travel"))
        << listing(findings);
}

// Both areas start at x 2355 and 2331, far right of the 308-wide background, although y 250 is
// within its height of 306. Lying wholly outside gives a note here, while an area that is partly
// on but mostly off fails in the table of faults further down.
TEST(Check, TheAltimetersFarOffAreasAndHiddenWindowAreNotes) {
    const auto findings = check(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    EXPECT_TRUE(failedChecks(findings).empty()) << listing(findings);
    EXPECT_TRUE(has(findings, Status::Note, "placement",
                    "element 5 (String) at (8000, 2000, 64 x 22) lies entirely outside the 308 x 306 background"))
        << listing(findings);
    EXPECT_TRUE(has(findings, Status::Note, "click-areas", "area 3 (child, box (2355, 250, 14 x 24)) lies entirely outside"))
        << listing(findings);
    EXPECT_TRUE(has(findings, Status::Note, "click-areas", "area 4 (child, box (2331, 250, 14 x 24)) lies entirely outside"))
        << listing(findings);
    // The two knob halves on the face are not reported.
    EXPECT_FALSE(has(findings, Status::Note, "click-areas", "area 1 ")) << listing(findings);
    // The space after the digit keeps the fragment from matching a longer number such as "area
    // 20".
    EXPECT_FALSE(has(findings, Status::Note, "click-areas", "area 2 ")) << listing(findings);
}

// These cases ask only that the named finding is present, so other checks may fail as well.
// missing_linkage is listed twice because one module must give two separate findings.
TEST(Check, MalformedPluginsFailWithTheRightFinding) {
    struct Case {
        std::string path;
        const char* check;
        const char* message;
    } cases[] = {
        {fixturePath("not_elf"), "file", "is not an ELF shared object"},
        {fixturePath("no_such_file"), "file", "no such file"},
        {PANEL_GAUGE_DIR, "file", "is a folder; give the plug-in files in it"},
        {fixturePath("missing_linkage"), "exports", "missing Linkage"},
        {fixturePath("missing_linkage"), "exports", "also exports"},
        {fixturePath("wrong_module_id"), "records", "module id is 0x12, expected 0x13"},
        {fixturePath("unknown_header_version"), "records", "has header version 650 (610 and 700 are known)"},
        {fixturePath("null_gauge_name"), "records", "gauge 1 name is null"},
        {fixturePath("unterminated_elements"), "lists", "child list of element 0 not terminated within 256 entries"},
    };
    for (const Case& c : cases) {
        const auto findings = check(c.path);
        EXPECT_TRUE(has(findings, Status::Fail, c.check, c.message)) << c.path << "\n" << listing(findings);
        // Nothing is run past records that cannot be read safely.
        EXPECT_FALSE(has(findings, Status::Pass, "life-cycle", "")) << c.path;
    }
}

// Each faulty variant of the test gauge fails exactly the check for its fault.
TEST(Check, EachFaultFailsItsOwnCheck) {
    // The area case is the counterpart of the overhang note: a 20 x 20 box at (90, 70) keeps 10 x
    // 10 pixels on the 100 x 80 background, 100 of 400 or 25%, and so fails where 53% did not.
    struct Case {
        const char* fixture;
        const char* check;
        const char* message;
    } cases[] = {
        {"flawed_missing_picture", "pictures",
         "element 1 (Needle, bitmap 1100): its picture needs bitmap 1100, which the module does not carry"},
        {"flawed_missing_icon_state", "pictures",
         "element 3 (Icon, bitmap 1300): its state 2 needs bitmap 1306, which the module does not carry"},
        {"flawed_unordered_calibration", "calibration",
         "element 1 (Needle, bitmap 1100): calibration table is not ordered by value: point 2 (100) follows point 1 "
         "(200) in a table that increases"},
        {"flawed_area_mostly_outside", "click-areas",
         "area 2 (child, box (90, 70, 20 x 20)) lies mostly outside the 100 x 80 background (only 25% of it lies on it)"},
        {"flawed_unparsable_wave", "waves", "wave 7001 has no \"fmt \" chunk of at least 14 bytes"},
        {"flawed_short_strip", "pictures",
         "element 4 (MovingImage, bitmap 1500): the 12 x 30 window is larger than the 10 x 20 strip along its travel"},
        {"flawed_two_gauges_610", "records", "a version-610 module holds one gauge; this one holds 2"},
        {"flawed_string_overrun", "text-buffers",
         "element 2 (String): a string callback wrote past its maximum of 4 characters"},
        {"flawed_kill_keeps_areas", "life-cycle", "kill does not unregister the click areas that install registered"},
        {"pair_700_states_at_plus_3", "pictures",
         "element 2 (Icon, bitmap 3200): its state 1 needs bitmap 3201, which the module does not carry"},
    };
    for (const Case& c : cases) {
        const auto findings = check(checkFixture(c.fixture));
        EXPECT_TRUE(has(findings, Status::Fail, c.check, c.message)) << c.fixture << "\n" << listing(findings);
        // The exact set shows that a fault does not spill over into other checks. Notes may still
        // appear, since failedChecks ignores them. A new fixture therefore has to be sound in
        // everything but its one fault.
        EXPECT_EQ(failedChecks(findings), std::set<std::string>{c.check}) << c.fixture << "\n" << listing(findings);
    }
}

TEST(Check, AHostErrorAboutAnAlreadyFailedGaugeIsANote) {
    // The host logs the missing picture too; it is not counted twice.
    const auto findings = check(checkFixture("flawed_missing_picture"));
    EXPECT_TRUE(has(findings, Status::Note, "host-log", "bitmap 1100: not found in the module")) << listing(findings);
}

// Turns each finding's check name into its position in the table and requires that the positions
// never go down.
TEST(Check, FindingsArriveInTableOrder) {
    const auto findings = check(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    std::vector<std::string> order;
    for (const auto& info : host::check::checkTable()) order.push_back(info.name);
    size_t last = 0;
    for (const Finding& f : findings) {
        // A name that is not in the table makes find return the end, so the position equals the
        // table's size and the assertion below stops the test.
        const size_t at = size_t(std::find(order.begin(), order.end(), f.check) - order.begin());
        ASSERT_LT(at, order.size()) << f.check;
        // Equal positions are allowed because one check may report several findings in a row.
        EXPECT_GE(at, last) << f.check;
        last = at;
    }
}

TEST(Check, FindingLinesNameStatusCheckFileAndGauge) {
    // The check name is padded so that the file names line up: "click-areas" takes 11 columns and
    // 2 spaces, "records" 7 columns and 6 spaces. An empty gauge name, as in the second case,
    // drops the gauge part altogether.
    EXPECT_EQ(host::check::formatFinding("a.gauge", {Status::Note, "click-areas", "G", "area 3 lies outside"}),
              "NOTE click-areas  a.gauge: gauge \"G\": area 3 lies outside");
    EXPECT_EQ(host::check::formatFinding("a.gauge", {Status::Fail, "records", "", "module id is 0x12"}),
              "FAIL records      a.gauge: module id is 0x12");
}

// The crash must stay in the child: the expectations after the call can only run if this process
// survives it.
TEST(Isolation, ACrashInTheChildIsReportedWithItsLastStep) {
    std::vector<std::string> lines;
    const auto crashed = host::check::runIsolated(
        [](const host::check::LineSink& line, const host::check::LineSink& step) {
            // One call with a line break in it has to arrive as two separate lines, which the
            // comparison with "first" and "second" confirms.
            line("first\nsecond");
            step("updating gauge \"Flawed\"");
            // The step sink is handed on, so the validator's own steps replace the one set just
            // above. That is why the last step expected below is "running frames" and not
            // "updating". The findings are dropped, as only the crash matters here.
            host::check::checkModule(checkFixture("flawed_crash_in_update"), [](const Finding&) {}, step);
            // Not reached, because the call before it crashes; the exact comparison of the lines
            // would show it if it were.
            line("never");
            return 0;
        },
        [&](const std::string& l) { lines.push_back(l); }, 60);
    EXPECT_FALSE(crashed.finished);
    EXPECT_NE(crashed.failure.find("crashed"), std::string::npos) << crashed.failure;
    EXPECT_EQ(crashed.lastStep, "running frames of gauge \"Flawed\"");
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));

    // A child that returns normally counts as finished even with a non-zero result, and its return
    // value comes back as the exit code. It writes no lines, so no line sink is given.
    const auto finished = host::check::runIsolated([](const host::check::LineSink&, const host::check::LineSink&) { return 3; },
                                                   nullptr, 60);
    EXPECT_TRUE(finished.finished);
    EXPECT_EQ(finished.exitCode, 3);
}

TEST(Isolation, AChildThatNeverEndsIsStopped) {
    const auto hung = host::check::runIsolated(
        [](const host::check::LineSink&, const host::check::LineSink&) {
            // pause returns after a handled signal, so the loop goes back to waiting. The child
            // never ends by itself, and only the limit of 1 second, the last argument, can bring
            // the call back.
            for (;;) pause();
            return 0;
        },
        nullptr, 1);
    EXPECT_FALSE(hung.finished);
    EXPECT_EQ(hung.failure, "did not finish within 1 s");
}

}  // namespace
