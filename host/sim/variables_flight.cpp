// Variables read by the flight instruments.
#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/tables.h"

namespace host {

namespace {
// Serves as both limits of the stick and rudder rows and as the upper limit of the brakes, so
// set() stores 20000 as 16384, and -5 on the brakes as 0.
constexpr double kControl = 16384;   // full travel of a flight control
}  // namespace

// Rows that end after the initial value take the unlimited default range, which suits readings;
// the controls, the flight model switch and the ground elevation add a lowest and a highest value.
// The order of rows is free, since the catalogue is sorted by id after joining.
std::vector<VariableInfo> flightVariables() {
    using T = VarType;
    // The scaled units need converting before a write: a climb of 500 feet per minute is 650.24 in
    // vertical_speed, and half a standard-rate turn to the left is -512 in turn_rate. All rows are
    // Number, so fractions are kept: flight_model is held between 0 and 1 but not rounded to
    // either.
    return {
        // Airspeed and vertical speed indicators, turn coordinator.
        {var::airspeed, "airspeed", "knots", T::Number, 0.0},
        {var::verticalSpeed, "vertical_speed", "1/256 metre per second (1.30048 per foot per minute), climb positive",
         T::Number, 0.0},
        {var::ballPosition, "ball", "-127 left end of the tube to 127 right end, 0 centred", T::Number, 0.0},
        {var::turnRate, "turn_rate", "1024 is a standard-rate turn (3 degrees per second) to the right, negative left",
         T::Number, 0.0},
        // Attitude indicator and directional gyro.
        {var::pitch, "pitch", "degrees, nose up positive", T::Number, 0.0},
        {var::bank, "bank", "degrees, right bank positive", T::Number, 0.0},
        {var::heading, "heading", "degrees, 0 to 360 (the directional gyro's heading)", T::Number, 0.0},
        // Autopilot.
        {var::autopilotMaster, "autopilot_master", "autopilot master switch: engaged at exactly 1, off otherwise", T::Number, 0.0},
        // The flight controls and the flight model (host/sim/flight/flight.h).
        {flightvar::suction, "suction", "inches of mercury, from the engine-driven vacuum pumps (5 regulated)",
         T::Number, 0.0},
        {flightvar::elevator, "elevator", "-16384 full nose down to 16384 full nose up (stick back)", T::Number, 0.0,
         -kControl, kControl},
        {flightvar::aileron, "aileron", "-16384 full left roll to 16384 full right roll", T::Number, 0.0, -kControl,
         kControl},
        {flightvar::rudder, "rudder", "-16384 full right yaw to 16384 full left yaw (left pedal); steers the tail wheel",
         T::Number, 0.0, -kControl, kControl},
        {flightvar::brakes, "brakes", "0 off to 16384 full, both main wheels", T::Number, 0.0, 0, kControl},
        {flightvar::engaged, "flight_model",
         "0 off (the variables are set by hand), 1 the flight model flies the aircraft from the variables as they stand",
         T::Number, 0.0, 0, 1},
        {flightvar::groundElevation, "ground_elevation", "feet above sea level, the ground under the aircraft",
         T::Number, 9.0, -1500, 30000},
    };
}

}  // namespace host
