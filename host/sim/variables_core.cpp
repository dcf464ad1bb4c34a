// Variables of the simulation clock and the altimeter.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

// The clock rows start at noon, in step with the 12 hours a Simulation begins with, whose
// constructor publishes its own clock over them.
std::vector<VariableInfo> coreVariables() {
    using T = VarType;
    // The two pressure settings start at the same standard pressure but are separate variables:
    // writing one through the table does not convert the other.
    return {
        {var::clockHours, "clock_hours", "hours of the day, 0 to 23", T::Number, 12.0},
        {var::clockMinutes, "clock_minutes", "minutes, 0 to 59", T::Number, 0.0},
        {var::clockSeconds, "clock_seconds", "seconds, 0 to 59", T::Number, 0.0},
        {var::altitude, "altitude", "feet", T::Number, 0.0},
        {var::pressureSettingMillibars, "pressure_setting_mb", "millibars", T::Number, 1013.2},
        {var::pressureSettingInches, "pressure_setting_inhg", "inches of mercury", T::Number, 29.92},
        {var::pressureUnitsSelector, "pressure_units", "0 inches of mercury, else millibars", T::Number, 0.0},
        {var::runningTime, "running_time", "seconds since the flight began", T::Number, 0.0},
    };
}

}  // namespace host
