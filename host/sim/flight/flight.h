// The flight model as the simulation runs it: off until a scenario or the
// pilot sets `flight_model` to 1, then stepped with the other systems every
// frame (flightSystems(), simulation.h).
//
// Engaging takes the aircraft from the variables as they stand: latitude,
// longitude, the altitude against the altimeter setting, true heading,
// pitch, bank and indicated airspeed, on the ground elevation
// (`ground_elevation`, feet). From then on each frame the model reads the
// controls (elevator, aileron, rudder, elevator trim, flap and gear
// positions, brakes, each engine's power from engines/) and writes every
// reading the instruments show.
//
// `set` (or `ramp`) still overrides the model: a state variable written
// from outside since the model last wrote it (latitude, longitude,
// altitude, airspeed, pitch, bank, true heading, and the directional gyro's
// heading) is taken into the model's state before its next step, and the
// aircraft flies on from there. Every other reading (vertical speed, turn
// rate, ball, G, stall warning, magnetic heading, ground track and speed)
// is the model's: a value set stands until the next frame writes it. With
// the model off nothing here is written but the suction, so scenarios that
// set attitudes by hand play as they always did.
#pragma once

#include "host/sim/flight/flight_model.h"

namespace host {

class Simulation;

struct Flight {
    flight::FlightModel model;
    bool running = false;
    // What the model last wrote to each state variable it takes back.
    struct Published {
        double latitude, longitude, altitude, airspeed, pitch, bank, trueHeading, gyroHeading;
    };
    Published published{};
    double gyroHeading = 0;       // degrees, the directional gyro's own heading
    double gyroSpin = 1;          // its rotor's speed, a fraction of full: spun up as the flight starts
    double suction = -1;          // inHg last written
    // An altitude below the ground or an airspeed beyond the aircraft taken
    // from outside was reported, and no possible value has come since.
    bool altitudeRefused = false, airspeedRefused = false;
};

// The pressure altitude at the aircraft, feet: the height in the standard
// atmosphere of the static pressure there, what the engines breathe. While
// the model flies it is the model's own altitude; with the model off it is
// the altitude the scenario gave read back through the altimeter setting
// (the reading plus the setting's height above that of 29.92 inHg). Never
// the altimeter's reading itself, which moves with the setting.
double pressureAltitudeFeet(Simulation& sim);

}  // namespace host
