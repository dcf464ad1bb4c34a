/*
 * Converts between altitude, static pressure and airspeed in the standard atmosphere. The Air that
 * standardAir builds from a height supplies the pressure and sound speed both airspeed conversions
 * need, while the altimeter reading is the difference of two pressureAltitude results. Nothing
 * here changes state, so calls need no order.
 */
#include "host/sim/flight/atmosphere.h"

#include <algorithm>
#include <cmath>

namespace host::flight {

using namespace isa;

namespace {

constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600.0;
// g / (R L), the exponent of pressure in the lower layer.
constexpr double kPressureExponent = kGravity / (kGasConstant * kLapseRate);
constexpr double kTropopauseTemperature = kSeaLevelTemperature - kLapseRate * kTropopause;

double soundSpeedAt(double temperature) { return std::sqrt(kHeatRatio * kGasConstant * temperature); }

// Not constexpr because std::sqrt is not, so the airspeed functions count on this file's static
// initialisation having run.
const double kSeaLevelSoundSpeed = soundSpeedAt(kSeaLevelTemperature);

}  // namespace

Air standardAir(double metres) {
    const double h = std::min(metres, kCeiling);
    double temperature, pressure;
    if (h <= kTropopause) {
        temperature = kSeaLevelTemperature - kLapseRate * h;
        pressure = kSeaLevelPressure * std::pow(temperature / kSeaLevelTemperature, kPressureExponent);
    } else {
        temperature = kTropopauseTemperature;
        // The upper layer starts from the lower formula's value at 11,000 m, about 22,632 Pa, so
        // pressure has no step at the boundary.
        const double atTropopause =
            kSeaLevelPressure * std::pow(kTropopauseTemperature / kSeaLevelTemperature, kPressureExponent);
        pressure = atTropopause * std::exp(-kGravity * (h - kTropopause) / (kGasConstant * temperature));
    }
    return {temperature, pressure, pressure / (kGasConstant * temperature), soundSpeedAt(temperature)};
}

double pressureAltitude(double pascals) {
    // Inverts the lower branch of standardAir: 101325 Pa gives 0 m.
    return kSeaLevelTemperature / kLapseRate * (1.0 - std::pow(pascals / kSeaLevelPressure, 1.0 / kPressureExponent));
}

double indicatedAltitudeFeet(double pascals, double settingInchesHg) {
    const double setting = settingInchesHg * kPascalsPerInchHg;
    // Negated comparisons also catch NaN, which `<= 0` would let through to std::pow.
    if (!(pascals > 0) || !(setting > 0)) return 0.0;
    // The capsule gives the pressure altitude; the knob turns the scale by the
    // pressure altitude of the setting, so the whole scale shifts alike.
    return (pressureAltitude(pascals) - pressureAltitude(setting)) / kMetresPerFoot;
}

double calibratedAirspeedKnots(double trueMetresPerSecond, const Air& air) {
    const double mach = std::max(trueMetresPerSecond, 0.0) / air.soundSpeed;
    // 0.2 and 3.5 are (k - 1) / 2 and k / (k - 1) for kHeatRatio 1.4, so they must change with it.
    // At 5,000 m, 100 m/s is Mach 0.312 and 3,771 Pa of impact pressure, which reads 151.5 kt.
    const double impact = air.pressure * (std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0);
    const double cas = kSeaLevelSoundSpeed * std::sqrt(5.0 * (std::pow(impact / kSeaLevelPressure + 1.0, 2.0 / 7.0) - 1.0));
    return cas / kMetresPerSecondPerKnot;
}

double trueAirspeedFromCalibrated(double knots, const Air& air) {
    const double cas = std::max(knots, 0.0) * kMetresPerSecondPerKnot / kSeaLevelSoundSpeed;
    // The same impact pressure links both speeds: found here from sea-level air, then solved for
    // Mach in the local air.
    const double impact = kSeaLevelPressure * (std::pow(1.0 + 0.2 * cas * cas, 3.5) - 1.0);
    const double mach = std::sqrt(5.0 * (std::pow(impact / air.pressure + 1.0, 2.0 / 7.0) - 1.0));
    return mach * air.soundSpeed;
}

}  // namespace host::flight
