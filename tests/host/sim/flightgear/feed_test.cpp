// The live feed against a FlightGear stand-in on loopback: FlightGear's
// state in our variables and units, every kind of bad packet dropped whole
// and counted, values refused one by one, only the configured peer heard,
// key events set as FlightGear's properties, and the instruments failed
// while the feed is down and back when it returns.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "fake_flightgear.h"
#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/flightgear/feed.h"
#include "host/sim/key_events.h"
#include "tests/support/test_host.h"

namespace {

using namespace host::flightgear;
using fg_test::FakeFlightGear;
using fg_test::packet;

constexpr double kFrame = 1.0 / 18.0;

uint32_t keyNamed(const char* name) {
    const host::KeyEventInfo* info = host::findKeyEvent(name);
    EXPECT_NE(info, nullptr) << name;
    return info ? info->id : 0;
}

class Feed : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { host.simulation.attachLiveSource(nullptr); }

    void start(const char* peer = "127.0.0.1") {
        FeedSettings settings;
        settings.peer.port = 0;
        std::string error;
        ASSERT_TRUE(parseEndpoint(peer, settings.peer, error)) << error;
        settings.propertyPort = fake.propertyPort();
        settings.lostSeconds = 0.3;
        settings.notAnsweringSeconds = 0.2;
        settings.reconnectSeconds = 0.1;
        feed = std::make_unique<FlightGearFeed>(settings, host.log);
        ASSERT_TRUE(feed->open(error)) << error;
        host.simulation.attachLiveSource(feed.get());
    }
    void frame() { host.simulation.advance(kFrame); }
    void deliver(const std::string& datagram) {
        fake.send(datagram, feed->listeningPort());
        frame();
    }
    double var(int32_t id) { return host.simulation.variables().number(id); }
    uint32_t whole(int32_t id) { return host.simulation.variables().whole(id); }
    size_t warnings() {
        size_t n = 0;
        for (const auto& line : host.log.lines) n += line.severity == host::Severity::Warning;
        return n;
    }
    // Frames until `done`, for at most `seconds` of wall time.
    template <class Done>
    bool until(Done done, double seconds = 2.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    FakeFlightGear fake;
    panel_test::TestHost host;
    std::unique_ptr<FlightGearFeed> feed;
};

TEST_F(Feed, FlightGearsStateArrivesInOurUnits) {
    deliver(packet());
    ASSERT_EQ(feed->counts().accepted, 1u) << host.firstLogLine();
    EXPECT_DOUBLE_EQ(var(var::altitude), 1900);
    EXPECT_DOUBLE_EQ(var(var::pitch), -2.5);
    EXPECT_DOUBLE_EQ(var(var::bank), -10);
    EXPECT_DOUBLE_EQ(var(var::heading), 285);
    EXPECT_DOUBLE_EQ(var(var::magneticHeading), 286);
    EXPECT_DOUBLE_EQ(var(var::rmiCardHeading), 360 - 286);
    EXPECT_DOUBLE_EQ(var(var::airspeed), 80);
    EXPECT_NEAR(var(var::verticalSpeed), -8 * 60 * 1.30048, 1e-6);   // -8 ft/s is -480 ft/min
    EXPECT_NEAR(var(var::turnRate), -512, 1e-6);                       // half a standard rate, left
    EXPECT_NEAR(var(var::ballPosition), -0.5 / (32.174 / 4) * 127, 1e-6);
    EXPECT_NEAR(var(var::gLoad), 612, 1e-9);
    EXPECT_NEAR(var(var::engine1Speed), 1950 * 16384 / 2400.0, 1e-6);
    EXPECT_NEAR(var(var::engine1Manifold), 17 * 512, 1e-6);
    EXPECT_NEAR(var(var::engine1FuelFlow), 36, 1e-9);
    EXPECT_NEAR(var(var::pressureSettingMillibars), 29.92 * 33.8639, 1e-6);
    EXPECT_EQ(whole(var::comFrequency), 0x1830u);
    EXPECT_EQ(whole(var::nav1Frequency), 0x1200u);
    EXPECT_EQ(whole(var::nav2Frequency), 0x1680u);
    EXPECT_EQ(whole(var::adfFrequency), 0x362u);
    EXPECT_EQ(whole(var::transponderCode), 0x1200u);
    EXPECT_DOUBLE_EQ(var(var::nav1CourseDeviation), 0.25 * 127);
    EXPECT_DOUBLE_EQ(var(var::nav1GlideslopeDeviation), -0.5 * 127);   // FlightGear's needle up is our path above
    EXPECT_EQ(whole(var::nav1ToFrom), 1u);
    EXPECT_DOUBLE_EQ(var(var::nav1GlideslopeReceived), 1);
    EXPECT_EQ(whole(var::nav2ToFrom), 0u);   // NAV2 out of range: flag in view
    EXPECT_DOUBLE_EQ(var(var::dmeMilesReading), 7.5);
    EXPECT_DOUBLE_EQ(var(var::dmeMilesBarReading), 10);
    EXPECT_DOUBLE_EQ(var(var::markerReceived), 2);
    EXPECT_DOUBLE_EQ(var(var::gearPosition), 16383);
    EXPECT_DOUBLE_EQ(var(var::latitude), 37.70);
    EXPECT_DOUBLE_EQ(var(var::clockHours), 12);   // the clock set from FlightGear's time of day
    EXPECT_DOUBLE_EQ(var(host::flightvar::engaged), 0);
}

TEST_F(Feed, OurSystemsDoNotOverwriteFlightGearsReadings) {
    deliver(packet({{fEngine1Rpm, 2100}}));
    for (int i = 0; i < 5; ++i) frame();   // no new packet: the engines model runs on
    EXPECT_NEAR(var(var::engine1Speed), 2100 * 16384 / 2400.0, 1e-6);
}

// Each bad datagram is dropped whole: nothing of it reaches the variables,
// it is counted by kind, and a burst of them gives one warning.
TEST_F(Feed, BadPacketsAreDroppedWholeAndCounted) {
    deliver(packet());
    const std::string good = packet({{fTime, 200}, {fAltitude, 5000}});
    const std::string withoutEnd = good.substr(0, good.size() - 1);
    const std::string twoFieldsLess = good.substr(0, good.rfind(',', good.rfind(',') - 1)) + "\n";
    struct Case {
        std::string datagram;
        FlightGearFeed::Drop kind;
    };
    const std::vector<Case> cases = {
        {twoFieldsLess, FlightGearFeed::Short},
        {withoutEnd + ",1\n", FlightGearFeed::Long},
        {std::string(kLongestPacket + 10, 'x'), FlightGearFeed::Long},
        {"hello, world\n", FlightGearFeed::NotOurs},
        {withoutEnd, FlightGearFeed::Malformed},
        {packet({{fTime, 200}, {fAltitude, 5000}}, {{fPitch, "3.5deg"}}), FlightGearFeed::Malformed},
        {packet({{fTime, 200}, {fAltitude, 5000}}, {{fBank, ""}}), FlightGearFeed::Malformed},
        {packet({{fTime, 200}, {fAltitude, 5000}}, {{fNav1InRange, "0.5"}}), FlightGearFeed::Malformed},
        {packet({{fTime, 99}, {fAltitude, 5000}}), FlightGearFeed::OutOfOrder},
    };
    for (const Case& c : cases) {
        const auto before = feed->counts().dropped[c.kind];
        deliver(c.datagram);
        EXPECT_EQ(feed->counts().dropped[c.kind], before + 1) << c.datagram.substr(0, 60);
        EXPECT_DOUBLE_EQ(var(var::altitude), 1900) << c.datagram.substr(0, 60);
    }
    EXPECT_EQ(feed->counts().accepted, 1u);
    // One warning a kind: the rest are counted until the next warning is due.
    EXPECT_EQ(warnings(), 5u) << host.firstLogLine();
    EXPECT_TRUE(host.log.contains("dropped a short packet"));
    EXPECT_TRUE(host.log.contains("dropped a malformed packet (no line end)"));
    EXPECT_TRUE(host.log.contains("out of order"));
}

TEST_F(Feed, ABurstOfBadPacketsWarnsOnce) {
    for (int i = 0; i < 50; ++i) fake.send("garbage\n", feed->listeningPort());
    frame();
    EXPECT_EQ(feed->counts().dropped[FlightGearFeed::NotOurs], 50u);
    EXPECT_EQ(warnings(), 1u);
}

// A value out of its range or not a number is refused alone: its readings
// keep their last values, the packet's other fields are taken.
TEST_F(Feed, OutOfRangeAndNanValuesAreRefusedOneByOne) {
    deliver(packet());
    deliver(packet({{fTime, 101}, {fAltitude, 2000}, {fBank, 999}}, {{fPitch, "nan"}, {fAirspeed, "inf"}}));
    EXPECT_EQ(feed->counts().accepted, 2u);
    EXPECT_EQ(feed->counts().refusedValues, 3u);
    EXPECT_DOUBLE_EQ(var(var::altitude), 2000);
    EXPECT_DOUBLE_EQ(var(var::pitch), -2.5);
    EXPECT_DOUBLE_EQ(var(var::bank), -10);
    EXPECT_DOUBLE_EQ(var(var::airspeed), 80);
    EXPECT_TRUE(host.log.contains("sent pitch nan, outside -90 to 90 (/orientation/pitch-deg); refused"));
    // A transponder code with a digit above 7 is no code.
    deliver(packet({{fTime, 102}, {fTransponderCode, 1280}}));
    EXPECT_EQ(whole(var::transponderCode), 0x1200u);
}

TEST_F(Feed, AMuchOlderTimeIsFlightGearRestarted) {
    deliver(packet({{fTime, 500}}));
    deliver(packet({{fTime, 1}, {fAltitude, 9}}));
    EXPECT_EQ(feed->counts().accepted, 2u);
    EXPECT_DOUBLE_EQ(var(var::altitude), 9);
    EXPECT_TRUE(host.log.contains("it restarted"));
}

TEST_F(Feed, OnlyTheConfiguredPeerIsHeard) {
    FakeFlightGear stranger("127.0.0.2");
    stranger.send(packet({{fAltitude, 7000}}), feed->listeningPort());
    frame();
    EXPECT_EQ(feed->counts().dropped[FlightGearFeed::OtherSender], 1u);
    EXPECT_EQ(feed->counts().accepted, 0u);
    EXPECT_NE(var(var::altitude), 7000);
    EXPECT_TRUE(host.log.contains("from 127.0.0.2, not the configured peer"));
}

// Until the first packet, and while none comes, every instrument shows
// failed; packets coming back clear what the feed set, and nothing else.
TEST_F(Feed, LosingTheFeedFailsTheInstrumentsAndItComesBack) {
    host.simulation.setFailure(8, true);   // a failure of the scenario's, before the feed
    frame();
    EXPECT_TRUE(host.simulation.failureActive(1));
    ASSERT_TRUE(until([&] { return host.log.contains("is not answering"); }));
    deliver(packet());
    EXPECT_TRUE(feed->receiving());
    EXPECT_FALSE(host.simulation.failureActive(1));
    EXPECT_TRUE(host.simulation.failureActive(8));
    ASSERT_TRUE(until([&] { return !feed->receiving(); }));
    EXPECT_TRUE(host.simulation.failureActive(1));
    EXPECT_TRUE(host.log.contains("no packet from FlightGear at 127.0.0.1"));
    // Frozen while down: the last readings stand.
    EXPECT_DOUBLE_EQ(var(var::altitude), 1900);
    deliver(packet({{fTime, 101}, {fAltitude, 2500}}));
    EXPECT_TRUE(feed->receiving());
    EXPECT_FALSE(host.simulation.failureActive(1));
    EXPECT_TRUE(host.simulation.failureActive(8));
    EXPECT_DOUBLE_EQ(var(var::altitude), 2500);
}

// Key events, answered by our handlers first, then told to FlightGear.
TEST_F(Feed, KeyEventsSetFlightGearsProperties) {
    deliver(packet());
    struct Case {
        const char* event;
        int32_t value;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"nav1_whole_down", 0, "set /instrumentation/nav[0]/frequencies/selected-mhz 111"},
        {"nav1_fraction_up", 0, "set /instrumentation/nav[0]/frequencies/selected-mhz 111.05"},
        {"com_fraction_up", 0, "set /instrumentation/comm[0]/frequencies/selected-mhz 118.325"},
        {"adf_units_up", 0, "set /instrumentation/adf[0]/frequencies/selected-khz 363"},
        {"transponder_digit4_up", 0, "set /instrumentation/transponder/id-code 1201"},
        {"nav1_course_up", 0, "set /instrumentation/nav[0]/radials/selected-deg 285"},
        {"pressure_setting_up", 0, "set /instrumentation/altimeter/setting-inhg 29.93"},
        {"gyro_adjust_up", 0, "set /instrumentation/heading-indicator/offset-deg 1"},
        {"elevator_set", 8192, "set /controls/flight/elevator -0.5"},
        {"aileron_set", -4096, "set /controls/flight/aileron -0.25"},
        {"rudder_set", 16384, "set /controls/flight/rudder -1"},
        {"engine1_throttle_set", 8192, "set /controls/engines/engine[0]/throttle 0.5"},
        {"engine2_throttle_set", 4096, "set /controls/engines/engine[1]/throttle 0.25"},
        {"engine1_mixture_set", 8192, "set /controls/engines/engine[0]/mixture 0.5"},
        {"engine1_mixture_set", -4096, "set /controls/engines/engine[0]/mixture 0"},   // below 0: cut off
        {"elevator_trim_set", -16383, "set /controls/flight/elevator-trim -1"},
        {"engine1_magnetos_left", 0, "set /controls/engines/engine[0]/magnetos 2"},
        {"carburettor_air_up", 0, "set /controls/anti-ice/engine[1]/carb-heat 1"},
        {"flaps_half", 0, "set /controls/flight/flaps 0.5"},
        {"gear_lever", 0, "set /controls/gear/gear-down 0"},   // down and locked: the lever sends it up
        {"engine1_start", 0, "set /controls/engines/engine[0]/starter 1"},
    };
    for (const Case& c : cases) {
        fake.forget();
        host.simulation.sendKeyEvent(keyNamed(c.event), c.value);
        frame();
        EXPECT_TRUE(fake.received(c.line)) << c.event << ": " << (fake.lines(0).empty() ? "" : fake.lines(0).back());
    }
    // Events FlightGear has no counterpart for are ours alone.
    fake.forget();
    host.simulation.sendKeyEvent(keyNamed("clock_hours_up"), 0);
    frame();
    EXPECT_TRUE(fake.lines(0.1).empty());
}

// The gyro's knob moves FlightGear's offset by how far our card turned from
// its reading: with no reading yet, it tells FlightGear nothing.
TEST_F(Feed, TheGyroKnobWaitsForFlightGearsReading) {
    ASSERT_TRUE(until([&] { return feed->propertyServerConnected(); }));
    host.simulation.sendKeyEvent(keyNamed("gyro_adjust_up"), 0);
    frame();
    for (const std::string& line : fake.lines(0.1)) EXPECT_EQ(line.find("offset-deg"), std::string::npos) << line;
    deliver(packet({{fGyroOffset, 10}, {fGyroHeading, 295}}));
    host.simulation.sendKeyEvent(keyNamed("gyro_adjust_down"), 0);
    frame();
    EXPECT_TRUE(fake.received("set /instrumentation/heading-indicator/offset-deg 9"));
}

// The controls are followed whoever moves them: a joystick or a scenario's
// set as well as a key event; those standing at the start are not sent.
TEST_F(Feed, ControlsAreSentWhenTheyMove) {
    host.simulation.variables().set(host::flightvar::elevator, 4096);
    deliver(packet());
    ASSERT_TRUE(until([&] { return feed->propertyServerConnected(); }));
    for (const std::string& line : fake.lines(0.1)) EXPECT_EQ(line.find("/controls/"), std::string::npos) << line;
    host.simulation.variables().set(host::flightvar::elevator, -16384);   // as a joystick sets it
    host.simulation.variables().set(var::engine2Mixture, -20000);         // beyond the lever's end
    frame();
    EXPECT_TRUE(fake.received("set /controls/flight/elevator 1"));
    EXPECT_TRUE(fake.received("set /controls/engines/engine[1]/mixture 0"));
    fake.forget();
    frame();
    EXPECT_TRUE(fake.lines(0.1).empty());   // unchanged: nothing more
}

// Between our setting and FlightGear's report of it, a packet still showing
// the old frequency does not turn our window back; the report releases it.
TEST_F(Feed, OurSettingHoldsUntilFlightGearReportsIt) {
    deliver(packet());
    host.simulation.sendKeyEvent(keyNamed("nav1_whole_down"), 0);
    host.simulation.sendKeyEvent(keyNamed("nav1_whole_down"), 0);
    deliver(packet({{fTime, 101}}));   // still 112.00
    EXPECT_EQ(whole(var::nav1Frequency), 0x1000u);
    EXPECT_TRUE(fake.received("selected-mhz 110"));
    deliver(packet({{fTime, 102}, {fNav1Frequency, 110.0}}));
    deliver(packet({{fTime, 103}, {fNav1Frequency, 113.0}}));   // tuned in FlightGear itself
    EXPECT_EQ(whole(var::nav1Frequency), 0x1300u);
}

TEST_F(Feed, ThePropertyServerIsReachedAgainAfterItHangsUp) {
    deliver(packet());
    ASSERT_TRUE(until([&] { return feed->propertyServerConnected(); }));
    fake.lines(0.1);
    ASSERT_TRUE(fake.connected());
    fake.hangUp();
    host.simulation.sendKeyEvent(keyNamed("nav2_fraction_up"), 0);
    // Sent on the new connection, once the feed has found the old one gone.
    EXPECT_TRUE(until([&] { return fake.received("set /instrumentation/nav[1]/frequencies/selected-mhz 116.85", 0.01); },
                      3.0));
}

// Every key event our gauges send is set in FlightGear, moves a control it
// follows, or is listed, with its reason, as answered by our simulation alone.
TEST(FeedMapping, EveryKeyEventIsMappedOrFallsBack) {
    std::set<std::string> listed;
    for (const KeyMapping& m : keyMappings()) {
        EXPECT_NE(host::findKeyEvent(m.event), nullptr) << m.event;
        EXPECT_TRUE(listed.insert(m.event).second) << m.event << " listed twice";
    }
    for (const WatchedControl& w : watchedControls()) {
        EXPECT_NE(host::findKeyEvent(w.event), nullptr) << w.event;
        EXPECT_TRUE(listed.insert(w.event).second) << w.event << " listed twice";
    }
    for (const KeyFallback& f : keyFallbacks()) {
        EXPECT_NE(host::findKeyEvent(f.event), nullptr) << f.event;
        EXPECT_TRUE(listed.insert(f.event).second) << f.event << " listed twice";
    }
    for (const host::KeyEventInfo& info : host::keyEventCatalogue()) {
        EXPECT_EQ(listed.count(info.name), 1u) << info.name << " is neither mapped nor a fallback";
    }
}

}  // namespace
