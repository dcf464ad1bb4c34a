#include "host/sim/radio/radio_world.h"

#include <cmath>

#include "framework/ids.h"
#include "host/sim/variables.h"

namespace host::radio {

namespace {

constexpr double kSearchAgainNm = 1.0;
constexpr double kSearchAgainFt = 500.0;
// A receiver that hears nothing looks again sooner, so that a station is
// picked up within a tenth of a mile of coming into reach.
constexpr double kSearchAgainUnheardNm = 0.1;
constexpr double kSearchAgainUnheardFt = 50.0;
// Markers looked for within this much more than their cone's reach at the
// aircraft's height, so that none comes into reach between two searches.
constexpr double kMarkerMarginNm = 2.0;
// Where the variation comes from: the nearest VOR within this distance.
constexpr double kVariationSearchNm = 300.0;
// The ADF and RMI needles park at the right wingtip when nothing is heard.
constexpr double kNeedleParked = 90.0;
// The DME bars: below 10 the red bar covers the window.
constexpr double kDmeNoReply = 0.0, kDmeReply = 10.0;

bool movedSince(GeoPoint at, double altitudeFt, const Aircraft& aircraft, bool heard = true) {
    return distanceNm(at, aircraft.position) >= (heard ? kSearchAgainNm : kSearchAgainUnheardNm) ||
           std::fabs(altitudeFt - aircraft.altitudeFt) >= (heard ? kSearchAgainFt : kSearchAgainUnheardFt);
}

int bcdDigits(uint32_t bcd, int count) {
    int value = 0;
    for (int i = count - 1; i >= 0; --i) {
        const uint32_t digit = (bcd >> (4 * i)) & 0xF;
        if (digit > 9) return -1;
        value = value * 10 + int(digit);
    }
    return value;
}

// Whether the aircraft is on the approach side of a localizer or glideslope
// (always, for other stations).
bool inFrontOf(const Navaid& n, const Aircraft& aircraft) {
    if (!isLocalizer(n.kind) && n.kind != NavaidKind::Glideslope) return true;
    return std::fabs(wrap180(bearingDeg({n.latitude, n.longitude}, aircraft.position) - n.course - 180.0)) <= 90.0;
}

}  // namespace

int32_t navFrequencyFromBcd(uint32_t bcd) {
    const int digits = bcdDigits(bcd, 4);
    return digits < 0 ? -1 : 10000 + digits;
}

int32_t adfFrequencyFromBcd(uint32_t bcd, uint32_t extendedPart) {
    const int digits = bcdDigits(bcd, 4);
    return digits < 0 ? -1 : digits + (extendedPart > 255 ? 1000 : 0);
}

void RadioWorld::load(std::vector<Navaid> stations) {
    navaids_ = NavaidIndex(std::move(stations));
    for (auto& receiver : navSearch_) {
        for (Search& s : receiver) s = Search{};
    }
    adf_ = Search{};
    nav_[0] = nav_[1] = Nav{};
    nearbyFound_ = false;
    nearbyMarkers_.clear();
    marker_ = 0;
    variation_ = 0;
    written_.clear();
}

int RadioWorld::tune(Search& s, Band band, int32_t frequency, const Aircraft& aircraft) {
    const bool heard = s.station >= 0 && withinReach(navaids_[s.station], aircraft);
    if (s.frequency == frequency && !movedSince(s.at, s.altitudeFt, aircraft, heard)) return s.station;
    s.frequency = frequency;
    s.at = aircraft.position;
    s.altitudeFt = aircraft.altitudeFt;
    s.station = -1;
    if (frequency <= 0) return s.station;
    // Both ends of a runway may have their ILS on one frequency (only the
    // one in use sends): a localizer or glideslope the aircraft is in front
    // of comes before a nearer one it is behind.
    const double radius = navaids_.reach(band, frequency);
    s.station = navaids_.nearest(band, frequency, aircraft.position, radius, [&](const Navaid& n, double) {
        return withinReach(n, aircraft) && inFrontOf(n, aircraft);
    });
    if (s.station < 0) {
        s.station = navaids_.nearest(band, frequency, aircraft.position, radius,
                                     [&](const Navaid& n, double) { return withinReach(n, aircraft); });
    }
    return s.station;
}

void RadioWorld::refreshNearby(const Aircraft& aircraft) {
    if (nearbyFound_ && !movedSince(nearbyAt_, nearbyAltitudeFt_, aircraft)) return;
    nearbyFound_ = true;
    nearbyAt_ = aircraft.position;
    nearbyAltitudeFt_ = aircraft.altitudeFt;
    const double coneNm = std::max(0.0, aircraft.altitudeFt) *
                          std::tan(radians(limits::kMarkerHalfAngleHiDeg)) / kFeetPerNm;
    const double radius = coneNm + kMarkerMarginNm;
    nearbyMarkers_.clear();
    navaids_.forEachNear(Band::Marker, 0, aircraft.position, radius, [&](int i) {
        const Navaid& m = navaids_[i];
        if (distanceNm(aircraft.position, {m.latitude, m.longitude}) <= radius) nearbyMarkers_.push_back(i);
    });
    const int vor = navaids_.nearest(Band::AllVors, 0, aircraft.position, kVariationSearchNm,
                                     [](const Navaid&, double d) { return d <= kVariationSearchNm; });
    variation_ = vor < 0 ? 0.0 : navaids_[vor].variation;
}

void RadioWorld::readNav(Nav& nav, Search searches[3], int32_t frequency, double course, const Aircraft& aircraft) {
    nav = Nav{};
    nav.station = tune(searches[0], Band::Nav, frequency, aircraft);
    if (nav.station >= 0) {
        const Navaid& station = navaids_[nav.station];
        nav.reading = isLocalizer(station.kind) ? readLocalizer(station, aircraft) : readVor(station, aircraft, course);
        // A glideslope goes with a full ILS only: its localizer on the same frequency.
        if (station.kind == NavaidKind::Localizer) {
            nav.glideslopeStation = tune(searches[1], Band::Glideslope, frequency, aircraft);
            if (nav.glideslopeStation >= 0) nav.glideslope = readGlideslope(navaids_[nav.glideslopeStation], aircraft);
        }
    }
    nav.dmeStation = tune(searches[2], Band::Dme, frequency, aircraft);
    if (nav.dmeStation >= 0) nav.dme = readDme(navaids_[nav.dmeStation], aircraft);
}

void RadioWorld::publish(VariableTable& v, int32_t id, double value) {
    for (Written& w : written_) {
        if (w.id != id) continue;
        if (w.value != value) v.set(id, value);
        w.value = value;
        return;
    }
    written_.push_back({id, value});
    v.set(id, value);
}

void RadioWorld::step(VariableTable& table) {
    if (navaids_.empty()) return;
    Aircraft aircraft;
    const VariableTable& v = table;
    aircraft.position = {v.number(var::latitude), v.number(var::longitude)};
    aircraft.altitudeFt = v.number(var::altitude);
    aircraft.trueHeading = v.number(var::trueHeading);
    aircraft.groundTrack = v.number(var::groundTrack);
    aircraft.groundSpeedKt = v.number(var::groundSpeed);

    refreshNearby(aircraft);
    readNav(nav_[0], navSearch_[0], navFrequencyFromBcd(v.whole(var::nav1Frequency)),
            wrap360(v.number(var::nav1Course)), aircraft);
    readNav(nav_[1], navSearch_[1], navFrequencyFromBcd(v.whole(var::nav2Frequency)),
            wrap360(v.number(var::nav2Course)), aircraft);

    const Nav& nav1 = nav_[0];
    const Nav& nav2 = nav_[1];
    publish(table, var::nav1CourseDeviation, nav1.reading.deviation);
    publish(table, var::nav1ToFrom, nav1.reading.toFrom);
    publish(table, var::nav1GlideslopeReceived, nav1.glideslope.received ? 1.0 : 0.0);
    publish(table, var::nav1GlideslopeDeviation, nav1.glideslope.deviation);
    publish(table, var::nav2CourseDeviation, nav2.reading.deviation);
    publish(table, var::nav2ToFrom, nav2.reading.toFrom);

    // DME: NAUT. MILES from NAV1's DME; DISTANCE from NAV2's, as the knob says.
    publish(table, var::dmeMilesReading, nav1.dme.received ? nav1.dme.distanceNm : 0.0);
    publish(table, var::dmeMilesBarReading, nav1.dme.received ? kDmeReply : kDmeNoReply);
    const bool timed = dmeMode_ == DmeMode::Rnav;
    const bool lower = nav2.dme.received && (!timed || nav2.dme.minutesToStation >= 0);
    publish(table, var::dmeDistanceReading, !lower ? 0.0 : timed ? nav2.dme.minutesToStation : nav2.dme.distanceNm);
    publish(table, var::dmeDistanceBarReading, lower ? kDmeReply : kDmeNoReply);

    // RMI: the NAV needle toward NAV2's station, the card on the magnetic
    // heading. The host turns a sprite clockwise by its rotation value, so the
    // card turns by 360 less the heading to bring the heading under the index.
    publish(table, var::navBearing, nav2.station >= 0 && withinReach(navaids_[nav2.station], aircraft)
                               ? relativeBearing(navaids_[nav2.station], aircraft)
                               : kNeedleParked);
    publish(table, var::rmiCardHeading, wrap360(360.0 - (aircraft.trueHeading - variation_)));

    // ADF.
    const int32_t adfKhz = adfFrequencyFromBcd(v.whole(var::adfFrequency), v.whole(var::adfExtendedPart));
    const int adf = tune(adf_, Band::Ndb, adfKhz, aircraft);
    publish(table, var::adfBearing,
            adf >= 0 && withinReach(navaids_[adf], aircraft) ? relativeBearing(navaids_[adf], aircraft) : kNeedleParked);

    // Markers: the nearest whose cone the aircraft is in.
    marker_ = 0;
    double nearest = 0;
    for (int i : nearbyMarkers_) {
        const Navaid& m = navaids_[i];
        if (!inMarkerCone(m, aircraft, markerHigh_)) continue;
        const double d = distanceNm(aircraft.position, {m.latitude, m.longitude});
        if (marker_ == 0 || d < nearest) {
            marker_ = int(m.kind) - int(NavaidKind::OuterMarker) + 1;
            nearest = d;
        }
    }
    publish(table, var::markerReceived, marker_);
}

}  // namespace host::radio
