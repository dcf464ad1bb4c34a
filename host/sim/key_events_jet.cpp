// The simulator's answers to the key events of the jet instruments, and the
// landing gear, which travels between its stops over a few seconds.
#include <algorithm>
#include <cmath>

#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// A setting in degrees steps by one and wraps round, 0 to 359.
void stepDegrees(Simulation& sim, int32_t id, int direction) {
    double degrees = std::fmod(std::round(sim.variables().number(id)) + direction, 360.0);
    if (degrees < 0) degrees += 360.0;
    sim.variables().set(id, degrees);
}

void setHeadingUp(Simulation& sim, int32_t) { stepDegrees(sim, var::setHeading, +1); }
void setHeadingDown(Simulation& sim, int32_t) { stepDegrees(sim, var::setHeading, -1); }
void adfCardUp(Simulation& sim, int32_t) { stepDegrees(sim, var::adfCard, +1); }
void adfCardDown(Simulation& sim, int32_t) { stepDegrees(sim, var::adfCard, -1); }

// The miniature aircraft's knob: five units a click, between its stops.
constexpr double kSymbolStep = 5, kSymbolLimit = 100;

void stepAircraftSymbol(Simulation& sim, int direction) {
    const double setting = sim.variables().number(var::aircraftSymbolSetting) + direction * kSymbolStep;
    sim.variables().set(var::aircraftSymbolSetting, std::clamp(setting, -kSymbolLimit, kSymbolLimit));
}
void aircraftSymbolUp(Simulation& sim, int32_t) { stepAircraftSymbol(sim, +1); }
void aircraftSymbolDown(Simulation& sim, int32_t) { stepAircraftSymbol(sim, -1); }

void attitudeCageKnob(Simulation& sim, int32_t) {
    const bool caged = sim.variables().number(var::attitudeCageKnob) >= 0.5;
    sim.variables().set(var::attitudeCageKnob, caged ? 0.0 : 1.0);
}

// Positions on the simulator's 16384-unit scale: 0 up or in, 16383 fully
// down or out.
constexpr double kFullTravel = 16383;

void airbrakeSwitch(Simulation& sim, int32_t) {
    const bool out = sim.variables().number(var::airbrakePosition) > 0;
    sim.variables().set(var::airbrakePosition, out ? 0.0 : kFullTravel);
}

// Flaps: five notches of equal travel (the 20, 40, 60 and 80 marks, then
// DN). A step goes to the next notch from wherever the flaps stand.
constexpr int kFlapNotches = 5;
constexpr double kFlapNotch = kFullTravel / kFlapNotches;

void flapsNotchDown(Simulation& sim, int32_t) {
    const double notch = std::floor(sim.variables().number(var::flapPosition) / kFlapNotch + 1e-9) + 1;
    sim.variables().set(var::flapPosition, std::min(notch, double(kFlapNotches)) * kFlapNotch);
}
void flapsNotchUp(Simulation& sim, int32_t) {
    const double notch = std::ceil(sim.variables().number(var::flapPosition) / kFlapNotch - 1e-9) - 1;
    sim.variables().set(var::flapPosition, std::max(notch, 0.0) * kFlapNotch);
}

// Landing gear. The lever sends the gear towards the other stop: up from
// fully down, down from anywhere else; a second pull while it travels turns
// it round. The gear then runs at a steady rate, stop to stop in
// kGearTravelSeconds, and stops exactly on the stop. While no travel is under
// way the position is left alone, so a scenario may set it.
constexpr double kGearTravelSeconds = 4.0;

double& gearTravel(Simulation& sim) { return sim.systemState(key::gearLever); }  // +1 down, -1 up, 0 resting

void gearLever(Simulation& sim, int32_t) {
    double& travel = gearTravel(sim);
    if (travel != 0) {
        travel = -travel;
    } else {
        travel = sim.variables().number(var::gearPosition) >= kFullTravel ? -1 : +1;
    }
}

void moveGear(Simulation& sim, double seconds) {
    double& travel = gearTravel(sim);
    if (travel == 0) return;
    const double position =
        sim.variables().number(var::gearPosition) + travel * kFullTravel / kGearTravelSeconds * seconds;
    if (position >= kFullTravel || position <= 0) travel = 0;
    sim.variables().set(var::gearPosition, std::clamp(position, 0.0, kFullTravel));
}

}  // namespace

std::vector<KeyEventInfo> jetKeyEvents() {
    return {
        {key::setHeadingUp, "set_heading_up", "turns the course arrow (set heading) one degree clockwise, 359 to 0",
         setHeadingUp},
        {key::setHeadingDown, "set_heading_down",
         "turns the course arrow (set heading) one degree anticlockwise, 0 to 359", setHeadingDown},
        {key::adfCardUp, "adf_card_up", "turns the ADF card one degree further, 359 to 0", adfCardUp},
        {key::adfCardDown, "adf_card_down", "turns the ADF card one degree back, 0 to 359", adfCardDown},
        {key::aircraftSymbolUp, "aircraft_symbol_up",
         "raises the attitude indicator's miniature aircraft setting by 5, at most 100", aircraftSymbolUp},
        {key::aircraftSymbolDown, "aircraft_symbol_down",
         "lowers the attitude indicator's miniature aircraft setting by 5, at least -100", aircraftSymbolDown},
        {key::attitudeCageKnob, "attitude_cage_knob",
         "pulls the attitude indicator's caging knob, or releases it when pulled (0 or 1)", attitudeCageKnob},
        {key::gearLever, "gear_lever",
         "sends the landing gear up from fully down, or down from anywhere else; reverses it while it travels; "
         "stop to stop takes 4 seconds",
         gearLever},
        {key::airbrakeSwitch, "airbrake_switch", "puts the airbrakes fully out, or fully in when they are out",
         airbrakeSwitch},
        // The knob's halves answer their cursors: the up-arrow raises the
        // flaps and the pointer moves up towards UP; the down-arrow lowers them.
        {key::flapsNotchUp, "flaps_notch_up",
         "raises the flaps to the notch above, at most fully up (the flap knob's up-arrow half)", flapsNotchUp},
        {key::flapsNotchDown, "flaps_notch_down",
         "lowers the flaps to the next of five notches, at most fully down (the flap knob's down-arrow half)",
         flapsNotchDown},
    };
}

std::vector<SystemStep> jetSystems() { return {moveGear}; }

}  // namespace host
