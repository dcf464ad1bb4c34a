// Dragging the throttle quadrant's levers in the window: the hand cursor and
// the press above the quadrant's picture, where its lever areas reach, and a
// drag that leaves the window keeping the value it last gave.
#include "tests/host/window/window_fixture.h"

#include "framework/ids.h"

namespace {

using window_test::WindowTest;

const std::string kQuadrant = "TALMIR-ZUNDA-Quadrant-2k2-v1s";

// The quadrant at 1:1 at (100, 100) on a 720 x 320 window.
constexpr int kLeftX = 100, kTopY = 100, kThrottle1X = kLeftX + 248;

class LeverDrag : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(panel.load(folder.write("quadrant.cfg", "[Window00]\nsize_mm=720,320\nvisible=1\ngauge00=" +
                                                                kQuadrant + "!" + kQuadrant + ", 100, 100, 500\n"),
                               {PANEL_GAUGE_DIR}));
        open();
    }
    std::vector<int32_t> throttle1() {
        std::vector<int32_t> out;
        for (const auto& e : simulation.keyEvents()) {
            if (e.first == key::engine1ThrottleSet) out.push_back(e.second);
        }
        return out;
    }
};

TEST_F(LeverDrag, ALeverIsTakenAboveThePictureAndKeepsItsValueOutsideTheWindow) {
    moveTo(kThrottle1X, kTopY - 50);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->cursor(), CursorHand) << "the lever's area reaches above the quadrant";
    moveTo(kThrottle1X, kTopY - 80);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->cursor(), CursorNone) << "beyond its reach";

    mouseButton(kThrottle1X, kTopY - 50, true);
    moveTo(kThrottle1X, kTopY + 124);
    moveTo(kThrottle1X, -20);          // out of the window's top
    moveTo(kThrottle1X + 500, 50);     // and its right side
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(throttle1(), (std::vector<int32_t>{0}));
    moveTo(kThrottle1X, kTopY);        // back in
    mouseButton(kThrottle1X, kTopY, false);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(throttle1(), (std::vector<int32_t>{0, 16318}));
}

}  // namespace
