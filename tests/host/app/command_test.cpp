// The panelhost command line: the dispatcher, and check and inspect as a user
// runs them, with their exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the built panelhost program through a shell and compares its exit status and printed text
// with what a user should see. The tests build an argument string, pass it to panelhost and search
// the returned Outcome with contains. Across them the statuses have fixed meanings: 0 for success,
// 1 for a file that fails or cannot be used, and 2 for a mistaken command line.
struct Outcome {
    // Stays at -1 when the program could not be started or did not end by exiting, so it matches
    // none of the statuses the tests expect.
    int status = -1;
    std::string output;   // stdout and stderr together
};

// Blocks until the command has ended, then returns all it printed along with its status. Failure
// to start is not reported separately; it shows as a status of -1 with empty output.
Outcome panelhost(const std::string& arguments) {
    Outcome run;
    // The shell splits the arguments at spaces, since nothing here quotes them, so a path
    // containing a space would arrive as two. The redirection is needed because popen reads
    // standard output alone and the error messages would otherwise be lost.
    const std::string command = std::string(PANELHOST) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // The pipe is read to its end before this call, so a long output cannot leave the child
    // blocked on a full pipe while the test waits for it. The result is a wait status, which has
    // to be unpacked before it can be compared with an exit code.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string checkFixture(const std::string& name) { return std::string(CHECK_FIXTURE_DIR) + "/" + name + ".gauge"; }

bool contains(const Outcome& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

TEST(Command, HelpAndUnknownCommands) {
    const Outcome help = panelhost("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"render", "check", "inspect", "fly", "tables", "sweep"}) {
        // The line break, indent and trailing space tie the match to an entry in the command list;
        // the word turning up in a sentence would not do.
        EXPECT_TRUE(contains(help, std::string("\n  ") + command + " ")) << help.output;
    }
    // Giving no command is an error with status 2, though it prints the usage just as a request
    // for help might.
    const Outcome none = panelhost("");
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(contains(none, "usage: panelhost COMMAND")) << none.output;

    const Outcome unknown = panelhost("chek x.gauge");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(contains(unknown, "unknown command \"chek\"; the commands are render check inspect fly tables")) << unknown.output;

    // The help of fly is tested in-process with the rest of that command.
    for (const char* command : {"check", "inspect", "sweep", "render", "tables"}) {
        const Outcome commandHelp = panelhost(std::string(command) + " --help");
        EXPECT_EQ(commandHelp.status, 0) << command;
        EXPECT_TRUE(contains(commandHelp, std::string("usage: panelhost ") + command)) << commandHelp.output;
    }
    // check --help lists every named check.
    const Outcome checkHelp = panelhost("check --help");
    for (const char* name : {"exports", "records", "lists", "calibration", "pictures", "waves", "click-areas"}) {
        EXPECT_TRUE(contains(checkHelp, std::string("\n  ") + name + " ")) << name;
    }
}

TEST(Command, TablesListVariablesAndKeyEventsByName) {
    const Outcome all = panelhost("tables");
    EXPECT_EQ(all.status, 0);
    // Variables are listed with a decimal id and key events with a hexadecimal one. The spaces are
    // part of the expected text, so a change to the column layout fails here.
    EXPECT_TRUE(contains(all, "  74     altitude ")) << all.output;
    EXPECT_TRUE(contains(all, "  0x1015B   pressure_setting_up ")) << all.output;
    const Outcome keys = panelhost("tables keys");
    // The key event listing must leave the variables out, which a filter that was accepted but
    // ignored would not do.
    EXPECT_FALSE(contains(keys, "altitude "));
    const Outcome wrong = panelhost("tables gauges");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(contains(wrong, "give nothing, \"variables\" or \"keys\"")) << wrong.output;
}

TEST(Command, CheckArgumentErrors) {
    const Outcome none = panelhost("check");
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(contains(none, "give one or more plug-in or panel files")) << none.output;
    // The file named here need not exist: the unknown option ends the command with status 2 before
    // a missing file could give status 1.
    const Outcome option = panelhost("check --jsn x.gauge");
    EXPECT_EQ(option.status, 2);
    EXPECT_TRUE(contains(option, "unknown option \"--jsn\"")) << option.output;
}

TEST(Command, CheckExitsNonZeroOnFailuresAndGoesOnAfterACrash) {
    const Outcome pass = panelhost("check " + gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    // Notes do not count against a file: this one has three and still gives status 0.
    EXPECT_EQ(pass.status, 0) << pass.output;
    EXPECT_TRUE(contains(pass, "PASS exports      TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge: ImportTable, Linkage, ModuleEntry, "
                               "ResourceDirectory\n"))
        << pass.output;
    // The totals are spelled out here and again in the mixed run below, so adding a check that
    // applies to this gauge means changing both.
    EXPECT_TRUE(contains(pass, "TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge: 15 checks passed, 0 failed, 3 notes\n")) << pass.output;

    // A crashing plug-in, a missing file and a good one: the crash is a
    // finding, and the files after it are still checked.
    const Outcome mixed = panelhost("check " + checkFixture("flawed_crash_in_update") + " " + fixturePath("no_such_file") +
                                " " + gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    EXPECT_EQ(mixed.status, 1);
    EXPECT_TRUE(contains(mixed, "FAIL life-cycle   flawed_crash_in_update.gauge: the plug-in crashed")) << mixed.output;
    EXPECT_TRUE(contains(mixed, "while running frames of gauge \"Flawed\"; the checks from there on were not run"))
        << mixed.output;
    EXPECT_TRUE(contains(mixed, "FAIL file         no_such_file.gauge: no such file")) << mixed.output;
    EXPECT_TRUE(contains(mixed, "TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge: 15 checks passed, 0 failed, 3 notes\n")) << mixed.output;
    // The missing file counts as a plug-in that failed, which makes two failures out of three.
    EXPECT_TRUE(contains(mixed, "3 plug-ins checked: 1 passed, 2 failed\n")) << mixed.output;
}

// A panel file given to check is linted: every kind of finding with its
// file and line, unknown keys folded, and a status that fails on errors only.
TEST(Command, CheckLintsPanelFiles) {
    TempFolder folder;
    // The findings below are numbered by the lines of this text, from 1 for the titles heading to
    // 15 for ZOrder, so inserting a line shifts the expected numbers after it.
    const std::string panel = folder.write("lint.cfg", "[Window Titles]\n"
                                                       "window05=Nowhere\n"
                                                       "[Window00]\n"
                                                       "size_mm=400,300\n"
                                                       "zorder=1\n"
                                                       "window_pos=0.9,0\n"
                                                       "window_size=0.2,0.2\n"
                                                       "gauge00=TALMIR-ZUNDA-Altimeter-2k2-v1s, 0, 0, 200, 200\n"
                                                       "gauge01=talmir-zunda-altimeter-2k2-v1s, 150, 150, 100, 100\n"
                                                       "gauge02=Missing, 0, 0\n"
                                                       "gauge03=TALMIR-ZUNDA-Altimeter-2k2-v1s, 350, 0, 100, 50\n"
                                                       "gauge04=bad line\n"
                                                       "[Window01]\n"
                                                       "size_mm=10,10\n"
                                                       "ZOrder=2\n");
    const Outcome run = panelhost("check " + panel);
    EXPECT_EQ(run.status, 1) << run.output;
    // Each text is looked for anywhere in the output, so the order of the findings is not fixed.
    // The window's right edge is 0.9 + 0.2 = 1.1, hence 0.1 past the screen; gauge03 ends at 350 +
    // 100 = 450, hence 50 past 400; gauge01 starts at 150,150, inside the 200 x 200 of gauge00.
    // The two spellings of zorder share one note, which is why the total is 1.
    for (const std::string& line : std::vector<std::string>{
             panel + ":2: warning: window05 has a title but no [Window05] section\n",
             panel + ":5: note: \"zorder\" is not a window setting panelhost knows; ignored (also on line 15)\n",
             panel + ":12: error: gauge04: expected module!gauge, x, y[, width[, height]], found \"bad line\"\n",
             panel + ":10: error: gauge02: no plug-in Missing.gauge in " + folder.path(),
             panel + ":3: warning: window00: window_pos=0.9,0 with window_size=0.2,0.2 puts it past the screen's "
                     "right edge by 0.1 (fractions of the screen)\n",
             panel + ":9: warning: gauge01 (TALMIR-ZUNDA-Altimeter-2k2-v1s) overlaps gauge00",
             panel + ":11: warning: gauge03 (TALMIR-ZUNDA-Altimeter-2k2-v1s) at 350,0 size 100 x 50 reaches outside "
                     "window00 (400 x 300) past its right by 50 design units",
             std::string("lint.cfg: 2 errors, 4 warnings, 1 note\n"),
         }) {
        EXPECT_TRUE(contains(run, line)) << line << "\nin:\n" << run.output;
    }

    // The shipped panels are clean; a panel and a plug-in check together.
    const Outcome clean = panelhost("check " + std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg " +
                                    gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    EXPECT_EQ(clean.status, 0) << clean.output;
    EXPECT_TRUE(contains(clean, "airliner.cfg: 0 errors, 0 warnings, 0 notes\n")) << clean.output;
    // The closing line speaks of files when a panel is among them, and of plug-ins when there are
    // only plug-ins, as in the mixed run above.
    EXPECT_TRUE(contains(clean, "2 files checked: 2 passed, 0 failed\n")) << clean.output;
}

TEST(Command, Inspect) {
    const Outcome listing = panelhost("inspect " + gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    EXPECT_EQ(listing.status, 0);
    EXPECT_TRUE(contains(listing, "gauge \"TALMIR-ZUNDA-Altimeter-2k2-v1s\"\n")) << listing.output;
    const Outcome json = panelhost("inspect --json " + gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    EXPECT_EQ(json.status, 0);
    // Searching backwards from position 0 can match at the very start alone, so this means "begins
    // with". As error output is in the same text, a message printed ahead of the JSON would fail
    // it too.
    EXPECT_EQ(json.output.rfind("{\n  \"file\": \"TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge\",\n", 0), 0u) << json.output;

    const Outcome missing = panelhost("inspect " + fixturePath("no_such_file"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing, "no_such_file.gauge: no such file or not readable")) << missing.output;
    const Outcome refused = panelhost("inspect " + fixturePath("not_elf"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused, "not_elf.gauge: file: is not an ELF shared object")) << refused.output;
    // A refused file is answered with a pointer to the command that examines it in detail.
    EXPECT_TRUE(contains(refused, "panelhost check")) << refused.output;
    const Outcome crashed = panelhost("inspect " + checkFixture("flawed_crash_in_update"));
    EXPECT_EQ(crashed.status, 0) << "inspect installs but runs no frames:\n" << crashed.output;
    // Neither file exists, yet the status is 2 and not 1: the number of files is judged before
    // they are opened.
    const Outcome two = panelhost("inspect a.gauge b.gauge");
    EXPECT_EQ(two.status, 2);
}

}  // namespace
