// The panel as the cockpit of a real FlightGear, started headless under a
// virtual X server: c172p in the air off Oakland's runway 29, sending us its
// state. One FlightGear start serves every check: our attitude, heading,
// altitude and airspeed follow FlightGear's; a click on our radio stack
// tuning NAV1 to 108.70 tunes FlightGear's NAV1 (read back through its
// property server); and the autopilot's surface commands move FlightGear's
// control surfaces. Skipped where FlightGear, xvfb-run or dbus-run-session
// is not installed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "framework/ids.h"
#include "host/sim/flightgear/feed.h"
#include "host/sim/flightgear/launch.h"
#include "host/sim/flightgear/units.h"
#include "host/sim/key_events.h"
#include "radios_layout.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/test_paths.h"

namespace {

using namespace host::flightgear;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 18.0;
constexpr double kStreamingWithin = 150;   // seconds from start to the first packet, at most

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A TCP port free now, for FlightGear's property server.
uint16_t freeTcpPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t size = sizeof at;
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    close(fd);
    return ntohs(at.sin_port);
}

// FlightGear's property server as the test reads it back: "get PATH", one
// value a line in its data mode.
class PropertyReader {
public:
    ~PropertyReader() {
        if (fd_ >= 0) close(fd_);
    }
    bool connect(uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // FlightGear answers at the end of one of its frames, and a loaded
        // machine can hold a frame of its for seconds: a reply given up on
        // would be read as the next one's.
        timeval wait{20, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            close(fd_);
            fd_ = -1;
            return false;
        }
        const std::string data = "data\r\n";
        return ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) == ssize_t(data.size());
    }
    std::optional<double> get(const std::string& path) {
        const std::string line = "get " + path + "\r\n";
        if (::send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) return std::nullopt;
        std::string reply;
        char c = 0;
        while (recv(fd_, &c, 1, 0) == 1 && c != '\n') reply += c;
        if (reply == "true") return 1.0;
        if (reply == "false") return 0.0;
        char* end = nullptr;
        const double value = std::strtod(reply.c_str(), &end);
        if (end == reply.c_str()) return std::nullopt;
        return value;
    }

private:
    int fd_ = -1;
};

class LiveFlightGear : public ::testing::Test, public panel_test::LoadedGauge {
protected:
    void TearDown() override {
        simulation.attachLiveSource(nullptr);
        if (pid_ > 0) stopProgram(pid_);
    }

    // One frame at the frame clock's pace on the wall clock.
    void frame() {
        step(kFrame);
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
    template <class Done>
    bool until(Done done, double seconds) {
        const auto start = Clock::now();
        while (!done()) {
            if (since(start) > seconds) return false;
            frame();
        }
        return true;
    }
    double var(int32_t id) { return simulation.variables().number(id); }
    // What the feed logged, for a failed check's message.
    std::string feedLog() const {
        std::string text;
        for (const auto& line : log.lines) text += line.text + "\n";
        return text;
    }
    void press(const radios_layout::Box& area) { click(area.x + area.width / 2, area.y + area.height / 2); }

    pid_t pid_ = 0;
};

TEST_F(LiveFlightGear, ThePanelIsTheCockpitOfARunningFlightGear) {
    const std::string fgfs = findProgram("fgfs");
    if (fgfs.empty() || findProgram("xvfb-run").empty() || findProgram("dbus-run-session").empty()) {
        // The FlightGear stage of scripts/test.sh installs them and asks for
        // a failure, not a skip, when they are still missing.
        const char* why = "FlightGear, xvfb-run or dbus-run-session is not installed (scripts/setup.sh --flightgear)";
        if (std::getenv("PANEL_REQUIRE_FLIGHTGEAR")) FAIL() << why;
        GTEST_SKIP() << why;
    }
    ASSERT_NE(load(gaugePath("TALMIR-ZUNDA-Basic-Radios-2k2-v1s")), nullptr) << firstLogLine();
    ASSERT_NE(install("TALMIR-ZUNDA-Basic-Radios-2k2-v1s"), nullptr) << firstLogLine();

    FeedSettings settings;
    std::string error;
    ASSERT_TRUE(parseEndpoint("127.0.0.1", settings.peer, error)) << error;
    settings.peer.port = 0;   // the feed's port is chosen by the system, then given to FlightGear
    settings.propertyPort = freeTcpPort();
    settings.notAnsweringSeconds = kStreamingWithin;
    FlightGearFeed feed(settings, log);
    ASSERT_TRUE(feed.open(error)) << error;
    settings.peer.port = feed.listeningPort();
    simulation.attachLiveSource(&feed);

    // Headless and as light as FlightGear goes: no sound, no splash, a tiny
    // window on the virtual display, nothing drawn that can be left out, a
    // fixed time of day and weather, nothing fetched.
    const std::vector<std::string> flight = {
        "--aircraft=c172p", "--airport=KOAK", "--runway=29", "--altitude=2000", "--vc=90",
        "--disable-sound", "--disable-splash-screen", "--timeofday=noon", "--disable-real-weather-fetch",
        "--disable-terrasync", "--disable-ai-traffic", "--disable-clouds", "--disable-clouds3d", "--fog-disable",
        "--disable-save-on-exit", "--geometry=160x120", "--prop:/sim/rendering/draw-mask/terrain=false",
        "--prop:/sim/rendering/draw-mask/models=false", "--prop:/sim/rendering/draw-mask/aircraft=false",
        "--prop:/sim/rendering/draw-mask/clouds=false", "--prop:/sim/rendering/shaders/quality-level=0"};
    std::vector<std::string> command = {"dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 640x480x24", fgfs};
    for (const std::string& o : flightGearOptions(settings, "127.0.0.1", flight)) command.push_back(o);
    std::printf("starting FlightGear: %s\n", commandText(command).c_str());
    ASSERT_TRUE(startProgram(command, pid_, error)) << error;

    const auto started = Clock::now();
    ASSERT_TRUE(until([&] { return feed.receiving(); }, kStreamingWithin))
        << "FlightGear sent nothing we took in " << kStreamingWithin << " s; " << feedLog();
    std::printf("FlightGear streaming after %.1f s\n", since(started));
    PropertyReader fg;
    ASSERT_TRUE(until([&] { return fg.connect(settings.propertyPort); }, 30));
    ASSERT_TRUE(until([&] { return feed.propertyServerConnected(); }, 10));
    // The first seconds of an air start are FlightGear settling its model.
    until([] { return false; }, 3);

    // Our variables follow FlightGear's while it flies: its value read back
    // against ours of the same frame, within what a packet's age allows.
    {
        SCOPED_TRACE("following");
        const uint64_t acceptedBefore = feed.counts().accepted;
        struct Check {
            const char* path;
            int32_t variable;
            double tolerance;
            bool angle;
        };
        const std::vector<Check> checks = {
            // What one of FlightGear's frames can move them on a slow
            // machine (it turns and descends, unflown), well below what a
            // wrong unit or sign would give.
            {"/orientation/pitch-deg", var::pitch, 2.0, false},
            {"/orientation/roll-deg", var::bank, 2.0, false},
            {"/instrumentation/heading-indicator/indicated-heading-deg", var::heading, 3.0, true},
            {"/orientation/heading-magnetic-deg", var::magneticHeading, 3.0, true},
            {"/instrumentation/altimeter/indicated-altitude-ft", var::altitude, 20.0, false},
            {"/velocities/airspeed-kt", var::airspeed, 3.0, false},
        };
        // FlightGear's reading is taken between two frames of ours: it must
        // lie within the tolerance of the span our variable covered, since a
        // reading reaches us up to a packet later (and FlightGear answers a
        // query only at the end of one of its own frames).
        const auto start = Clock::now();
        int rounds = 0;
        while (since(start) < 5.0) {
            for (const Check& c : checks) {
                frame();
                const double before = var(c.variable);
                const std::optional<double> theirs = fg.get(c.path);
                frame();
                const double after = var(c.variable);
                ASSERT_TRUE(theirs) << c.path;
                double apart = 0;
                if (c.angle) {
                    apart = std::min(degreesApart(before, *theirs), degreesApart(after, *theirs));
                    if (degreesApart(before, after) >= degreesApart(before, *theirs) + degreesApart(*theirs, after) - 1e-9) apart = 0;
                } else {
                    apart = std::max({0.0, std::min(before, after) - *theirs, *theirs - std::max(before, after)});
                }
                EXPECT_LE(apart, c.tolerance) << c.path << ": ours " << before << " then " << after << ", FlightGear's "
                                              << *theirs;
            }
            ++rounds;
        }
        EXPECT_GE(rounds, 2);
        EXPECT_GE(feed.counts().accepted - acceptedBefore, 20u);   // it streams, not just once
        for (uint64_t dropped : feed.counts().dropped) EXPECT_EQ(dropped, 0u);
        EXPECT_EQ(feed.counts().refusedValues, 0u);
    }

    // NAV1 tuned to 108.70 by clicks on our radio stack's NAV1 knobs.
    {
        SCOPED_TRACE("tuning NAV1");
        using namespace radios_layout;
        auto nav1 = [&] { return simulation.variables().whole(var::nav1Frequency); };
        for (int i = 0; i < 10 && (nav1() >> 8) != 0x08; ++i) press(kNav1WholeDown);
        for (int i = 0; i < 20 && (nav1() & 0xFF) != 0x70; ++i) press(kNav1FractionUp);
        ASSERT_EQ(nav1(), 0x0870u);
        EXPECT_TRUE(until(
            [&] {
                const auto mhz = fg.get("/instrumentation/nav[0]/frequencies/selected-mhz");
                return mhz && std::fabs(*mhz - 108.70) < 1e-3;
            },
            5))
            << "FlightGear's NAV1 is " << fg.get("/instrumentation/nav[0]/frequencies/selected-mhz").value_or(-1);
        for (int i = 0; i < 18; ++i) frame();
        EXPECT_EQ(nav1(), 0x0870u);   // and FlightGear's report keeps it there
    }

    // The autopilot's surface commands (the events its control law sends)
    // move FlightGear's surfaces: each to about the travel commanded, and
    // over to the other side for the opposite command. The elevator's side
    // is checked too: our nose-up command is FlightGear's negative elevator.
    {
        SCOPED_TRACE("surfaces");
        constexpr double kCommand = 10000, kTravel = kCommand / 16384;
        const std::vector<std::pair<const char*, const char*>> surfaces = {
            {"elevator_set", "/surface-positions/elevator-pos-norm"},
            {"aileron_set", "/surface-positions/left-aileron-pos-norm"},
            {"rudder_set", "/surface-positions/rudder-pos-norm"},
        };
        auto commandSurfaces = [&](double value) {
            for (const auto& [event, position] : surfaces) {
                simulation.sendKeyEvent(host::findKeyEvent(event)->id, int32_t(value));
            }
        };
        auto position = [&](const char* path) { return fg.get(path).value_or(0.0); };
        commandSurfaces(kCommand);
        std::vector<double> first;
        for (const auto& surface : surfaces) {
            const char* path = surface.second;
            EXPECT_TRUE(until([&] { return std::fabs(std::fabs(position(path)) - kTravel) < 0.15; }, 5))
                << surface.first << ": " << path << " is " << position(path) << ", wanted about " << kTravel
                << " either way";
            first.push_back(position(path));
        }
        EXPECT_LT(first[0], 0) << "nose up is FlightGear's negative elevator";
        commandSurfaces(-kCommand);
        for (size_t i = 0; i < surfaces.size(); ++i) {
            const char* path = surfaces[i].second;
            EXPECT_TRUE(until([&] { return std::fabs(position(path) + first[i]) < 0.15; }, 5))
                << surfaces[i].first << ": " << path << " is " << position(path) << ", wanted about " << -first[i];
        }
        commandSurfaces(0);
    }
    std::printf("live checks done %.1f s after the start\n", since(started));
}

}  // namespace
