// A gauge's extent: the background's, widened only by further static
// pictures standing beside or below it.
#include <gtest/gtest.h>

#include "host/rules/gauge_extent.h"

namespace {

// Checks one table of picture positions and sizes against a 302 by 302 background. Each axis takes
// the larger of the background and the picture's far edge, so 310 + 302 gives 612 wide and 300 +
// 50 gives 350 high.
TEST(GaugeExtent, WidenedOnlyByPicturesBesideOrBelowTheBackground) {
    struct Case {
        const char* what;
        ElementPoint position;
        int64_t width, height;
        int64_t expectedWidth, expectedHeight;
    } cases[] = {
        {"a second face to the right", {310, 0}, 302, 302, 612, 302},
        {"below", {0, 300}, 100, 50, 302, 350},
        {"inside", {20, 20}, 100, 100, 302, 302},
        {"reaching above the corner", {310, -5}, 302, 302, 302, 302},
        {"reaching left of the corner", {-5, 0}, 400, 302, 302, 302},
        {"no picture", {310, 0}, 0, 0, 302, 302},
    };
    // A negative coordinate on one axis rules the picture out on both.
    for (const Case& c : cases) {
        const rules::GaugeExtent e = rules::widenedFor({302, 302}, c.position, c.width, c.height);
        EXPECT_EQ(e.width, c.expectedWidth) << c.what;
        EXPECT_EQ(e.height, c.expectedHeight) << c.what;
    }
}

}  // namespace
