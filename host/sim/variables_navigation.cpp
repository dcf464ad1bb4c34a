// Variables read by the navigation indicators: what the NAV, DME, ADF and
// marker receivers report, and where the aircraft is. The radio world
// (host/sim/radio/) reads the position and the tuning every frame and writes
// the receivers' readings, each in the unit below; a reading is written when
// it changes, so until it moves a variable keeps what a scenario set.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> navigationVariables() {
    using T = VarType;
    return {
        {var::dmeMilesReading, "dme_miles",
         "nautical miles, the NAUT. MILES window: slant range to the DME on NAV1's frequency (0 without one)",
         T::Number, 0.0},
        {var::dmeDistanceReading, "dme_distance",
         "the DISTANCE window, from the DME on NAV2's frequency: nautical miles of slant range with the knob "
         "at VOR/DME, minutes to the station at the DME's ground speed at R NAV (0 without a reading)",
         T::Number, 0.0},
        {var::nav1CourseDeviation, "nav1_deviation",
         "course deviation, -127 full left to 127 full right (the side the course lies on): VOR 10 degrees, "
         "localizer half its course width at full scale",
         T::Number, 0.0},
        {var::nav1GlideslopeDeviation, "nav1_glideslope",
         "glideslope deviation, -127 full up to 127 full down (the side the path lies on): 0.7 degrees at full scale",
         T::Number, 0.0},
        {var::nav1ToFrom, "nav1_to_from", "0 none (flag in view), 1 TO, 2 FROM (a localizer: 1 in front, 2 behind)",
         T::Whole, 0.0},
        {var::nav1GlideslopeReceived, "nav1_glideslope_received", "1 while a glideslope is received, else 0",
         T::Number, 0.0},
        {var::nav1Course, "nav1_course", "degrees magnetic, 0 to 359 (the OBS)", T::Number, 0.0},
        {var::dmeMilesBarReading, "dme_miles_bar",
         "0 while NAV1's DME gives no reply (the red bar over NAUT. MILES in view, below 10), 10 while it does",
         T::Number, 0.0},
        {var::nav2CourseDeviation, "nav2_deviation",
         "course deviation, -127 full left to 127 full right (the side the course lies on)", T::Number, 0.0},
        {var::nav2ToFrom, "nav2_to_from", "0 none (flag in view), 1 TO, 2 FROM", T::Whole, 0.0},
        {var::nav2Course, "nav2_course", "degrees magnetic, 0 to 359 (the OBS)", T::Number, 0.0},
        {var::dmeDistanceBarReading, "dme_distance_bar",
         "0 while the DISTANCE window has no reading (the red bar in view, below 10), 10 while it has",
         T::Number, 0.0},
        {var::navBearing, "nav_bearing",
         "degrees clockwise from the nose to NAV2's station, 0 to 360 (the RMI's NAV needle); 90 when none is heard",
         T::Number, 0.0},
        {var::rmiCardHeading, "rmi_heading",
         "degrees the RMI card turns clockwise: 360 less the magnetic heading (true heading less the nearest "
         "VOR's variation), so the heading stands under the index",
         T::Number, 0.0},
        {var::markerReceived, "marker", "0 none, 1 outer, 2 middle, 3 inner: the marker whose cone the aircraft is in",
         T::Number, 0.0},
        // Where the aircraft is; it starts at Oakland airport (KOAK), among the
        // stations panelhost ships.
        {var::latitude, "latitude", "degrees, north positive: where the aircraft is", T::Number, 37.7213},
        {var::longitude, "longitude", "degrees, east positive: where the aircraft is", T::Number, -122.2208},
        {var::trueHeading, "true_heading", "degrees true, 0 to 360: where the nose points", T::Number, 0.0},
        {var::groundTrack, "ground_track", "degrees true, 0 to 360: where the aircraft goes over the ground",
         T::Number, 0.0},
        {var::groundSpeed, "ground_speed", "knots over the ground", T::Number, 0.0},
    };
}

}  // namespace host
