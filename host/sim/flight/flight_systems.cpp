// The flight model in the simulation: the controls from the variable table
// in, the readings out (flight.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "framework/ids.h"
#include "host/sim/flight/airliner.h"
#include "host/sim/flight/flight.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/simulation.h"

namespace host {

namespace {

using namespace flight;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kFoot = isa::kMetresPerFoot;
constexpr double kKnot = 1852.0 / 3600.0;
constexpr double kControlTravel = 16384;
constexpr double kTrimTravel = 16383;
constexpr double kFullTravel = 16383;             // gear and flaps fully down
constexpr double kWattsPerHorsepower = 745.7;
// Vertical speed counts 1/256 m/s; 1024 of turn rate is 3 degrees a second;
// G load counts 600 a g.
constexpr double kVerticalUnitsPerMetre = 256;
constexpr double kTurnUnitsPerDegree = 1024.0 / 3.0;
constexpr double kGUnits = 600;
// The ball reaches the end of its tube (127) at a quarter g sideways.
constexpr double kBallFullScale = 0.25 * isa::kGravity;
// The vacuum pumps: the regulator holds 5 inHg from 1,000 rpm of the faster
// engine; below that the suction falls with the speed.
constexpr double kRegulatedSuction = 5.0;
constexpr double kRegulatingSpeed = 1000;          // rpm
// A free gyro keeps its direction in space, so on the turning earth the
// directional gyro's heading falls 15.04 sin(latitude) degrees an hour.
constexpr double kEarthRate = 15.041 / 3600;       // degrees a second
// The directional gyro's rotor, turned by the suction (the vacuum system's
// reading, variable 353): it runs at full speed from kGyroFullSuction up and
// slower below, in proportion; it spins up to a new speed with a time
// constant of kGyroSpinUp and runs down, on its bearings alone, more slowly.
// From kGyroRigidSpin of its full speed up it keeps its direction in space
// and its card follows every turn. Below that it has too little rigidity:
// the card follows only that fraction of the turns, and friction in its
// gimbals precesses it, the card creeping round by up to kGyroWander; a
// stopped rotor leaves the card standing with the case.
constexpr double kGyroFullSuction = 3.5;           // inHg
constexpr double kGyroSpinUp = 45;                 // seconds
constexpr double kGyroRunDown = 90;                // seconds
constexpr double kGyroRigidSpin = 0.7;             // of its full speed
constexpr double kGyroWander = 0.5;                // degrees a second, at half the rigid speed
// The lowest pressure altitude taken from a hand-set altitude, feet: below
// the lowest ground on earth.
constexpr double kLowestPressureAltitude = -2000;

double wrap360(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

double wrap180(double degrees) { return wrap360(degrees + 180.0) - 180.0; }

// The pressure altitude of the altimeter setting, metres: the indicated
// altitude is the true altitude less this in the standard atmosphere.
double settingAltitude(const VariableTable& v) {
    return pressureAltitude(v.number(var::pressureSettingInches) * isa::kPascalsPerInchHg);
}

void writeSuction(Simulation& sim, Flight& f) {
    const double rpm = std::max(sim.engines().engines[0].speed, sim.engines().engines[1].speed);
    const double suction = kRegulatedSuction * std::min(1.0, rpm / kRegulatingSpeed);
    if (suction == f.suction) return;
    f.suction = suction;
    sim.variables().set(flightvar::suction, suction);
}

// The gyro's rotor brought to the speed the suction turns it at.
void spinGyro(Simulation& sim, Flight& f, double seconds) {
    const double target = std::clamp(sim.variables().number(flightvar::suction) / kGyroFullSuction, 0.0, 1.0);
    const double constant = target > f.gyroSpin ? kGyroSpinUp : kGyroRunDown;
    f.gyroSpin = target + (f.gyroSpin - target) * std::exp(-seconds / constant);
}

// The true altitude in metres that an indicated altitude stands for; one
// below the ground is put on the ground, with a message. A run of such
// values (a `ramp` below the ground, a value set every frame) gives one
// message, at its first: `reported` is true while the run lasts.
double trueAltitude(Simulation& sim, double indicatedFeet, double ground, bool& reported) {
    const double metres = indicatedFeet * kFoot + settingAltitude(sim.variables());
    if (metres >= ground) {
        reported = false;
        return metres;
    }
    if (!reported) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "flight model: altitude %.0f ft is below the ground (%.0f ft); the aircraft is put on it",
                      indicatedFeet, (ground - settingAltitude(sim.variables())) / kFoot);
        sim.log().warning(text);
        reported = true;
    }
    return ground;
}

// The true airspeed an indicated one stands for; one beyond the aircraft is
// taken as its fastest, with one message for a run of them as above.
double trueSpeed(Simulation& sim, double knots, double altitude, bool& reported) {
    const Air air = standardAir(altitude);
    const double fastest = calibratedAirspeedKnots(airliner::kFastestTrueAirspeed, air);
    if (!(knots > fastest)) {
        reported = false;
        return trueAirspeedFromCalibrated(knots, air);
    }
    if (!reported) {
        char text[160];
        std::snprintf(text, sizeof text, "flight model: airspeed %.0f kt is beyond the aircraft; %.0f kt is taken",
                      knots, fastest);
        sim.log().warning(text);
        reported = true;
    }
    return trueAirspeedFromCalibrated(fastest, air);
}

void engage(Simulation& sim, Flight& f) {
    const VariableTable& v = sim.variables();
    FlightModel& m = f.model;
    const double ground = v.number(flightvar::groundElevation) * kFoot;
    m.setGroundElevation(ground);
    State s;
    s.latitude = v.number(var::latitude) * kDegree;
    s.longitude = v.number(var::longitude) * kDegree;
    s.altitude = trueAltitude(sim, v.number(var::altitude), ground, f.altitudeRefused);
    s.u = trueSpeed(sim, v.number(var::airspeed), s.altitude, f.airspeedRefused);
    setAttitude(s, v.number(var::bank) * kDegree, v.number(var::pitch) * kDegree, v.number(var::trueHeading) * kDegree);
    m.place(s);
    f.gyroHeading = std::isfinite(v.number(var::heading)) ? wrap360(v.number(var::heading)) : 0.0;
    f.running = true;
}

// Takes into the state what was written from outside since the last frame.
void takeOverrides(Simulation& sim, Flight& f) {
    const VariableTable& v = sim.variables();
    const Flight::Published& p = f.published;
    State s = f.model.state();
    bool moved = false;
    if (v.number(var::latitude) != p.latitude) s.latitude = v.number(var::latitude) * kDegree, moved = true;
    if (v.number(var::longitude) != p.longitude) s.longitude = v.number(var::longitude) * kDegree, moved = true;
    if (v.number(var::altitude) != p.altitude) {
        s.altitude = trueAltitude(sim, v.number(var::altitude), f.model.groundElevation(), f.altitudeRefused);
        moved = true;
    }
    if (v.number(var::airspeed) != p.airspeed) {
        const double was = trueAirspeed(s), now = trueSpeed(sim, v.number(var::airspeed), s.altitude, f.airspeedRefused);
        if (was > 0.1) {
            s.u *= now / was, s.v *= now / was, s.w *= now / was;
        } else {
            s.u = now, s.v = s.w = 0;
        }
        moved = true;
    }
    if (v.number(var::pitch) != p.pitch || v.number(var::bank) != p.bank || v.number(var::trueHeading) != p.trueHeading) {
        const Attitude a = attitudeOf(s);
        const double roll = v.number(var::bank) != p.bank ? v.number(var::bank) * kDegree : a.roll;
        const double pitch = v.number(var::pitch) != p.pitch ? v.number(var::pitch) * kDegree : a.pitch;
        const double yaw = v.number(var::trueHeading) != p.trueHeading ? v.number(var::trueHeading) * kDegree : a.yaw;
        setAttitude(s, roll, pitch, yaw);
        moved = true;
    }
    // An infinite gyro heading has no direction to take: the gyro keeps its
    // own, which the next reading writes back.
    if (v.number(var::heading) != p.gyroHeading && std::isfinite(v.number(var::heading))) {
        f.gyroHeading = wrap360(v.number(var::heading));
    }
    if (moved) f.model.place(s);
}

Controls readControls(Simulation& sim) {
    const VariableTable& v = sim.variables();
    Controls c;
    c.elevator = v.number(flightvar::elevator) / kControlTravel;
    c.aileron = v.number(flightvar::aileron) / kControlTravel;
    c.rudder = v.number(flightvar::rudder) / kControlTravel;
    c.brakes = v.number(flightvar::brakes) / kControlTravel;
    c.trim = v.number(var::elevatorTrim) / kTrimTravel;
    c.flaps = std::clamp(v.number(var::flapLever) / kFullTravel, 0.0, 1.0);
    c.gear = std::clamp(v.number(var::gearLights) / kFullTravel, 0.0, 1.0);
    for (int i = 0; i < 2; ++i) c.power[i] = sim.engines().engines[i].power * kWattsPerHorsepower;
    return c;
}

void writeReadings(Simulation& sim, Flight& f, double seconds) {
    VariableTable& v = sim.variables();
    const State& s = f.model.state();
    const Sensed& sensed = f.model.sensed();
    const Attitude a = attitudeOf(s);
    const EarthVelocity e = earthVelocity(s);
    const Air air = standardAir(s.altitude);
    // The heading's rate of change, degrees a second.
    const double turning = (s.q * std::sin(a.roll) + s.r * std::cos(a.roll)) / std::max(std::cos(a.pitch), 1e-3) / kDegree;
    const double follows = std::min(1.0, f.gyroSpin / kGyroRigidSpin);
    const double wander = kGyroWander * 4 * follows * (1 - follows);
    f.gyroHeading =
        wrap360(f.gyroHeading + ((turning - kEarthRate * std::sin(s.latitude)) * follows - wander) * seconds);
    const double trueHeading = wrap360(a.yaw / kDegree);

    const auto keep = [&](int32_t id, double value, double& published) {
        v.set(id, value);
        published = v.number(id);
    };
    Flight::Published& p = f.published;
    keep(var::latitude, s.latitude / kDegree, p.latitude);
    keep(var::longitude, wrap180(s.longitude / kDegree), p.longitude);
    keep(var::altitude, (s.altitude - settingAltitude(v)) / kFoot, p.altitude);
    keep(var::airspeed, calibratedAirspeedKnots(trueAirspeed(s), air), p.airspeed);
    keep(var::pitch, a.pitch / kDegree, p.pitch);
    keep(var::bank, a.roll / kDegree, p.bank);
    keep(var::trueHeading, trueHeading, p.trueHeading);
    keep(var::heading, f.gyroHeading, p.gyroHeading);
    v.set(var::magneticHeading, wrap360(trueHeading - sim.radio().magneticVariation()));
    v.set(var::verticalSpeed, -e.down * kVerticalUnitsPerMetre);
    v.set(var::turnRate, turning * kTurnUnitsPerDegree);
    v.set(var::ballPosition, std::clamp(-sensed.side / kBallFullScale * 127, -127.0, 127.0));
    v.set(var::gLoad, -sensed.normal / isa::kGravity * kGUnits);
    const bool nearStall = sensed.alpha > stallAngle(readControls(sim).flaps) - airliner::kStallWarningMargin;
    v.set(var::stallWarning, nearStall && !sensed.onGround ? 1.0 : 0.0);
    const double groundSpeed = std::hypot(e.north, e.east);
    v.set(var::groundSpeed, groundSpeed / kKnot);
    if (groundSpeed > 0.5) v.set(var::groundTrack, wrap360(std::atan2(e.east, e.north) / kDegree));
}

void stepFlight(Simulation& sim, double seconds) {
    Flight& f = sim.flight();
    writeSuction(sim, f);
    spinGyro(sim, f, seconds);
    if (sim.variables().number(flightvar::engaged) == 0) {
        f.running = false;
        return;
    }
    if (!f.running) {
        engage(sim, f);
    } else {
        takeOverrides(sim, f);
    }
    f.model.setGroundElevation(sim.variables().number(flightvar::groundElevation) * kFoot);
    if (!f.model.advance(readControls(sim), seconds)) {
        sim.log().warning("flight model: the aircraft's state diverged; it was reset to level flight where it was");
    }
    writeReadings(sim, f, seconds);
}

}  // namespace

double pressureAltitudeFeet(Simulation& sim) {
    const Flight& f = sim.flight();
    if (f.running) return f.model.state().altitude / kFoot;
    const VariableTable& v = sim.variables();
    // The setting's height above that of the standard 29.92 inHg, so that
    // with the standard setting the reading is the pressure altitude exactly.
    static const double standard = pressureAltitude(29.92 * isa::kPascalsPerInchHg);
    const double feet = v.number(var::altitude) + (settingAltitude(v) - standard) / kFoot;
    // An infinite altitude set from outside is taken at the atmosphere's
    // nearest end rather than handed to the engines.
    if (std::isnan(feet)) return 0;
    return std::clamp(feet, kLowestPressureAltitude, isa::kCeiling / kFoot);
}

std::vector<SystemStep> flightSystems() { return {stepFlight}; }

}  // namespace host
