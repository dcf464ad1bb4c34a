// The simulator's answers to the pressure-setting events of the altimeter.
#include <algorithm>
#include <cmath>

#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// Pressure setting (the altimeter's Kollsman window). The setting is kept in
// inches of mercury and millibars at once. A step is 0.01 inHg while the
// altimeter shows inches and 1 mb while it shows millibars, as on a real
// altimeter; the window's range is 28.00 to 31.00 inHg (948 to 1050 mb).
constexpr double kMillibarsPerInch = 33.8639;
constexpr double kLowestInches = 28.00;
constexpr double kHighestInches = 31.00;

void stepPressureSetting(Simulation& sim, int direction) {
    VariableTable& vars = sim.variables();
    const bool millibars = vars.number(var::pressureUnitsSelector) != 0.0;
    double inches = vars.number(var::pressureSettingInches);
    double mb = vars.number(var::pressureSettingMillibars);
    if (millibars) {
        mb = std::round(mb) + direction;
        mb = std::clamp(mb, std::ceil(kLowestInches * kMillibarsPerInch), std::floor(kHighestInches * kMillibarsPerInch));
        inches = mb / kMillibarsPerInch;
    } else {
        inches = std::round(inches * 100.0 + direction) / 100.0;
        inches = std::clamp(inches, kLowestInches, kHighestInches);
        mb = inches * kMillibarsPerInch;
    }
    vars.set(var::pressureSettingInches, inches);
    vars.set(var::pressureSettingMillibars, mb);
}

void pressureSettingUp(Simulation& sim, int32_t) { stepPressureSetting(sim, +1); }
void pressureSettingDown(Simulation& sim, int32_t) { stepPressureSetting(sim, -1); }

}  // namespace

std::vector<KeyEventInfo> coreKeyEvents() {
    return {
        {key::pressureSettingUp, "pressure_setting_up",
         "raises the pressure setting by 0.01 inHg (1 mb when the altimeter shows millibars), at most 31.00 inHg",
         pressureSettingUp},
        {key::pressureSettingDown, "pressure_setting_down",
         "lowers the pressure setting by 0.01 inHg (1 mb when the altimeter shows millibars), at least 28.00 inHg",
         pressureSettingDown},
    };
}

}  // namespace host
