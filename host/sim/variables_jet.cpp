// Variables read by the jet instruments (besides altitude, airspeed,
// vertical speed, ball, turn rate, pitch and bank, which other instruments
// read too and which their groups list).
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

// No row here gives a lowest or highest value, so the ranges in the unit texts describe what a
// writer should supply and set() does not enforce them: a fuel_quantity_fraction of 1.2 is stored
// as 1.2. Being Number rows, they also keep fractions, even where the text speaks of a switch or a
// whole part.
std::vector<VariableInfo> jetVariables() {
    using T = VarType;
    // The initial values describe an aircraft at rest with a cold engine, full fuel and the gear
    // down: 519 degrees Rankine is about 59 Fahrenheit, and 600 in g_load is the 1 g of level
    // flight, so 2 g reads 1200. Full travel of airbrake, flaps and gear is 16383, one less than
    // the 16384 of the flight controls.
    return {
        // ADF and compass.
        {var::adfCard, "adf_card", "degrees, 0 to 360: how far the ADF card is turned clockwise", T::Number, 0.0},
        {var::adfBearing, "adf_bearing", "degrees clockwise from the nose to the ADF station, 0 to 360", T::Number,
         0.0},
        {var::magneticHeading, "magnetic_heading", "degrees, 0 to 360 (the compass's heading)", T::Number, 0.0},
        {var::setHeading, "set_heading", "degrees, 0 to 360: the course arrow (heading bug) setting", T::Number, 0.0},
        // Attitude indicator knobs.
        {var::aircraftSymbolSetting, "aircraft_symbol",
         "-100 to 100: the attitude indicator's miniature aircraft, 0.1 pixel up per unit", T::Number, 0.0},
        {var::attitudeCageKnob, "attitude_cage_knob", "0 released, 1 pulled (the attitude gyro caged)", T::Number,
         0.0},
        // Accelerometer.
        {var::gLoad, "g_load", "normal acceleration, 600 per g (600 in level flight)", T::Number, 600.0},
        // Engine.
        {var::engineSpeedPercent, "engine_speed_percent", "percent of rated engine speed", T::Number, 0.0},
        {var::exhaustGasTemperature, "egt_rankine", "exhaust gas temperature, degrees Rankine", T::Number, 519.0},
        {var::fuelQuantityFraction, "fuel_quantity_fraction", "0 empty to 1 full", T::Number, 1.0},
        {var::fuelPressure, "fuel_pressure", "pounds per square inch", T::Number, 0.0},
        {var::fuelPressureFactor, "fuel_pressure_factor",
         "engine reading the fuel-pressure gauge multiplies the pressure by (whole part)", T::Number, 0.0},
        // Airframe.
        {var::stallWarning, "stall_warning", "1 while the stall warning is on, else 0", T::Number, 0.0},
        {var::airbrakePosition, "airbrake_position", "0 retracted to 16383 fully out", T::Number, 0.0},
        {var::flapPosition, "flap_position", "0 up to 16383 fully down, five notches", T::Number, 0.0},
        {var::gearPosition, "gear_position", "0 up to 16383 fully down", T::Number, 16383.0},
    };
}

}  // namespace host
