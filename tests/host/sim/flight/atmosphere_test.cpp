/*
 * Checks the standard air model against table values, then feeds its air to the altimeter and
 * airspeed conversions. standardAir takes metres, so heights in feet go through kMetresPerFoot
 * first. The altimeter needs only the pressure it returns, the airspeed conversions the whole Air.
 */
#include "host/sim/flight/atmosphere.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::flight {
namespace {

// The standard atmosphere's published table (temperature K, pressure Pa,
// density kg/m^3 at geopotential feet).
TEST(StandardAtmosphere, MatchesItsTable) {
    struct Row {
        double feet, temperature, pressure, density;
    };
    const Row rows[] = {
        {0, 288.15, 101325, 1.2250},
        {5000, 278.24, 84307, 1.0556},
        {10000, 268.34, 69682, 0.9046},
        {40000, 216.65, 18754, 0.3016},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feet);
        const Air air = standardAir(row.feet * isa::kMetresPerFoot);
        EXPECT_NEAR(air.temperature, row.temperature, 0.01);
        // Pressure runs from 101325 down to 18754 Pa over the rows, so comparing ratios holds each
        // row to the same relative tolerance.
        EXPECT_NEAR(air.pressure / row.pressure, 1.0, 1e-4);
        EXPECT_NEAR(air.density / row.density, 1.0, 5e-4);
    }
    EXPECT_NEAR(standardAir(0).soundSpeed, 340.29, 0.01);
}

TEST(Altimeter, ReadsPressureAltitudeAndAboutAThousandFeetAnInch) {
    const double p = standardAir(5000 * isa::kMetresPerFoot).pressure;
    EXPECT_NEAR(indicatedAltitudeFeet(p, 29.92), 5000, 3);   // 29.92 is 1013.2 hPa, not quite 1013.25
    const double perInch = indicatedAltitudeFeet(p, 30.92) - indicatedAltitudeFeet(p, 29.92);
    EXPECT_GT(perInch, 900);
    EXPECT_LT(perInch, 1100);
    // Zero pressure and a zero setting must each read exactly 0 feet.
    EXPECT_EQ(indicatedAltitudeFeet(0, 29.92), 0);
    EXPECT_EQ(indicatedAltitudeFeet(p, 0), 0);
}

TEST(Airspeed, CalibratedIsTrueAtSeaLevelAndLessAloftAndRoundTrips) {
    // 140 knots is 72.02 m/s; in the air at 10,000 ft it should read near 120.3 knots.
    const double metres = 140 * 1852.0 / 3600.0;
    EXPECT_NEAR(calibratedAirspeedKnots(metres, standardAir(0)), 140, 1e-9);
    const Air high = standardAir(10000 * isa::kMetresPerFoot);
    // Roughly true x sqrt(density ratio) at these speeds.
    EXPECT_NEAR(calibratedAirspeedKnots(metres, high), 140 * std::sqrt(0.9046 / 1.225), 1.0);
    EXPECT_NEAR(trueAirspeedFromCalibrated(calibratedAirspeedKnots(metres, high), high), metres, 1e-9);
    EXPECT_EQ(calibratedAirspeedKnots(-5, high), 0);
}

}  // namespace
}  // namespace host::flight
