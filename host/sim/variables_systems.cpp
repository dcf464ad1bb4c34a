// Variables read by the engine, fuel and airframe instruments, and the engine
// model's own controls. The engine model (engines/) and the airframe
// (airframe/) write the readings; levers, switches and tanks have ranges, and
// a value written outside one is taken as its nearer end.
#include "framework/ids.h"
#include "host/sim/engines/twin_engines.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// The range runs a quarter of full travel below zero: 4096 is 16384 / 4. The texts below count
// that whole stretch as closed, lowest governor speed or cut off.
constexpr double kLeverLow = -4096, kLeverHigh = 16384;   // as the quadrant drags the levers
// Used with both signs, so the trim range is symmetrical about its neutral 0.
constexpr double kTrim = 16383;
// Shared by the flap position and both gear legs. A quarter of it, one flap notch, is 4095.75, so
// notch positions are not whole numbers.
constexpr double kFullTravel = 16383;

}  // namespace

// Each row gives the id, the name, the meaning, the type and the starting value, then the low and
// high ends where the variable has a range. Rows without the last two, such as the engine
// readings, state no limits here. The starting values describe an aircraft with throttles closed,
// propellers and mixtures fully forward, magnetos on both, tanks full, flaps up and gear down.
std::vector<VariableInfo> systemsVariables() {
    using T = VarType;
    // Taken from the engine model's own starting state, so the first readings shown agree with
    // what the model goes on from. Both engines start from this one set.
    const EngineReadings idle = readingsOf(engineAtStart());
    // By this scale 1,200 rpm reads 8192. The texts from here on are shared, so that both engines'
    // rows say the same thing.
    const char* const speed = "engine speed, rpm x 16384 / 2400 (16384 is 2,400 rpm)";
    // The rpm follows from the speed scale: 6000 x 2400 / 16384 is about 879.
    const char* const gate = "the engine speed reading again; the manifold needle shows its reading above 6000 (879 rpm)";
    // At this scale 30 inHg is stored as 15360.
    const char* const manifold = "manifold pressure, inHg x 512 (the dial's 2250 is 30 inHg)";
    // Full is 2 to the 23rd, so 4194304 is half a tank, 101 gallons. The number is written out
    // here while the rows use fuel::kFullTank; a change to one needs the other changed too.
    const char* const tank = "tank level, 0 empty to 8388608 full (202 US gal)";
    const char* const flow = "fuel flow into the engine, pounds an hour";
    // The values add up: right (1) and left (2) together make 3, both. The rows start at 3 and
    // limit the switch to 0 to 3.
    const char* const magnetos = "magneto switch: 0 off, 1 right, 2 left, 3 both";
    // Both valves start at 1, each engine on its own side's main tank.
    const char* const valve = "tank feeding the engine from its own side: 0 valve shut, 1 main, 2 auxiliary";
    const char* const carbAir = "carburettor air: 0 cold (filtered ram air), 1 hot";
    // Starts at 1 for both engines, so the panel's switch follows from the beginning.
    const char* const sync =
        "1 while the panel's magneto switch follows the engine's magneto position; else the pilot's clicks alone move it";
    const char* const pump = "electric boost pump: 0 off, 1 on";
    // One text for three switches, whose rows tell them apart by number only.
    const char* const strip = "switch at the left of the upper strip: 0 off, 1 on";
    // The mixture detents are thirds of full travel: 16384 / 3 rounds to 5461 and two thirds to
    // 10923. A magneto value of 4 would be taken as 3, and a lever at -5000 as -4096.
    return {
        {var::engine1Throttle, "engine1_throttle", "lever, -4096 to 16384 (full); 0 and below closed", T::Number, 0.0,
         kLeverLow, kLeverHigh},
        {var::engine1Propeller, "engine1_propeller",
         "lever, -4096 to 16384: governor at 1,200 rpm (0 and below) to 2,700 rpm (16384)", T::Number, 16384.0,
         kLeverLow, kLeverHigh},
        {var::engine1Mixture, "engine1_mixture",
         "lever, -4096 to 16384 (EMER RICH); AUTO RICH 10923, AUTO LEAN 5461, 0 and below IDLE CUT OFF", T::Number,
         16384.0, kLeverLow, kLeverHigh},
        {var::engine1Magnetos, "engine1_magnetos", magnetos, T::Whole, 3.0, 0, 3},
        {var::engine1Speed, "engine1_speed", speed, T::Number, idle.speed},
        {var::engine1Gate, "engine1_gate", gate, T::Number, idle.gate},
        {var::engine1Manifold, "engine1_manifold", manifold, T::Number, idle.manifold},
        {var::engine2Throttle, "engine2_throttle", "lever, -4096 to 16384 (full); 0 and below closed", T::Number, 0.0,
         kLeverLow, kLeverHigh},
        {var::engine2Propeller, "engine2_propeller",
         "lever, -4096 to 16384: governor at 1,200 rpm (0 and below) to 2,700 rpm (16384)", T::Number, 16384.0,
         kLeverLow, kLeverHigh},
        {var::engine2Mixture, "engine2_mixture",
         "lever, -4096 to 16384 (EMER RICH); AUTO RICH 10923, AUTO LEAN 5461, 0 and below IDLE CUT OFF", T::Number,
         16384.0, kLeverLow, kLeverHigh},
        {var::engine2Magnetos, "engine2_magnetos", magnetos, T::Whole, 3.0, 0, 3},
        {var::engine2Speed, "engine2_speed", speed, T::Number, idle.speed},
        {var::engine2Gate, "engine2_gate", gate, T::Number, idle.gate},
        {var::engine3Gate, "engine3_gate", "engine 3's speed reading: the twin has none, so nothing writes it", T::Number, 0.0},
        {var::engine4Gate, "engine4_gate", "engine 4's speed reading: the twin has none, so nothing writes it", T::Number, 0.0},
        {var::engine2Manifold, "engine2_manifold", manifold, T::Number, idle.manifold},
        {var::fuelLeftMain, "fuel_left_main", tank, T::Number, fuel::kFullTank, 0, fuel::kFullTank},
        {var::fuelLeftAux, "fuel_left_aux", tank, T::Number, fuel::kFullTank, 0, fuel::kFullTank},
        {var::fuelRightMain, "fuel_right_main", tank, T::Number, fuel::kFullTank, 0, fuel::kFullTank},
        {var::fuelRightAux, "fuel_right_aux", tank, T::Number, fuel::kFullTank, 0, fuel::kFullTank},
        {var::elevatorTrim, "elevator_trim", "-16383 full nose down to 16383 full nose up", T::Number, 0.0, -kTrim,
         kTrim},
        {var::flapLever, "flap_lever",
         "flap position, 0 up to 16383 fully down; the lever's notches are quarters of it", T::Number, 0.0, 0,
         kFullTravel},
        {var::gearSecond, "gear_second", "right main gear leg, 0 up to 16383 down and locked", T::Number, kFullTravel, 0,
         kFullTravel},
        {var::gearLights, "gear_lights", "left main gear leg, the one the lamps show: 0 up to 16383 down and locked",
         T::Number, kFullTravel, 0, kFullTravel},
        {var::engine1FuelValve, "engine1_fuel_valve", valve, T::Whole, 1.0, 0, 2},
        {var::engine1FuelFlow, "engine1_fuel_flow", flow, T::Number, idle.fuelFlow},
        {var::engine1CarburettorHeat, "engine1_carburettor_heat", carbAir, T::Number, 0.0, 0, 1},
        {var::engine2FuelValve, "engine2_fuel_valve", valve, T::Whole, 1.0, 0, 2},
        {var::engine2FuelFlow, "engine2_fuel_flow", flow, T::Number, idle.fuelFlow},
        {var::engine2CarburettorHeat, "engine2_carburettor_heat", carbAir, T::Number, 0.0, 0, 1},
        // The upper switch strip.
        {var::engine1MagnetoSync, "engine1_magneto_sync", sync, T::Number, 1.0},
        {var::engine2MagnetoSync, "engine2_magneto_sync", sync, T::Number, 1.0},
        {var::generatorSwitch, "generator_switch", "generator switch: 0 off, 1 on", T::Number, 0.0, 0, 1},
        {var::batteryMaster, "battery_master", "battery master switch: 0 off, 1 on; the upper strip meshes a starter only with it on",
         T::Number, 0.0, 0, 1},
        {var::engine1BoostPump, "engine1_boost_pump", pump, T::Number, 0.0, 0, 1},
        {var::engine2BoostPump, "engine2_boost_pump", pump, T::Number, 0.0, 0, 1},
        {var::starterSelector, "starter_selector", "starter selector: 0 centre, 1 engine 1, 2 engine 2",
         T::Number, 0.0, 0, 2},
        {var::stripSwitch1, "strip_switch1", strip, T::Number, 0.0, 0, 1},
        {var::stripSwitch2, "strip_switch2", strip, T::Number, 0.0, 0, 1},
        {var::stripSwitch3, "strip_switch3", strip, T::Number, 0.0, 0, 1},
    };
}

}  // namespace host
