// Flying by hand from the keyboard, so the instruments can be tried without a
// scenario. Each input steps one variable of the aircraft from where it is
// now; once the pilot has touched a key, the altitude follows the vertical
// speed and the heading turns as a coordinated turn at the bank and airspeed
// flown, frame by frame. A variable the table does not have is left out.
// Scenario lines still act: the pilot's steps start from what they set.
//
// With the flight model engaged (`flight_model` 1, host/sim/flight/flight.h)
// the keys move the controls instead and the model flies: the pitch keys the
// elevator, the bank keys the ailerons, climb and descend the elevator trim,
// faster and slower both throttles, level centres the three surfaces.
// The rudder keys step the rudder (and the tail wheel), the brakes key puts
// both brakes fully on or off, and the flight-model key engages the model
// from the variables as they stand, or stops it. The rudder and brake keys
// move their controls whether the model flies or not.
#pragma once

#include "host/sim/simulation.h"

namespace host::window {

enum class PilotInput {
    PitchUp, PitchDown, BankLeft, BankRight, Climb, Descend, Faster, Slower, Level,
    // The flight model's own keys: rudder, brakes, and the model on and off.
    RudderLeft, RudderRight, Brakes, FlightModel,
};

// A stick, pedal or throttle axis of a joystick or game controller.
enum class PilotAxis { Roll, Pitch, Yaw, Throttle };

// A raw axis reading (-32768 to 32767, as SDL gives it) as a fraction of
// the axis's travel, -1 to 1, with a dead zone of kAxisDeadZone about the
// centre so a stick at rest reads 0, and the rest of the travel scaled to
// reach 1 at the stop.
double axisFraction(int raw);
constexpr double kAxisDeadZone = 0.05;

class Pilot {
public:
    // Steps and limits, in the units the keys speak of.
    static constexpr double kPitchStep = 1.0, kPitchLimit = 30.0;              // degrees
    static constexpr double kBankStep = 5.0, kBankLimit = 60.0;                // degrees
    static constexpr double kClimbStep = 100.0, kClimbLimit = 6000.0;          // feet per minute
    static constexpr double kSpeedStep = 5.0, kSpeedLimit = 400.0;             // knots
    // Below this airspeed the aircraft does not turn with its bank.
    static constexpr double kTurningSpeed = 30.0;                              // knots
    // Control steps with the flight model flying, in the 16384-unit scale.
    static constexpr double kSurfaceStep = 1024.0, kTrimStep = 512.0, kThrottleStep = 1024.0;
    static constexpr double kFullBrakes = 16384.0, kControlTravel = 16384.0;

    explicit Pilot(Simulation& sim) : sim_(sim) {}

    void apply(PilotInput input);
    // An axis moved to a fraction of its travel (axisFraction()): the roll
    // axis sets the ailerons (right positive), the pitch axis the elevator
    // (pulled back, positive, is nose up), the yaw axis the rudder (right
    // positive yaws right), the throttle axis both throttles (-1 closed to 1
    // full). NaN is ignored; the controls take the position whether the
    // flight model flies or not.
    void axis(PilotAxis axis, double fraction);
    // Moves the aircraft on by `seconds` of flight, once flying by hand.
    void fly(double seconds);
    bool flying() const { return flying_; }

private:
    void moveControl(PilotInput input);

    Simulation& sim_;
    bool flying_ = false;
};

}  // namespace host::window
