/*
 * Works out which FlightGear properties to set, and to what, when one of our controls is used.
 * propertySetsFor finds the event's number in a map built once from keyMappings and calls the
 * function of that row, which appends its settings to the caller's list. Those functions mostly
 * read the state our own handler has left in the Simulation, so they have to run after it.
 * Controls that are followed as they move have their scales and ranges in watchedControls, and
 * keyFallbacks holds the reasons for events that are not passed on.
 */
#include "host/sim/flightgear/property_sets.h"

#include <algorithm>
#include <unordered_map>

#include "framework/ids.h"
#include "host/sim/airframe/airframe.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/flightgear/units.h"
#include "host/sim/key_events.h"
#include "host/sim/radio/earth.h"
#include "host/sim/simulation.h"

namespace host::flightgear {

namespace {

constexpr double kControl = 16384;      // our full travel of a lever or a flight control
constexpr double kStarterSeconds = 6;   // as long as our starter cranks

using Out = std::vector<PropertySet>;

double number(Simulation& sim, int32_t id) { return sim.variables().number(id); }
uint32_t whole(Simulation& sim, int32_t id) { return sim.variables().whole(id); }

// The index counts from 0 where our variables count engines from 1: engine(0, "magnetos") is for
// engine1Magnetos and gives /controls/engines/engine[0]/magnetos.
std::string engine(int e, const char* leaf) { return "/controls/engines/engine[" + std::to_string(e) + "]/" + leaf; }

// The altimeter's knob.
void pressureSetting(Simulation& sim, const Reported&, Out& out) {
    // The third member is the field FlightGear reports this property in. Settings that leave it
    // out keep the default of -1, and no reading is held for them.
    out.push_back({"/instrumentation/altimeter/setting-inhg", number(sim, var::pressureSettingInches),
                   fAltimeterSetting});
}

// The radios, tuned in our BCD, told in MHz and kHz.
void com(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/comm[0]/frequencies/selected-mhz",
                   bcdToMegahertz(whole(sim, var::comFrequency), true), fComFrequency});
}
void nav1(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/nav[0]/frequencies/selected-mhz",
                   bcdToMegahertz(whole(sim, var::nav1Frequency), false), fNav1Frequency});
}
void nav2(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/nav[1]/frequencies/selected-mhz",
                   bcdToMegahertz(whole(sim, var::nav2Frequency), false), fNav2Frequency});
}
void adf(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/adf[0]/frequencies/selected-khz", bcdToKilohertz(whole(sim, var::adfFrequency)),
                   fAdfFrequency});
}
void transponder(Simulation& sim, const Reported&, Out& out) {
    // A PropertySet carries every kind of value as a double, so the four-digit code travels as a
    // number as well.
    out.push_back({"/instrumentation/transponder/id-code", double(bcdToCode(whole(sim, var::transponderCode))),
                   fTransponderCode});
}
void nav1Course(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/nav[0]/radials/selected-deg", number(sim, var::nav1Course), fNav1Course});
}
void nav2Course(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/nav[1]/radials/selected-deg", number(sim, var::nav2Course), fNav2Course});
}

// The directional gyro's knob: FlightGear's heading indicator takes an
// offset, moved by as much as our card stands from its reading.
void gyro(Simulation& sim, const Reported& fg, Out& out) {
    // Without FlightGear's reading there is nothing to move it from.
    if (!fg.good[fGyroHeading] || !fg.good[fGyroOffset]) return;
    // Takes the short way round through north. With our card at 10 and FlightGear's at 350 the
    // plain difference is -340, but the turn is 20.
    const double turn = radio::wrap180(number(sim, var::heading) - fg.value[fGyroHeading]);
    // The turn is added to the offset FlightGear reports, so one already there is kept: 5 and a
    // turn of 20 give 25. The sum is not wrapped, so it may pass 360 or fall below 0.
    const double offset = fg.value[fGyroOffset] + turn;
    out.push_back({"/instrumentation/heading-indicator/offset-deg", offset, fGyroOffset});
    // The gyro's reading follows the offset: held at ours until it does.
    out.push_back({"", number(sim, var::heading), fGyroHeading});
}

void carburettorHeat(Simulation& sim, const Reported&, Out& out) {
    // Both engines follow engine 1's variable. FlightGear is told only on or off: any setting
    // other than 0 goes out as 1.
    const double hot = number(sim, var::engine1CarburettorHeat) != 0 ? 1 : 0;
    out.push_back({"/controls/anti-ice/engine[0]/carb-heat", hot});
    out.push_back({"/controls/anti-ice/engine[1]/carb-heat", hot});
}
void magnetos1(Simulation& sim, const Reported&, Out& out) {
    // The switch position is sent as it stands, with no conversion, so our numbering of off,
    // right, left and both has to stay the same as FlightGear's.
    out.push_back({engine(0, "magnetos"), number(sim, var::engine1Magnetos)});
}
void magnetos2(Simulation& sim, const Reported&, Out& out) {
    out.push_back({engine(1, "magnetos"), number(sim, var::engine2Magnetos)});
}
// FlightGear's starter turns while its switch is held: let go after as
// long as ours cranks.
void starter(int e, Out& out) {
    out.push_back({engine(e, "starter"), 1});
    // The -1 stands for no reporting field and is only written out to reach the delay after it.
    // Both settings are handed over at once; it is the sender that has to wait before this one.
    out.push_back({engine(e, "starter"), 0, -1, kStarterSeconds});
}
// Neither start event needs anything from the Simulation: the press itself says all, and the
// number is FlightGear's engine index.
void starter1(Simulation&, const Reported&, Out& out) { starter(0, out); }
void starter2(Simulation&, const Reported&, Out& out) { starter(1, out); }
void boostPump1(Simulation& sim, const Reported&, Out& out) {
    // Our handler has already flipped the toggle, so the variable holds the new state. Sending
    // that state, and not a toggle, keeps the two sides from ending up opposite.
    out.push_back({engine(0, "fuel-pump"), number(sim, var::engine1BoostPump)});
}
void boostPump2(Simulation& sim, const Reported&, Out& out) {
    out.push_back({engine(1, "fuel-pump"), number(sim, var::engine2BoostPump)});
}
void battery(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/controls/electric/battery-switch", number(sim, var::batteryMaster)});
}
void generator(Simulation& sim, const Reported&, Out& out) {
    // Our one generator switch works the generators of both engines.
    out.push_back({"/controls/electric/engine[0]/generator", number(sim, var::generatorSwitch)});
    out.push_back({"/controls/electric/engine[1]/generator", number(sim, var::generatorSwitch)});
}

// The airliner's flap lever selects a notch; the jet's knob moves the flaps
// to one: either way FlightGear is given the position chosen.
void flapLever(Simulation& sim, const Reported&, Out& out) {
    // The lever sends the airframe's target and not the flap position variable, which flapKnob
    // uses. Both are divided by the full travel, so flaps fully down are 1 and half travel is 0.5.
    out.push_back({"/controls/flight/flaps", sim.airframe().flapTarget / airframe::kFullTravel});
}
void flapKnob(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/controls/flight/flaps", number(sim, var::flapPosition) / airframe::kFullTravel});
}
void gear(Simulation& sim, const Reported&, Out& out) {
    const double travel = sim.systemState(key::gearLever);
    // Only a state below 0 is sent as gear up; 0 and everything above it is gear down.
    out.push_back({"/controls/gear/gear-down", travel < 0 ? 0.0 : 1.0});
}
void airbrake(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/controls/flight/speedbrake", number(sim, var::airbrakePosition) / airframe::kFullTravel});
}
void headingBug(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/autopilot/settings/heading-bug-deg", number(sim, var::setHeading)});
}
void adfCard(Simulation& sim, const Reported&, Out& out) {
    out.push_back({"/instrumentation/adf[0]/rotation-deg", number(sim, var::adfCard)});
}

}  // namespace

// A row gives our variable, its key event, FlightGear's property, the scale and the lowest value
// allowed. The sign of the scale turns the direction round where the two sides differ: an elevator
// of 8192 becomes -0.5, an aileron of 8192 becomes 0.5. The trim keeps its sign and is measured
// against the airframe's full travel instead of kControl. The table is built on the first call and
// lives as long as the program, so the reference may be kept.
const std::vector<WatchedControl>& watchedControls() {
    // FlightGear's elevator is positive nose down and its rudder positive
    // yawing right, both the other way from ours; its levers run 0 to 1
    // where ours run to 16384 (and below 0, closed).
    static const std::vector<WatchedControl> all = {
        {flightvar::elevator, "elevator_set", "/controls/flight/elevator", -1 / kControl, -1},
        {flightvar::aileron, "aileron_set", "/controls/flight/aileron", 1 / kControl, -1},
        {flightvar::rudder, "rudder_set", "/controls/flight/rudder", -1 / kControl, -1},
        {var::elevatorTrim, "elevator_trim_set", "/controls/flight/elevator-trim", 1 / airframe::kFullTravel, -1},
        {var::engine1Throttle, "engine1_throttle_set", "/controls/engines/engine[0]/throttle", 1 / kControl, 0},
        {var::engine2Throttle, "engine2_throttle_set", "/controls/engines/engine[1]/throttle", 1 / kControl, 0},
        {var::engine1Propeller, "engine1_propeller_set", "/controls/engines/engine[0]/propeller-pitch", 1 / kControl, 0},
        {var::engine2Propeller, "engine2_propeller_set", "/controls/engines/engine[1]/propeller-pitch", 1 / kControl, 0},
        {var::engine1Mixture, "engine1_mixture_set", "/controls/engines/engine[0]/mixture", 1 / kControl, 0},
        {var::engine2Mixture, "engine2_mixture_set", "/controls/engines/engine[1]/mixture", 1 / kControl, 0},
    };
    return all;
}

// Scales first and clamps after, so `lowest` is in FlightGear's units. A throttle of -4096 scales
// to -0.25 and is sent as 0, closed; an aileron of 20000 scales to about 1.22 and is sent as 1.
// Flight controls and trim have a lowest of -1, so both directions get through.
double WatchedControl::valueFor(double ours) const { return std::clamp(ours * scale, lowest, 1.0); }

// Events that turn one knob up or down, or change different digits of one frequency, share a
// function, because it sends the resulting value and not the step. Another event for a control
// already covered therefore needs only a row. The name has to be one findKeyEvent knows, or the
// row gets no entry in propertySetsFor's map. Names should stay unique, as a later row for the
// same event would replace the earlier one.
const std::vector<KeyMapping>& keyMappings() {
    static const std::vector<KeyMapping> all = {
        {"pressure_setting_up", pressureSetting},
        {"pressure_setting_down", pressureSetting},
        {"com_whole_down", com},
        {"com_whole_up", com},
        {"com_fraction_down", com},
        {"com_fraction_up", com},
        {"nav1_whole_down", nav1},
        {"nav1_whole_up", nav1},
        {"nav1_fraction_down", nav1},
        {"nav1_fraction_up", nav1},
        {"nav2_whole_down", nav2},
        {"nav2_whole_up", nav2},
        {"nav2_fraction_down", nav2},
        {"nav2_fraction_up", nav2},
        {"adf_hundreds_up", adf},
        {"adf_tens_up", adf},
        {"adf_units_up", adf},
        {"transponder_digit1_up", transponder},
        {"transponder_digit2_up", transponder},
        {"transponder_digit3_up", transponder},
        {"transponder_digit4_up", transponder},
        {"nav1_course_down", nav1Course},
        {"nav1_course_up", nav1Course},
        {"nav2_course_down", nav2Course},
        {"nav2_course_up", nav2Course},
        {"gyro_adjust_up", gyro},
        {"gyro_adjust_down", gyro},
        {"carburettor_air_up", carburettorHeat},
        {"carburettor_air_middle_or_down", carburettorHeat},
        {"engine1_magnetos_off", magnetos1},
        {"engine1_magnetos_right", magnetos1},
        {"engine1_magnetos_left", magnetos1},
        {"engine1_magnetos_both", magnetos1},
        {"engine2_magnetos_off", magnetos2},
        {"engine2_magnetos_right", magnetos2},
        {"engine2_magnetos_left", magnetos2},
        {"engine2_magnetos_both", magnetos2},
        {"engine1_start", starter1},
        {"engine2_start", starter2},
        {"engine1_boost_pump_toggle", boostPump1},
        {"engine2_boost_pump_toggle", boostPump2},
        {"battery_master_toggle", battery},
        {"generator_switch_toggle", generator},
        {"flaps_up", flapLever},
        {"flaps_quarter", flapLever},
        {"flaps_half", flapLever},
        {"flaps_three_quarters", flapLever},
        {"flaps_down", flapLever},
        {"flaps_notch_up", flapKnob},
        {"flaps_notch_down", flapKnob},
        {"gear_lever", gear},
        {"airbrake_switch", airbrake},
        {"set_heading_up", headingBug},
        {"set_heading_down", headingBug},
        {"adf_card_up", adfCard},
        {"adf_card_down", adfCard},
    };
    return all;
}

// These rows are for explanation only: propertySetsFor does not look here, and answers false for
// such an event just as for an unknown one. No event stands in more than one of the three tables,
// so one that gains a mapping should leave this list.
const std::vector<KeyFallback>& keyFallbacks() {
    // Reasons shared by several rows are written once. The static table may keep these pointers
    // after the function returns, since they point to string literals, which last as long as the
    // program.
    const char* const clock = "the panel clock is the aircraft's own, set from FlightGear's time of day on connecting";
    const char* const select = "only highlights the digit being tuned on our radio";
    const char* const ident = "the station ident's lamp is ours; FlightGear's audio is not routed to us";
    const char* const strip = "a switch of our upper strip with no counterpart in FlightGear's aircraft";
    static const std::vector<KeyFallback> all = {
        {"clock_hours_down", clock},
        {"clock_hours_up", clock},
        {"clock_minutes_down", clock},
        {"clock_minutes_up", clock},
        {"clock_seconds_zero", clock},
        {"clock_seconds_up", clock},
        {"clock_seconds_down", clock},
        {"autopilot_on", "our autopilot flies FlightGear's aircraft through its surface commands; FlightGear's own stays off"},
        {"autopilot_off", "our autopilot flies FlightGear's aircraft through its surface commands; FlightGear's own stays off"},
        {"adf_hundreds_select", select},
        {"adf_tens_select", select},
        {"adf_units_select", select},
        {"nav1_ident_toggle", ident},
        {"nav2_ident_toggle", ident},
        {"adf_ident_toggle", ident},
        {"dme_vor_dme", "FlightGear has one DME, on NAV1; our DISTANCE window's NAV2 DME is our own radio world's"},
        {"dme_rnav", "FlightGear has one DME, on NAV1; our DISTANCE window's NAV2 DME is our own radio world's"},
        {"marker_sensitivity_toggle", "FlightGear's marker receiver has no sensitivity switch"},
        {"aircraft_symbol_up", "the miniature aircraft is a setting of our attitude indicator's face"},
        {"aircraft_symbol_down", "the miniature aircraft is a setting of our attitude indicator's face"},
        {"attitude_cage_knob", "FlightGear's attitude indicator has no caging knob"},
        {"engine1_fuel_valve_set", "FlightGear's tanks are selected per tank, not by an engine's valve"},
        {"engine2_fuel_valve_set", "FlightGear's tanks are selected per tank, not by an engine's valve"},
        {"starter_selector_centre", "our starter selector only chooses which engine start button meshes"},
        {"starter_selector_engine1", "our starter selector only chooses which engine start button meshes"},
        {"starter_selector_engine2", "our starter selector only chooses which engine start button meshes"},
        {"strip_switch1_on", strip},
        {"strip_switch1_off", strip},
        {"strip_switch2_on", strip},
        {"strip_switch2_off", strip},
        {"strip_switch3_on", strip},
        {"strip_switch3_off", strip},
    };
    return all;
}

// Appends to `out` without clearing it, so the sets of several events can be gathered in one list.
// False leaves the list as it was. True says only that the event has a mapping, not that something
// was added: the gyro's function adds nothing while FlightGear's heading or offset reading is not
// good.
bool propertySetsFor(uint32_t key, Simulation& sim, const Reported& fg, std::vector<PropertySet>& out) {
    using Sets = void (*)(Simulation&, const Reported&, Out&);
    // Built on the first call and only read afterwards. The tables name events by text for the
    // reader, while events arrive as numbers, so the names are resolved once here and not at each
    // key press.
    static const std::unordered_map<uint32_t, Sets> byNumber = [] {
        std::unordered_map<uint32_t, Sets> map;
        for (const KeyMapping& m : keyMappings()) {
            // Many numbers may lead to one function: the four magneto events of engine 1 all end
            // at magnetos1.
            if (const KeyEventInfo* info = findKeyEvent(m.event)) map[info->id] = m.sets;
        }
        return map;
    }();
    const auto found = byNumber.find(key);
    if (found == byNumber.end()) return false;
    found->second(sim, fg, out);
    return true;
}

}  // namespace host::flightgear
