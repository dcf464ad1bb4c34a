// What the jet's gauge sources share: the sixteen gauge records, the one set
// of life-cycle routines they all use, the clamp rule of the callbacks and
// the readers of an element's own source.
#pragma once

#include "framework/gauge_builder.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace jet {

// The gauge records, in the order the module lists them.
extern GaugeHeader turnIndicatorGauge;
extern GaugeHeader attitudeGauge;
extern GaugeHeader altimeterGauge;
extern GaugeHeader airspeedGauge;
extern GaugeHeader verticalSpeedGauge;
extern GaugeHeader adfGauge;
extern GaugeHeader compassGauge;
extern GaugeHeader tachometerGauge;
extern GaugeHeader egtGauge;
extern GaugeHeader fuelQuantityGauge;
extern GaugeHeader fuelPressureGauge;
extern GaugeHeader accelerometerGauge;
extern GaugeHeader landingGearGauge;
extern GaugeHeader airbrakesGauge;
extern GaugeHeader stallGauge;
extern GaugeHeader flapsGauge;

// The module's one set of life-cycle routines: every gauge record names
// it, and each routine acts on the first gauge the module lists.
using Routines = kit::Routines700<Linkage>;

// The callbacks' clamp rule, the upper test first.
constexpr double clampValue(double x, double lo, double hi) {
    if (x > hi) return hi;
    if (x < lo) return lo;
    return x;
}

// The number of points of a calibration table.
template <size_t N>
constexpr uint32_t countOf(const NonlinearityPoint (&)[N]) {
    return uint32_t(N);
}

// The element's own source, which each update callback reads: a needle's or
// an icon's source, a sprite's y-axis source.
inline HostVar& needleSource(ElementHeader* element) { return reinterpret_cast<NeedleElement*>(element)->source; }
inline HostVar& iconSource(ElementHeader* element) { return reinterpret_cast<IconElement*>(element)->source; }
inline HostVar& spriteYSource(ElementHeader* element) { return reinterpret_cast<SpriteElement*>(element)->ySource; }

// Flags of the elements, as the gauges combine them.
constexpr uint32_t kFaceFlags = ImageTransparent;
constexpr uint32_t kNeedleFlags = ImageTransparent | ImageErase | ImageBilinear;
constexpr uint32_t kPlainNeedleFlags = ImageTransparent | ImageErase;   // drawn without filtering
constexpr uint32_t kOverlayFlags = ImageTransparent | ImageErase;

// Mouse flags of a knob half: a click, repeated while the button is held.
constexpr uint32_t kKnobMouseFlags = MouseLeftSingle | MouseDownRepeat;

}  // namespace jet
