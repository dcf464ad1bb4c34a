// Each receiver against geometry worked out here on its own: the aircraft is
// placed a few miles east and north of a station on a flat map of the
// station's surroundings (minutes of latitude as nautical miles), and the
// expected radial, deviation, distance or bearing is trigonometry on that
// map. The world's great circles agree with it to well under a tenth of a
// degree at these distances.
#include <gtest/gtest.h>

#include <cmath>

#include "host/sim/radio/receivers.h"

namespace {

using namespace host::radio;

constexpr double kLat = 37.5, kLon = -122.0;
constexpr double kFtPerNm = 6076.115;
constexpr double kDeg = 180.0 / 3.14159265358979323846;

Navaid station(NavaidKind kind, double rangeNm = 40, double elevationFt = 0) {
    Navaid n;
    n.kind = kind;
    n.latitude = kLat;
    n.longitude = kLon;
    n.elevationFt = elevationFt;
    n.frequency = 11000;
    n.rangeNm = rangeNm;
    return n;
}

// The aircraft `east` and `north` nautical miles from the station.
Aircraft at(double east, double north, double altitudeFt = 3000) {
    Aircraft a;
    a.position = {kLat + north / 60.0, kLon + east / (60.0 * std::cos(kLat / kDeg))};
    a.altitudeFt = altitudeFt;
    return a;
}

// The aircraft on the true bearing `from` the station, `nm` away.
Aircraft onBearing(double from, double nm, double altitudeFt = 3000) {
    return at(nm * std::sin(from / kDeg), nm * std::cos(from / kDeg), altitudeFt);
}

constexpr double kUnitsPerVorDegree = 127.0 / 10.0;

TEST(Vor, RadialsDeviationAndToFromInEachQuadrant) {
    struct Case {
        double bearing, course;
        int toFrom;
        double deviationDeg;   // + when the course lies to the right
    } cases[] = {
        {45, 40, 2, -5},      // FROM, clockwise of the course: the course lies left
        {45, 50, 2, +5},
        {135, 320, 1, -5},    // TO on 320 is the 140 radial: on 135 the course lies left
        {225, 40, 1, +5},     // TO on 40 is the 220 radial
        {315, 318, 2, +3},
        {0, 0, 2, 0},
        {180, 0, 1, 0},
        {359, 1, 2, +2},      // across north
        {10, 0, 2, -10},      // full scale
        {25, 0, 2, -10},      // beyond it the needle stays at the stop
        {335, 0, 2, +10},
    };
    const Navaid vor = station(NavaidKind::Vor);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.bearing << " course " << c.course);
        const NavReading r = readVor(vor, onBearing(c.bearing, 8), c.course);
        EXPECT_TRUE(r.received);
        EXPECT_NEAR(r.radial, c.bearing, 0.1);
        EXPECT_EQ(r.toFrom, c.toFrom);
        EXPECT_NEAR(r.deviation, std::clamp(c.deviationDeg, -10.0, 10.0) * kUnitsPerVorDegree, 1.5);
    }
}

TEST(Vor, TheStationsVariationTurnsTheRadials) {
    Navaid vor = station(NavaidKind::Vor);
    vor.variation = 17;   // east
    const NavReading r = readVor(vor, onBearing(100, 8), 83);
    EXPECT_NEAR(r.radial, 83, 0.1);
    EXPECT_EQ(r.toFrom, 2);
    EXPECT_NEAR(r.deviation, 0, 1.5);
}

TEST(Vor, AbeamTheFlagComesBetweenToAndFrom) {
    const Navaid vor = station(NavaidKind::Vor);
    struct Case {
        double bearing;
        int toFrom;
    } cases[] = {{87.5, 2}, {88.5, 0}, {90, 0}, {91.5, 0}, {92.5, 1}, {267.5, 1}, {270, 0}, {272.5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        const NavReading r = readVor(vor, onBearing(c.bearing, 8), 0);
        EXPECT_EQ(r.toFrom, c.toFrom);
        EXPECT_EQ(r.received, c.toFrom != 0);
    }
}

TEST(Vor, OverheadInTheConeTheFlagShows) {
    const Navaid vor = station(NavaidKind::Vor);
    // At 6,000 ft the cone's edge (50 degrees up) lies 6000 / tan 50 feet out.
    const double edgeNm = 6000 / std::tan(50 / kDeg) / kFtPerNm;
    EXPECT_EQ(readVor(vor, onBearing(30, edgeNm * 0.97, 6000), 30).toFrom, 0);
    EXPECT_EQ(readVor(vor, onBearing(30, edgeNm * 1.03, 6000), 30).toFrom, 2);
    EXPECT_EQ(readVor(vor, at(0, 0, 6000), 0).toFrom, 0);
}

TEST(Reach, RangeAndLineOfSightEndReception) {
    const Navaid vor = station(NavaidKind::Vor, 40, 0);
    // The radio horizon: 1.2287 nm per root foot for each antenna, the
    // station's 20 ft up; the aircraft's at its altitude, at least 10 ft.
    const auto horizon = [](double ft) { return 1.2287 * (std::sqrt(ft) + std::sqrt(20.0)); };
    struct Case {
        double nm, altitudeFt;
        bool heard;
    } cases[] = {
        {39.5, 5000, true},
        {40.5, 5000, false},                      // beyond the range
        {horizon(500) * 0.98, 500, true},
        {horizon(500) * 1.02, 500, false},        // below the line of sight
        {horizon(10) * 0.98, 0, true},            // on the ground, a mast's height
        {horizon(10) * 1.02, -50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nm << " nm at " << c.altitudeFt << " ft");
        EXPECT_EQ(withinReach(vor, onBearing(200, c.nm, c.altitudeFt)), c.heard);
        EXPECT_EQ(readVor(vor, onBearing(200, c.nm, c.altitudeFt), 200).received, c.heard);
    }
    // An NDB's ground wave is not cut off by the horizon, only by its range.
    const Navaid ndb = station(NavaidKind::Ndb, 50);
    EXPECT_TRUE(withinReach(ndb, onBearing(200, 45, 0)));
    EXPECT_FALSE(withinReach(ndb, onBearing(200, 55, 10000)));
}

TEST(Localizer, DeviationByItsCourseWidthAndReversedOnTheBackCourse) {
    Navaid loc = station(NavaidKind::Localizer, 18);
    loc.course = 0;        // the approach runs north, toward the antenna
    loc.courseWidth = 5;   // full scale 2.5 degrees either side
    struct Case {
        double fromAntenna;    // true bearing of the aircraft from the antenna
        double nm;
        bool received;
        int toFrom;
        double deviationUnits;
    } cases[] = {
        {180, 6, true, 1, 0},
        {178.75, 6, true, 1, -63.5},   // east of the centreline: the course lies left
        {181.25, 6, true, 1, +63.5},   // west of it: right
        {182.5, 6, true, 1, +127},
        {190, 6, true, 1, +127},       // beyond full scale the needle stays at the stop
        {214, 6, true, 1, +127},       // inside the 35-degree sector to 10 nm
        {216, 6, false, 0, 0},
        {189, 14, true, 1, +127},      // beyond 10 nm only 10 degrees either side
        {191, 14, false, 0, 0},
        {180, 19, false, 0, 0},        // beyond the range
        {1.25, 6, true, 2, -63.5},     // behind, east of the line: the same signal, a pilot sees it reversed
        {358.75, 6, true, 2, +63.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromAntenna << " at " << c.nm << " nm");
        const NavReading r = readLocalizer(loc, onBearing(c.fromAntenna, c.nm, 3000));
        EXPECT_EQ(r.received, c.received);
        EXPECT_EQ(r.toFrom, c.toFrom);
        EXPECT_NEAR(r.deviation, c.deviationUnits, 1.5);
    }
}

TEST(Glideslope, DeviationAboveAndBelowThePath) {
    Navaid gs = station(NavaidKind::Glideslope, 10, 10);
    gs.course = 0;
    gs.glideslopeAngle = 3.0;
    // The aircraft 5 nm south of the antenna at the height that puts it
    // `angle` degrees above it.
    const auto seenAt = [](double angle, double sideDeg = 0) {
        const double ground = 5 * kFtPerNm;
        return onBearing(180 + sideDeg, 5, 10 + ground * std::tan(angle / kDeg));
    };
    struct Case {
        double angle, side;
        bool received;
        double deviationUnits;   // + when the path lies below
    } cases[] = {
        {3.0, 0, true, 0},
        {3.35, 0, true, +63.5},
        {2.65, 0, true, -63.5},
        {3.7, 0, true, +127},
        {4.5, 0, true, +127},     // pegged
        {1.3, 0, false, 0},       // below 0.45 of the angle
        {5.4, 0, false, 0},       // above 1.75 of it
        {3.0, 7.5, true, 0},
        {3.0, 9.5, false, 0},     // off to the side: beyond 8 degrees and the antenna's 500 ft setback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.side << " off");
        const GlideslopeReading r = readGlideslope(gs, seenAt(c.angle, c.side));
        EXPECT_EQ(r.received, c.received);
        EXPECT_NEAR(r.deviation, c.deviationUnits, 1.5);
    }
    EXPECT_FALSE(readGlideslope(gs, onBearing(0, 2, 1000)).received);   // behind the antenna
    // Close in, 2,000 ft out and 450 ft beside the antenna (13 degrees off
    // its line) as the runway's centreline passes it: still received.
    const double outNm = 2000 / kFtPerNm, besideNm = 450 / kFtPerNm;
    EXPECT_TRUE(readGlideslope(gs, at(besideNm, -outNm, 10 + 2000 * std::tan(3.0 / kDeg))).received);
    EXPECT_FALSE(readGlideslope(gs, at(4 * besideNm, -outNm, 10 + 2000 * std::tan(3.0 / kDeg))).received);
}

TEST(Dme, SlantRangeGroundSpeedAndTime) {
    Navaid dme = station(NavaidKind::Dme, 40);
    // Overhead at 6,000 ft it reads the height: about a mile.
    DmeReading r = readDme(dme, at(0, 0, 6000));
    EXPECT_TRUE(r.received);
    EXPECT_NEAR(r.distanceNm, 6000 / kFtPerNm, 0.001);
    EXPECT_EQ(r.minutesToStation, -1);

    Aircraft a = at(-6, -8, 6000);   // 10 nm south-west along the ground
    a.groundTrack = std::atan2(6.0, 8.0) * kDeg;   // straight at the station
    a.groundSpeedKt = 120;
    r = readDme(dme, a);
    const double slant = std::hypot(10.0, 6000 / kFtPerNm);
    EXPECT_NEAR(r.distanceNm, slant, 0.01);
    EXPECT_NEAR(r.groundSpeedKt, 120 * 10 / slant, 0.2);
    EXPECT_NEAR(r.minutesToStation, slant / (120 * 10 / slant) * 60, 0.1);

    a.groundTrack += 90;   // abeam: the range stands still
    EXPECT_NEAR(readDme(dme, a).groundSpeedKt, 0, 0.2);
    EXPECT_EQ(readDme(dme, a).minutesToStation, -1);
    a.groundTrack += 90;   // away: no time to station
    EXPECT_LT(readDme(dme, a).groundSpeedKt, -100);
    EXPECT_EQ(readDme(dme, a).minutesToStation, -1);

    dme.biasNm = 0.5;   // an ILS DME reads from its threshold
    EXPECT_NEAR(readDme(dme, at(0, 0, 6000)).distanceNm, 6000 / kFtPerNm - 0.5, 0.001);
    EXPECT_EQ(readDme(dme, at(0, 0, 100)).distanceNm, 0);
}

TEST(Adf, RelativeBearingInFourQuadrants) {
    const Navaid ndb = station(NavaidKind::Ndb, 50);
    struct Case {
        double east, north, heading, bearing;
    } cases[] = {
        {0, -10, 0, 0},      // station ahead
        {-10, 0, 0, 90},     // station off the right wing
        {0, 10, 0, 180},
        {10, 0, 0, 270},
        {-6, -8, 30, wrap360(std::atan2(6.0, 8.0) * kDeg - 30)},
        {0, -10, 90, 270},   // heading east, station to the north: left wing
        {3, 4, 350, wrap360(180 + std::atan2(3.0, 4.0) * kDeg - 350)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.east << ", " << c.north << " heading " << c.heading);
        Aircraft a = at(c.east, c.north);
        a.trueHeading = c.heading;
        EXPECT_NEAR(relativeBearing(ndb, a), c.bearing, 0.1);
    }
}

TEST(Marker, ConesEnteredAndLeftAtTheirHeights) {
    const Navaid om = station(NavaidKind::OuterMarker, 0, 9);
    // 1,000 ft beside the beacon the cone is entered at 1000 / tan(half-angle)
    // above it: 40 degrees at LO, 50 at HI.
    const double lo = 9 + 1000 / std::tan(40 / kDeg), hi = 9 + 1000 / std::tan(50 / kDeg);
    const double side = 1000 / kFtPerNm;
    struct Case {
        double altitudeFt;
        bool high, inside;
    } cases[] = {
        {lo + 15, false, true}, {lo - 15, false, false}, {hi + 15, true, true},
        {hi - 15, true, false}, {lo - 15, true, true},   {5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.altitudeFt << " ft " << (c.high ? "HI" : "LO"));
        EXPECT_EQ(inMarkerCone(om, at(side * 0.6, side * 0.8, c.altitudeFt), c.high), c.inside);
    }
    EXPECT_TRUE(withinReach(om, at(0, 0, 500)));   // no range: the cone decides
}

}  // namespace
