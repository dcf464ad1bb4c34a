// The simulator's answers to the key events of the engine controls, the trim,
// the flap lever and the ignition. Lever events set their lever to the value
// sent; the variable table takes a value beyond a lever's range as its end.
#include "framework/ids.h"
#include "host/sim/airframe/airframe.h"
#include "host/sim/engines/twin_engines.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// All handlers here share one signature, the simulation and the event's value, so that they can
// stand in one table; those whose work is fixed leave the value unnamed and ignore it. The lever
// handlers write an absolute position, not a step, so sending the same value twice changes nothing
// more.
void engine1Throttle(Simulation& sim, int32_t value) { sim.variables().set(var::engine1Throttle, value); }
void engine2Throttle(Simulation& sim, int32_t value) { sim.variables().set(var::engine2Throttle, value); }
void engine1Propeller(Simulation& sim, int32_t value) { sim.variables().set(var::engine1Propeller, value); }
void engine2Propeller(Simulation& sim, int32_t value) { sim.variables().set(var::engine2Propeller, value); }
// The cut-off has no case of its own here: 0 and -4096 go into the lever's variable like any other
// value.
void engine1Mixture(Simulation& sim, int32_t value) { sim.variables().set(var::engine1Mixture, value); }
void engine2Mixture(Simulation& sim, int32_t value) { sim.variables().set(var::engine2Mixture, value); }

// One pair of carburettor-air levers works both engines.
void setCarburettorHeat(Simulation& sim, double hot) {
    // Both variables are written from the one argument, so the engines agree after either event,
    // even if something else had set them apart before.
    sim.variables().set(var::engine1CarburettorHeat, hot);
    sim.variables().set(var::engine2CarburettorHeat, hot);
}
// 1 is hot air and 0 is cold; no value in between is sent from here.
void carburettorAirUp(Simulation& sim, int32_t) { setCarburettorHeat(sim, 1); }
// The middle and the down position share one event because both write 0, so the variables cannot
// tell afterwards which of the two was chosen.
void carburettorAirMiddleOrDown(Simulation& sim, int32_t) { setCarburettorHeat(sim, 0); }

// The value is the new trim position with its sign, not a change to the present one: 500 sent
// twice leaves 500, not 1000.
void elevatorTrim(Simulation& sim, int32_t value) { sim.variables().set(var::elevatorTrim, value); }

// The flap events hand over a notch number from 0 (up) to 4 (down), each notch a quarter of the
// way, so 3 is three quarters. They go through selectFlaps instead of setting a variable here,
// because the lever only chooses where the flaps are to run and the travel takes time.
void flapsUp(Simulation& sim, int32_t) { selectFlaps(sim, 0); }
void flapsQuarter(Simulation& sim, int32_t) { selectFlaps(sim, 1); }
void flapsHalf(Simulation& sim, int32_t) { selectFlaps(sim, 2); }
void flapsThreeQuarters(Simulation& sim, int32_t) { selectFlaps(sim, 3); }
void flapsDown(Simulation& sim, int32_t) { selectFlaps(sim, 4); }

// The switch positions are coded 0 off, 1 right, 2 left and 3 both. Right comes before left, so
// take care not to swap 1 and 2. Each event names its position outright, and the switch may jump
// from off to both without passing the others.
void engine1MagnetosOff(Simulation& sim, int32_t) { sim.variables().set(var::engine1Magnetos, 0); }
void engine1MagnetosRight(Simulation& sim, int32_t) { sim.variables().set(var::engine1Magnetos, 1); }
void engine1MagnetosLeft(Simulation& sim, int32_t) { sim.variables().set(var::engine1Magnetos, 2); }
void engine1MagnetosBoth(Simulation& sim, int32_t) { sim.variables().set(var::engine1Magnetos, 3); }
// Engine 2 uses the same four codes in a variable of its own, so neither engine's switch moves the
// other's.
void engine2MagnetosOff(Simulation& sim, int32_t) { sim.variables().set(var::engine2Magnetos, 0); }
void engine2MagnetosRight(Simulation& sim, int32_t) { sim.variables().set(var::engine2Magnetos, 1); }
void engine2MagnetosLeft(Simulation& sim, int32_t) { sim.variables().set(var::engine2Magnetos, 2); }
void engine2MagnetosBoth(Simulation& sim, int32_t) { sim.variables().set(var::engine2Magnetos, 3); }
// engageStarter counts the engines from 0 while the event and variable names count from 1, hence 0
// for engine 1 and 1 for engine 2. The handler leaves the magneto switch and the starter selector
// as they are.
void engine1Start(Simulation& sim, int32_t) { engageStarter(sim, 0); }
void engine2Start(Simulation& sim, int32_t) { engageStarter(sim, 1); }

// The tank number passes through unchanged. The same number means a different tank on each side: 1
// is the left main for engine 1 and the right main for engine 2, as the event descriptions below
// say.
void engine1FuelValve(Simulation& sim, int32_t value) { sim.variables().set(var::engine1FuelValve, value); }
void engine2FuelValve(Simulation& sim, int32_t value) { sim.variables().set(var::engine2FuelValve, value); }

// The upper switch strip's switches.
void flip(Simulation& sim, int32_t id) { sim.variables().set(id, sim.variables().number(id) == 1.0 ? 0.0 : 1.0); }
void batteryMasterToggle(Simulation& sim, int32_t) { flip(sim, var::batteryMaster); }
void generatorSwitchToggle(Simulation& sim, int32_t) { flip(sim, var::generatorSwitch); }
void engine1BoostPumpToggle(Simulation& sim, int32_t) { flip(sim, var::engine1BoostPump); }
void engine2BoostPumpToggle(Simulation& sim, int32_t) { flip(sim, var::engine2BoostPump); }
// The selector has three places, so it gets one event for each instead of a toggle: 0 centre, 1
// engine 1, 2 engine 2. Moving it only writes the variable; no starter is engaged from here.
void starterSelectorCentre(Simulation& sim, int32_t) { sim.variables().set(var::starterSelector, 0); }
void starterSelectorEngine1(Simulation& sim, int32_t) { sim.variables().set(var::starterSelector, 1); }
void starterSelectorEngine2(Simulation& sim, int32_t) { sim.variables().set(var::starterSelector, 2); }
// The strip switches have separate on and off events, so a repeated event does no harm, whereas a
// repeated toggle above would undo the first.
void stripSwitch1On(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch1, 1); }
void stripSwitch1Off(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch1, 0); }
void stripSwitch2On(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch2, 1); }
void stripSwitch2Off(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch2, 0); }
void stripSwitch3On(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch3, 1); }
void stripSwitch3Off(Simulation& sim, int32_t) { sim.variables().set(var::stripSwitch3, 0); }

}  // namespace

// Builds the table anew on each call. A row holds the key code, the event's name, its description
// and its handler. The handlers are local to this file and leave it only through these rows, so a
// new event needs both a handler above and a row here.
std::vector<KeyEventInfo> systemsKeyEvents() {
    // The texts that several rows share are string literals, which live as long as the program, so
    // a pointer to them stays good after this function returns.
    const char* const throttle = "sets the engine's throttle lever to the value, -4096 to 16384 (full)";
    // The speeds are for the reader only: the handler writes the raw lever value and converts
    // nothing. If the lever's range changes, this text has to be changed by hand.
    const char* const propeller =
        "sets the engine's propeller lever to the value, -4096 to 16384: the governor from 1,200 to 2,700 rpm";
    const char* const mixture =
        "sets the engine's mixture lever to the value, -4096 to 16384 (EMER RICH); 0 and below cut the engine off";
    // One text serves all five notches, so only the event's name tells them apart.
    const char* const flaps = "selects a flap notch; the flaps run there, UP to DOWN in 10 seconds";
    // All handlers have the same type, so the compiler cannot notice a row that pairs a key with
    // the wrong engine's or the wrong position's handler; check the key, the name and the handler
    // of a row against each other.
    return {
        {key::engine1ThrottleSet, "engine1_throttle_set", throttle, engine1Throttle},
        {key::engine2ThrottleSet, "engine2_throttle_set", throttle, engine2Throttle},
        {key::engine1MixtureSet, "engine1_mixture_set", mixture, engine1Mixture},
        {key::engine2MixtureSet, "engine2_mixture_set", mixture, engine2Mixture},
        {key::engine1PropellerSet, "engine1_propeller_set", propeller, engine1Propeller},
        {key::engine2PropellerSet, "engine2_propeller_set", propeller, engine2Propeller},
        {key::carburettorAirUp, "carburettor_air_up", "both carburettor-air levers up: hot air to both engines",
         carburettorAirUp},
        {key::carburettorAirMiddleOrDown, "carburettor_air_middle_or_down",
         "both carburettor-air levers to the middle or down: cold filtered ram air to both engines",
         carburettorAirMiddleOrDown},
        {key::elevatorTrimSet, "elevator_trim_set", "sets the elevator trim to the value, -16383 to 16383",
         elevatorTrim},
        {key::flapsUp, "flaps_up", flaps, flapsUp},
        {key::flapsQuarter, "flaps_quarter", flaps, flapsQuarter},
        {key::flapsHalf, "flaps_half", flaps, flapsHalf},
        {key::flapsThreeQuarters, "flaps_three_quarters", flaps, flapsThreeQuarters},
        {key::flapsDown, "flaps_down", flaps, flapsDown},
        {key::engine1MagnetosOff, "engine1_magnetos_off", "engine 1's magneto switch to OFF", engine1MagnetosOff},
        {key::engine1MagnetosRight, "engine1_magnetos_right", "engine 1's magneto switch to R", engine1MagnetosRight},
        {key::engine1MagnetosLeft, "engine1_magnetos_left", "engine 1's magneto switch to L", engine1MagnetosLeft},
        {key::engine1MagnetosBoth, "engine1_magnetos_both", "engine 1's magneto switch to BOTH", engine1MagnetosBoth},
        {key::engine1Start, "engine1_start", "engine 1's starter cranks it for 6 seconds", engine1Start},
        {key::engine2MagnetosOff, "engine2_magnetos_off", "engine 2's magneto switch to OFF", engine2MagnetosOff},
        {key::engine2MagnetosRight, "engine2_magnetos_right", "engine 2's magneto switch to R", engine2MagnetosRight},
        {key::engine2MagnetosLeft, "engine2_magnetos_left", "engine 2's magneto switch to L", engine2MagnetosLeft},
        {key::engine2MagnetosBoth, "engine2_magnetos_both", "engine 2's magneto switch to BOTH", engine2MagnetosBoth},
        {key::engine2Start, "engine2_start", "engine 2's starter cranks it for 6 seconds", engine2Start},
        {key::engine1FuelValveSet, "engine1_fuel_valve_set",
         "engine 1's fuel valve to the value: 0 shut, 1 left main, 2 left auxiliary", engine1FuelValve},
        {key::engine2FuelValveSet, "engine2_fuel_valve_set",
         "engine 2's fuel valve to the value: 0 shut, 1 right main, 2 right auxiliary", engine2FuelValve},
        {key::batteryMasterToggle, "battery_master_toggle", "flips the battery master switch", batteryMasterToggle},
        {key::generatorSwitchToggle, "generator_switch_toggle", "flips the generator switch", generatorSwitchToggle},
        {key::engine1BoostPumpToggle, "engine1_boost_pump_toggle", "flips engine 1's boost pump on or off",
         engine1BoostPumpToggle},
        {key::engine2BoostPumpToggle, "engine2_boost_pump_toggle", "flips engine 2's boost pump on or off",
         engine2BoostPumpToggle},
        {key::starterSelectorCentre, "starter_selector_centre", "the starter selector to the centre: neither engine",
         starterSelectorCentre},
        {key::starterSelectorEngine1, "starter_selector_engine1", "the starter selector to engine 1",
         starterSelectorEngine1},
        {key::starterSelectorEngine2, "starter_selector_engine2", "the starter selector to engine 2",
         starterSelectorEngine2},
        {key::stripSwitch1On, "strip_switch1_on", "the upper strip's first switch on", stripSwitch1On},
        {key::stripSwitch1Off, "strip_switch1_off", "the upper strip's first switch off", stripSwitch1Off},
        {key::stripSwitch2On, "strip_switch2_on", "the upper strip's second switch on", stripSwitch2On},
        {key::stripSwitch2Off, "strip_switch2_off", "the upper strip's second switch off", stripSwitch2Off},
        {key::stripSwitch3On, "strip_switch3_on", "the upper strip's third switch on", stripSwitch3On},
        {key::stripSwitch3Off, "strip_switch3_off", "the upper strip's third switch off", stripSwitch3Off},
    };
}

}  // namespace host
