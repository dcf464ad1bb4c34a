// Drags on a panel, on the throttle quadrant, whose lever areas reach 75
// pixels above its picture and 59 below: presses beyond the gauge's
// rectangle reach them where no other gauge takes the press, a drag that
// leaves the canvas keeps the value it last gave, and a scenario's drag line
// moves a lever from beyond the picture.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace {

const std::string kQuadrant = "TALMIR-ZUNDA-Quadrant-2k2-v1s";
const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

// The quadrant at 1:1 with its top-left at canvas (200, 150), on a canvas
// that ends 140 pixels down its face; the altimeter (308 x 306 at 100 wide)
// over the throttle's reach above it.
constexpr double kQuadrantX = 200, kQuadrantY = 150;
constexpr double kThrottle1X = kQuadrantX + 248;

class DragRouting : public ::testing::Test, public panel_test::TestHost {
protected:
    void SetUp() override {
        const std::string text = "[Window00]\nsize_mm=800,290\n"
                                 "gauge00=" + kAltimeter + "!" + kAltimeter + ", 420, 0, 100\n"
                                 "gauge01=" + kQuadrant + "!" + kQuadrant + ", 200, 150, 500\n";
        ASSERT_TRUE(panel.load(folder.write("drag.cfg", text), {PANEL_GAUGE_DIR})) << firstLogLine();
        ASSERT_EQ(panel.canvasHeight(), 290);
    }
    // The engine-1 throttle values sent so far.
    std::vector<int32_t> throttle1() {
        std::vector<int32_t> out;
        for (auto& [id, value] : simulation.keyEvents()) {
            if (id == key::engine1ThrottleSet) out.push_back(value);
        }
        return out;
    }
    // Canvas y of a quadrant face row (the row's centre).
    static double row(double faceY) { return kQuadrantY + faceY + 0.5; }

    TempFolder folder;
    host::Panel panel{host};
};

TEST_F(DragRouting, APressAboveTheQuadrantReachesItsLeverWhereNoGaugeTakesIt) {
    // Over the altimeter's face where it has no area: the quadrant's throttle.
    ASSERT_TRUE(panel.press(kThrottle1X, row(-60), host::MouseButton::Left, 0));
    panel.move(kThrottle1X, row(-10), 0.1);
    panel.move(kThrottle1X, row(124), 0.2);
    panel.release(0.3);
    EXPECT_EQ(throttle1(), (std::vector<int32_t>{16384, 0}));

    // On the altimeter's setting knob, inside the throttle's reach too: the
    // gauge under the pointer takes it.
    double x = 0, y = 0;
    panel.canvasPoint(0, 45, 262, x, y);
    ASSERT_GT(x, kQuadrantX + 226);
    ASSERT_GT(y, kQuadrantY - 75);
    const size_t before = simulation.keyEvents().size();
    ASSERT_TRUE(panel.press(x, y, host::MouseButton::Left, 1));
    panel.move(x, y + 5, 1.1);
    panel.release(1.2);
    EXPECT_EQ(simulation.keyEvents().size(), before + 1);
    EXPECT_EQ(simulation.keyEvents().back().first, key::pressureSettingDown);
    EXPECT_EQ(throttle1().size(), 2u);

    // Above the lever's reach, nothing.
    EXPECT_FALSE(panel.press(kThrottle1X, row(-76), host::MouseButton::Left, 2));
}

TEST_F(DragRouting, ADragOffTheCanvasKeepsTheLastValueItGave) {
    ASSERT_TRUE(panel.press(kThrottle1X, row(100), host::MouseButton::Left, 0));
    panel.move(kThrottle1X, row(139), 0.1);    // the canvas's last row
    panel.move(kThrottle1X, row(150), 0.2);    // below the canvas
    panel.move(-5, row(60), 0.3);              // left of it
    panel.move(kThrottle1X, -1, 0.4);          // above it
    EXPECT_EQ(throttle1(), (std::vector<int32_t>{-1973}));
    panel.move(kThrottle1X, row(124), 0.5);    // back on it
    panel.release(0.6);
    EXPECT_EQ(throttle1(), (std::vector<int32_t>{-1973, 0}));
}

TEST_F(DragRouting, AScenarioDragMovesALeverFromBeyondThePicture) {
    host::Scenario scenario;
    ASSERT_EQ(host::parseScenario("0 drag " + kQuadrant + " 248 -40 to 248 130 over 1\n"
                                  "2 drag " + kQuadrant + " 285 124 to 285 -70 over 0.5\n",
                                  "drag.scn", log, scenario),
              0)
        << firstLogLine();
    host::PanelStage stage(panel);
    host::ScenarioPlayer player(scenario, simulation, stage, log);
    ASSERT_EQ(player.bind(), 0) << firstLogLine();
    host::FrameClock clock(simulation, 18);
    while (simulation.time() < 3) {
        const double t = clock.next();
        player.beforeFrame(t);
        host.frame();
        player.afterFrame(t);
    }
    // The first drag, pressed 40 pixels above the picture and moved on in
    // each of the 17 frames after the press, runs the throttle from full
    // forward down past 0 ...
    const std::vector<int32_t> one = throttle1();
    ASSERT_GE(one.size(), 17u);
    EXPECT_EQ(one.front(), 16384);
    for (size_t i = 1; i < 17; ++i) EXPECT_LE(one[i], one[i - 1]) << i;
    EXPECT_EQ(one[16], -789);   // face y 130 at the drag's end
    // ... the second moves both throttles together, up to full forward.
    const auto& events = simulation.keyEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], (std::pair<uint32_t, int32_t>{key::engine1ThrottleSet, 16384}));
    EXPECT_EQ(events.back(), (std::pair<uint32_t, int32_t>{key::engine2ThrottleSet, 16384}));
    // (Warnings only: the levers' events have no answer in this host yet.)
    for (const auto& line : log.lines) EXPECT_NE(line.severity, host::Severity::Error) << line.text;
}

}  // namespace
