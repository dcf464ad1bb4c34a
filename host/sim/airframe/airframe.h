// The airliner's landing gear and wing flaps as the simulation moves them.
// The Simulation holds the one Airframe and steps it with the other systems
// (airframeSystems(), simulation.h).
//
// Gear: the one gear lever (its event moves the gear reading 333 as well,
// key_events_jet.cpp) sends both main legs towards the stop it selects. The
// lamps read the left leg (332) and the right leg (331): the right leg runs a
// second slower, so on the way up the red lamp stays lit until both are up,
// and on the way down the green lamp lights with the left leg locked down.
// Flaps: the lever selects one of five notches (UP, 1/4, 1/2, 3/4, DOWN); the
// flaps run there at a steady rate and stop on it. At rest neither is moved,
// so a position set from outside stands.
#pragma once

namespace host {

class Simulation;

namespace airframe {
constexpr double kFullTravel = 16383;        // fully down, gear and flaps
constexpr double kLeftLegSeconds = 6;        // stop to stop
constexpr double kRightLegSeconds = 7;
constexpr int kFlapNotches = 4;              // steps from UP to DOWN
constexpr double kFlapSeconds = 10;          // UP to DOWN
}  // namespace airframe

struct Airframe {
    int gearSelected = 0;      // +1 down, -1 up, 0 at rest
    bool flapsMoving = false;
    double flapTarget = 0;     // flap position selected
};

// Selects flap notch 0 (UP) to 4 (DOWN).
void selectFlaps(Simulation& sim, int notch);

}  // namespace host
