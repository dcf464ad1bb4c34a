// Click routing on the element-kinds test plug-in: nested parents, right and
// middle clicks, drags, and areas after they are unregistered.
#include <gtest/gtest.h>

#include "tests/support/loaded_gauge.h"

namespace {

// Sends presses, moves and releases at gauge coordinates to the host's input and checks which
// click area takes them. The plug-in's mouse callback reports back through the simulation's key
// events: 0xF001 carries the point and 0xF002 the mouse flags. points() and flags() each pick one
// kind out of that shared record, which grows through a test, so their results cover every click
// so far.
class Routing : public panel_test::GaugeTest {
protected:
    void SetUp() override { open(fixturePath("element_kinds"), "Kinds"); }

    // Click points the callback saw, as x * 1000 + y.
    std::vector<int32_t> points() {
        std::vector<int32_t> out;
        for (auto& [id, value] : host.simulation().keyEvents()) {
            if (id == 0xF001) out.push_back(value);
        }
        return out;
    }
    std::vector<uint32_t> flags() {
        std::vector<uint32_t> out;
        for (auto& [id, value] : host.simulation().keyEvents()) {
            if (id == 0xF002) out.push_back(uint32_t(value));
        }
        return out;
    }
};

// The parent starts at (10, 10) and the child at (5, 5) inside it with a size of 10 x 10, so the
// child covers 15 to 24 both ways. 24 is still inside and 25 is not.
TEST_F(Routing, ChildBoxesAreRelativeToTheirParent) {
    struct Case {
        int x, y;
        bool taken;
    } cases[] = {{15, 15, true}, {24, 24, true}, {25, 15, false}, {14, 15, false}, {5, 5, false}, {-1, 15, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(host.input().press(*gauge, c.x, c.y, host::MouseButton::Left, 0), c.taken) << c.x << "," << c.y;
        host.input().release(0);
    }
    // Refused presses leave no event, and the points are the gauge's own coordinates: (15, 15)
    // reads 15015, not an offset within the child.
    EXPECT_EQ(points(), (std::vector<int32_t>{15015, 24024}));
}

TEST_F(Routing, RightAndMiddleClicksReachOnlyAreasThatAskForThem) {
    EXPECT_FALSE(host.input().press(*gauge, 15, 15, host::MouseButton::Right, 0));
    EXPECT_TRUE(host.input().press(*gauge, 80, 10, host::MouseButton::Right, 0));
    EXPECT_TRUE(host.input().press(*gauge, 80, 10, host::MouseButton::Middle, 0));
    EXPECT_FALSE(host.input().press(*gauge, 80, 10, host::MouseButton::Left, 0));
    // Just the two accepted presses are recorded, in the order they were made.
    EXPECT_EQ(flags(), (std::vector<uint32_t>{MouseRightSingle, MouseMiddleSingle}));
}

TEST_F(Routing, DragsFollowTheHeldButton) {
    EXPECT_TRUE(host.input().press(*gauge, 80, 30, host::MouseButton::Left, 0));
    host.input().move(85, 40, 0.1);
    host.input().move(120, 90, 0.2);  // still the dragged area, even outside it
    host.input().release(0.3);
    host.input().move(85, 50, 0.4);   // no button: nothing
    // The press itself reports nothing here, though it is taken; the two moves with the button
    // held give the two points.
    EXPECT_EQ(points(), (std::vector<int32_t>{85040, 120090}));
    EXPECT_EQ(flags(), (std::vector<uint32_t>{MouseLeftDrag, MouseLeftDrag}));
}

TEST_F(Routing, PointedAreaGivesCursorAndHelpId) {
    auto child = host.input().pointedArea(*gauge, 16, 16);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->area->cursor, CursorHand);
    // The left edge of the child on the gauge, 10 + 5, not the pointer's 16.
    EXPECT_EQ(child->x, 15);
    // (40, 30) lies in the parent but outside the child, so the parent itself is found.
    auto parent = host.input().pointedArea(*gauge, 40, 30);
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->area->helpId, 7u);
}

TEST_F(Routing, UnregisteredAreasTakeNoClicks) {
    host.unregisterMouseAreas(gauge->areas, &gauge->header());
    // The same point is taken while the areas are registered, as the first test shows.
    EXPECT_FALSE(host.input().press(*gauge, 15, 15, host::MouseButton::Left, 0));
    EXPECT_TRUE(points().empty());
}

}  // namespace
