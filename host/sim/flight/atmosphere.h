// The standard atmosphere (the 1976 tables, the same as ICAO's below
// 32 km): temperature, pressure, density and the speed of sound at a
// geopotential altitude. Up to the tropopause at 11,000 m the temperature
// falls 6.5 K a kilometre; above it, to 20,000 m, it stays at 216.65 K.
// Higher altitudes are taken as 20,000 m.
#pragma once

namespace host::flight {

namespace isa {
constexpr double kSeaLevelTemperature = 288.15;   // K
constexpr double kSeaLevelPressure = 101325.0;    // Pa
constexpr double kSeaLevelDensity = 1.225;        // kg/m^3
constexpr double kLapseRate = 0.0065;             // K/m, below the tropopause
constexpr double kTropopause = 11000.0;           // m
constexpr double kCeiling = 20000.0;              // m, the top of the layers modelled
constexpr double kGasConstant = 287.05287;        // J/(kg K), dry air
constexpr double kGravity = 9.80665;              // m/s^2, standard
constexpr double kHeatRatio = 1.4;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kPascalsPerInchHg = 3386.389;
}  // namespace isa

struct Air {
    double temperature;   // K
    double pressure;      // Pa
    double density;       // kg/m^3
    double soundSpeed;    // m/s
};

// The air at a geopotential altitude in metres (below sea level the lower
// layer's formula continues).
Air standardAir(double metres);

// The standard atmosphere's altitude of a pressure, metres (the pressure
// altitude), in the lower layer's formula.
double pressureAltitude(double pascals);

// The altitude in feet an altimeter set to `settingInchesHg` shows in air of
// static pressure `pascals`: the standard atmosphere's height of that
// pressure less the height of the setting's pressure. With 29.92 it is the
// pressure altitude; an inch more adds some 920 ft at every altitude.
double indicatedAltitudeFeet(double pascals, double settingInchesHg);

// Calibrated airspeed (what a pitot-static airspeed indicator shows) from the
// true airspeed in m/s in this air: the impact pressure of subsonic
// compressible flow, read back as if at sea level. Knots.
double calibratedAirspeedKnots(double trueMetresPerSecond, const Air& air);

// The true airspeed in m/s that shows `knots` calibrated in this air.
double trueAirspeedFromCalibrated(double knots, const Air& air);

}  // namespace host::flight
