// Scenarios played on a real panel, and `panelhost render` run in-process:
// the altimeter driven end to end by clicks and a hold, the shipped airliner
// panel and default scenario, a panel with bad gauges still rendering the
// rest, and the command line's errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/ids.h"
#include "host/app/commands.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/panel/plugin_search.h"
#include "host/sim/clock.h"
#include "host/scenario/scenario.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Drives panels without a window and judges them by reported text, exit status and the pixels of
// the PNG files written. One test builds the panel, scenario player and clock itself and steps
// them frame by frame; the others call the whole render command in-process through render. Those
// tests write small panel files into a temporary folder, with plain backgrounds and positions
// chosen so that a few sampled pixels settle the question. The altimeter named here is the real
// gauge they share.
const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
const std::string kSource = PANEL_SOURCE_DIR;

using panel_test::CommandRun;

// A file that cannot be opened reads as an empty string, so a comparison with known text also
// fails when the file has gone.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

CommandRun render(std::vector<std::string> args) { return panel_test::runInProcess(renderCommand, "render", std::move(args)); }

using panel_test::lightness;
using panel_test::Picture;

// Raising the setting: the right half of the lower-left screw, (64, 250)
// 14 x 24 in face pixels; lowering: the left half, (40, 250).
class ScenarioOnAPanel : public ::testing::Test, public panel_test::TestHost {};

TEST_F(ScenarioOnAPanel, ClicksAndAHoldSetTheAltimeter) {
    TempFolder folder;
    host::Panel panel(host);
    // The placement at 20,10 and the scale of 1.5 below are deliberately not the gauge's own size
    // and origin: the scenario's clicks are in face pixels and must still reach the knob.
    ASSERT_TRUE(panel.load(folder.write("p.cfg", "[Window00]\nsize_mm=300,300\ngauge00=" + kAltimeter +
                                                     ", 20, 10, 231\n"),
                           {PANEL_GAUGE_DIR}));
    panel.layout(1.5);
    host::Scenario scenario;
    // The points are the centres of the two halves of the screw: 64 + 7 and 40 + 7 across, 250 +
    // 12 down. The second click names the gauge where the others name its placement, so both ways
    // of addressing it are used.
    ASSERT_EQ(host::parseScenario("0.5 click gauge00 71 262\n"
                                  "1   click " + kAltimeter + " 71 262\n"
                                  "1.5 click gauge00 71 262 hold 2    # 1 + 17 repeats\n"
                                  "4   click gauge00 47 262\n"
                                  "5   set pressure_units 1\n"
                                  "5.5 click gauge00 47 262\n"
                                  "6   snapshot done.png\n",
                                  "s.scn", log, scenario),
              0);
    host::PanelStage stage(panel);
    std::vector<std::string> snapshots;
    // Snapshots are noted by file name, so the test can check that the request arrived without
    // looking for a picture.
    stage.onSnapshot = [&](const std::string& file, int) { snapshots.push_back(file); };
    host::ScenarioPlayer player(scenario, simulation, stage, log);
    // Checked separately from parsing, because a scenario can be well formed and still name a
    // gauge that the panel does not have.
    ASSERT_EQ(player.bind(), 0);
    host::FrameClock clock(simulation);

    const host::GaugeInstance& gauge = *panel.placements()[0].gauge;
    // Carries on from wherever the clock stands, so the calls below must have rising times. It
    // stops on the first frame at or after t, and the small margin keeps rounding in the summed
    // frame times from adding one frame more.
    auto runUntil = [&](double t) {
        while (clock.time() < t - 1e-9) {
            const double now = clock.next();
            // The player acts on both sides of the gauge update: clicks and settings due by now
            // have to be in place before the gauges run, and a snapshot has to show the frame they
            // have just drawn.
            player.beforeFrame(now);
            host.frame();
            player.afterFrame(now);
        }
    };
    // Counts from the start of the run, since the event list is not emptied between the checks: 4
    // at the first and 20 at the second are totals, not differences.
    auto raises = [&] {
        size_t n = 0;
        for (auto& e : simulation.keyEvents()) n += e.first == key::pressureSettingUp;
        return n;
    };
    runUntil(1.94);   // two clicks, the hold's press and its first repeat (at 1.9)
    // Two clicks, one press and one repeat raise the setting by 0.04, from 29.92 to the 29.96
    // shown.
    EXPECT_EQ(raises(), 4u);
    EXPECT_THAT(gauge.display.dump(), HasSubstr("text=\"29.96\""));
    runUntil(4.5);
    // Two clicks and the 18 events of the hold. The click on the other half at 4 s has been played
    // by now but sends a different event, so it is not counted.
    EXPECT_EQ(raises(), 20u);
    EXPECT_THAT(gauge.display.dump(), HasSubstr("text=\"30.11\""));   // 29.92 + 0.20 - 0.01
    runUntil(6.0);
    EXPECT_THAT(gauge.display.dump(), HasSubstr("text=\"1019 \""));   // 30.11 inHg is 1019.6 mb; one down
    EXPECT_EQ(snapshots, (std::vector<std::string>{"done.png"}));
    // The whole second shows that the clock ended on the requested time and no frame beyond it.
    EXPECT_EQ(simulation.variables().number(var::clockSeconds), 6);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST(RenderCommand, RendersTheAirlinerThroughTheDefaultScenario) {
    TempFolder out;
    const CommandRun run = render({kSource + "/panels/airliner.cfg", "--scenario", kSource + "/scenarios/default.scn",
                            "--out", out.path()});
    // Success with an empty error stream means that the shipped files give no warnings or notes
    // either.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // 84 s at 18 frames a second.
    EXPECT_THAT(run.out, HasSubstr("1512 frames, 84.00 simulated seconds (18 frames a simulated second)"));
    EXPECT_THAT(run.out, HasSubstr("7 pictures in " + out.path()));
    // Six of these are snapshots the scenario asks for; the last takes the panel file's name and
    // is the picture written at the end of a run.
    for (const char* name : {"ground.png", "climbing-turn.png", "setting-30.12inhg.png", "setting-millibars.png",
                             "climb-1500ft.png", "night-1500ft.png", "airliner.png"}) {
        const Picture p = Picture::readPng(out / name);
        EXPECT_EQ(p.width(), 1740) << name;
        EXPECT_EQ(p.height(), 800) << name;
        EXPECT_THAT(run.out, HasSubstr("wrote " + (out / name))) << name;
    }
    // The panel's paint by day, darker at night; the altimeter on it.
    const Picture day = Picture::readPng(out / "setting-millibars.png");
    const Picture night = Picture::readPng(out / "night-1500ft.png");
    ASSERT_GT(day.width(), 0);
    ASSERT_GT(night.width(), 0);
    // This point is bare panel, and its exact colour is the reference for the other two: the same
    // point at night must have less than half its lightness, and a point on the altimeter must
    // differ from it.
    EXPECT_EQ(day.at(10, 10), 0x2E3236u);
    EXPECT_LT(lightness(night.at(10, 10)), lightness(day.at(10, 10)) / 2);
    EXPECT_NE(day.at(740, 130), 0x2E3236u);
}

TEST(RenderCommand, BadGaugesAreReportedAndTheRestIsDrawn) {
    TempFolder folder;
    const std::string panel = folder.write("broken.cfg", "[Window00]\nsize_mm=400,200\nbackground_color=10,20,30\n"
                                                         "gauge00=Missing!Gauge, 0, 0, 200\n"
                                                         "gauge01=" + kAltimeter + "!NoSuchGauge, 0, 0, 200\n"
                                                         "gauge02=" + kAltimeter + ", 200, 0, 200\n");
    const CommandRun run = render({panel, "--out", folder.path(), "--frames", "3", "--scale", "0.5"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("error: " + panel + ":4: gauge00: no plug-in Missing.gauge in "));
    EXPECT_THAT(run.err, HasSubstr("error: " + panel + ":5: gauge01: " + kAltimeter + " has no gauge named"));
    EXPECT_THAT(run.err, HasSubstr("panelhost render: 2 errors (see above); the pictures show the rest of the panel"));
    // Three frames at 18 a second are 0.1667 s, printed as 0.17.
    EXPECT_THAT(run.out, HasSubstr("3 frames, 0.17 simulated seconds (18 frames a simulated second); 1 picture in "))
        << "a rate timed over a moment is not given";
    const Picture p = Picture::readPng(folder / "broken.png");
    // The panel of 400 x 200 is halved, so the good gauge, placed from 200 across, covers the
    // picture from 100 on. The points at 50 and 150 are the middles of the two halves.
    ASSERT_EQ(p.width(), 200);
    ASSERT_EQ(p.height(), 100);
    EXPECT_EQ(p.at(50, 50), 0x0A141Eu);    // where the bad gauges would be: the background
    EXPECT_NE(p.at(150, 50), 0x0A141Eu);   // the altimeter's face
}

// A --gauges folder is searched before the default one, which still serves
// every gauge the extra folder lacks; --verbose prints the order.
TEST(RenderCommand, GaugeFoldersAddToTheDefaultSearchPath) {
    TempFolder panelFolder, extra;
    // The extra folder holds its own copy of the altimeter under another name.
    fs::copy_file(std::string(PANEL_GAUGE_DIR) + "/" + kAltimeter + ".gauge", extra / "Spare.gauge");
    const std::string panel = panelFolder.write("mixed.cfg", "[Window00]\nsize_mm=400,200\n"
                                                             "gauge00=Spare!" + kAltimeter + ", 0, 0, 200\n"
                                                             "gauge01=" + kAltimeter + ", 200, 0, 200\n");
    const CommandRun run = render({panel, "--out", panelFolder.path(), "--frames", "1", "--gauges", extra.path(),
                                   "--verbose"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The panel file's own folder stands ahead of both, so a plug-in placed beside a panel wins
    // over one of the same name elsewhere.
    EXPECT_THAT(run.err, HasSubstr("plug-ins are looked for in these folders, the first that holds one wins:\n"
                                   "  1. " + panelFolder.path() + " (the panel file's folder)\n"
                                   "  2. " + extra.path() + " (--gauges)\n"
                                   "  3. "));
    EXPECT_THAT(run.err, HasSubstr(" (the default gauge folder)\n"));

    // Without --verbose nothing is said; a --gauges folder that is the
    // default one is not searched twice.
    const CommandRun quiet = render({panel, "--out", panelFolder.path(), "--frames", "1", "--gauges", extra.path(),
                                     "--gauges", PANEL_GAUGE_DIR});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    // Three folders are passed but one of them twice, and the default one is among them. The
    // result has three entries with the panel's folder in front, so a repeated folder keeps its
    // first place and is dropped afterwards.
    const std::vector<std::string> path = host::pluginSearchPath(panel, {extra.path(), PANEL_GAUGE_DIR, extra.path()});
    EXPECT_EQ(path, (std::vector<std::string>{panelFolder.path(), extra.path(), PANEL_GAUGE_DIR}));
}

// --design draws each placement's box and each click area over the picture;
// without it the same pixels are the panel's own.
TEST(RenderCommand, TheDesignOverlayOutlinesGaugesAndTheirAreas) {
    TempFolder folder;
    const std::string panel = folder.write("design.cfg", "[Window00]\nsize_mm=400,320\nbackground_color=10,20,30\n"
                                                         "gauge00=" + kAltimeter + ", 40, 10, 308, 306\n");
    // Both passes write the same design.png, so a failed run must stop the test at once; otherwise
    // the picture of the pass before would be examined.
    for (const bool design : {false, true}) {
        std::vector<std::string> args = {panel, "--out", folder.path(), "--frames", "1"};
        if (design) args.push_back("--design");
        const CommandRun run = render(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const Picture p = Picture::readPng(folder / "design.png");
        ASSERT_EQ(p.width(), 400);
        // The box's left edge, on the background beside the altimeter's case.
        EXPECT_EQ(p.at(40, 300), design ? 0xFF40D9u : 0x0A141Eu) << std::hex << p.at(40, 300);
        // The pressure knob's up half (64, 250, 14 x 24): its outline in amber.
        const uint32_t edge = p.at(40 + 64, 10 + 262);
        // The outline is recognised by ranges for its red, green and blue, so a slight change in
        // shade by the picture beneath does not matter.
        const bool amber = (edge >> 16) > 0xE0 && ((edge >> 8) & 0xFF) > 0xC0 && (edge & 0xFF) < 0x40;
        EXPECT_EQ(amber, design) << std::hex << edge;
    }
}

// [Color] tints the panel: by day everything by the day tint, at night the
// unlit background by the night tint instead of the host's grey.
TEST(RenderCommand, ColorTintsApplyByDayAndAtNight) {
    TempFolder folder;
    const std::string window = "[Window00]\nsize_mm=40,20\nbackground_color=200,100,50\n";
    const std::string tinted = folder.write("tinted.cfg", "[Color]\nday=128,255,0\nnight=0,0,255\n" + window);
    const std::string plain = folder.write("plain.cfg", window);
    // The picture is named after the panel file, and runs of the same panel by day and by night
    // overwrite each other, so the pixel is read before the next run starts. The status is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto colourAt = [&](const std::string& panel, bool night) {
        std::vector<std::string> args = {panel, "--out", folder.path(), "--frames", "1"};
        if (night) args.push_back("--night");
        const CommandRun run = render(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return Picture::readPng(folder / (fs::path(panel).stem().string() + ".png")).at(5, 5);
    };
    EXPECT_EQ(colourAt(plain, false), 0xC86432u);
    const uint32_t day = colourAt(tinted, false);
    // A tint multiplies the colour as a fraction of 255. Red is 200 x 128 / 255 = 100.4, so either
    // rounding is accepted; green, 100 x 255 / 255, stays exactly 100 (0x64), and blue times 0 is
    // 0.
    EXPECT_NEAR(int(day >> 16), 100, 1);
    EXPECT_EQ((day >> 8) & 0xFF, 0x64u);
    EXPECT_EQ(day & 0xFF, 0u);
    // The night tint lets blue alone through: 200 and 100 become 0 and 50 stays 50, which is 0x32.
    // The untinted panel must come out otherwise at night, or the tint would have proved nothing.
    EXPECT_EQ(colourAt(tinted, true), 0x000032u);
    EXPECT_NE(colourAt(plain, true), 0x000032u);
}

TEST(RenderCommand, OtherShownWindowsAreDrawnOverTheMainOne) {
    TempFolder folder;
    // The windows have strong, distinct colours, so one pixel tells which window is on top there.
    // The third is marked invisible, and the fourth is placed by a position code where the second
    // uses fractions.
    const std::string panel = folder.write("windows.cfg", "[Window00]\nsize_mm=400,200\nbackground_color=10,20,30\n"
                                                          "[Window01]\nsize_mm=100,50\nbackground_color=200,0,0\n"
                                                          "window_pos=0.5,0.5\n"
                                                          "[Window02]\nsize_mm=100,50\nbackground_color=0,200,0\n"
                                                          "visible=0\n"
                                                          "[Window03]\nsize_mm=40,40\nbackground_color=0,0,200\n"
                                                          "position=2\n");
    const CommandRun run = render({panel, "--out", folder.path(), "--frames", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    const Picture p = Picture::readPng(folder / "windows.png");
    ASSERT_EQ(p.width(), 400);
    ASSERT_EQ(p.height(), 200);
    EXPECT_EQ(p.at(5, 5), 0x0A141Eu);      // the main window; the hidden one is not drawn
    // Half of 400 x 200 puts the window's corner at 200,100, and its size of 100 x 50 takes it to
    // 300,150. The point at 199 is one pixel outside its left edge.
    EXPECT_EQ(p.at(250, 120), 0xC80000u);  // window01 from (200, 100)
    EXPECT_EQ(p.at(199, 120), 0x0A141Eu);
    // A window 40 wide against the right edge of 400 starts at 360, so 380 is inside it and 355 is
    // still the main window.
    EXPECT_EQ(p.at(380, 20), 0x0000C8u);   // window03 in the top right corner
    EXPECT_EQ(p.at(355, 20), 0x0A141Eu);
}

TEST(RenderCommand, ScenarioErrorsAreReportedAndTheRestRuns) {
    TempFolder folder;
    const std::string scenario = folder.write("s.scn", "0 set altitude 100\n1 click nothing 1 1\n2 sett x\n3 snapshot a.png\n");
    const CommandRun run = render({kSource + "/panels/airliner.cfg", "--scenario", scenario, "--out", folder.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("error: " + scenario + ":3: unknown command \"sett\""));
    EXPECT_THAT(run.err, HasSubstr("error: " + scenario + ":2: click: no gauge \"nothing\" on the panel"));
    EXPECT_TRUE(fs::exists(folder / "a.png"));
    // The run lasts until the last command, at 3 s, and 3 x 18 gives 54 frames.
    EXPECT_THAT(run.out, HasSubstr("54 frames, 3.00 simulated seconds"));
}

TEST(RenderCommand, CommandLineErrorsSayWhatToDo) {
    const std::string panel = kSource + "/panels/airliner.cfg";
    // The status separates two kinds of failure: 2 for arguments that are wrong in themselves, 1
    // for correct arguments that meet a missing file, a folder that cannot be made or an
    // impossible picture size. The rows with a real panel path do so to make the option the one
    // thing wrong. In the row for scale 0.0001 the sizes come from the airliner's 1740 x 800,
    // giving 0.174 and 0.08 pixels.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 2, "panelhost render: give the panel file to render, e.g. panels/airliner.cfg; see panelhost render --help\n"},
        {{panel, "--frames", "3", "--seconds", "1"}, 2, "panelhost render: give --seconds or --frames, not both; see panelhost render --help\n"},
        {{panel, "--scale", "0"}, 2, "panelhost render: --scale takes a number above 0 and at most 16; see panelhost render --help\n"},
        {{panel, "--scale=big"}, 2, "panelhost render: --scale takes a number, not \"big\"; see panelhost render --help\n"},
        {{panel, "--rate", "0.5"}, 2, "panelhost render: --rate takes frames per second from 1 to 1000; see panelhost render --help\n"},
        {{panel, "--frames", "2.5"}, 2, "panelhost render: --frames takes a whole number from 1 to 1000000000; see panelhost render --help\n"},
        {{panel, "--out"}, 2, "panelhost render: --out needs a value; see panelhost render --help\n"},
        {{panel, "--colour"}, 2, "panelhost render: unknown option \"--colour\"; see panelhost render --help\n"},
        {{panel, panel}, 2, "panelhost render: one panel file at a time"},
        {{"/nonexistent.cfg"}, 1, "error: /nonexistent.cfg: the panel file cannot be opened: No such file or directory\n"},
        {{panel, "--scenario", "/nonexistent.scn"}, 1, "error: /nonexistent.scn: the scenario cannot be opened: No such file or directory\n"},
        {{panel, "--out", "/proc/no/such/folder"}, 1, "panelhost render: cannot make the output folder /proc/no/such/folder; give another with --out\n"},
        {{panel, "--sound-out="}, 2, "panelhost render: --sound-out needs a value, not an empty one"},
        {{panel, "--out="}, 2, "panelhost render: --out needs a value, not an empty one"},
        {{panel, "--scale", "0.0001"}, 1, "panelhost render: at --scale 0.0001 the window Main panel would be 0.17 x 0.08 pixels; a window is drawn from 1 to 16384 pixels a side"},
        {{panel, "--watchdog", "-1"}, 2, "panelhost render: --watchdog takes seconds from 0 to 3600"},
    };
    for (const Case& c : cases) {
        const CommandRun run = render(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        // The message is matched as part of the error output, so rows whose text stops early leave
        // the remainder of the line open.
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    const CommandRun help = render({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("usage: panelhost render PANEL"));
    EXPECT_THAT(help.out, HasSubstr(PANEL_GAUGE_DIR));
}

// Outputs never overwrite the run's inputs, and a snapshot that cannot be
// written names its scenario line.
TEST(RenderCommand, OutputsNeverOverwriteInputs) {
    TempFolder folder;
    const std::string panel = folder.write("p.cfg", "[Window00]\nsize_mm=40,20\n");
    // The sound file is given the panel's own path, which must be refused before anything is
    // opened for writing.
    const CommandRun clobber = render({panel, "--sound-out", panel, "--out", folder.path(), "--frames", "1"});
    EXPECT_EQ(clobber.status, 1);
    EXPECT_THAT(clobber.err, HasSubstr("--sound-out " + panel + " is " + panel + ", an input of the run"));
    // The status alone would not show whether the panel had already been emptied, so its contents
    // are compared as well.
    EXPECT_EQ(readText(panel), "[Window00]\nsize_mm=40,20\n");

    // A snapshot under a name that is a file fails with its scenario line.
    const std::string scenario = folder.write("s.scn", "0 day\n0 snapshot file/a.png\n");
    // An ordinary file called "file" stands where the snapshot needs a folder of that name, so the
    // picture cannot be written there.
    folder.write("file", "");
    const CommandRun snapshot = render({panel, "--scenario", scenario, "--out", folder.path(), "--frames", "1"});
    EXPECT_EQ(snapshot.status, 1);
    EXPECT_THAT(snapshot.err, HasSubstr("error: " + scenario + ":2: "));
}

TEST(RenderCommand, TheRateSetsTheFramesAndARunCanStopEarly) {
    TempFolder folder;
    // Twelve seconds at 30 frames each make 360 frames, in place of the usual 18 a second up to
    // the scenario's end.
    const CommandRun run = render({kSource + "/panels/airliner.cfg", "--scenario", kSource + "/scenarios/default.scn",
                            "--out", folder.path(), "--rate", "30", "--seconds", "12"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("360 frames, 12.00 simulated seconds (30 frames a simulated second)"));
    // Stopping short is reported as a note and leaves the status at 0, because the shorter run was
    // asked for.
    EXPECT_THAT(run.err, HasSubstr("note: the run stopped at 12.00 s; the scenario goes on to 84.00 s"));
    // Snapshots due before the stop are still written; the later ones are left out without an
    // error.
    EXPECT_TRUE(fs::exists(folder / "ground.png"));
    EXPECT_FALSE(fs::exists(folder / "climbing-turn.png"));   // at 45 s
}

}  // namespace
