// What each receiver makes of one station from where the aircraft is: plain
// geometry on the sphere of earth.h, one function a receiver. The world
// (radio_world.h) picks the stations and writes the results to the
// variables; these functions only measure.
#pragma once

#include "host/sim/radio/earth.h"
#include "host/sim/radio/navaid.h"

namespace host::radio {

struct Aircraft {
    GeoPoint position;
    double altitudeFt = 0;       // above mean sea level
    double trueHeading = 0;      // degrees
    double groundTrack = 0;      // true degrees
    double groundSpeedKt = 0;
};

// The figures of the receivers, as the instruments of the time show them.
namespace limits {
constexpr double kVorFullScaleDeg = 10.0;            // VOR needle at full deflection
constexpr double kGlideslopeFullScaleDeg = 0.7;      // glideslope needle at full deflection
constexpr double kFullScale = 127.0;                 // deflection units at full scale
// A VOR's cone of confusion: the station more than 50 degrees above the
// horizon (within 40 degrees of overhead) gives no usable radial.
constexpr double kVorConeElevationDeg = 50.0;
// Abeam the station, within this many degrees of 90 off the course, the
// receiver cannot tell TO from FROM and shows the flag.
constexpr double kVorAmbiguityDeg = 2.0;
// Localizer coverage: 35 degrees either side of the course out to 10 nm,
// 10 degrees either side out to the station's range (front and back course).
constexpr double kLocalizerWideDeg = 35.0, kLocalizerWideNm = 10.0, kLocalizerNarrowDeg = 10.0;
// Glideslope coverage: 8 degrees either side of the approach centreline,
// from 0.45 to 1.75 times its angle above the horizontal, out to its range,
// in front only. The antenna stands beside the runway, up to 500 ft off the
// centreline, so the sector is widened by that much across the course:
// close in, an aircraft on the centreline is well off the antenna's own line.
constexpr double kGlideslopeSideDeg = 8.0, kGlideslopeLowest = 0.45, kGlideslopeHighest = 1.75;
constexpr double kGlideslopeSetbackFt = 500.0;
// Antenna heights for the line of sight: a station's 20 ft above its
// elevation, the aircraft's at its altitude but never below 10 ft.
constexpr double kStationMastFt = 20.0, kAircraftLowestFt = 10.0;
// Marker cones: half-angle from the vertical at LO (normal) and HI
// (the more sensitive setting, which hears the beacon farther out).
constexpr double kMarkerHalfAngleLoDeg = 40.0, kMarkerHalfAngleHiDeg = 50.0;
// The DME shows no time to station below this closing speed.
constexpr double kDmeSlowestKt = 1.0;
}  // namespace limits

// Whether the station is heard at all: within its range and, for the VHF and
// UHF stations (all but NDBs, whose ground wave follows the Earth), above
// its line of sight. Markers have no range: their cone decides
// (inMarkerCone).
bool withinReach(const Navaid& station, const Aircraft& aircraft);

struct NavReading {
    bool received = false;
    int toFrom = 0;           // 0 none (flag), 1 TO, 2 FROM
    double deviation = 0;     // -127 full left to 127 full right: where the course lies
    double radial = 0;        // VOR: the magnetic radial the aircraft is on
};
// A VOR against the OBS course (magnetic degrees). The radial is the true
// bearing from the station less the station's slaved variation.
NavReading readVor(const Navaid& vor, const Aircraft& aircraft, double obsCourse);
// A localizer: the deviation by its course width, reversed on the back
// course as a real receiver's is; TO in front of the antenna, FROM behind.
NavReading readLocalizer(const Navaid& localizer, const Aircraft& aircraft);

struct GlideslopeReading {
    bool received = false;
    double deviation = 0;     // -127 full up to 127 full down: the path below when positive
};
GlideslopeReading readGlideslope(const Navaid& glideslope, const Aircraft& aircraft);

struct DmeReading {
    bool received = false;
    double distanceNm = 0;        // slant range less the station's bias, not below 0
    double groundSpeedKt = 0;     // the rate the slant range shrinks, knots (negative: opening)
    double minutesToStation = -1; // at that rate; -1 while not closing
};
DmeReading readDme(const Navaid& dme, const Aircraft& aircraft);

// Degrees clockwise from the nose to the station, 0 to 360.
double relativeBearing(const Navaid& station, const Aircraft& aircraft);

// Whether the aircraft is inside the marker's cone at the HI or LO setting.
bool inMarkerCone(const Navaid& marker, const Aircraft& aircraft, bool high);

}  // namespace host::radio
