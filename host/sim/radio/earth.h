// The Earth as the receivers see it: a sphere of the mean radius of the
// WGS-84 ellipsoid (6,371,008.8 m, 3,440.07 nautical miles). Distances and
// bearings on it are great-circle ones. Over the 200 nautical miles a
// station reaches, the sphere is off the ellipsoid by at most about half a
// per cent in distance and a few tenths of a degree in bearing, well inside
// what the instruments show.
#pragma once

namespace host::radio {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusNm = 6371008.8 / 1852.0;
constexpr double kFeetPerNm = 1852.0 / 0.3048;

constexpr double radians(double degrees) { return degrees * (kPi / 180.0); }
constexpr double degrees(double radians) { return radians * (180.0 / kPi); }

// An angle in degrees brought to 0 (included) up to 360 (excluded).
double wrap360(double degrees);
// An angle in degrees brought to -180 (excluded) up to 180 (included).
double wrap180(double degrees);

struct GeoPoint {
    double latitude = 0;    // degrees, north positive
    double longitude = 0;   // degrees, east positive
};

// Great-circle distance, nautical miles.
double distanceNm(GeoPoint from, GeoPoint to);
// The initial true course of the great circle from `from` to `to`, degrees
// 0 to 360; 0 when the points coincide.
double bearingDeg(GeoPoint from, GeoPoint to);
// The point `distance` nautical miles from `from` along the great circle that
// leaves it on the true course `course`.
GeoPoint travel(GeoPoint from, double course, double distance);

// The distance in nautical miles at which a radio signal between antennas
// this high (feet above the surface) passes below the horizon, with the
// usual four-thirds Earth radius for the bending of VHF waves.
double radioHorizonNm(double heightA, double heightB);

}  // namespace host::radio
