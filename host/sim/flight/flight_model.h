// The airliner as a rigid body with six degrees of freedom: its controls
// in, its state out. Forces and moments come from the aerodynamic
// coefficients of airliner.h, the propellers' thrust from the engines'
// shaft power, gravity, and the wheels where they touch the ground. The
// model knows nothing of host variables: flight_systems.cpp reads the
// controls from the variable table and publishes what the model gives.
//
// Time: the model steps at a fixed rate (kStepRate, fourth-order
// Runge-Kutta), so a frame is taken as several substeps and the rest of the
// frame's time is carried into the next one. The same sequence of frames
// gives the same numbers every run.
#pragma once

#include <optional>

#include "host/sim/flight/atmosphere.h"

namespace host::flight {

constexpr double kStepRate = 120;     // steps a second

// Control positions, each as a fraction of its travel.
struct Controls {
    double elevator = 0;   // -1 full nose down to 1 full nose up (stick back)
    double aileron = 0;    // -1 full left to 1 full right roll
    double rudder = 0;     // -1 full right to 1 full left yaw; it steers the tail wheel too
    double trim = 0;       // elevator trim, -1 full nose down to 1 full nose up
    double flaps = 0;      // 0 up to 1 fully down
    double gear = 1;       // 0 up to 1 down and locked
    double brakes = 0;     // 0 off to 1 full
    double power[2] = {0, 0};   // shaft power of the left and right engine, watts
};

// Where the aircraft is and how it moves. Positions are on a spherical
// earth; velocities and rates in body axes (x forward, y right, z down).
struct State {
    double latitude = 0, longitude = 0;   // radians
    double altitude = 0;                  // metres above sea level, of the centre of gravity
    double u = 0, v = 0, w = 0;           // m/s
    double q0 = 1, q1 = 0, q2 = 0, q3 = 0;   // attitude quaternion, body to north-east-down
    double p = 0, q = 0, r = 0;           // roll, pitch, yaw rates, rad/s
};

// What the last step found, besides the state: for the instruments.
struct Sensed {
    double forward = 0, side = 0, normal = 0;   // specific force in body axes, m/s^2 (z down: level flight -g)
    double alpha = 0, beta = 0;                 // angle of attack and sideslip, rad
    double lift = 0;                            // N
    bool onGround = false;                      // a wheel touches
};

struct Attitude {
    double roll, pitch, yaw;   // radians: bank right, nose up, heading true
};

Attitude attitudeOf(const State& s);
// A quaternion for an attitude.
void setAttitude(State& s, double roll, double pitch, double yaw);
// Velocity over the earth, m/s: north, east, down.
struct EarthVelocity {
    double north, east, down;
};
EarthVelocity earthVelocity(const State& s);
double trueAirspeed(const State& s);

// The stall angle of attack with this much flap.
double stallAngle(double flaps);

class FlightModel {
public:
    FlightModel();

    const State& state() const { return state_; }
    const Sensed& sensed() const { return sensed_; }
    // Replaces the state (a scenario or the pilot placing the aircraft).
    // A centre of gravity below the wheels' height is raised onto them.
    void place(const State& state);

    // The ground's elevation under the aircraft, metres above sea level.
    double groundElevation() const { return ground_; }
    void setGroundElevation(double metres) { ground_ = metres; }
    // The height of the centre of gravity above the ground, wheels resting
    // and the aircraft level.
    static double restingHeight();

    // The step rate, steps a second: 10 to 2000. False (and unchanged) for
    // anything else, such as 0 or NaN.
    bool setStepRate(double perSecond);
    double stepRate() const { return rate_; }

    // Moves the model on by `seconds` with these controls, in whole steps;
    // what is left over waits for the next call. Returns false when the
    // state diverged (a NaN or a speed or rate beyond any aircraft's) and
    // was reset: put back where it was before the call, level and at rest
    // in its rates, with the speed it had.
    bool advance(const Controls& controls, double seconds);
    // One step of `dt` seconds.
    void step(const Controls& controls, double dt);

private:
    State state_;
    Sensed sensed_;
    double ground_ = 0;
    double rate_ = kStepRate;
    double carried_ = 0;
};

// Level flight, wings level and in balance, at a true airspeed (m/s) and an
// altitude (m): the angle of attack, the elevator and each engine's power
// that hold it. None when no such flight exists (below the stall speed, or
// beyond the elevator's travel).
struct Trim {
    double alpha, elevator, power;
};
std::optional<Trim> trimLevelFlight(double trueAirspeed, double altitude, double flaps, double gear,
                                    double trim = 0);
// A state in that trimmed flight, heading north.
State trimmedState(const Trim& trim, double trueAirspeed, double altitude);

}  // namespace host::flight
