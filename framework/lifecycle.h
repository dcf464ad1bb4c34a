// Building blocks for a gauge's seven life-cycle routines.
//
// A version-610 gauge writes its routines as one-line calls of these, adding
// its own steps before or after where it needs them. The version-700 module
// uses the *First* forms, which always act on the first gauge of the module.
#pragma once

#include "framework/host_services.h"

namespace lifecycle {

inline ElementHeader* rootOf(const GaugeHeader& gauge) { return gauge.elements[0]; }

// Width and height of the picture installed for the background element, or
// 0 x 0 when the host could not install it.
inline InstalledImage backgroundSize(const GaugeHeader& gauge) {
    const auto* background = reinterpret_cast<const StaticImageElement*>(rootOf(gauge));
    return background->image ? *background->image : InstalledImage{0, 0};
}

inline void query(GaugeHeader& gauge) { queryElements(rootOf(gauge)); }

// Install of a gauge without click areas.
inline void install(GaugeHeader& gauge, InstanceHandle resourceModule) {
    installElements(rootOf(gauge), resourceModule);
}

// Install of a gauge with click areas: pictures first, then the areas in
// background pixels, then registration.
inline void install(GaugeHeader& gauge, MouseArea* areas, InstanceHandle resourceModule) {
    installElements(rootOf(gauge), resourceModule);
    const InstalledImage size = backgroundSize(gauge);
    installMouseAreas(areas, &gauge, size.width, size.height);
    registerMouseAreas(areas, &gauge);
}

inline void initialize(GaugeHeader& gauge) { initializeElements(rootOf(gauge)); }
inline void update(GaugeHeader& gauge) { updateElements(rootOf(gauge)); }
inline void generate(GaugeHeader& gauge, uint32_t phase) { generateElements(rootOf(gauge), phase); }
inline void draw(GaugeHeader& gauge) { drawElements(rootOf(gauge)); }

// Kill of a gauge without click areas.
inline void kill(GaugeHeader& gauge) { killElements(rootOf(gauge)); }

// Kill of a gauge with click areas: no further clicks, then the pictures go.
inline void kill(GaugeHeader& gauge, MouseArea* areas) {
    unregisterMouseAreas(areas, &gauge);
    killElements(rootOf(gauge));
}

// The one set of routines for every gauge of a version-700 module: each takes
// the first gauge header the module lists.
inline GaugeHeader& firstGauge(const GaugeModule& module) { return *module.gauges[0]; }
inline void queryFirst(const GaugeModule& module) { query(firstGauge(module)); }
inline void installFirst(const GaugeModule& module, InstanceHandle resourceModule) {
    install(firstGauge(module), resourceModule);
}
inline void initializeFirst(const GaugeModule& module) { initialize(firstGauge(module)); }
inline void updateFirst(const GaugeModule& module) { update(firstGauge(module)); }
inline void generateFirst(const GaugeModule& module, uint32_t phase) { generate(firstGauge(module), phase); }
inline void drawFirst(const GaugeModule& module) { draw(firstGauge(module)); }
inline void killFirst(const GaugeModule& module) { kill(firstGauge(module)); }

}  // namespace lifecycle
