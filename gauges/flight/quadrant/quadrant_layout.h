// Where the quadrant's pictures lie and how far each lever travels, shared by
// the gauge definition and the artwork, so every knob is drawn where its
// drag area reaches and the trim scale where the indicator dot runs.
#pragma once

#include <cstdint>

namespace quadrant_layout {

struct Point {
    int x, y;
};

constexpr uint32_t kBackground = 1000;
constexpr int kBackgroundWidth = 500, kBackgroundHeight = 166;

// One lever picture: its bitmap, size and place at lever value 0, how many
// pixels it rises for the full forward value 16384, and the centre of its
// knob inside the picture.
struct Lever {
    uint32_t bitmap;
    int width, height;
    Point position;
    double travel;
    Point knob;
};
constexpr double kFullForward = 16384.0;
constexpr double sliderScale(const Lever& lever) { return -lever.travel / kFullForward; }
// The knob's centre on the face at a lever value.
constexpr double knobY(const Lever& lever, double value) {
    return lever.position.y + lever.knob.y - lever.travel * value / kFullForward;
}
constexpr double knobX(const Lever& lever) { return lever.position.x + lever.knob.x; }

constexpr Lever kThrottle1{2003, 62, 140, {222, 100}, 165, {26, 40}};
constexpr Lever kThrottle2{3003, 62, 140, {287, 100}, 165, {35, 40}};
constexpr Lever kPropeller1{4003, 164, 110, {35, 110}, 125, {20, 36}};
constexpr Lever kPropeller2{5003, 142, 138, {85, 80}, 125, {36, 66}};
constexpr Lever kMixture1{6003, 163, 115, {311, 70}, 116, {125, 74}};
constexpr Lever kMixture2{7003, 189, 89, {345, 110}, 118, {145, 34}};
constexpr double kKnobRadius = 10.5;

// The carburettor-air levers: one picture per position, all at one place.
constexpr uint32_t kCarbAir = 7500;
constexpr Point kCarbAirPosition{427, 15};
constexpr int kCarbAirMiddleWidth = 85, kCarbAirWidth = 86, kCarbAirHeight = 116;
// Knob centres of the two levers inside the pictures, and their heights by
// position (middle, down, up as the icon numbers them).
constexpr int kCarbAirKnobX[2] = {26, 44};
constexpr int kCarbAirKnobY[3] = {58, 92, 24};
constexpr double kCarbAirKnobRadius = 7.0;

// The trim wheel's ribbed strip behind its window, and the position
// indicator's strip behind its own.
constexpr uint32_t kTrimWheel = 8500;
constexpr Point kTrimWheelPosition{11, 9};
constexpr int kTrimWheelWidth = 27, kTrimWheelHeight = 1600;
constexpr int kTrimWindowWidth = 24, kTrimWindowHeight = 160;
constexpr uint32_t kTrimIndicator = 8000;
constexpr Point kTrimIndicatorPosition{75, 45};
constexpr int kIndicatorWidth = 8, kIndicatorHeight = 242;
constexpr int kIndicatorWindowWidth = 9, kIndicatorWindowHeight = 122;
constexpr double kTrimFull = 16383.0;
// The indicator dot's height on the face at a trim value: nose-down trim
// (negative) brings it up.
constexpr double trimDotY(double trim) {
    const double travel = kIndicatorHeight - kIndicatorWindowHeight;
    const double t = (kTrimFull - trim) / (2 * kTrimFull);
    return kTrimIndicatorPosition.y + kIndicatorHeight / 2.0 - t * travel;
}

}  // namespace quadrant_layout
