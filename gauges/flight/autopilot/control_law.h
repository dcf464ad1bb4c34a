// The autopilot's control law: from the settings and one set of readings, the
// rudder, elevator and aileron positions to send, and the elevator channel's
// integral carried from step to step. Plain arithmetic, no host calls.
#pragma once

#include <cstdint>

#include "autopilot_settings.h"

namespace autopilot {

struct Readings {
    double setHeading;     // degrees
    double heading;        // directional-gyro heading, degrees
    double pitch;          // degrees, nose up positive
    double bank;           // degrees, right bank positive
    double suction;        // inches of mercury
    double engines[4];     // one reading of each engine
};

// What one step sends: each channel's position as it goes to the simulator
// (already negated and clamped), or not at all.
struct Channel {
    bool send;
    int32_t position;
};
struct Commands {
    Channel rudder, elevator, aileron;
};

constexpr double kPositionLimit = 16384.0;
constexpr double kIntegralLimit = 100.0;
// An engine 2, 3 or 4 reading of exactly this value counts as 0.
constexpr double kIdleEngineReading = 7080.0;

// The largest engine reading scaled by 55/16384 and 1/42.
double powerFactor(const double (&engines)[4]);

// A setting in half degrees as whole degrees, truncated toward zero.
constexpr int32_t wholeDegrees(int32_t halfDegrees) { return halfDegrees / 2; }

// One step of the law over `dt` seconds. The integral moves by the pitch
// error whatever dt is (backwards for a negative dt); nothing is sent unless
// dt is greater than 0. A reading that is not a number moves no surface and
// leaves the integral as it was.
Commands controlStep(const Settings& settings, const Readings& readings, double dt, double& pitchIntegral);

}  // namespace autopilot
