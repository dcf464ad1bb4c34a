// The panel-file reader on good and bad input: every setting read, and each
// error's message and line, with the rest of the file still read.
#include <gtest/gtest.h>

#include "host/panel/panel_file.h"

namespace {

// Keeps the three results of a parse together: the messages, the sections read and the error count
// the parser returned.
struct Parsed {
    host::CapturedLog log;
    host::PanelFile file;
    int errors = 0;
};

// The text is parsed straight from memory; "p.cfg" is merely the name put in front of each
// message, which is why the expected texts begin with it.
std::unique_ptr<Parsed> parse(const std::string& text) {
    auto p = std::make_unique<Parsed>();
    p->errors = host::parsePanelFile(text, "p.cfg", p->log, p->file);
    return p;
}

// The input mixes what a hand-edited file may hold: a UTF-8 byte order mark, CRLF line ends, keys
// and section names in mixed case, spaces around values, and both // and ; remarks.
TEST(PanelFile, ReadsEverySetting) {
    auto p = parse(
        "\xEF\xBB\xBF// A panel\r\n"
        "[Window Titles]\r\n"
        "Window00=Main panel\r\n"
        "window01 = Radios   ; pop-up\r\n"
        "\r\n"
        "[WINDOW00]\r\n"
        "file=panel.bmp\r\n"
        "size_mm=1024 , 768\r\n"
        "position=7\r\n"
        "visible=1\r\n"
        "ident=MAIN_PANEL\r\n"
        "window_size=1.0,0.6\r\n"
        "window_pos=0.0,0.4\r\n"
        "background_color=16,32,48\r\n"
        "gauge02=Alt.gauge!Altimeter, 10.5, -20   // off the top a little\r\n"
        "gauge00=Alt, 0, 0, 100\r\n"
        "GAUGE01=Alt!Other, 1, 2, 3, 4\r\n"
        "\r\n"
        "[Window01]\r\n"
        "size_mm=300\r\n"
        "visible=0\r\n");
    EXPECT_EQ(p->errors, 0);
    // An empty log is a stronger check than no errors, since notices that do not count as errors
    // would show here too.
    EXPECT_TRUE(p->log.lines.empty());
    ASSERT_EQ(p->file.windows.size(), 2u);

    const host::PanelWindowSection& main = p->file.windows[0];
    EXPECT_EQ(main.number, 0);
    EXPECT_EQ(main.line, 6);
    // The title comes from [Window Titles], joined to its section by window number even though it
    // stands before that section.
    EXPECT_EQ(main.title, "Main panel");
    EXPECT_EQ(main.file, "panel.bmp");
    EXPECT_EQ(main.fileLine, 7);
    EXPECT_EQ(main.widthMm, 1024);
    EXPECT_EQ(main.heightMm, 768);
    EXPECT_EQ(main.position, 7);
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.ident, "MAIN_PANEL");
    EXPECT_EQ(main.windowSize, (std::pair{1.0, 0.6}));
    EXPECT_EQ(main.windowPos, (std::pair{0.0, 0.4}));
    EXPECT_EQ(main.backgroundColour, (std::array{16, 32, 48}));

    // Gauges come in number order, whatever the order of their lines.
    ASSERT_EQ(main.gauges.size(), 3u);
    const host::PanelGaugeLine& g0 = main.gauges[0];
    EXPECT_EQ(g0.number, 0);
    EXPECT_EQ(g0.line, 16);
    EXPECT_EQ(g0.module, "Alt");
    EXPECT_EQ(g0.gauge, "");   // the module's first gauge
    EXPECT_EQ(g0.width, 100);
    // A height that is not given stays unset instead of becoming 0, so that the size can later be
    // worked out from the gauge's shape.
    EXPECT_FALSE(g0.height);
    const host::PanelGaugeLine& g1 = main.gauges[1];
    EXPECT_EQ(g1.gauge, "Other");
    EXPECT_EQ(g1.x, 1);
    EXPECT_EQ(g1.y, 2);
    EXPECT_EQ(g1.width, 3);
    EXPECT_EQ(g1.height, 4);
    const host::PanelGaugeLine& g2 = main.gauges[2];
    EXPECT_EQ(g2.module, "Alt");   // ".gauge" dropped
    EXPECT_EQ(g2.gauge, "Altimeter");
    // Placements may be fractional or negative: a gauge may start above or left of its window. The
    // remark after the value is cut off before the number is read.
    EXPECT_EQ(g2.x, 10.5);
    EXPECT_EQ(g2.y, -20);
    EXPECT_FALSE(g2.width);

    const host::PanelWindowSection& radios = p->file.windows[1];
    // Both the "; pop-up" remark and the spaces before it are gone from the title.
    EXPECT_EQ(radios.title, "Radios");
    EXPECT_EQ(radios.widthMm, 300);
    // A single number in size_mm sets the width alone and leaves the height unset.
    EXPECT_FALSE(radios.heightMm);
    EXPECT_FALSE(radios.visible);
    EXPECT_FALSE(radios.position);
}

// Each bad line gives one message with its line and loses only itself: the
// gauge on the last line is always read.
TEST(PanelFile, ErrorsNameTheLineAndSkipOnlyIt) {
    // Each row is a line or a few lines put into an otherwise good window, with the first message
    // they must cause.
    struct Case {
        const char* lines;   // placed after "[Window00]" on line 1, before the good gauge
        const char* message;
        bool error;          // false: a warning
    } cases[] = {
        {"just words", "p.cfg:2: expected KEY=VALUE, found \"just words\"", true},
        {"size_mm=wide", "p.cfg:2: size_mm: expected width[,height] in design units above 0, found \"wide\"", true},
        {"size_mm=100,0", "p.cfg:2: size_mm: expected width[,height] in design units above 0, found \"100,0\"", true},
        {"size_mm=1,2,3", "p.cfg:2: size_mm: expected width[,height] in design units above 0, found \"1,2,3\"", true},
        {"size_mm=100\nsize_mm=200", "p.cfg:3: size_mm is given twice (first at line 2); this line is ignored", true},
        {"position=9", "p.cfg:2: position: expected a screen anchor from 0 (top left) to 8 (bottom right), found \"9\"", true},
        {"visible=yes", "p.cfg:2: visible: expected 0 or 1, found \"yes\"", true},
        {"ident=", "p.cfg:2: ident: give the window's identifier", true},
        {"file=", "p.cfg:2: file: give the background picture's file name", true},
        {"window_size=0,1",
         "p.cfg:2: window_size: expected width,height as fractions of the screen above 0 and at most 1, found \"0,1\"", true},
        {"window_pos=0.5",
         "p.cfg:2: window_pos: expected x,y as fractions of the screen from 0 to 1, found \"0.5\"", true},
        {"background_color=1,2,256",
         "p.cfg:2: background_color: expected red,green,blue from 0 to 255, found \"1,2,256\"", true},
        {"gauge01=A!B, 1", "p.cfg:2: gauge01: expected module!gauge, x, y[, width[, height]], found \"A!B, 1\"", true},
        {"gauge01=A!B, 1, 2, 3, 4, 5",
         "p.cfg:2: gauge01: expected module!gauge, x, y[, width[, height]], found \"A!B, 1, 2, 3, 4, 5\"", true},
        {"gauge01=A!B, ten, 2", "p.cfg:2: gauge01: x \"ten\" is not a number", true},
        {"gauge01=A!B, 1, 2, 0", "p.cfg:2: gauge01: width must be above 0", true},
        {"gauge01=A!B, 1, 2, 3, -4", "p.cfg:2: gauge01: height must be above 0", true},
        {"gauge01=!B, 1, 2", "p.cfg:2: gauge01: the module name before \"!\" is missing", true},
        {"gauge01=A!, 1, 2", "p.cfg:2: gauge01: the gauge name after \"!\" is missing", true},
        {"gauge01=../A!B, 1, 2", "p.cfg:2: gauge01: module \"../A\" must be a plug-in file name without folders", true},
        {"gauge01=A!B, 1, 2\ngauge01=A!B, 1, 2", "p.cfg:3: gauge01 is given twice (first at line 2); this line is skipped", true},
        {"zoom=1", "p.cfg:2: \"zoom\" is not a window setting panelhost knows; ignored", false},
        {"zoom=1\nZoom=2\nzorder=0\nzoom=3",
         "p.cfg:2: \"zoom\" is not a window setting panelhost knows; ignored (also on lines 3, 5)", false},
    };
    for (const Case& c : cases) {
        auto p = parse(std::string("[Window00]\n") + c.lines + "\ngauge09=Alt!Alt, 5, 6\n");
        ASSERT_GE(p->log.lines.size(), 1u) << c.lines;
        EXPECT_EQ(p->log.lines.size(), c.error ? 1u : p->file.unknownKeys.size()) << c.lines;
        EXPECT_EQ(p->log.lines[0].text, c.message);
        // Unknown window settings are logged at Info and leave the error count at 0, so a panel
        // with extra settings is still a good panel.
        EXPECT_EQ(p->errors, c.error ? 1 : 0) << c.lines;
        EXPECT_EQ(p->log.lines[0].severity, c.error ? host::Severity::Error : host::Severity::Info) << c.lines;
        // Fatal on failure, as are the checks beside it, because the lines below index into the
        // window and its gauges.
        ASSERT_EQ(p->file.windows.size(), 1u) << c.lines;
        ASSERT_FALSE(p->file.windows[0].gauges.empty()) << c.lines;
        // Gauges are sorted by number, so gauge09 is last even where a gauge01 was kept. In the
        // row with gauge01 given twice, the first one stays and the list is 1, 9.
        EXPECT_EQ(p->file.windows[0].gauges.back().number, 9) << c.lines;
        EXPECT_EQ(p->file.windows[0].gauges.back().x, 5) << c.lines;
    }
}

TEST(PanelFile, ColorTintsAndTheirErrors) {
    auto p = parse("[Color]\nDay=250,240,230\nluminous = 255, 180, 120\nnight=1,2\nglow=1,2,3\nday=1,1,1\n"
                   "[Window00]\nsize_mm=10\n");
    EXPECT_EQ(p->file.dayTint, (std::array<int, 3>{250, 240, 230}));
    EXPECT_EQ(p->file.luminousTint, (std::array<int, 3>{255, 180, 120}));
    // Two numbers where three are needed leave the tint unset; no part of the value is kept.
    EXPECT_FALSE(p->file.nightTint);
    std::vector<std::string> lines;
    for (auto& l : p->log.lines) lines.push_back(l.text);
    // Comparing the whole list catches an extra message or a changed order as well as a wrong
    // text.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "p.cfg:4: night: expected red,green,blue from 0 to 255, found \"1,2\"",
                         "p.cfg:5: [Color] holds day=, night= and luminous=R,G,B lines, found \"glow\"",
                         "p.cfg:6: day is given twice in [Color]; this line is ignored",
                     }));
    // An unknown key counts as an error in [Color], unlike an unknown setting in a window section.
    EXPECT_EQ(p->errors, 3);
}

TEST(PanelFile, SectionErrorsSkipTheirSectionOnly) {
    // The lines whose module is "Lost" sit under a broken or repeated header. If one were credited
    // to the section before it, it would turn up among the gauges checked at the end.
    auto p = parse(
        "size_mm=10\n"                     // 1: before any window
        "[Window00\n"                      // 2: no closing bracket
        "gauge00=Lost!Gauge, 0, 0\n"       // 3: skipped with its section
        "[Window01]\n"                     // 4
        "gauge00=Kept!Gauge, 0, 0\n"       // 5
        "[Window01]\n"                     // 6: second time
        "gauge01=Lost!Gauge, 0, 0\n"       // 7
        "[Views]\n"                        // 8: not a panel section
        "eyepoint=1,2,3\n"                 // 9
        "[Window Titles]\n"                // 10
        "window01=Radios\n"                // 11
        "panel=Main\n"                     // 12: not windowNN
        "window05=Nowhere\n"               // 13: no such section
        "window01=Again\n"                 // 14
        "Window01]\n"                      // 15: no opening bracket
        "gauge02=Lost!Gauge, 0, 0\n"       // 16: skipped, not taken into [Window Titles]
        "[Window02]\n"                     // 17
        "size_mm=5\n");                    // 18
    // Eight messages but six errors: two of the messages are notices that do not count.
    EXPECT_EQ(p->errors, 6);
    std::vector<std::string> lines;
    for (auto& l : p->log.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "p.cfg:1: \"size_mm\" is outside any [WindowNN] section; ignored",
                         "p.cfg:2: section header \"[Window00\" has no closing \"]\"; the lines up to the next section "
                         "are skipped",
                         "p.cfg:6: second [Window01] section (the first is at line 4); its lines are skipped",
                         "p.cfg:8: section [Views] is not used by panelhost; its lines are ignored",
                         "p.cfg:12: [Window Titles] holds windowNN=title lines, found \"panel\"",
                         "p.cfg:14: window01 is given twice (first at line 11); this line is ignored",
                         "p.cfg:15: section header \"Window01]\" has no opening \"[\"; the lines up to the next "
                         "section are skipped",
                         "p.cfg:13: window05 has a title but no [Window05] section",
                     }));
    ASSERT_EQ(p->file.windows.size(), 2u);
    EXPECT_EQ(p->file.windows[0].number, 1);
    EXPECT_EQ(p->file.windows[0].title, "Radios");
    ASSERT_EQ(p->file.windows[0].gauges.size(), 1u);
    EXPECT_EQ(p->file.windows[0].gauges[0].module, "Kept");
}

TEST(PanelFile, UnreadableFilesSayWhy) {
    // One log serves both reads, so the checks look for each message by its text instead of
    // counting lines.
    host::CapturedLog log;
    host::PanelFile file;
    EXPECT_FALSE(host::readPanelFile("/nonexistent/test_panel.cfg", log, file));
    EXPECT_TRUE(log.contains("/nonexistent/test_panel.cfg: the panel file cannot be opened"));
    // On Linux a folder can be opened for reading and fails only when read, so it needs a message
    // of its own, apart from the one for a file that cannot be opened.
    EXPECT_FALSE(host::readPanelFile("/tmp", log, file));
    EXPECT_TRUE(log.contains("/tmp: the panel file is a folder; give the panel file inside it"));
}

}  // namespace
