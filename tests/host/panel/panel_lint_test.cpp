// The panel lint on small panels of one real gauge placed at chosen
// rectangles: what reaches outside its window, what overlaps, which windows
// leave the screen, and the edges that just fit.
#include <gtest/gtest.h>

#include "host/panel/panel.h"
#include "host/panel/panel_lint.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace {

// Written without "!gauge", the name picks the module's first gauge; the same text then appears in
// brackets in the findings.
const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

class PanelLint : public ::testing::Test, public panel_test::TestHost {
protected:
    // The findings as "LINE: message".
    std::vector<std::string> lint(const std::string& text) {
        // The panel lives only for this call, so the findings are copied out as strings before it
        // goes.
        host::Panel panel(host);
        // An EXPECT and not an ASSERT, because GoogleTest's fatal checks cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(panel.load(folder.write("lint.cfg", text), {PANEL_GAUGE_DIR})) << firstLogLine();
        // A mistake in the test's own text would drop a gauge and look like a missing finding, so
        // the panel must read without errors first.
        EXPECT_EQ(panel.errors(), 0) << firstLogLine();
        std::vector<std::string> out;
        for (const host::LintFinding& f : host::lintPanel(panel)) {
            EXPECT_EQ(f.severity, host::Severity::Warning) << f.message;
            out.push_back(std::to_string(f.line) + ": " + f.message);
        }
        return out;
    }
    // Makes the value of one gauge line, with its line end, so calls can be strung together.
    // Giving both width and height keeps the gauge's own shape out of the sums. std::to_string
    // writes 10 as 10.000000, while the findings print it as 10.
    std::string at(double x, double y, double w, double h) {
        return kAltimeter + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
               std::to_string(h) + "\n";
    }
    TempFolder folder;
};

TEST_F(PanelLint, PlacementsOutsideTheirWindow) {
    // The three gauges in window01 lie clear of each other, so no overlap finding mixes in. A
    // gauge of exactly 100 x 50 in window00 is still inside: reaching the edge is not crossing it.
    const auto found = lint("[Window00]\nsize_mm=100,50\n"
                            "gauge00=" + at(0, 0, 100, 50) +        // 3: fills it exactly
                            "[Window01]\nsize_mm=100,50\n"
                            "gauge00=" + at(-5, 0, 10, 10) +        // 6: left
                            "gauge01=" + at(20, -2.5, 10, 10) +     // 7: top
                            "gauge02=" + at(95, 45, 10, 10));       // 8: right and bottom
    // The last one ends at 95 + 10 = 105 across and 45 + 10 = 55 down, 5 past each edge of 100 x
    // 50; both sides go into one finding.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "6: gauge00 (" + kAltimeter + ") at -5,0 size 10 x 10 reaches outside window01 (100 x 50) "
                         "past its left by 5 design units; that part is not drawn",
                         "7: gauge01 (" + kAltimeter + ") at 20,-2.5 size 10 x 10 reaches outside window01 (100 x 50) "
                         "past its top by 2.5 design units; that part is not drawn",
                         "8: gauge02 (" + kAltimeter + ") at 95,45 size 10 x 10 reaches outside window01 (100 x 50) "
                         "past its right by 5 and bottom by 5 design units; that part is not drawn",
                     }));
}

TEST_F(PanelLint, OverlapsInOneWindowAtTheLaterLine) {
    // gauge01 covers x 100 to 200 and gauge02 covers x 150 to 250, y 50 to 100, so they share 50 x
    // 50. gauge00 ends at x 100 where gauge01 begins, which is contact without area and gives no
    // finding.
    const auto found = lint("[Window00]\nsize_mm=300,100\n"
                            "gauge00=" + at(0, 0, 100, 100) +
                            "gauge01=" + at(100, 0, 100, 100) +     // 4: touches gauge00 only
                            "gauge02=" + at(150, 50, 100, 50) +     // 5: over gauge01
                            "[Window01]\nsize_mm=300,100\n"
                            "gauge00=" + at(0, 0, 100, 100));       // 8: another window: no overlap
    EXPECT_EQ(found, (std::vector<std::string>{
                         "5: gauge02 (" + kAltimeter + ") overlaps gauge01 (" + kAltimeter +
                         ") (line 4) by 50 x 50 design units; the one drawn later covers it",
                     }));
}

TEST_F(PanelLint, WindowsThatLeaveTheScreen) {
    // window01 ends at 0.75 + 0.5 = 1.25 and 0.5 + 0.6 = 1.1 of the screen. window00 ends at
    // exactly 1 and passes. The last two give only a size or only a position, and neither gives a
    // finding.
    const auto found = lint("[Window00]\nsize_mm=100,100\nwindow_pos=0.5,0.5\nwindow_size=0.5,0.5\n"   // fits
                            "[Window01]\nsize_mm=100,100\nwindow_pos=0.75,0.5\nwindow_size=0.5,0.6\n"
                            "[Window02]\nsize_mm=100,100\nwindow_size=1,1\n"                         // no position
                            "[Window03]\nsize_mm=100,100\nwindow_pos=1,0\n");                        // at the edge
    // The finding stands at the section header's line, 5, not at the window_pos line. In a double
    // 1.1 - 1 is not exactly 0.1, so the amount has to be rounded for the message.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "5: window01: window_pos=0.75,0.5 with window_size=0.5,0.6 puts it past the screen's right "
                         "edge by 0.25 and bottom edge by 0.1 (fractions of the screen)",
                     }));
}

}  // namespace
