// The simulator's answers to the key events of the navigation indicators:
// the OBS knobs of both NAV receivers, the DME's mode knob and the marker
// receiver's HI/LO lever. (The ADF card's events turn the card, in
// key_events_jet.cpp, where the jet's ADF shares them.)
#include <cmath>

#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// One degree of the OBS card, 359 up to 0 and 0 down to 359; a course set by
// hand off the whole degrees (or at 360) is first brought to 0 to 359.
void turnCourse(Simulation& sim, int32_t variable, int step) {
    double course = std::fmod(std::round(sim.variables().number(variable)) + step, 360.0);
    if (course < 0) course += 360.0;
    sim.variables().set(variable, course);
}

void nav1CourseDown(Simulation& sim, int32_t) { turnCourse(sim, var::nav1Course, -1); }
void nav1CourseUp(Simulation& sim, int32_t) { turnCourse(sim, var::nav1Course, +1); }
void nav2CourseDown(Simulation& sim, int32_t) { turnCourse(sim, var::nav2Course, -1); }
void nav2CourseUp(Simulation& sim, int32_t) { turnCourse(sim, var::nav2Course, +1); }

void dmeVorDme(Simulation& sim, int32_t) { sim.radio().setDmeMode(radio::DmeMode::VorDme); }
void dmeRnav(Simulation& sim, int32_t) { sim.radio().setDmeMode(radio::DmeMode::Rnav); }

void markerSensitivityToggle(Simulation& sim, int32_t) { sim.radio().toggleMarkerSensitivity(); }

}  // namespace

std::vector<KeyEventInfo> navigationKeyEvents() {
    return {
        {key::dmeVorDme, "dme_vor_dme", "DME knob to VOR/DME: the DISTANCE window shows NAV2's DME distance",
         dmeVorDme},
        {key::dmeRnav, "dme_rnav", "DME knob to R NAV: the DISTANCE window shows the minutes to NAV2's DME station",
         dmeRnav},
        {key::nav1CourseDown, "nav1_course_down", "turns the NAV1 OBS course one degree down, 0 to 359",
         nav1CourseDown},
        {key::nav1CourseUp, "nav1_course_up", "turns the NAV1 OBS course one degree up, 359 to 0", nav1CourseUp},
        {key::nav2CourseDown, "nav2_course_down", "turns the NAV2 OBS course one degree down, 0 to 359",
         nav2CourseDown},
        {key::nav2CourseUp, "nav2_course_up", "turns the NAV2 OBS course one degree up, 359 to 0", nav2CourseUp},
        {key::markerSensitivityToggle, "marker_sensitivity_toggle",
         "switches the marker receiver between HI (at the start; wider cones) and LO", markerSensitivityToggle},
    };
}

}  // namespace host
