// The gauges the rendering tests draw, each loaded through the host core,
// and the pixel probes of tests/support they use.
#pragma once

#include <string>

#include "tests/support/loaded_gauge.h"
#include "tests/support/pixel_probe.h"

namespace probe {

inline const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

// Altimeter elements in tree order.
enum AltimeterItem { Face, SettingWindow, ShortNeedle, MiddleNeedle, LongNeedle, HiddenWindow };
// Render-kinds elements in tree order.
enum KindsItem { KindsFace, Lamp, Missing, KindsSlider, KindsIcon, Strip, KindsSprite, BrightText, PlainText };

// Each gauge installed in a host of its own.
struct Altimeter : panel_test::LoadedGauge {
    Altimeter() : LoadedGauge(gaugePath(kAltimeter), kAltimeter) {}
};
struct RenderKinds : panel_test::LoadedGauge {
    RenderKinds() : LoadedGauge(fixturePath("render_kinds"), "RenderKinds") {}
};

using panel_test::blue;
using panel_test::distance;
using panel_test::green;
using panel_test::hex;
using panel_test::lightness;
using panel_test::paintedReach;
using panel_test::Picture;
using panel_test::pixel;
using panel_test::red;
using panel_test::rgb;

}  // namespace probe
