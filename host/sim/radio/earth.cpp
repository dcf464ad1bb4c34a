/*
 * Works out great-circle distance, bearing and destination by spherical trigonometry, and the
 * radio horizon from two heights. Callers deal in degrees; radians stay inside each function, and
 * the wrap functions bring resulting angles back into range.
 */
#include "host/sim/radio/earth.h"

#include <algorithm>
#include <cmath>

namespace host::radio {

double wrap360(double d) {
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    // A tiny negative angle plus 360 can round to 360 itself, which must come out as 0.
    return d >= 360.0 ? 0.0 : d;
}

double wrap180(double d) {
    d = wrap360(d);
    return d > 180.0 ? d - 360.0 : d;
}

double distanceNm(GeoPoint a, GeoPoint b) {
    // Haversine: accurate for short distances as well as long ones.
    const double p1 = radians(a.latitude), p2 = radians(b.latitude);
    const double dp = p2 - p1, dl = radians(b.longitude - a.longitude);
    const double h = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    // Rounding may lift the root just above 1 for opposite points, where asin would give NaN.
    return 2.0 * kEarthRadiusNm * std::asin(std::min(1.0, std::sqrt(h)));
}

double bearingDeg(GeoPoint a, GeoPoint b) {
    const double p1 = radians(a.latitude), p2 = radians(b.latitude);
    const double dl = radians(b.longitude - a.longitude);
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    if (x == 0 && y == 0) return 0.0;
    return wrap360(degrees(std::atan2(y, x)));
}

GeoPoint travel(GeoPoint from, double course, double distance) {
    const double d = distance / kEarthRadiusNm;
    const double c = radians(course);
    const double p1 = radians(from.latitude), l1 = radians(from.longitude);
    const double sinP2 = std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(c);
    const double p2 = std::asin(std::clamp(sinP2, -1.0, 1.0));
    const double l2 = l1 + std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * sinP2);
    // Going 2 degrees east from 179 gives 181, which becomes -179.
    return {degrees(p2), wrap180(degrees(l2))};
}

double radioHorizonNm(double heightA, double heightB) {
    // sqrt(2 * (4/3) * R * h), R and the result in nautical miles, h in feet:
    // 1.2287 nm per square root of a foot.
    constexpr double kNmPerRootFoot = 1.2287;
    // Heights of 100 and 10,000 feet give 1.2287 * (10 + 100), about 135 nautical miles.
    return kNmPerRootFoot * (std::sqrt(std::max(0.0, heightA)) + std::sqrt(std::max(0.0, heightB)));
}

}  // namespace host::radio
