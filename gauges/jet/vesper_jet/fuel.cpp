// Fuel_Quantity and Fuel_Pressure. The quantity needle turns the fraction of
// full into percent and writes the percent back into its element; the
// pressure needle ignores its own reading and multiplies the whole parts of
// two module-held readings instead.
#include <algorithm>
#include <cmath>

#include "framework/host_services.h"
#include "framework/ids.h"
#include "jet_gauges.h"
#include "jet_tables.h"

namespace jet {

namespace {

// --- Fuel_Quantity

constexpr FailureBinding kQuantityFailures[] = {{20, 2, 0}, {10, 1, 0}, {0, 0, 0}};

// Each call multiplies whatever the element holds, so the percent shown is
// right only when the host has stored a fresh reading since the last call.
double fuelPercentValue(ElementHeader* element) {
    HostVar& source = needleSource(element);
    source.value.number *= 100;
    return clampValue(source.value.number, 0, 100);
}

Element700<NeedleElement> quantityNeedle = {
    .element = {
        .header = {.kind = Needle, .resource = fuel_quantity::kNeedle, .position = fuel_quantity::kPivot,
                   .offset = fuel_quantity::kNeedlePivot, .gauge = &fuelQuantityGauge, .failures = kQuantityFailures,
                   .imageFlags = kPlainNeedleFlags},
        .source = {.id = var::fuelQuantityFraction},
        .table = fuel_quantity::kTable,
        .pointCount = countOf(fuel_quantity::kTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = fuelPercentValue,
};
ElementHeader* const quantityNeedleList[] = {&quantityNeedle.element.header, nullptr};

Element700<StaticImageElement> quantityFace = {
    .element = {.header = {.kind = StaticImage, .resource = fuel_quantity::kFace, .gauge = &fuelQuantityGauge,
                           .children = quantityNeedleList, .failures = kQuantityFailures,
                           .imageFlags = kFaceFlags}},
};
ElementHeader* const quantityRoots[] = {&quantityFace.element.header, nullptr};

MouseArea quantityAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB26},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// --- Fuel_Pressure

// Read with readVar inside the callback; never bound with initVar.
HostVar fuelPressVarA = {.id = var::fuelPressure};
HostVar fuelPressVarB = {.id = var::fuelPressureFactor};

// The whole part of a reading, truncated toward zero. A reading beyond what a
// 32-bit integer holds counts as that limit, and one that is not a number as
// 0, where converting it straight would be undefined.
int64_t wholePart(double reading) {
    if (std::isnan(reading)) return 0;
    return int64_t(std::clamp(std::trunc(reading), -2147483648.0, 2147483647.0));
}

// The product is taken in 64 bits, so it cannot wrap round before the clamp.
double fuelPressureValue(ElementHeader*) {
    readVar(&fuelPressVarA);
    readVar(&fuelPressVarB);
    const int64_t product = wholePart(fuelPressVarA.value.number) * wholePart(fuelPressVarB.value.number);
    if (product > 100) return 100;
    if (product < 0) return 0;
    return double(product);
}

Element700<NeedleElement> pressureNeedle = {
    .element = {
        .header = {.kind = Needle, .resource = fuel_pressure::kNeedle, .position = fuel_pressure::kPivot,
                   .offset = fuel_pressure::kNeedlePivot, .gauge = &fuelPressureGauge,
                   .imageFlags = kPlainNeedleFlags},
        .source = {.id = var::fuelPressure},
        .table = fuel_pressure::kTable,
        .pointCount = countOf(fuel_pressure::kTable),
        .maxDegreesPerUpdate = 6,
    },
    .update = fuelPressureValue,
};
ElementHeader* const pressureNeedleList[] = {&pressureNeedle.element.header, nullptr};

Element700<StaticImageElement> pressureFace = {
    .element = {.header = {.kind = StaticImage, .resource = fuel_pressure::kFace, .gauge = &fuelPressureGauge,
                           .children = pressureNeedleList, .imageFlags = kFaceFlags}},
};
ElementHeader* const pressureRoots[] = {&pressureFace.element.header, nullptr};

MouseArea pressureAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xAB2C},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

}  // namespace

GaugeHeader fuelQuantityGauge = kit::gauge700<Routines>(
    {.name = "Fuel_Quantity", .elements = quantityRoots, .defaultWidth = 96, .mouseAreas = quantityAreas});
GaugeHeader fuelPressureGauge = kit::gauge700<Routines>(
    {.name = "Fuel_Pressure", .elements = pressureRoots, .defaultWidth = 96, .mouseAreas = pressureAreas});

}  // namespace jet
