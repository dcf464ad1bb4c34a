// The radio world inside the simulation: which station each receiver takes,
// what it writes to the variables, the key events that work the receivers,
// and the KOAK runway 29 approach on the shipped Bay-area stations.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/radio/navaid_file.h"
#include "host/sim/simulation.h"

namespace {

using host::radio::Navaid;

// Two VORs on 116.80, ALPHA (40 nm) and BRAVO 60 nm north of it (130 nm);
// a DME with ALPHA; an NDB on 335 kHz; an ILS on 108.70 whose approach runs
// north to the antenna at 37.5 N 121.5 W, with its glideslope and an outer
// marker.
constexpr const char* kFixture =
    "I\n810 Version - test fixture\n"
    "3  37.50000000 -122.00000000    0 11680  40   17.0 AAA  ALPHA VOR-DME\n"
    "12 37.50000000 -122.00000000    0 11680  40    0.0 AAA  ALPHA VOR-DME\n"
    "3  38.50000000 -122.00000000    0 11680 130   15.0 BBB  BRAVO VOR\n"
    "2  37.60000000 -122.00000000    0   335  50    0.0 CC   CHARLIE NDB\n"
    "4  37.50000000 -121.50000000    0 10870  18    0.000 IXYZ KXYZ 36 ILS\n"
    "6  37.46000000 -121.50000000    0 10870  10  300000.000 IXYZ KXYZ 36 GS\n"
    "7  37.35000000 -121.50000000    0     0   0    0.000 ---- KXYZ 36 OM\n"
    "99\n";

class World : public testing::Test {
protected:
    void SetUp() override {
        std::vector<Navaid> stations;
        ASSERT_TRUE(host::radio::parseNavaids(kFixture, "fixture.dat", log, stations).accepted);
        ASSERT_EQ(stations.size(), 7u);
        sim.radio().load(std::move(stations));
    }
    void place(double latitude, double longitude, double altitudeFt) {
        sim.variables().set(var::latitude, latitude);
        sim.variables().set(var::longitude, longitude);
        sim.variables().set(var::altitude, altitudeFt);
        sim.advance(0.05);
    }
    double number(int32_t id) const { return sim.variables().number(id); }
    uint32_t whole(int32_t id) const { return sim.variables().whole(id); }
    const Navaid& tuned(int receiver) const { return sim.radio().navaids()[sim.radio().nav(receiver).station]; }

    host::CapturedLog log;
    host::Simulation sim{log};
};

TEST_F(World, EachReceiverTakesTheNearestStationItCanHearOnItsFrequency) {
    sim.variables().set(var::nav1Frequency, 0x1680);
    place(37.6, -122.0, 3000);   // 6 nm north of ALPHA
    EXPECT_EQ(tuned(1).ident, "AAA");
    EXPECT_EQ(whole(var::nav1ToFrom), 2u);   // OBS 0, north of the station: FROM

    place(38.2, -122.0, 3000);   // 42 nm from ALPHA, beyond its range: BRAVO
    EXPECT_EQ(tuned(1).ident, "BBB");

    place(37.95, -122.0, 0);     // on the ground, both below the horizon
    EXPECT_EQ(sim.radio().nav(1).station, -1);
    EXPECT_EQ(whole(var::nav1ToFrom), 0u);
    EXPECT_EQ(number(var::dmeMilesBarReading), 0);   // no DME reply: the bar in view

    // Retuning to the ILS finds it without the aircraft moving.
    place(37.45, -121.5, 3000);
    sim.variables().set(var::nav1Frequency, 0x0870);
    sim.advance(0.05);
    EXPECT_EQ(tuned(1).ident, "IXYZ");
    EXPECT_EQ(whole(var::nav1ToFrom), 1u);
    // A frequency no station sends on, or one that is not BCD, flags the receiver.
    for (uint32_t bcd : {0x0855u, 0x0A70u}) {
        sim.variables().set(var::nav1Frequency, bcd);
        sim.advance(0.05);
        EXPECT_EQ(whole(var::nav1ToFrom), 0u);
        EXPECT_EQ(number(var::nav1GlideslopeReceived), 0);
    }
}

TEST_F(World, EveryReadingIsWrittenToItsVariable) {
    sim.variables().set(var::nav1Frequency, 0x0870);
    sim.variables().set(var::nav2Frequency, 0x1680);
    sim.variables().set(var::nav2Course, 180);
    sim.variables().set(var::adfFrequency, 0x0335);
    sim.variables().set(var::trueHeading, 0);
    // On the localizer's centreline 6 nm out, 3 degrees above the glideslope antenna.
    const double gsGroundNm = 6 - 0.04 * 60;
    place(37.4, -121.5, gsGroundNm * 6076.115 * std::tan(3.0 * 3.14159265358979 / 180));
    EXPECT_NEAR(number(var::nav1CourseDeviation), 0, 1);
    EXPECT_EQ(number(var::nav1GlideslopeReceived), 1);
    EXPECT_NEAR(number(var::nav1GlideslopeDeviation), 0, 2);
    // ALPHA lies 23.8 nm west and 6 nm north: the RMI's NAV needle points to
    // it a little ahead of the left wing.
    const double east = -0.5 * 60 * std::cos(37.45 * 3.14159265358979 / 180), north = 6;
    EXPECT_EQ(tuned(2).ident, "AAA");
    EXPECT_NEAR(number(var::navBearing), 360 - std::atan2(-east, north) * 180 / 3.14159265358979, 0.2);
    // ALPHA's variation (17 east) is nearest: heading 343 magnetic, so the
    // card turns 17 degrees clockwise to bring 343 under the index.
    EXPECT_NEAR(number(var::rmiCardHeading), 17, 1e-9);
    // The DME with ALPHA: the slant range in the DISTANCE window.
    EXPECT_NEAR(number(var::dmeDistanceReading), std::hypot(east, north, number(var::altitude) / 6076.115), 0.05);
    EXPECT_EQ(number(var::dmeDistanceBarReading), 10);
    EXPECT_EQ(number(var::dmeMilesBarReading), 0);   // the ILS has no DME
    // CHARLIE lies north-west and a little north.
    EXPECT_GT(number(var::adfBearing), 270);
    EXPECT_LT(number(var::adfBearing), 360);
}

TEST_F(World, WithoutStationsNothingIsWrittenAndEveryFlagStays) {
    host::CapturedLog quiet;
    host::Simulation bare{quiet};
    bare.variables().set(var::adfBearing, 20);   // as a scenario without a flight path sets it
    bare.advance(1);
    EXPECT_EQ(bare.variables().whole(var::nav1ToFrom), 0u);
    EXPECT_EQ(bare.variables().whole(var::nav2ToFrom), 0u);
    EXPECT_EQ(bare.variables().number(var::nav1GlideslopeReceived), 0);
    EXPECT_EQ(bare.variables().number(var::dmeMilesBarReading), 0);
    EXPECT_EQ(bare.variables().number(var::adfBearing), 20);
}

TEST_F(World, AReadingIsWrittenOnlyWhenItChanges) {
    sim.variables().set(var::adfFrequency, 0x0335);
    place(37.5, -122.0, 3000);   // CHARLIE straight ahead
    EXPECT_NEAR(number(var::adfBearing), 0, 0.1);
    sim.variables().set(var::adfBearing, 45);   // by hand
    sim.advance(0.05);
    EXPECT_EQ(number(var::adfBearing), 45);
    place(37.5, -121.98, 3000);   // the aircraft moves: geometry takes over
    EXPECT_GT(number(var::adfBearing), 300);
}

TEST_F(World, ObsKnobsTurnTheCourseAWholeDegreeAroundTheCard) {
    struct Case {
        uint32_t event;
        int32_t variable;
        double before, after;
    } cases[] = {
        {key::nav1CourseUp, var::nav1Course, 10, 11},    {key::nav1CourseDown, var::nav1Course, 0, 359},
        {key::nav1CourseUp, var::nav1Course, 359, 0},    {key::nav1CourseUp, var::nav1Course, 360, 1},
        {key::nav2CourseDown, var::nav2Course, 0, 359},  {key::nav2CourseUp, var::nav2Course, 359, 0},
        {key::nav2CourseDown, var::nav2Course, 45.4, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.event << std::dec << " from " << c.before);
        sim.variables().set(c.variable, c.before);
        sim.sendKeyEvent(c.event, 0);
        EXPECT_EQ(number(c.variable), c.after);
    }
    // The other receiver's course stays.
    sim.variables().set(var::nav2Course, 100);
    sim.sendKeyEvent(key::nav1CourseUp, 0);
    EXPECT_EQ(number(var::nav2Course), 100);
}

TEST_F(World, ACourseOf360ReadsAsNorth) {
    sim.variables().set(var::nav1Frequency, 0x1680);
    sim.variables().set(var::nav1Course, 0);
    place(37.594, -121.957, 3000);   // 20 degrees true from ALPHA: its 3 radial
    const double atZero = number(var::nav1CourseDeviation);
    EXPECT_NEAR(atZero, -3 * 12.7, 1.5);
    sim.variables().set(var::nav1Course, 360);
    sim.advance(0.05);
    EXPECT_EQ(number(var::nav1CourseDeviation), atZero);
    EXPECT_EQ(whole(var::nav1ToFrom), 2u);
}

TEST_F(World, TheDmeKnobChoosesDistanceOrMinutes) {
    sim.variables().set(var::nav2Frequency, 0x1680);
    sim.variables().set(var::groundTrack, 180);
    sim.variables().set(var::groundSpeed, 120);
    place(37.7, -122.0, 3000);   // 12 nm north, flying at ALPHA at 2 nm a minute
    const double nm = number(var::dmeDistanceReading);
    EXPECT_NEAR(nm, 12.0, 0.1);
    sim.sendKeyEvent(key::dmeRnav, 0);
    sim.advance(0.05);
    EXPECT_NEAR(number(var::dmeDistanceReading), 6.0, 0.1);
    EXPECT_EQ(number(var::dmeDistanceBarReading), 10);
    sim.variables().set(var::groundTrack, 0);   // going away: no time, the bar in view
    sim.advance(0.05);
    EXPECT_EQ(number(var::dmeDistanceBarReading), 0);
    sim.sendKeyEvent(key::dmeVorDme, 0);
    sim.advance(0.05);
    EXPECT_NEAR(number(var::dmeDistanceReading), nm, 0.01);
}

TEST_F(World, TheMarkerToggleNarrowsAndWidensTheCones) {
    // 1,000 ft beside the outer marker at 1,000 ft: inside the HI cone (50
    // degrees) only.
    place(37.35 + 1000 / 6076.115 / 60, -121.5, 1000);
    EXPECT_TRUE(sim.radio().markerHigh());
    EXPECT_EQ(number(var::markerReceived), 1);
    sim.sendKeyEvent(key::markerSensitivityToggle, 0);
    sim.advance(0.05);
    EXPECT_EQ(number(var::markerReceived), 0);
    place(37.35 + 1000 / 6076.115 / 60, -121.5, 1300);   // higher: inside the LO cone too
    EXPECT_EQ(number(var::markerReceived), 1);
    place(37.35 + 1000 / 6076.115 / 60, -121.5, 700);    // lower: out again
    EXPECT_EQ(number(var::markerReceived), 0);
}

TEST(Tuning, OfTwoIlsOnOneFrequencyTheOneAheadIsTaken) {
    // A runway 2 nm long from south to north, an ILS at each end on 110.90:
    // the localizer of runway 36 stands at the north end, that of 18 at the
    // south end, each with its glideslope near the threshold it serves.
    constexpr const char* kRunway =
        "I\n810 Version - two ends\n"
        "4  37.53333333 -122.00000000 0 11090 18 0.000 INTH K 36 ILS\n"
        "6  37.50500000 -122.00000000 0 11090 10 300000.000 INTH K 36 GS\n"
        "4  37.50000000 -122.00000000 0 11090 18 180.000 ISTH K 18 ILS\n"
        "6  37.52833333 -122.00000000 0 11090 10 300180.000 ISTH K 18 GS\n";
    host::CapturedLog log;
    host::Simulation sim{log};
    std::vector<Navaid> stations;
    host::radio::parseNavaids(kRunway, "runway.dat", log, stations);
    sim.radio().load(std::move(stations));
    auto& v = sim.variables();
    v.set(var::nav1Frequency, 0x1090);
    struct Case {
        double latitude;
        const char* localizer;
    } cases[] = {{37.42, "INTH"}, {37.61, "ISTH"}};   // 5 nm south (runway 36) and north (18)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localizer);
        v.set(var::latitude, c.latitude);
        v.set(var::longitude, -122.0);
        v.set(var::altitude, 1600);
        sim.advance(0.05);
        const auto& nav = sim.radio().nav(1);
        ASSERT_GE(nav.station, 0);
        EXPECT_EQ(sim.radio().navaids()[nav.station].ident, c.localizer);
        ASSERT_GE(nav.glideslopeStation, 0);
        EXPECT_EQ(sim.radio().navaids()[nav.glideslopeStation].ident, c.localizer);
        EXPECT_EQ(v.whole(var::nav1ToFrom), 1u);
        EXPECT_EQ(v.number(var::nav1GlideslopeReceived), 1);
    }
}

TEST(Frequencies, BcdAsTheRadioStackHoldsIt) {
    using host::radio::adfFrequencyFromBcd;
    using host::radio::navFrequencyFromBcd;
    EXPECT_EQ(navFrequencyFromBcd(0x0870), 10870);
    EXPECT_EQ(navFrequencyFromBcd(0x1680), 11680);
    EXPECT_EQ(navFrequencyFromBcd(0x0000), 10000);
    EXPECT_EQ(navFrequencyFromBcd(0x08A0), -1);
    EXPECT_EQ(adfFrequencyFromBcd(0x0362, 0), 362);
    EXPECT_EQ(adfFrequencyFromBcd(0x0362, 0x105), 1362);
    EXPECT_EQ(adfFrequencyFromBcd(0x03F2, 0), -1);
}

// KOAK runway 29 on the real stations: IINB 108.70 on 310.079 true, its
// 3-degree glideslope, the outer marker 4.2 nm before the threshold, OAK
// 116.80 beside the field.
TEST(BayArea, OnTheKoak29GlidepathTheNeedlesCentre) {
    host::CapturedLog log;
    host::Simulation sim{log};
    std::vector<Navaid> stations;
    ASSERT_TRUE(host::radio::readNavaids(std::string(PANEL_SOURCE_DIR) + "/data/navaids/bay-area.dat", log, stations));
    sim.radio().load(std::move(stations));
    auto& v = sim.variables();
    v.set(var::nav1Frequency, 0x0870);
    v.set(var::nav2Frequency, 0x1680);
    // Over the outer marker (37.65260600 N, 122.14046700 W), at the height of
    // the glidepath there: 3 degrees above the glideslope antenna (5 ft),
    // 4.76 nm away.
    constexpr double kGsLat = 37.70251100, kGsLon = -122.21793600, kOmLat = 37.65260600, kOmLon = -122.14046700;
    const double north = (kGsLat - kOmLat) * 60, east = (kGsLon - kOmLon) * 60 * std::cos(37.68 * 3.14159265 / 180);
    const double groundFt = std::hypot(north, east) * 6076.115;
    v.set(var::latitude, kOmLat);
    v.set(var::longitude, kOmLon);
    v.set(var::altitude, 5 + groundFt * std::tan(3.0 * 3.14159265 / 180));
    sim.advance(0.05);
    EXPECT_EQ(sim.radio().navaids()[sim.radio().nav(1).station].ident, "IINB");
    // The marker lies 0.122 degrees east of the centreline seen from the
    // localizer, whose course is 3.03 degrees wide (350 ft either side at the
    // threshold, 2.19 nm from it).
    EXPECT_NEAR(v.number(var::nav1CourseDeviation), -0.122 / (3.03 / 2) * 127, 0.5);
    EXPECT_EQ(v.whole(var::nav1ToFrom), 1u);
    EXPECT_EQ(v.number(var::nav1GlideslopeReceived), 1);
    EXPECT_NEAR(v.number(var::nav1GlideslopeDeviation), 0, 3);
    EXPECT_EQ(v.number(var::markerReceived), 1);
    EXPECT_EQ(sim.radio().navaids()[sim.radio().nav(2).station].ident, "OAK");
    EXPECT_EQ(v.number(var::dmeDistanceBarReading), 10);
    EXPECT_NEAR(sim.radio().magneticVariation(), 17, 1e-9);
}

}  // namespace
