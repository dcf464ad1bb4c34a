// The jet fighter's instrument module: sixteen gauges in one plug-in. All of
// them share one set of life-cycle routines, each of which hands the host
// the first gauge's root element, whichever gauge the host calls it for;
// the host does the rest for the others (host/core/host.h).
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "jet_gauges.h"

namespace jet {

void genericQuery() { lifecycle::queryFirst(Linkage); }
void genericInstall(InstanceHandle resourceModule) { lifecycle::installFirst(Linkage, resourceModule); }
void genericInitialize() { lifecycle::initializeFirst(Linkage); }
void genericUpdate() { lifecycle::updateFirst(Linkage); }
void genericGenerate(uint32_t phase) { lifecycle::generateFirst(Linkage, phase); }
void genericDraw() { lifecycle::drawFirst(Linkage); }
void genericKill() { lifecycle::killFirst(Linkage); }

namespace {

GaugeHeader* const gauges[] = {
    &turnIndicatorGauge, &attitudeGauge,    &altimeterGauge,    &airspeedGauge,
    &verticalSpeedGauge, &adfGauge,         &compassGauge,      &tachometerGauge,
    &egtGauge,           &fuelQuantityGauge, &fuelPressureGauge, &accelerometerGauge,
    &landingGearGauge,   &airbrakesGauge,   &stallGauge,        &flapsGauge,
    nullptr,
};

void moduleInit() {}
void moduleDeinit() {}

}  // namespace
}  // namespace jet

GaugeModule Linkage = {
    .moduleId = GaugeModuleId,
    .init = jet::moduleInit,
    .deinit = jet::moduleDeinit,
    .gauges = jet::gauges,
};
