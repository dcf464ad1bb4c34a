#include "host/sim/radio/receivers.h"

#include <algorithm>
#include <cmath>

namespace host::radio {

using namespace limits;

namespace {

GeoPoint where(const Navaid& n) { return {n.latitude, n.longitude}; }

double units(double degreesOff, double fullScaleDeg) {
    return std::clamp(degreesOff / fullScaleDeg * kFullScale, -kFullScale, kFullScale);
}

// The angle above the horizontal at which the aircraft sees the station's
// antenna from below (negative) or the station sees the aircraft (positive).
double elevationAngle(const Navaid& station, const Aircraft& aircraft, double groundNm) {
    return degrees(std::atan2(aircraft.altitudeFt - station.elevationFt, groundNm * kFeetPerNm));
}

}  // namespace

bool withinReach(const Navaid& station, const Aircraft& aircraft) {
    if (isMarker(station.kind)) return true;
    const double ground = distanceNm(aircraft.position, where(station));
    if (ground > station.rangeNm) return false;
    if (station.kind == NavaidKind::Ndb) return true;
    const double aircraftFt = std::max(aircraft.altitudeFt, kAircraftLowestFt);
    const double stationFt = std::max(station.elevationFt, 0.0) + kStationMastFt;
    return ground <= radioHorizonNm(aircraftFt, stationFt);
}

NavReading readVor(const Navaid& vor, const Aircraft& aircraft, double obsCourse) {
    NavReading r;
    const double ground = distanceNm(aircraft.position, where(vor));
    r.radial = wrap360(bearingDeg(where(vor), aircraft.position) - vor.variation);
    if (!withinReach(vor, aircraft)) return r;
    if (elevationAngle(vor, aircraft, ground) > kVorConeElevationDeg) return r;
    const double off = wrap180(r.radial - obsCourse);   // the radial, seen from the course
    if (std::fabs(std::fabs(off) - 90.0) < kVorAmbiguityDeg) return r;
    r.received = true;
    if (std::fabs(off) < 90.0) {
        // FROM: on the course's own radial the needle centres; a radial
        // clockwise of it puts the course to the left.
        r.toFrom = 2;
        r.deviation = units(-off, kVorFullScaleDeg);
    } else {
        // TO: flying the course toward the station, its reciprocal radial.
        r.toFrom = 1;
        r.deviation = units(wrap180(r.radial + 180.0 - obsCourse), kVorFullScaleDeg);
    }
    return r;
}

NavReading readLocalizer(const Navaid& loc, const Aircraft& aircraft) {
    NavReading r;
    if (!withinReach(loc, aircraft)) return r;
    const double ground = distanceNm(aircraft.position, where(loc));
    const double fromAntenna = bearingDeg(where(loc), aircraft.position);
    // Off the approach centreline, negative right of it (seen along the course).
    const double front = wrap180(fromAntenna - loc.course - 180.0);
    const bool inFront = std::fabs(front) <= 90.0;
    // Behind the antenna the signal is the same on the same side of the
    // centreline, which a pilot flying the back course sees reversed.
    const double off = inFront ? front : -wrap180(fromAntenna - loc.course);
    const double sector = ground <= kLocalizerWideNm ? kLocalizerWideDeg : kLocalizerNarrowDeg;
    if (std::fabs(off) > sector) return r;
    r.received = true;
    r.toFrom = inFront ? 1 : 2;
    r.deviation = units(off, loc.courseWidth / 2.0);
    return r;
}

GlideslopeReading readGlideslope(const Navaid& gs, const Aircraft& aircraft) {
    GlideslopeReading r;
    if (!withinReach(gs, aircraft)) return r;
    const double ground = distanceNm(aircraft.position, where(gs));
    const double side = radians(wrap180(bearingDeg(where(gs), aircraft.position) - gs.course - 180.0));
    const double along = ground * kFeetPerNm * std::cos(side), across = ground * kFeetPerNm * std::fabs(std::sin(side));
    if (along <= 0 || across > along * std::tan(radians(kGlideslopeSideDeg)) + kGlideslopeSetbackFt) return r;
    const double elevation = elevationAngle(gs, aircraft, ground);
    if (elevation < kGlideslopeLowest * gs.glideslopeAngle || elevation > kGlideslopeHighest * gs.glideslopeAngle) {
        return r;
    }
    r.received = true;
    r.deviation = units(elevation - gs.glideslopeAngle, kGlideslopeFullScaleDeg);
    return r;
}

DmeReading readDme(const Navaid& dme, const Aircraft& aircraft) {
    DmeReading r;
    if (!withinReach(dme, aircraft)) return r;
    const double ground = distanceNm(aircraft.position, where(dme));
    const double rise = (aircraft.altitudeFt - dme.elevationFt) / kFeetPerNm;
    const double slant = std::hypot(ground, rise);
    r.received = true;
    r.distanceNm = std::max(0.0, slant - dme.biasNm);
    // The slant range shrinks with the part of the ground speed toward the
    // station, scaled from the ground onto the slant line; overhead it stands.
    const double toward = std::cos(radians(aircraft.groundTrack - bearingDeg(aircraft.position, where(dme))));
    r.groundSpeedKt = slant > 0 ? aircraft.groundSpeedKt * toward * ground / slant : 0.0;
    if (r.groundSpeedKt >= kDmeSlowestKt) r.minutesToStation = r.distanceNm / r.groundSpeedKt * 60.0;
    return r;
}

double relativeBearing(const Navaid& station, const Aircraft& aircraft) {
    return wrap360(bearingDeg(aircraft.position, where(station)) - aircraft.trueHeading);
}

bool inMarkerCone(const Navaid& marker, const Aircraft& aircraft, bool high) {
    const double height = aircraft.altitudeFt - marker.elevationFt;
    if (!(height > 0)) return false;
    const double halfAngle = high ? kMarkerHalfAngleHiDeg : kMarkerHalfAngleLoDeg;
    return distanceNm(aircraft.position, where(marker)) * kFeetPerNm <= height * std::tan(radians(halfAngle));
}

}  // namespace host::radio
