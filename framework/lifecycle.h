// A gauge's seven life-cycle routines, written once.
//
// The host calls a gauge's routines with no argument, so each routine must
// know its gauge already: Routines610 and Routines700 are sets of routines
// bound at compile time to a gauge (version 610) or to a module (version 700),
// built from the steps below. A gauge names its set in its header
// (framework/gauge_builder.h); where it needs a step of its own before or
// after a routine, it derives from the set and hides that one routine:
//
//     using Standard = kit::Routines610<myGauge, myAreas>;
//     struct Routines : Standard {
//         static void update() { Standard::update(); ... }
//     };
//
// Each routine is a plain function with no state of its own; nothing is
// created at run time.
#pragma once

#include "framework/host_services.h"

namespace kit {

// --- The steps on one gauge, each a service call or two on its root element.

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

// The order in which the kill of a gauge with click areas takes back what
// install handed over.
enum class KillOrder {
    AreasFirst,     // no further clicks, then the pictures go
    ElementsFirst,  // the pictures go, then the areas
};

// Kill of a gauge with click areas.
inline void kill(GaugeHeader& gauge, MouseArea* areas, KillOrder order = KillOrder::AreasFirst) {
    if (order == KillOrder::AreasFirst) unregisterMouseAreas(areas, &gauge);
    killElements(rootOf(gauge));
    if (order == KillOrder::ElementsFirst) unregisterMouseAreas(areas, &gauge);
}

// --- Version 610: one set of routines per gauge, acting on that gauge. With
// areas (the gauge's click-area list) install hands them over after the
// pictures and kill takes them back in the order given; without, install and
// kill deal with the elements alone.
template <GaugeHeader& gauge, MouseArea* areas = nullptr, KillOrder order = KillOrder::AreasFirst>
struct Routines610 {
    static void query() { kit::query(gauge); }
    static void install(InstanceHandle resourceModule) {
        if constexpr (areas != nullptr) {
            kit::install(gauge, areas, resourceModule);
        } else {
            kit::install(gauge, resourceModule);
        }
    }
    static void initialize() { kit::initialize(gauge); }
    static void update() { kit::update(gauge); }
    static void generate(uint32_t phase) { kit::generate(gauge, phase); }
    static void draw() { kit::draw(gauge); }
    static void kill() {
        if constexpr (areas != nullptr) {
            kit::kill(gauge, areas, order);
        } else {
            kit::kill(gauge);
        }
    }
};

// --- Version 700: one set of routines for every gauge of the module, each
// acting on the first gauge the module lists, whichever gauge the host calls
// it for; the host does the rest for the others, click areas included, from
// their own headers (host/core/host.h).
template <const GaugeModule& module>
struct Routines700 {
    static GaugeHeader& first() { return *module.gauges[0]; }
    static void query() { kit::query(first()); }
    static void install(InstanceHandle resourceModule) { kit::install(first(), resourceModule); }
    static void initialize() { kit::initialize(first()); }
    static void update() { kit::update(first()); }
    static void generate(uint32_t phase) { kit::generate(first(), phase); }
    static void draw() { kit::draw(first()); }
    static void kill() { kit::kill(first()); }
};

}  // namespace kit
