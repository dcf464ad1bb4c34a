// Variables read by the engine, fuel and airframe instruments. The engine
// model and the airframe systems of the simulation write them.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> systemsVariables() {
    using T = VarType;
    return {
        {var::engine1Throttle, "engine1_throttle", "lever, -4096 (reverse stop) to 16384 (full)", T::Number, 0.0},
        {var::engine1Propeller, "engine1_propeller", "lever, -4096 to 16384 (full fine)", T::Number, 16384.0},
        {var::engine1Mixture, "engine1_mixture", "lever, -4096 (idle cut-off) to 16384 (full rich)", T::Number,
         16384.0},
        {var::engine1Speed, "engine1_speed", "the tachometer's reading of engine 1", T::Number, 0.0},
        {var::engine1Gate, "engine1_gate", "the manifold needle follows its reading above 6000", T::Number, 0.0},
        {var::engine1Manifold, "engine1_manifold", "engine 1's manifold-pressure reading", T::Number, 0.0},
        {var::engine2Throttle, "engine2_throttle", "lever, -4096 (reverse stop) to 16384 (full)", T::Number, 0.0},
        {var::engine2Propeller, "engine2_propeller", "lever, -4096 to 16384 (full fine)", T::Number, 16384.0},
        {var::engine2Mixture, "engine2_mixture", "lever, -4096 (idle cut-off) to 16384 (full rich)", T::Number,
         16384.0},
        {var::engine2Speed, "engine2_speed", "the tachometer's reading of engine 2", T::Number, 0.0},
        {var::engine2Gate, "engine2_gate", "the manifold needle follows its reading above 6000", T::Number, 0.0},
        {var::engine2Manifold, "engine2_manifold", "engine 2's manifold-pressure reading", T::Number, 0.0},
        {var::fuelLeftMain, "fuel_left_main", "tank level, 0 empty to 8388608 full", T::Number, 8388608.0},
        {var::fuelLeftAux, "fuel_left_aux", "tank level, 0 empty to 8388608 full", T::Number, 8388608.0},
        {var::fuelRightMain, "fuel_right_main", "tank level, 0 empty to 8388608 full", T::Number, 8388608.0},
        {var::fuelRightAux, "fuel_right_aux", "tank level, 0 empty to 8388608 full", T::Number, 8388608.0},
        {var::elevatorTrim, "elevator_trim", "-16383 full nose down to 16383 full nose up", T::Number, 0.0},
        {var::flapLever, "flap_lever", "flap position the lever's marker shows, 0 up to 16383 fully down", T::Number,
         0.0},
        {var::gearSecond, "gear_second", "a second gear reading; with the gear up the lamps are dark while it is 0",
         T::Number, 0.0},
        {var::gearLights, "gear_lights", "gear position the lamps show, 0 up to 16383 fully down", T::Number, 0.0},
    };
}

}  // namespace host
