// The marker lights drawn by the renderer and probed: each lamp lit on its
// own lens in its own colour, the others dark, and the lever thrown.
#include "marker_layout.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace {

using panel_test::blue;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

class MarkerPicture : public panel_test::GaugeTest {
protected:
    void SetUp() override { open("TALMIR-ZUNDA-OMI-2k2-v1s"); }
    // A point on a lens, off its letter.
    static uint32_t onLens(const Picture& p, const marker::Lens& lens) { return p.at(lens.x - 14, lens.y + 8); }
};

TEST_F(MarkerPicture, EachMarkerLightsItsOwnLampInItsColour) {
    struct Case {
        double marker;
        marker::Lens lit;
        bool (*colour)(uint32_t);
    } cases[] = {
        {1, marker::kOuterLens, [](uint32_t c) { return blue(c) > 200 && red(c) < 120; }},
        {2, marker::kMiddleLens, [](uint32_t c) { return lightness(c) > 180; }},
        {3, marker::kInnerLens, [](uint32_t c) { return red(c) > 200 && green(c) < 110 && blue(c) < 110; }},
    };
    const marker::Lens lenses[] = {marker::kOuterLens, marker::kMiddleLens, marker::kInnerLens};
    for (const Case& c : cases) {
        show(var::markerReceived, c.marker);
        const Picture picture = Picture::ofGauge(gauge->display);
        EXPECT_TRUE(c.colour(onLens(picture, c.lit))) << c.marker << ": " << panel_test::hex(onLens(picture, c.lit));
        for (const marker::Lens& lens : lenses) {
            if (lens.x == c.lit.x && lens.y == c.lit.y) continue;
            EXPECT_LT(lightness(onLens(picture, lens)), 90) << c.marker;
        }
    }
    // None lit: every lens dark.
    show(var::markerReceived, 0);
    const Picture dark = Picture::ofGauge(gauge->display);
    for (const marker::Lens& lens : lenses) EXPECT_LT(lightness(onLens(dark, lens)), 90);
}

TEST_F(MarkerPicture, LeverKnobStandsOnTheSideItWasThrownTo) {
    // The knob's ball, 30 pixels up the lever at 40 degrees from upright.
    const double leftKnobX = 89.7, rightKnobX = 128.3, knobY = 174;
    frames(1);
    const Picture before = Picture::ofGauge(gauge->display);
    click(134, 190);
    frames(1);
    const Picture after = Picture::ofGauge(gauge->display);
    // The same ball on either side, and where it is not, the face.
    EXPECT_LE(panel_test::distance(before.at(leftKnobX, knobY), after.at(rightKnobX, knobY)), 30);
    EXPECT_GT(panel_test::distance(before.at(leftKnobX, knobY), after.at(leftKnobX, knobY)), 40);
    EXPECT_GT(panel_test::distance(after.at(rightKnobX, knobY), before.at(rightKnobX, knobY)), 40);
}

}  // namespace
