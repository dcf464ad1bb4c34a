// The airliner's two engines as the simulation runs them: their state, the
// host variables they read their controls from and write their readings to,
// and the tanks they burn. The Simulation holds the one TwinEngines and steps
// it with the other systems (engineSystems(), simulation.h).
//
// Readings, in the units the engine gauges scale:
// - engine speed: rpm x 16384 / 2400 (the tachometer multiplies by 2400/16384);
// - the manifold needle's gate: the same speed reading, so the needle shows
//   the manifold reading only above 879 rpm and the dial's stopped-engine
//   figure (30 inHg at rest) below;
// - manifold pressure: inHg x 512 (75 dial units an inch: 2250, the top of the
//   dial, is 30 inHg);
// - fuel flow: pounds an hour;
// - tank levels: 8388608 full, 202 US gallons of 6 lb each.
// A reading is written when the engine's value of it changes, so a value set
// from outside stands while the engine is settled.
#pragma once

#include <cstdint>

#include "host/sim/engines/piston_engine.h"

namespace host {

class Simulation;

struct EngineReadings {
    double speed = 0;
    double gate = 0;
    double manifold = 0;
    double fuelFlow = 0;
};

namespace fuel {
constexpr double kFullTank = 8388608;            // tank level units, full
constexpr double kTankGallons = 202;             // US gallons in a full tank
constexpr double kPoundsPerGallon = 6;           // aviation petrol
constexpr double kUnitsPerPound = kFullTank / (kTankGallons * kPoundsPerGallon);
}  // namespace fuel

// An engine's readings in the gauges' units.
EngineReadings readingsOf(const PistonEngine& engine);

// Both engines as the flight starts: idling on the ground at sea level,
// throttles closed, propellers at full increase, mixtures full rich, both
// magnetos on, each fed from its own main tank. The variable table starts
// with these readings.
const PistonEngine& engineAtStart();

struct TwinEngines {
    PistonEngine engines[2] = {engineAtStart(), engineAtStart()};
    EngineReadings published[2] = {readingsOf(engineAtStart()), readingsOf(engineAtStart())};
};

// Engages an engine's starter (0 or 1) for its cranking time.
void engageStarter(Simulation& sim, int engine);

}  // namespace host
