/*
 * Turns one sample of FlightGear's values into our variables, in our units and directions. A
 * Writer ties the sample, the flags saying which fields are usable and the variable table together
 * for the length of one call. A variable is set only when all the fields named for it are usable;
 * otherwise it keeps what it had. The value is worked out before that check, so each expression
 * must also cope with a field that is not usable.
 */
#include "host/sim/flightgear/readings.h"

#include <algorithm>
#include <initializer_list>

#include "framework/ids.h"
#include "host/sim/airframe/airframe.h"
#include "host/sim/engines/twin_engines.h"
#include "host/sim/flightgear/units.h"
#include "host/sim/radio/earth.h"

namespace host::flightgear {

namespace {

constexpr double kMillibarsPerInch = 33.8639;
// One foot a minute is 0.00508 m/s, and 256 times that is 1.30048.
constexpr double kVerticalSpeedPerFpm = 1.30048;     // 1/256 m/s per foot a minute
constexpr double kTurnUnitsPerDegree = 1024.0 / 3.0;  // 1024 is 3 degrees a second
constexpr double kStandardGravityFps = 32.174;
// About 8.04 feet per second squared. Half of that side force puts the ball at 63.5 of its 127, on
// the opposite side; anything stronger is held at the end.
constexpr double kBallFullScale = kStandardGravityFps / 4;   // the ball at its end at a quarter g sideways
constexpr double kGUnits = 600;
// 2400 rpm reads 16384, and 1200 rpm 8192.
constexpr double kSpeedUnitsPerRpm = 16384.0 / 2400.0;
constexpr double kManifoldUnitsPerInch = 512;
// Added to degrees Fahrenheit to give Rankine: 1200 becomes 1659.67.
constexpr double kRankineOffset = 459.67;

// Holds references only, so it must not outlive the sample, flags and table it was made from.
class Writer {
public:
    Writer(const Sample& s, const Usable& u, VariableTable& v) : s_(s), u_(u), v_(v) {}

    // One unusable field among several is enough to hold the variable back.
    bool usable(std::initializer_list<Field> from) const {
        return std::all_of(from.begin(), from.end(), [&](Field f) { return u_[size_t(f)]; });
    }
    // Reads the value without asking whether it is usable; that is left to set.
    double operator[](Field f) const { return s_.value[size_t(f)]; }
    bool flag(Field f) const { return s_.value[size_t(f)] != 0; }
    // Sets `id` from `value` when every field it is read from is usable.
    void set(int32_t id, std::initializer_list<Field> from, double value) {
        if (usable(from)) v_.set(id, value);
    }

private:
    const Sample& s_;
    const Usable& u_;
    VariableTable& v_;
};

}  // namespace

void writeReadings(const Sample& sample, const Usable& usable, VariableTable& variables) {
    Writer w(sample, usable, variables);
    // Where the aircraft is and how it flies.
    w.set(var::latitude, {fLatitude}, w[fLatitude]);
    w.set(var::longitude, {fLongitude}, w[fLongitude]);
    w.set(var::altitude, {fAltitude}, w[fAltitude]);
    w.set(var::pressureSettingInches, {fAltimeterSetting}, w[fAltimeterSetting]);
    // A setting of 29.92 inches gives about 1013.2 millibars.
    w.set(var::pressureSettingMillibars, {fAltimeterSetting}, w[fAltimeterSetting] * kMillibarsPerInch);
    w.set(var::pitch, {fPitch}, w[fPitch]);
    w.set(var::bank, {fBank}, w[fBank]);
    w.set(var::trueHeading, {fTrueHeading}, radio::wrap360(w[fTrueHeading]));
    w.set(var::magneticHeading, {fMagneticHeading}, radio::wrap360(w[fMagneticHeading]));
    // The card turns against the aircraft: heading 90 puts it at 270, and heading 0 gives 360,
    // which wraps to 0.
    w.set(var::rmiCardHeading, {fMagneticHeading}, radio::wrap360(360 - w[fMagneticHeading]));
    w.set(var::heading, {fGyroHeading}, radio::wrap360(w[fGyroHeading]));
    w.set(var::groundTrack, {fTrack}, radio::wrap360(w[fTrack]));
    w.set(var::airspeed, {fAirspeed}, std::max(0.0, w[fAirspeed]));
    w.set(var::groundSpeed, {fGroundSpeed}, w[fGroundSpeed]);
    // The field is in feet per second, hence the 60: 10 becomes 600 feet a minute, or about 780 of
    // our units.
    w.set(var::verticalSpeed, {fVerticalSpeed}, w[fVerticalSpeed] * 60 * kVerticalSpeedPerFpm);
    w.set(var::turnRate, {fYawRate}, w[fYawRate] * kTurnUnitsPerDegree);
    // The ball lies against the side force: pushed right, it rolls left.
    w.set(var::ballPosition, {fSideForce}, std::clamp(-w[fSideForce] / kBallFullScale * 127, -127.0, 127.0));
    w.set(var::gLoad, {fGLoad}, w[fGLoad] * kGUnits);
    w.set(var::stallWarning, {fStallWarning}, w.flag(fStallWarning) ? 1 : 0);

    // Engines and fuel.
    w.set(var::engine1Speed, {fEngine1Rpm}, w[fEngine1Rpm] * kSpeedUnitsPerRpm);
    w.set(var::engine1Gate, {fEngine1Rpm}, w[fEngine1Rpm] * kSpeedUnitsPerRpm);
    w.set(var::engine1Manifold, {fEngine1Manifold}, w[fEngine1Manifold] * kManifoldUnitsPerInch);
    w.set(var::engine1FuelFlow, {fEngine1FuelFlow}, w[fEngine1FuelFlow] * fuel::kPoundsPerGallon);
    w.set(var::exhaustGasTemperature, {fEngine1Egt}, w[fEngine1Egt] + kRankineOffset);
    w.set(var::engine2Speed, {fEngine2Rpm}, w[fEngine2Rpm] * kSpeedUnitsPerRpm);
    w.set(var::engine2Gate, {fEngine2Rpm}, w[fEngine2Rpm] * kSpeedUnitsPerRpm);
    w.set(var::engine2Manifold, {fEngine2Manifold}, w[fEngine2Manifold] * kManifoldUnitsPerInch);
    w.set(var::engine2FuelFlow, {fEngine2FuelFlow}, w[fEngine2FuelFlow] * fuel::kPoundsPerGallon);
    // Gallons become a share of our tank's capacity, then our units: a tank holding half of
    // kTankGallons reads half of kFullTank.
    w.set(var::fuelLeftMain, {fTank1}, w[fTank1] / fuel::kTankGallons * fuel::kFullTank);
    w.set(var::fuelRightMain, {fTank2}, w[fTank2] / fuel::kTankGallons * fuel::kFullTank);
    w.set(var::fuelLeftAux, {fTank3}, w[fTank3] / fuel::kTankGallons * fuel::kFullTank);
    w.set(var::fuelRightAux, {fTank4}, w[fTank4] / fuel::kTankGallons * fuel::kFullTank);
    w.set(var::fuelQuantityFraction, {fTank1Fraction}, w[fTank1Fraction]);

    // Gear and flaps: FlightGear's first gear unit is the one the gear
    // reading shows, the next two the left and right legs.
    w.set(var::gearPosition, {fGear1}, w[fGear1] * airframe::kFullTravel);
    w.set(var::gearLights, {fGear2}, w[fGear2] * airframe::kFullTravel);
    w.set(var::gearSecond, {fGear3}, w[fGear3] * airframe::kFullTravel);
    w.set(var::flapPosition, {fFlaps}, w[fFlaps] * airframe::kFullTravel);
    // The lever is set from the same field as the flaps, so it shows where they are.
    w.set(var::flapLever, {fFlaps}, w[fFlaps] * airframe::kFullTravel);

    // Radios.
    w.set(var::comFrequency, {fComFrequency}, megahertzToBcd(w[fComFrequency]));
    w.set(var::nav1Frequency, {fNav1Frequency}, megahertzToBcd(w[fNav1Frequency]));
    w.set(var::nav2Frequency, {fNav2Frequency}, megahertzToBcd(w[fNav2Frequency]));
    w.set(var::adfFrequency, {fAdfFrequency}, kilohertzToBcd(w[fAdfFrequency]));
    uint32_t code = 0;
    // A code that codeToBcd turns down leaves the transponder as it was.
    if (codeToBcd(w[fTransponderCode], code)) w.set(var::transponderCode, {fTransponderCode}, code);

    // Navigation receivers. The needles are FlightGear's -1 to 1 of full
    // scale; its glideslope needle is positive up, ours positive down.
    w.set(var::nav1Course, {fNav1Course}, radio::wrap360(w[fNav1Course]));
    w.set(var::nav1CourseDeviation, {fNav1Deviation}, w[fNav1Deviation] * 127);
    w.set(var::nav1GlideslopeDeviation, {fNav1Glideslope}, -w[fNav1Glideslope] * 127);
    // Gives 1 for to, 2 for from, and 0 when out of range or when neither flag is set. Range is
    // tested first, so a flag left standing without a station does not show.
    const auto toFrom = [&](Field inRange, Field to, Field from) {
        if (!w.flag(inRange)) return 0.0;
        return w.flag(to) ? 1.0 : w.flag(from) ? 2.0 : 0.0;
    };
    w.set(var::nav1ToFrom, {fNav1InRange, fNav1To, fNav1From}, toFrom(fNav1InRange, fNav1To, fNav1From));
    w.set(var::nav1GlideslopeReceived, {fNav1InRange, fNav1HasGlideslope, fNav1GlideslopeInRange},
          w.flag(fNav1InRange) && w.flag(fNav1HasGlideslope) && w.flag(fNav1GlideslopeInRange) ? 1 : 0);
    w.set(var::nav2Course, {fNav2Course}, radio::wrap360(w[fNav2Course]));
    w.set(var::nav2CourseDeviation, {fNav2Deviation}, w[fNav2Deviation] * 127);
    w.set(var::nav2ToFrom, {fNav2InRange, fNav2To, fNav2From}, toFrom(fNav2InRange, fNav2To, fNav2From));
    // Out of range the distance is set to 0, not left at the last reading.
    w.set(var::dmeMilesReading, {fDmeDistance, fDmeInRange}, w.flag(fDmeInRange) ? w[fDmeDistance] : 0);
    w.set(var::dmeMilesBarReading, {fDmeInRange}, w.flag(fDmeInRange) ? 10 : 0);
    // Without a station the ADF needle lies at 90, as our receivers leave it.
    w.set(var::adfBearing, {fAdfBearing, fAdfInRange}, w.flag(fAdfInRange) ? radio::wrap360(w[fAdfBearing]) : 90);
    // Where several markers are reported at once, the inner wins over the middle and the middle
    // over the outer.
    w.set(var::markerReceived, {fOuterMarker, fMiddleMarker, fInnerMarker},
          w.flag(fInnerMarker) ? 3 : w.flag(fMiddleMarker) ? 2 : w.flag(fOuterMarker) ? 1 : 0);
}

}  // namespace host::flightgear
