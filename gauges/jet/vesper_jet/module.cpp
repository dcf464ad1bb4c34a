// The jet fighter's instrument module: sixteen gauges in one plug-in. All of
// them share one set of life-cycle routines (jet::Routines), each of which
// hands the host the first gauge's root element, whichever gauge the host
// calls it for; the host does the rest for the others (host/core/host.h).
#include "framework/gauge_builder.h"
#include "framework/plugin_exports.h"
#include "jet_gauges.h"

namespace jet {
namespace {

GaugeHeader* const gauges[] = {
    &turnIndicatorGauge, &attitudeGauge,    &altimeterGauge,    &airspeedGauge,
    &verticalSpeedGauge, &adfGauge,         &compassGauge,      &tachometerGauge,
    &egtGauge,           &fuelQuantityGauge, &fuelPressureGauge, &accelerometerGauge,
    &landingGearGauge,   &airbrakesGauge,   &stallGauge,        &flapsGauge,
    nullptr,
};

// Two hooks with nothing to do, one for init and one for deinit.
void moduleInit() {}
void moduleDeinit() {}

}  // namespace
}  // namespace jet

GaugeModule Linkage = kit::module(jet::gauges, jet::moduleInit, jet::moduleDeinit);
