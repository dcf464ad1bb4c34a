// The radio-stack window of panels/airliner.cfg rendered by panelhost at
// scale 2 through scenarios/radios.scn, with its sound captured: every
// frequency legible, the group tuned last highlighted, the standby windows
// dark, the NAV1 lamp lit, and only the button presses heard. And the
// validator run on the plug-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/panel/panel.h"
#include "radios_layout.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"
#include "tests/support/wave_reading.h"

namespace {

using namespace radios_layout;
using panel_test::blue;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

const std::string kSource = PANEL_SOURCE_DIR;
const std::string kGauge = "TALMIR-ZUNDA-Basic-Radios-2k2-v1s";
constexpr double kScale = 2.0;

using panel_test::runCommand;

// The airliner panel's radio-stack window as a panel of its own: its section,
// word for word, as the panel's first window.
std::string stackWindowPanel() {
    std::ifstream file(kSource + "/panels/airliner.cfg");
    std::string line, section, out;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] == '[') section = line;
        if (section == "[Window01]") out += (line == "[Window01]" ? "[Window00]" : line) + "\n";
    }
    return out;
}

enum class Ink { Orange, Yellow, Grey, Other };

Ink inkOf(uint32_t c) {
    if (red(c) > 150 && green(c) > 150 && blue(c) < 100) return Ink::Yellow;
    if (red(c) > 150 && green(c) > 30 && green(c) < 150 && blue(c) < 80) return Ink::Orange;
    if (lightness(c) > 110 && std::abs(red(c) - blue(c)) < 20) return Ink::Grey;
    return Ink::Other;
}

// What is drawn in a field's box: how many pixels of each ink, and where the
// lit ones lie (device pixels).
struct Reading {
    int orange = 0, yellow = 0, grey = 0;
    int brightest = 0;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    double yellowMeanX = 0, orangeMeanX = 0;
    int lit() const { return orange + yellow + grey; }
};

class RadioStackRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new TempFolder;
        const std::string panel = out_->write("stack.cfg", stackWindowPanel());
        status_ = runCommand(std::string(PANELHOST) + " render " + panel + " --scenario " + kSource +
                          "/scenarios/radios.scn --gauges " + PANEL_GAUGE_DIR + " --scale 2 --out " + out_->path() +
                          " --sound-out " + (*out_ / "radios.wav"),
                      output_);
        panel_test::TestHost test;
        host::Panel placed(test.host);
        if (placed.load(panel, {PANEL_GAUGE_DIR})) {
            placed.layout(kScale);
            for (const host::PanelPlacement& p : placed.placements()) {
                if (p.gauge->name() == kGauge) where_ = p.device;
            }
        }
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }

    static Picture snapshot(const std::string& name) { return Picture::readPng(*out_ / name); }
    // Device pixels per face pixel.
    static double zoom() { return where_.width / kFaceWidth; }

    static Reading read(const Picture& p, const Box& box) {
        Reading r;
        const int x0 = int(std::ceil(where_.x + box.x * zoom())), y0 = int(std::ceil(where_.y + box.y * zoom()));
        const int x1 = int(where_.x + (box.x + box.width) * zoom()), y1 = int(where_.y + (box.y + box.height) * zoom());
        double yellowX = 0, orangeX = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t c = p.at(x + 0.5, y + 0.5);
                r.brightest = std::max(r.brightest, lightness(c));
                const Ink ink = inkOf(c);
                if (ink == Ink::Other) continue;
                if (ink == Ink::Orange) { ++r.orange; orangeX += x; }
                if (ink == Ink::Yellow) { ++r.yellow; yellowX += x; }
                if (ink == Ink::Grey) ++r.grey;
                r.left = std::min(r.left, x);
                r.right = std::max(r.right, x);
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y);
            }
        }
        if (r.yellow) r.yellowMeanX = yellowX / r.yellow;
        if (r.orange) r.orangeMeanX = orangeX / r.orange;
        return r;
    }

    static TempFolder* out_;
    static int status_;
    static std::string output_;
    static host::Rect where_;
};
TempFolder* RadioStackRender::out_ = nullptr;
int RadioStackRender::status_ = -1;
std::string RadioStackRender::output_;
host::Rect RadioStackRender::where_;

TEST_F(RadioStackRender, RunsAndPlacesTheStackAtScaleTwo) {
    ASSERT_EQ(status_, 0) << output_;
    EXPECT_EQ(output_.find("error"), std::string::npos) << output_;
    // 720 design units wide, at two pixels each.
    EXPECT_DOUBLE_EQ(where_.width, 1440.0);
    EXPECT_NEAR(where_.height, 1440.0 * kFaceHeight / kFaceWidth, 1.0);
}

// After the tuning clicks every frequency stands in its field, tall and wide
// enough to read; the COM fraction, tuned last, is yellow in both COM
// fields, and nothing else is.
TEST_F(RadioStackRender, TunedFrequenciesAreLegibleWithTheLastGroupHighlighted) {
    ASSERT_EQ(status_, 0) << output_;
    const Picture p = snapshot("radios-tuned.png");
    ASSERT_GT(p.width(), 0);
    struct Field {
        const char* what;
        Box box;
        bool highlighted;
        double widthShare;   // of the box, at least
    } fields[] = {
        {"NAV1", kNav1Active, false, 0.55}, {"NAV2", kNav2Active, false, 0.55}, {"left COM", kComActive1, true, 0.55},
        {"right COM", kComActive2, true, 0.55}, {"ADF", kAdfActive, false, 0.3},
        {"code", kTransponderCode, false, 0.1},
    };
    for (const Field& f : fields) {
        const Reading r = read(p, f.box);
        const double boxHeight = f.box.height * zoom();
        ASSERT_GT(r.lit(), 300) << f.what;
        // Digits fill over half the box's height and stay inside it.
        EXPECT_GT(r.bottom - r.top, 0.5 * boxHeight) << f.what;
        EXPECT_GT(r.right - r.left, f.widthShare * f.box.width * zoom()) << f.what;
        if (f.highlighted) {
            ASSERT_GT(r.yellow, 100) << f.what;
            ASSERT_GT(r.orange, 100) << f.what;
            // The fraction, right of the megahertz.
            EXPECT_GT(r.yellowMeanX, r.orangeMeanX + 0.25 * f.box.width * zoom()) << f.what;
        } else {
            EXPECT_LT(r.yellow, 5) << f.what;
        }
    }
    // The standby windows stay dark.
    for (const Box& standby : {kNav1Standby, kNav2Standby, kComStandby1, kComStandby2, kAdfStandby}) {
        EXPECT_LT(read(p, standby).brightest, 40) << standby.x;
    }
    // Before any click no group is highlighted.
    const Picture start = snapshot("radios-start.png");
    EXPECT_LT(read(start, kComActive1).yellow, 5);
    EXPECT_GT(read(start, kComActive1).orange, 300);
}

TEST_F(RadioStackRender, IdentLampLitAndTimerShown) {
    ASSERT_EQ(status_, 0) << output_;
    const Picture p = snapshot("radios-timer-stopped.png");
    const uint32_t nav1 = p.at(where_.x + (kNav1Lamp.x + 5) * zoom(), where_.y + (kNav1Lamp.y + 5) * zoom());
    EXPECT_GT(green(nav1), 150) << panel_test::hex(nav1);
    EXPECT_LT(red(nav1), 200) << panel_test::hex(nav1);
    const uint32_t nav2 = p.at(where_.x + (kNav2Lamp.x + 5) * zoom(), where_.y + (kNav2Lamp.y + 5) * zoom());
    EXPECT_LT(lightness(nav2), 40) << panel_test::hex(nav2);
    for (const Box& timer : {kTimerMinutes, kTimerSeconds}) EXPECT_GT(read(p, timer).orange, 100) << timer.x;
}

// Only the button presses click: START at 8 s, the ident knob at 8.5 s,
// STOP/ZERO at 20 and 22 s; the tuning clicks from 1 to 7 s are silent.
TEST_F(RadioStackRender, OnlyButtonPressesAreHeard) {
    ASSERT_EQ(status_, 0) << output_;
    sound_test::Recording r;
    std::string why;
    ASSERT_TRUE(sound_test::readWav(*out_ / "radios.wav", r, why)) << why;
    ASSERT_EQ(r.rate, 44100u);
    constexpr int kThreshold = 200;
    const double tolerance = 1.0 / 18.0;
    double from = 0;
    for (double expected : {8.0, 8.5, 20.0, 22.0}) {
        const size_t frame = sound_test::firstSound(r, size_t(from * r.rate), kThreshold);
        ASSERT_NE(frame, SIZE_MAX) << expected;
        EXPECT_NEAR(double(frame) / r.rate, expected, tolerance) << expected;
        from = expected + 0.2;
    }
    EXPECT_EQ(sound_test::firstSound(r, size_t(22.2 * r.rate), kThreshold), SIZE_MAX);
}

TEST(RadioStackCheck, PanelhostCheckPasses) {
    std::string out;
    EXPECT_EQ(runCommand(std::string(PANELHOST) + " check " + gaugePath(kGauge), out), 0) << out;
    EXPECT_NE(out.find("0 failed"), std::string::npos) << out;
}

}  // namespace
