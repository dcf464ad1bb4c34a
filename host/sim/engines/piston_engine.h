// One piston engine of the airliner: a 1,200 hp class fourteen-cylinder
// two-row air-cooled radial with a single-stage, single-speed blower, driving
// a three-bladed constant-speed propeller, as the twin-engined airliners of the
// late 1930s flew them. The engine knows nothing of host variables: it steps
// from its controls, the ambient pressure and the airspeed, and keeps its own
// speed. twin_engines.h reads the controls from the variable table and
// publishes what it gives.
#pragma once

namespace host {

// The engine's figures, with where each comes from.
namespace piston {
// Take-off rating: 1,200 bhp at 2,700 rpm and 48 inHg at sea level, full rich.
constexpr double kTakeOffPower = 1200;        // brake horsepower
constexpr double kTakeOffSpeed = 2700;        // rpm
constexpr double kTakeOffManifold = 48;       // inches of mercury
// Manifold pressure the engine's own friction and pumping cost: brake power
// is proportional to engine speed times the manifold pressure above this.
// With it, 32 inHg at 2,350 rpm gives about 650 bhp (a normal cruise of some
// 55 per cent) and the engine idles at 575 rpm.
constexpr double kFrictionManifold = 6;       // inHg
// An engine that does not fire gets nothing back for compressing its charge:
// it costs this much, and so stops within a few seconds.
constexpr double kDeadFrictionManifold = 18;  // inHg
// Brake horsepower per rpm and inHg above the friction figure, so that the
// take-off rating comes out.
constexpr double kPowerPerRpmInch = kTakeOffPower / (kTakeOffSpeed * (kTakeOffManifold - kFrictionManifold));
// The blower raises the pressure behind the throttle by this fraction of the
// intake pressure at take-off speed, growing with the square of engine speed
// (its impeller is geared to the crankshaft): full throttle at 2,700 rpm at
// sea level gives the take-off 48 inHg.
constexpr double kBlowerBoost = 0.636;
// The throttle: the intake pressure falls as the engine draws more air than
// the throttle's open area passes, p = ambient / sqrt(1 + (rpm / (k x area))^2),
// with k this figure and area from kThrottleArea below.
constexpr double kThrottleFlow = 13500;       // rpm per unit of open area
// The propeller on its fine-pitch stop absorbs power with the cube of engine
// speed; the stop lets a full-throttle engine reach 2,800 rpm standing still,
// so the governor catches it at 2,700. Forward speed unloads the blades.
constexpr double kFinePitchLoad = kTakeOffPower / (2800.0 * 2800.0 * 2800.0);   // bhp per rpm cubed
constexpr double kUnloadingAirspeed = 150;    // knots at which the fine-pitch load halves
// The governor's range: propeller lever at full decrease (0 and below) to
// full increase (16384).
constexpr double kGovernorLowest = 1200;      // rpm
constexpr double kGovernorHighest = 2700;     // rpm
constexpr double kGovernorRate = 400;         // rpm a second, down to a lowered setting
// How fast the engine and propeller gain speed: rpm a second per
// horsepower of surplus per rpm (the inertia of the crankshaft, blower and an
// 11.5 ft propeller): idle to take-off in about nine seconds, a stopped
// engine spinning down from cruise in about five.
constexpr double kSpeedGain = 2000;
constexpr double kLowestTorqueSpeed = 50;     // rpm; below it surplus power acts as at this speed
// Below this speed the engine does not fire; a starter cranks it to about
// 150 rpm for kStarterSeconds.
constexpr double kFiringSpeed = 100;          // rpm
constexpr double kStarterPower = 30;          // hp
constexpr double kStarterSeconds = 6;
// Speed changes smaller than this in a step count as settled: the engine
// stays exactly where it is, so a reading written from outside stands until
// the engine's state changes.
constexpr double kSettledSpeed = 1e-6;        // rpm
// One magneto only drops the power by this factor (the mag drop of a run-up);
// hot carburettor air by this one.
constexpr double kSingleMagneto = 0.97;
constexpr double kCarburettorHeat = 0.92;
// Air drawn through the engine, pounds an hour per rpm and inHg: 10,000 lb an
// hour at take-off; the fuel flow is that times the mixture's fuel-air ratio.
constexpr double kAirflowPerRpmInch = 10000.0 / (kTakeOffSpeed * kTakeOffManifold);
// Standard sea-level pressure.
constexpr double kSeaLevelPressure = 29.92;   // inHg
}  // namespace piston

// The levers and switches of one engine, in the simulator's units.
struct EngineControls {
    double throttle = 0;       // -4096 to 16384; 0 and below closed (on the idle stop)
    double propeller = 16384;  // -4096 to 16384; 0 and below full decrease
    double mixture = 16384;    // -4096 to 16384; 0 and below idle cut-off
    bool carburettorHeat = false;
    int magnetos = 3;          // 0 off, 1 right, 2 left, 3 both
    bool fuel = true;          // its tank has fuel and its valve is open
};

// What the engine does, the state it keeps: its speed and its starter.
struct PistonEngine {
    double speed = 0;            // rpm
    double starterSeconds = 0;   // cranking time left
    // Results of the last step, for the readings.
    double manifold = piston::kSeaLevelPressure;   // inHg
    double fuelFlow = 0;         // pounds an hour
    double power = 0;            // brake horsepower at the shaft (negative: the propeller turns a dead engine)
    bool firing = false;
};

// Ambient pressure in inHg at a pressure altitude in feet (the standard
// atmosphere below 36,089 ft; above it the value there).
double ambientPressure(double feet);

// Moves the engine on by `seconds` with these controls, in air of this
// pressure (inHg) at this airspeed (knots).
void stepEngine(PistonEngine& engine, const EngineControls& controls, double ambient, double airspeed,
                double seconds);

// The engine settled with these controls: stepped until its speed no longer
// changes, at most `seconds` of simulated time.
PistonEngine settledEngine(const EngineControls& controls, double ambient, double airspeed, double seconds = 600);

}  // namespace host
