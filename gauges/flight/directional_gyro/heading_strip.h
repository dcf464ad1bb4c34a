// The directional gyro's geometry, shared by the gauge source and its artwork
// so that the label drawn under the lubber mark is the heading flown.
//
// The host slides the strip under its window in proportion to the strip value
// between 0 and 360: value v shows strip x = v / 360 * (strip width - window
// width) at the window's left edge. The heading mapper turns heading h into
// v = 360 - h, so the strip moves left as the heading grows and the labels on
// it fall from left to right.
#pragma once

#include <cstdint>

namespace gyro {

constexpr uint32_t kFaceBitmap = 1000;
constexpr uint32_t kStripBitmap = 2000;
constexpr uint32_t kWindowBitmap = 2003;  // the strip's number + 3

constexpr int kFaceWidth = 118, kFaceHeight = 124;
constexpr int kStripWidth = 651, kStripHeight = 30;
constexpr int kWindowWidth = 75, kWindowHeight = 30;
// The window's top-left corner on the face, where the strip element stands.
constexpr int kWindowX = 22, kWindowY = 41;

// The strip value's range.
constexpr double kTravelMinimum = 0.0, kTravelMaximum = 360.0;
// Strip pixels per degree: 576 px of travel over 360 degrees.
constexpr double kPixelsPerDegree = double(kStripWidth - kWindowWidth) / (kTravelMaximum - kTravelMinimum);

// The lubber mark stands over the middle of the window.
constexpr double kLubberX = kWindowWidth / 2.0;  // from the window's left edge

// The strip value for a heading of 0 to 360 degrees.
constexpr double stripValue(double heading) { return kTravelMaximum - heading; }
// The strip x (pixel edges, 0 at the strip's left edge) under the lubber
// mark at that heading. It runs on past 0 and 360 degrees: that is where the
// stretch each end of the strip repeats of the other is drawn.
constexpr double stripXUnderLubber(double heading) {
    return stripValue(heading) * kPixelsPerDegree + kLubberX;
}

static_assert(kPixelsPerDegree == 1.6);
static_assert(stripXUnderLubber(0) == 613.5 && stripXUnderLubber(90) == 469.5);
static_assert(stripXUnderLubber(180) == 325.5 && stripXUnderLubber(270) == 181.5);
static_assert(stripXUnderLubber(360) == 37.5);

}  // namespace gyro
