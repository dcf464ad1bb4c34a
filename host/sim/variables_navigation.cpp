// Variables read by the navigation indicators: what the NAV, DME and marker
// receivers report. The radio world writes them every frame.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> navigationVariables() {
    using T = VarType;
    return {
        {var::dmeMilesReading, "dme_miles", "nautical miles, the NAUT. MILES window", T::Number, 0.0},
        {var::dmeDistanceReading, "dme_distance", "nautical miles, the DISTANCE window", T::Number, 0.0},
        {var::nav1CourseDeviation, "nav1_deviation", "course deviation, -127 full left to 127 full right",
         T::Number, 0.0},
        {var::nav1GlideslopeDeviation, "nav1_glideslope", "glideslope deviation, -127 full up to 127 full down",
         T::Number, 0.0},
        {var::nav1ToFrom, "nav1_to_from", "0 none (flag in view), 1 TO, 2 FROM", T::Whole, 0.0},
        {var::nav1GlideslopeReceived, "nav1_glideslope_received", "1 while a glideslope is received, else 0",
         T::Number, 0.0},
        {var::nav1Course, "nav1_course", "degrees, 0 to 359 (the OBS)", T::Number, 0.0},
        {var::dmeMilesBarReading, "dme_miles_bar", "the red bar over NAUT. MILES shows below 10", T::Number, 0.0},
        {var::nav2CourseDeviation, "nav2_deviation", "course deviation, -127 full left to 127 full right",
         T::Number, 0.0},
        {var::nav2ToFrom, "nav2_to_from", "0 none (flag in view), 1 TO, 2 FROM", T::Whole, 0.0},
        {var::nav2Course, "nav2_course", "degrees, 0 to 359 (the OBS)", T::Number, 0.0},
        {var::dmeDistanceBarReading, "dme_distance_bar", "the red bar over DISTANCE shows below 10", T::Number, 0.0},
        {var::navBearing, "nav_bearing", "degrees, the RMI's NAV needle", T::Number, 0.0},
        {var::rmiCardHeading, "rmi_heading", "degrees, the heading that turns the RMI card", T::Number, 0.0},
        {var::markerReceived, "marker", "0 none, 1 outer, 2 middle, 3 inner", T::Number, 0.0},
    };
}

}  // namespace host
