#include "host/sim/engines/piston_engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace host {

namespace {

using namespace piston;

// Open area of the throttle by lever travel: the butterfly's area grows
// slowly off the idle stop and quickly near full open, so cruise power sits
// past the middle of the lever's travel.
struct ThrottlePoint {
    double lever;   // fraction of full travel, 0 closed to 1 full
    double area;    // fraction of the full-open area
};
constexpr ThrottlePoint kThrottleArea[] = {
    {0.00, 0.0110},   // the idle stop: 575 rpm standing still, about 7.7 inHg
    {0.25, 0.06},
    {0.50, 0.15},
    {0.75, 0.40},
    {1.00, 1.00},
};

// The mixture lever's placard, from its lean end to EMER RICH. At and below 0
// the lever is in IDLE CUT OFF and no fuel flows.
struct MixturePoint {
    double lever;      // fraction of full travel
    double fuelAir;    // pounds of fuel per pound of air
    double power;      // fraction of best power
};
constexpr MixturePoint kMixture[] = {
    {0.000, 0.045, 0.30},   // just off cut-off: too lean to run at idle
    {0.333, 0.060, 0.93},   // AUTO LEAN: best economy, about 50 US gal an hour in cruise
    {0.667, 0.070, 1.00},   // AUTO RICH: best power
    {1.000, 0.078, 1.00},   // EMER RICH: extra fuel to cool the cylinders, 130 gal an hour at take-off
};

double leverFraction(double lever) { return std::clamp(lever / 16384.0, 0.0, 1.0); }

double throttleArea(double fraction) {
    const ThrottlePoint* p = kThrottleArea;
    while (fraction > p[1].lever && p + 2 != std::end(kThrottleArea)) ++p;
    return p[0].area + (p[1].area - p[0].area) * (fraction - p[0].lever) / (p[1].lever - p[0].lever);
}

// The mixture at a lever fraction above 0: fuel-air ratio and power fraction.
MixturePoint mixtureAt(double fraction) {
    const MixturePoint* p = kMixture;
    while (fraction > p[1].lever && p + 2 != std::end(kMixture)) ++p;
    const double t = (fraction - p[0].lever) / (p[1].lever - p[0].lever);
    return {fraction, p[0].fuelAir + (p[1].fuelAir - p[0].fuelAir) * t, p[0].power + (p[1].power - p[0].power) * t};
}

// Manifold pressure, inHg: the intake pressure behind the throttle, raised by
// the blower.
double manifoldPressure(double throttle, double speed, double ambient) {
    const double flow = speed / (kThrottleFlow * throttleArea(leverFraction(throttle)));
    const double ratio = speed / kTakeOffSpeed;
    return ambient / std::sqrt(1 + flow * flow) * (1 + kBlowerBoost * ratio * ratio);
}

double governedSpeed(double propeller) {
    return kGovernorLowest + (kGovernorHighest - kGovernorLowest) * leverFraction(propeller);
}

}  // namespace

double ambientPressure(double feet) {
    const double h = std::min(feet, 36089.0);
    return kSeaLevelPressure * std::pow(1 - 6.8755856e-6 * h, 5.2558797);
}

void stepEngine(PistonEngine& engine, const EngineControls& controls, double ambient, double airspeed,
                double seconds) {
    const double speed = engine.speed;
    const bool cranking = engine.starterSeconds > 0;
    engine.starterSeconds = std::max(0.0, engine.starterSeconds - seconds);

    const bool ignition = controls.magnetos != 0;
    const bool fuelled = controls.fuel && controls.mixture > 0;
    engine.firing = ignition && fuelled && speed >= kFiringSpeed;
    if (engine.firing) engine.starterSeconds = 0;   // it caught: the starter lets go
    engine.manifold = manifoldPressure(controls.throttle, speed, ambient);

    // Power: what the cylinders give above their own friction and pumping.
    double effective = 0;   // manifold pressure the cylinders turn into power, inHg
    engine.fuelFlow = 0;
    if (engine.firing) {
        const MixturePoint mixture = mixtureAt(leverFraction(controls.mixture));
        const double air = controls.carburettorHeat ? kCarburettorHeat : 1.0;
        const double sparks = controls.magnetos == 3 ? 1.0 : kSingleMagneto;
        effective = engine.manifold * mixture.power * air * sparks;
        engine.fuelFlow = kAirflowPerRpmInch * speed * engine.manifold * air * mixture.fuelAir;
    }
    const double friction = engine.firing ? kFrictionManifold : kDeadFrictionManifold;
    const double power = kPowerPerRpmInch * speed * (effective - friction);
    engine.power = power;
    const double load = kFinePitchLoad * speed * speed * speed / (1 + std::max(airspeed, 0.0) / kUnloadingAirspeed);
    const double surplus = power - load + (cranking ? kStarterPower : 0.0);

    double next = speed + kSpeedGain * surplus / std::max(speed, kLowestTorqueSpeed) * seconds;
    // The governor coarsens the blades to hold its setting against any
    // surplus; lowered below the engine's speed, it brings the speed down at
    // its own rate.
    const double governed = governedSpeed(controls.propeller);
    if (next > governed) next = speed <= governed ? governed : std::max(governed, std::min(next, speed - kGovernorRate * seconds));
    if (next < 1 && !engine.firing && !cranking) next = 0;   // stopped
    if (std::abs(next - speed) < kSettledSpeed) next = speed;
    engine.speed = std::max(next, 0.0);
}

PistonEngine settledEngine(const EngineControls& controls, double ambient, double airspeed, double seconds) {
    constexpr double kStep = 0.25;   // longer than any frame, so a settled engine stays settled at frame rate
    PistonEngine engine;
    engine.speed = kGovernorLowest / 2;
    for (double t = 0; t < seconds; t += kStep) {
        const double before = engine.speed;
        stepEngine(engine, controls, ambient, airspeed, kStep);
        if (engine.speed == before) break;
    }
    return engine;
}

}  // namespace host
