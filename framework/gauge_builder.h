// Gauge headers and the module record, built at compile time from what a
// gauge source defines.
//
// A gauge source gives its name, root element list and width; the builder
// fills in the header version, the routines of the set it names
// (framework/lifecycle.h) and the zero fields. A module source lists its
// gauges and builds Linkage from the list:
//
//     using Routines = kit::Routines610<airspeedGauge>;
//     GaugeHeader airspeedGauge =
//         kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
//     GaugeHeader* const gauges[] = {&airspeedGauge, nullptr};
//     GaugeModule Linkage = kit::module(gauges);
//
// Every record stays a constant definition: the builders are consteval, so
// each record is filled in when the module is compiled and nothing runs at
// load.
#pragma once

#include "framework/gauge_records.h"

namespace kit {

// What a version-610 gauge says of itself. Its click areas go to its
// routines, which hand them over at install; the header carries none.
struct Gauge610 {
    const char* name;                  // the name a panel asks for
    ElementHeader* const* elements;    // root element list; entry 0 is the background
    uint32_t defaultWidth;             // millimetres on a panel
};

// What a version-700 gauge says of itself: the host installs its click
// areas from the header.
struct Gauge700 {
    const char* name;
    ElementHeader* const* elements;
    uint32_t defaultWidth;
    MouseArea* mouseAreas;
};

// The header a routine set R fills in: R::query ... R::kill.
template <class R>
constexpr GaugeHeader gaugeHeader(uint32_t version, const char* name, ElementHeader* const* elements,
                             uint32_t defaultWidth, MouseArea* mouseAreas) {
    return {
        .headerVersion = version,
        .name = name,
        .elements = elements,
        .query = R::query,
        .install = R::install,
        .initialize = R::initialize,
        .update = R::update,
        .generate = R::generate,
        .draw = R::draw,
        .kill = R::kill,
        .defaultWidth = defaultWidth,
        .mouseAreas = mouseAreas,
    };
}

template <class R>
consteval GaugeHeader gauge610(const Gauge610& gauge) {
    return gaugeHeader<R>(HeaderVersion610, gauge.name, gauge.elements, gauge.defaultWidth, nullptr);
}

template <class R>
consteval GaugeHeader gauge700(const Gauge700& gauge) {
    return gaugeHeader<R>(HeaderVersion700, gauge.name, gauge.elements, gauge.defaultWidth, gauge.mouseAreas);
}

// The module hook of a module that has nothing to do at init or deinit.
inline void noModuleHook() {}

// The module record: the gauge list (ended by null) and the hooks.
consteval GaugeModule module(GaugeHeader* const* gauges, ModuleHook init = noModuleHook,
                             ModuleHook deinit = noModuleHook) {
    return {.moduleId = GaugeModuleId, .init = init, .deinit = deinit, .gauges = gauges};
}

}  // namespace kit
