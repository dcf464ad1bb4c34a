// Panels loaded into a host with real plug-ins: placements and their
// rectangles, window sizes and layout, plug-in search, names, click mapping,
// and gauges that are missing or unknown.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace {

const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
// Searched in this order, after the folder the panel file itself is in.
const std::vector<std::string> kFolders = {PANEL_GAUGE_DIR, PANEL_FIXTURE_DIR};

// A 24-bit BMP of w x h pixels in one colour.
std::string bitmap(int w, int h) {
    // BMP numbers are stored low byte first, whatever the byte order of the machine.
    auto word = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
    };
    // Each BMP row is padded to a multiple of 4 bytes: 20 pixels take 60 bytes and need none,
    // while 2 pixels would take 6 and be padded to 8.
    const uint32_t row = uint32_t(w * 3 + 3) / 4 * 4, size = row * uint32_t(h);
    std::string s = "BM";
    // The pixels start after 54 bytes, a 14-byte file header and a 40-byte picture header, so the
    // file size is 54 plus the rows.
    word(s, 54 + size, 4);
    word(s, 0, 4);
    word(s, 54, 4);
    word(s, 40, 4);
    word(s, uint32_t(w), 4);
    // A positive height means the rows are stored bottom first. That makes no difference here, as
    // all pixels are alike.
    word(s, uint32_t(h), 4);
    word(s, 1, 2);
    word(s, 24, 2);
    word(s, 0, 4);
    word(s, size, 4);
    word(s, 2835, 4);
    word(s, 2835, 4);
    word(s, 0, 4);
    word(s, 0, 4);
    s += std::string(size, char(0x60));
    return s;
}

// The fixture is also the host, so tests reach the host, the log and the simulation directly next
// to the panel.
class PanelTest : public ::testing::Test, public panel_test::TestHost {
protected:
    // The panel goes to disk under a set name, since the folder it is in matters: pictures and
    // plug-ins are looked for beside it, and messages start with its path.
    bool load(const std::string& text, const std::vector<std::string>& folders = kFolders) {
        return panel.load(folder.write("test_panel.cfg", text), folders);
    }
    // at() throws on an index past the end, so a gauge that was not placed fails the test instead
    // of reading beyond the list.
    const host::PanelPlacement& placement(size_t i) { return panel.placements().at(i); }
    std::vector<std::pair<uint32_t, int32_t>> events() { return simulation.keyEvents(); }
    // The small tolerance is for sizes worked out from an aspect ratio, such as 57 * 306 / 308,
    // which have no exact double.
    void expectRect(const host::Rect& r, double x, double y, double w, double h, const char* what) {
        EXPECT_NEAR(r.x, x, 1e-9) << what;
        EXPECT_NEAR(r.y, y, 1e-9) << what;
        EXPECT_NEAR(r.width, w, 1e-9) << what;
        EXPECT_NEAR(r.height, h, 1e-9) << what;
    }

    // Members go in reverse order and before the base classes, so the panel is gone before the
    // folder and before the host it refers to. Keep the panel last.
    TempFolder folder;
    host::Panel panel{host};
};

TEST_F(PanelTest, PlacementsShareOneGaugeAndSizeThemselves) {
    // The altimeter's face is 308 x 306 pixels. With only a width the height follows from that
    // shape, 154 * 306 / 308 = 153; with both given, 100 x 50 is used even though it squashes the
    // face.
    ASSERT_TRUE(load("[Window00]\nsize_mm=400,300\n"
                     "gauge00=" + kAltimeter + "!" + kAltimeter + ", 10, 20\n"   // default width 57 mm
                     "gauge01=" + kAltimeter + ", 100, 20, 154\n"                // height by aspect
                     "gauge02=" + kAltimeter + "!" + kAltimeter + ", 200, 20, 100, 50\n"));
    EXPECT_EQ(panel.errors(), 0);
    // Three lines name one gauge, once by "module!gauge" twice over and once by module alone, and
    // all lead to the same loaded instance.
    EXPECT_EQ(host.modules().size(), 1u);
    EXPECT_EQ(host.gauges().size(), 1u);
    ASSERT_EQ(panel.placements().size(), 3u);
    for (const auto& p : panel.placements()) EXPECT_EQ(p.gauge, host.gauges()[0].get());
    EXPECT_EQ(placement(0).name(), kAltimeter + "!" + kAltimeter);
    expectRect(placement(0).design, 10, 20, 57, 57.0 * 306 / 308, "default width");
    expectRect(placement(1).design, 100, 20, 154, 153, "aspect");
    expectRect(placement(2).design, 200, 20, 100, 50, "given");

    // Layout turns design units into canvas pixels by one factor: the 400 x 300 window becomes
    // 1000 x 750, and the second gauge's left edge moves from 100 to 250.
    panel.layout(2.5);
    EXPECT_EQ(panel.canvasWidth(), 1000);
    EXPECT_EQ(panel.canvasHeight(), 750);
    expectRect(placement(1).device, 250, 50, 385, 382.5, "device");
}

TEST_F(PanelTest, WindowsTakeTheirSizeFromSizeMmThePictureOrTheirGauges) {
    // Written next to the panel file, where a bare file= name is looked for.
    folder.write("back.bmp", bitmap(20, 10));
    // The gauge is at 10, 20 and 100 wide with a 100 x 80 face, so it reaches 110 x 100. The
    // picture is 20 x 10, so a width of 300 alone gives a height of 150.
    struct Case {
        const char* settings;
        double width, height;
    } cases[] = {
        {"size_mm=300,100", 300, 100},
        {"size_mm=300\nfile=back.bmp", 300, 150},
        {"file=back.bmp", 20, 10},
        {"size_mm=300", 300, 100},   // no picture: as tall as the gauge reaches (20 + 80)
        {"", 110, 100},               // nothing: as large as the gauge reaches
    };
    // One host runs the services at a time: each case is a new panel on it.
    for (const Case& c : cases) {
        // The log belongs to the fixture and outlives each panel, so an earlier row's messages
        // would otherwise be found again.
        log.lines.clear();
        host::Panel p(host);
        ASSERT_TRUE(p.load(folder.write("w.cfg", std::string("[Window00]\n") + c.settings +
                                                     "\ngauge00=element_kinds!Kinds, 10, 20, 100\n"),
                           kFolders))
            << c.settings;
        EXPECT_EQ(p.windows()[0].width, c.width) << c.settings;
        EXPECT_EQ(p.windows()[0].height, c.height) << c.settings;
        // The notice is due for the row with no settings and for no other. It is not an error, as
        // the count below shows.
        EXPECT_EQ(log.contains("has neither size_mm= nor a background picture"), std::string(c.settings).empty());
        EXPECT_EQ(log.errorCount(), 0u) << c.settings;
    }

    // A picture that cannot be used does not stop the panel: the load succeeds and the window has
    // no background.
    ASSERT_TRUE(load("[Window00]\nsize_mm=50,50\nfile=missing.bmp\n"));
    EXPECT_TRUE(log.contains("test_panel.cfg:3: file: the background picture " + (folder / "missing.bmp") +
                             " cannot be opened: No such file or directory; the window is drawn without it"));
    EXPECT_EQ(panel.windows()[0].background, nullptr);

    folder.write("text.bmp", "not a picture");
    ASSERT_TRUE(load("[Window00]\nsize_mm=50,50\nfile=text.bmp\n"));
    // The check stops at the opening bracket, since the reason that follows it comes from the
    // picture reader.
    EXPECT_TRUE(log.contains("test_panel.cfg:3: file: " + (folder / "text.bmp") + " is not a picture panelhost reads ("));
    EXPECT_EQ(panel.windows()[0].background, nullptr);
}

// Backgrounds beyond the plug-ins' own kinds: a 32-bit BMP, bottom-up, its
// fourth byte dropped, and a PNG with transparency laid over black.
TEST_F(PanelTest, BackgroundsAre32BitBmpsAndPngsToo) {
    auto word = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
    };
    // Two by two pixels at 4 bytes each make the 16 bytes of pixel data. Rows of 32-bit pixels
    // fill multiples of 4 by themselves, so no padding is written.
    std::string bmp = "BM";
    for (const auto& [v, n] : std::vector<std::pair<uint32_t, int>>{
             {54 + 16, 4}, {0, 4}, {54, 4}, {40, 4}, {2, 4}, {2, 4}, {1, 2}, {32, 2}, {0, 4}, {16, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}) {
        word(bmp, v, n);
    }
    // Bottom row first, blue-green-red-alpha: (0,1) (1,1), then (0,0) (1,0).
    word(bmp, 0x80112233, 4);
    // The top byte is 0 here and 0x80 in the pixel before. If it were used as opacity, this pixel
    // would come out black instead of 0x445566.
    word(bmp, 0x00445566, 4);
    word(bmp, 0xFFAABBCC, 4);
    word(bmp, 0x12000000, 4);
    folder.write("deep.bmp", bmp);
    // The length is passed explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    const std::string png("\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
                          "\x02\x08\x06\x00\x00\x00\x72\xB6\x0D\x24\x00\x00\x00\x15\x49\x44\x41\x54\x78\x9C\x63\xF8"
                          "\xCF\xC0\xF0\x1F\x08\x1A\x80\x14\x03\x03\x88\x0D\x00\x51\xC5\x08\x79\xA3\xA1\x8B\x60\x00"
                          "\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
                          78);
    folder.write("alpha.png", png);
    // The first 40 bytes keep the PNG signature, so the file is still taken for a PNG and the
    // message below carries the PNG reader's reason.
    folder.write("broken.png", png.substr(0, 40));
    // The third window needs size_mm because its picture cannot give it a size; the first two take
    // theirs from their pictures.
    ASSERT_TRUE(load("[Window00]\nfile=deep.bmp\n[Window01]\nfile=alpha.png\n[Window02]\nsize_mm=9\nfile=broken.png\n"));
    // A plain pointer to an image the window owns, good as long as the panel is not loaded again.
    const host::Image* deep = panel.windows()[0].background.get();
    ASSERT_NE(deep, nullptr) << firstLogLine();
    EXPECT_EQ(deep->at(0, 0), 0xAABBCCu);
    EXPECT_EQ(deep->at(1, 0), 0x000000u);
    EXPECT_EQ(deep->at(0, 1), 0x112233u);
    EXPECT_EQ(deep->at(1, 1), 0x445566u);
    // With no size_mm, one picture pixel is one design unit.
    EXPECT_EQ(panel.windows()[0].width, 2);

    const host::Image* alpha = panel.windows()[1].background.get();
    ASSERT_NE(alpha, nullptr) << firstLogLine();
    EXPECT_EQ(alpha->at(0, 0), 0xFF0000u);
    EXPECT_EQ(alpha->at(1, 1), 0x0000FFu);
    EXPECT_EQ(alpha->at(0, 1), 0x000000u) << "transparent over black";
    // The half-transparent pixel is checked for being grey and of middle brightness, not for one
    // value, which leaves room for how the blend rounds.
    const uint32_t half = alpha->at(1, 0);
    EXPECT_EQ(half & 0xFF, (half >> 8) & 0xFF);
    EXPECT_GT(half & 0xFF, 0x40u);
    EXPECT_LT(half & 0xFF, 0xE0u);

    EXPECT_EQ(panel.windows()[2].background, nullptr);
    EXPECT_TRUE(log.contains("test_panel.cfg:7: file: " + (folder / "broken.png") + " is not a picture panelhost reads (PNG: "))
        << (log.lines.empty() ? "" : log.lines.back().text);
}

TEST_F(PanelTest, BadGaugesSkipOnlyThemselves) {
    // Each bad line fails at a different stage: no such file, no such gauge in a good module, a
    // file that will not load, and a line that cannot be read.
    ASSERT_TRUE(load("[Window00]\nsize_mm=400,300\n"
                     "gauge00=NoSuchModule!Gauge, 0, 0, 50\n"
                     "gauge01=" + kAltimeter + "!Airspeed, 50, 0, 50\n"
                     "gauge02=" + kAltimeter + ", 100, 0, 50\n"
                     "gauge03=not_elf!Gauge, 150, 0, 50\n"
                     "gauge04=broken line\n"));
    // The count takes in the malformed line found while reading the file as well as the three
    // gauges that failed later.
    EXPECT_EQ(panel.errors(), 4);
    const std::string file = folder / "test_panel.cfg";
    // The folders are listed in search order, starting with the panel's own.
    EXPECT_TRUE(log.contains(file + ":3: gauge00: no plug-in NoSuchModule.gauge in " + folder.path() + ", " +
                             PANEL_GAUGE_DIR + ", " + PANEL_FIXTURE_DIR +
                             "; the gauge is skipped (add its folder with --gauges)"));
    EXPECT_TRUE(log.contains(file + ":4: gauge01: " + kAltimeter + " has no gauge named \"Airspeed\"; it has: " +
                             kAltimeter + "; the gauge is skipped"));
    EXPECT_TRUE(log.contains(file + ":6: gauge03: the plug-in " + fixturePath("not_elf") +
                             " did not load (see above); the gauge is skipped"));
    EXPECT_TRUE(log.contains(file + ":7: gauge04: expected module!gauge"));
    ASSERT_EQ(panel.placements().size(), 1u);
    EXPECT_EQ(placement(0).number, 2);
    EXPECT_EQ(placement(0).line, 5);
}

TEST_F(PanelTest, NothingToShowIsAnError) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"// empty\n", "test_panel.cfg: no [WindowNN] section; there is nothing to show"},
        {"[Window00]\nvisible=0\n", "test_panel.cfg: every window has visible=0; there is nothing to show"},
    };
    for (const Case& c : cases) {
        // Each row gets a panel of its own, so nothing from the first load can count as something
        // to show in the second.
        host::Panel p(host);
        EXPECT_FALSE(p.load(folder.write("test_panel.cfg", c.text), kFolders));
        EXPECT_TRUE(log.contains(c.message)) << c.message;
    }
}

TEST_F(PanelTest, PlugInsNextToThePanelComeFirstAndCaseIsForgiven) {
    // The copy differs in case while PANEL_GAUGE_DIR holds the exact name. That the copy is still
    // chosen shows that folder order ranks above an exact match of case.
    std::filesystem::copy_file(gaugePath(kAltimeter), folder / "talmir-zunda-altimeter-2k2-v1s.GAUGE");
    ASSERT_TRUE(load("[Window00]\nsize_mm=100,100\ngauge00=" + kAltimeter + ", 0, 0\n"));
    ASSERT_EQ(panel.placements().size(), 1u);
    EXPECT_EQ(placement(0).gauge->module().path(), folder / "talmir-zunda-altimeter-2k2-v1s.GAUGE");
}

// Gauge names are forgiven their case as module names are; a name that is
// not found is answered with the nearest one when it is a near miss.
TEST_F(PanelTest, GaugeNamesForgiveCaseAndNearMissesAreSuggested) {
    ASSERT_TRUE(load("[Window00]\nsize_mm=400,300\n"
                     "gauge00=element_kinds!KINDS, 0, 0, 50\n"
                     "gauge01=element_kinds!Kinsd, 50, 0, 50\n"
                     "gauge02=TALMIR-ZUNDA-Altimeter-2k2-v2s, 100, 0, 50\n"
                     "gauge03=Nothing-Like-It, 150, 0, 50\n"
                     "gauge04=element_kinds!Airspeed, 200, 0, 50\n"));
    ASSERT_EQ(panel.placements().size(), 1u);
    // The name is the module's own spelling, not "KINDS" as the panel file writes it.
    EXPECT_STREQ(placement(0).gauge->name(), "Kinds");
    EXPECT_EQ(panel.errors(), 4);
    const std::string file = folder / "test_panel.cfg";
    // "Kinsd" is two letters swapped, near enough for a suggestion. For gauge02 it is the module
    // name that is nearly right, so a module is suggested.
    EXPECT_TRUE(log.contains(file + ":4: gauge01: element_kinds has no gauge named \"Kinsd\"; it has: Kinds; did you "
                                    "mean Kinds?; the gauge is skipped"));
    EXPECT_TRUE(log.contains("; did you mean " + kAltimeter + "?; the gauge is skipped"));
    // Names far from anything known get no suggestion; a wild guess would mislead more than it
    // helps.
    for (const auto& line : log.lines) {
        if (line.text.find("gauge03") != std::string::npos || line.text.find("gauge04") != std::string::npos) {
            EXPECT_EQ(line.text.find("did you mean"), std::string::npos) << line.text;
        }
    }
}

// Two different gauges on four windows, one of them hidden.
class Names : public PanelTest {
protected:
    // The tests below use placement indexes in file order: 0 is window00/gauge00, 1
    // window00/gauge01, 2 window01/gauge00, 3 window02/gauge05 and 4 window03/gauge07. The hidden
    // window's gauge counts too, so a line added here shifts the ones after it.
    void SetUp() override {
        ASSERT_TRUE(load("[Window00]\nsize_mm=400,300\n"
                         "gauge00=" + kAltimeter + ", 0, 0, 100\n"
                         "gauge01=element_kinds!Kinds, 200, 0\n"
                         "[Window01]\nsize_mm=200,100\nwindow_pos=0.5,0.5\n"
                         "gauge00=element_kinds!Kinds, 0, 0, 50\n"
                         "[Window02]\nsize_mm=100,100\nposition=8\n"
                         "gauge05=" + kAltimeter + ", 0, 0, 40\n"
                         "[Window03]\nvisible=0\nsize_mm=10,10\n"
                         "gauge07=element_kinds, 0, 0\n"));
        ASSERT_EQ(panel.errors(), 0);
        ASSERT_EQ(panel.placements().size(), 5u);
    }
};

TEST_F(Names, WindowsAreLaidOutOverTheMainOne) {
    // No layout call was made, so the load itself has laid the panel out at one pixel per design
    // unit, with window00 as the canvas.
    EXPECT_EQ(panel.canvasWidth(), 400);
    EXPECT_EQ(panel.canvasHeight(), 300);
    // Half of 400 x 300 puts the corner at 200, 150; the size still comes from size_mm.
    expectRect(panel.windows()[1].device, 200, 150, 200, 100, "window_pos");
    // Anchor 8 sets the window against the bottom right corner: 400 - 100 and 300 - 100.
    expectRect(panel.windows()[2].device, 300, 200, 100, 100, "bottom right");
    EXPECT_FALSE(panel.windows()[3].shown);
    expectRect(placement(1).device, 200, 0, 50, 40, "default width 50 mm, 100 x 80 face");
    expectRect(placement(2).device, 200, 150, 50, 40, "in window01");
    EXPECT_FALSE(placement(4).shown);
}

TEST_F(Names, GaugesAreFoundByTheirNamesOnThePanel) {
    // The module part may differ in case but the gauge part may not, which is stricter than in the
    // panel file. A bare gaugeNN works as long as it does not stand for two different gauges.
    struct Case {
        const char* name;
        int index;
    } cases[] = {
        {"TALMIR-ZUNDA-Altimeter-2k2-v1s!TALMIR-ZUNDA-Altimeter-2k2-v1s", 0},
        {"talmir-zunda-altimeter-2k2-v1s!TALMIR-ZUNDA-Altimeter-2k2-v1s", 0},
        {"TALMIR-ZUNDA-Altimeter-2k2-v1s", 0},   // placed twice, one gauge: the first placement
        {"element_kinds!Kinds", 1},
        {"Kinds", 1},
        {"window01/gauge00", 2},
        {"WINDOW02/Gauge05", 3},
        {"gauge05", 3},
        {"gauge07", 4},
        {"element_kinds!kinds", -1},   // gauge names are exact
        {"window09/gauge00", -1},
        {"gauge00", -1},               // two different gauges
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(panel.findPlacement(c.name, why), c.index) << c.name;
        // The reason is filled in exactly when the lookup fails, so a caller can rely on either
        // sign.
        EXPECT_EQ(why.empty(), c.index >= 0) << c.name;
    }
    std::string why;
    panel.findPlacement("gauge00", why);
    EXPECT_EQ(why, "\"gauge00\" names more than one gauge on the panel: window00/gauge00 (" + kAltimeter + "!" +
                       kAltimeter + ") window01/gauge00 (element_kinds!Kinds); write module!gauge or windowNN/gaugeNN");
    panel.findPlacement("altimeter", why);
    // rfind with position 0 tests for a prefix: the list goes on with the other gauges, and their
    // wording is left open.
    EXPECT_EQ(why.rfind("no gauge \"altimeter\" on the panel; it has: gauge00 " + kAltimeter + "!" + kAltimeter +
                            ", gauge01 element_kinds!Kinds,",
                        0),
              0u)
        << why;

    // A near miss is answered with the nearest name of its kind.
    const struct {
        const char* name;
        const char* suggestion;
    } nearMisses[] = {
        {"element_kinds!kinds", "; did you mean element_kinds!Kinds?"},
        {"Kinsd", "; did you mean Kinds?"},
        {"gauge7", "; did you mean gauge07?"},
        {"window01/gauge0", "; did you mean window01/gauge00?"},
        {"altimeter", ""},
    };
    for (const auto& miss : nearMisses) {
        // Cleared so that a suggestion left from the name before cannot pass for this one's.
        why.clear();
        EXPECT_EQ(panel.findPlacement(miss.name, why), -1);
        const size_t at = why.find("; did you mean");
        EXPECT_EQ(at == std::string::npos ? "" : why.substr(at), miss.suggestion) << miss.name;
    }

    host::PanelStage stage(panel);
    // findPlacement gives index 4 for this name. The stage refuses it because its gauges are there
    // to be clicked.
    EXPECT_EQ(stage.findGauge("gauge07", why), -1);
    EXPECT_EQ(why, "\"gauge07\" is in a window that is not shown (visible=0), so it cannot be clicked");
}

// The element-kinds gauge's left-click child covers face pixels 15 to 24 on
// both axes; its callback sends key event 0xF001 with the point as x*1000+y.
TEST_F(Names, ClicksAreMappedToTheGaugesFacePixels) {
    panel.layout(3);   // Kinds on window00: 150 x 120 device pixels for 100 x 80 face pixels at (600, 0)
    // Filters the events anew at each call, so it can be asked at any point in the test.
    auto points = [&] {
        std::vector<int32_t> out;
        for (auto& [id, value] : events()) {
            if (id == 0xF001) out.push_back(value);
        }
        return out;
    };
    // At 1.5 device pixels per face pixel this is face point 17.5, 18.5. The fractions are
    // dropped, so the callback sends 17 * 1000 + 18 = 17018.
    EXPECT_TRUE(panel.press(600 + 17.5 * 1.5, 18.5 * 1.5, host::MouseButton::Left, 0));
    // Just inside the area's lower left corner: 37.49 / 1.5 is 24.99, still face row 24.
    EXPECT_TRUE(panel.press(600 + 15 * 1.5 + 0.01, 24 * 1.5 + 1.49, host::MouseButton::Left, 0));
    EXPECT_FALSE(panel.press(600 + 15 * 1.5 - 0.01, 20 * 1.5, host::MouseButton::Left, 0));   // face x 14
    EXPECT_FALSE(panel.press(2000, 20, host::MouseButton::Left, 0));                          // off the panel
    panel.release(0);
    double x = 0, y = 0;
    // canvasPoint goes the other way, from a placement's face pixel to the canvas, which saves
    // working out window01's offset by hand.
    panel.canvasPoint(2, 20, 21, x, y);   // the copy on window01
    EXPECT_TRUE(panel.press(x, y, host::MouseButton::Left, 0));
    // Three values for five presses: the two refused ones sent nothing.
    EXPECT_EQ(points(), (std::vector<int32_t>{17018, 15024, 20021}));

    // The altimeter's raising area, through the panel stage, on its smaller copy.
    host::PanelStage stage(panel);
    std::string why;
    const int small = stage.findGauge("window02/gauge05", why);
    // This copy is 40 * 3 = 120 pixels wide for a 308-pixel face, so several face pixels share one
    // canvas pixel and the click must still land in the area.
    stage.press(small, 71, 262, host::MouseButton::Left, 1);
    stage.release(1);
    EXPECT_EQ(events().back(), (std::pair<uint32_t, int32_t>{0x1015B, 0}));
}

TEST_F(Names, DragsFollowTheGaugeThatTookThePress) {
    // The drag child of Kinds: face (70..99, 20..79).
    double x = 0, y = 0;
    panel.canvasPoint(1, 80, 30, x, y);
    ASSERT_TRUE(panel.press(x, y, host::MouseButton::Left, 0));
    // The face is 100 x 80, so this point is past its right and bottom edges. It reaches the
    // callback unclipped, as 120 * 1000 + 90 = 120090.
    panel.canvasPoint(1, 120, 90, x, y);   // off the gauge, still its drag
    panel.move(x, y, 0.1);
    panel.release(0.2);
    panel.move(x, y, 0.3);   // released: nothing
    std::vector<int32_t> points;
    for (auto& [id, value] : events()) {
        if (id == 0xF001) points.push_back(value);
    }
    // One event in all: neither the press itself nor the move after the release sends one.
    EXPECT_EQ(points, (std::vector<int32_t>{120090}));
}

}  // namespace
