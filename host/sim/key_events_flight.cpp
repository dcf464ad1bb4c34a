// The simulator's answers to the key events of the flight instruments.
#include <cmath>

#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// Clock adjustment. The clock's screws set the simulator's time of day the
// way the hands of a real clock are set: every step moves the whole time, so
// the minutes carry into the hour as a minute hand turned past twelve drags
// the hour hand along, and the time wraps at midnight. Simulated time runs on.
constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;

void clockHoursDown(Simulation& sim, int32_t) { sim.shiftTimeOfDay(-kSecondsPerHour); }
void clockHoursUp(Simulation& sim, int32_t) { sim.shiftTimeOfDay(kSecondsPerHour); }
void clockMinutesDown(Simulation& sim, int32_t) { sim.shiftTimeOfDay(-kSecondsPerMinute); }
void clockMinutesUp(Simulation& sim, int32_t) { sim.shiftTimeOfDay(kSecondsPerMinute); }
void clockSecondsDown(Simulation& sim, int32_t) { sim.shiftTimeOfDay(-1.0); }
void clockSecondsUp(Simulation& sim, int32_t) { sim.shiftTimeOfDay(1.0); }

// Back to the start of the current minute, as a clock's hack button stops the
// second hand at twelve: the hours and minutes stay. The clock is set a
// microsecond past the minute, so that rounding in the sum of start time and
// simulated time never drops it into the last second of the minute before.
constexpr double kPastTheMinute = 1e-6;

void clockSecondsZero(Simulation& sim, int32_t) {
    const double day = sim.timeOfDay();
    sim.setTimeOfDay(std::floor(day / kSecondsPerMinute) * kSecondsPerMinute + kPastTheMinute);
}

// The flight controls, as the autopilot moves them: each event sets its
// control to the position it carries.
constexpr uint32_t kElevatorSet = 0x100E2;
constexpr uint32_t kAileronSet = 0x100E3;
constexpr uint32_t kRudderSet = 0x100E4;

void elevatorSet(Simulation& sim, int32_t value) { sim.variables().set(flightvar::elevator, value); }
void aileronSet(Simulation& sim, int32_t value) { sim.variables().set(flightvar::aileron, value); }
void rudderSet(Simulation& sim, int32_t value) { sim.variables().set(flightvar::rudder, value); }

// The autopilot master switch, and the directional gyro turned by hand a
// degree at a time, 0 to 360 round.
void autopilotOn(Simulation& sim, int32_t) { sim.variables().set(var::autopilotMaster, 1.0); }
void autopilotOff(Simulation& sim, int32_t) { sim.variables().set(var::autopilotMaster, 0.0); }

void turnGyro(Simulation& sim, double degrees) {
    double heading = std::fmod(sim.variables().number(var::heading) + degrees, 360.0);
    if (heading < 0) heading += 360.0;
    sim.variables().set(var::heading, heading);
}
void gyroAdjustUp(Simulation& sim, int32_t) { turnGyro(sim, +1.0); }
void gyroAdjustDown(Simulation& sim, int32_t) { turnGyro(sim, -1.0); }

}  // namespace

std::vector<KeyEventInfo> flightKeyEvents() {
    return {
        // Clock (its corner screws).
        {key::clockHoursDown, "clock_hours_down",
         "sets the clock one hour back; minutes and seconds stay, 00 goes to 23", clockHoursDown},
        {key::clockHoursUp, "clock_hours_up",
         "sets the clock one hour forward; minutes and seconds stay, 23 goes to 00", clockHoursUp},
        {key::clockMinutesDown, "clock_minutes_down",
         "sets the clock one minute back; below :00 the hour goes back too", clockMinutesDown},
        {key::clockMinutesUp, "clock_minutes_up",
         "sets the clock one minute forward; past :59 the hour goes forward too", clockMinutesUp},
        {key::clockSecondsZero, "clock_seconds_zero",
         "sets the clock's seconds to 0, back to the start of the current minute", clockSecondsZero},
        {key::clockSecondsUp, "clock_seconds_up",
         "sets the clock one second forward, carrying into the minutes", clockSecondsUp},
        {key::clockSecondsDown, "clock_seconds_down",
         "sets the clock one second back, carrying into the minutes", clockSecondsDown},
        // Flight controls.
        {kElevatorSet, "elevator_set", "sets the elevator to the value, -16384 full nose down to 16384 full nose up",
         elevatorSet},
        {kAileronSet, "aileron_set", "sets the ailerons to the value, -16384 full left roll to 16384 full right roll",
         aileronSet},
        {kRudderSet, "rudder_set", "sets the rudder to the value, -16384 full right yaw to 16384 full left yaw",
         rudderSet},
        // Autopilot and directional gyro.
        {key::autopilotOn, "autopilot_on", "engages the autopilot (its master switch to 1)", autopilotOn},
        {key::autopilotOff, "autopilot_off", "disengages the autopilot (its master switch to 0)", autopilotOff},
        {key::gyroAdjustUp, "gyro_adjust_up", "turns the directional gyro's heading one degree up, 359 to 0",
         gyroAdjustUp},
        {key::gyroAdjustDown, "gyro_adjust_down", "turns the directional gyro's heading one degree down, 0 to 359",
         gyroAdjustDown},
    };
}

}  // namespace host
