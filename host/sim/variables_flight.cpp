// Variables read by the flight instruments.
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> flightVariables() {
    using T = VarType;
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
    };
}

}  // namespace host
