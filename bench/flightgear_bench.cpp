// The FlightGear feed: how long a state change takes from FlightGear's
// socket to our variables (target: under one frame, 55 ms at 18 Hz), and
// what the feed costs a frame (target: under 20 us), with a packet arriving
// every frame and with none. A loopback sender stands in for FlightGear.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "framework/ids.h"
#include "host/base/log.h"
#include "host/sim/flightgear/feed.h"
#include "host/sim/simulation.h"

namespace {

using namespace host::flightgear;
using Clock = std::chrono::steady_clock;

// A packet of the layout, each field at a value inside its range.
std::string packetAt(double time, double altitude) {
    std::string out(kPacketWord);
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldInfo& f = fields()[size_t(i)];
        double v = std::clamp(0.0, f.lowest, f.highest);
        if (i == fTime) v = time;
        if (i == fAltitude) v = altitude;
        if (i == fNav1Frequency) v = 110.5;
        char text[40];
        if (f.kind == Kind::Number) {
            std::snprintf(text, sizeof text, i ? ",%.4f" : "%.4f", v);
        } else {
            std::snprintf(text, sizeof text, ",%d", int(v));
        }
        out += text;
    }
    return out + "\n";
}

struct Rig {
    Rig() {
        FeedSettings settings;
        std::string error;
        parseEndpoint("127.0.0.1", settings.peer, error);
        settings.peer.port = 0;
        settings.propertyPort = 9;   // nothing listens: the line retries now and then, as it would
        settings.lostSeconds = 60;
        feed = std::make_unique<FlightGearFeed>(settings, log);
        if (!feed->open(error)) std::fprintf(stderr, "%s\n", error.c_str());
        simulation.attachLiveSource(feed.get());
        sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(feed->listeningPort());
    }
    ~Rig() {
        simulation.attachLiveSource(nullptr);
        close(sender);
    }
    void send(const std::string& p) {
        sendto(sender, p.data(), p.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    host::Log log{[](host::Severity, const std::string&) {}};
    host::Simulation simulation{log};
    std::unique_ptr<FlightGearFeed> feed;
    int sender = -1;
    sockaddr_in to{};
};

// From the packet leaving the sender to the new altitude in our variables,
// the feed polled as fast as it goes.
void BM_PacketToVariables(benchmark::State& state) {
    Rig rig;
    int n = 0;
    for (auto _ : state) {
        ++n;
        const double altitude = n % 20000;   // whole feet: the packet's text gives it exactly
        const std::string p = packetAt(1 + n * 0.05, altitude);
        const auto start = Clock::now();
        rig.send(p);
        // Bounded: a packet lost would end the run with an error, not hang it.
        while (rig.simulation.variables().number(var::altitude) != altitude) {
            rig.feed->step(rig.simulation, 0.001);
            if (Clock::now() - start > std::chrono::seconds(1)) {
                state.SkipWithError("the altitude did not arrive within a second");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_PacketToVariables)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of the feed with one packet waiting: read, checked, parsed and
// every reading written.
void BM_FeedFrameWithPacket(benchmark::State& state) {
    Rig rig;
    double time = 1;
    for (auto _ : state) {
        time += 0.05;
        rig.send(packetAt(time, 1000));
        const auto start = Clock::now();
        rig.feed->step(rig.simulation, 1.0 / 18);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (rig.feed->counts().accepted != uint64_t(state.iterations())) state.SkipWithError("a packet was not taken");
}
BENCHMARK(BM_FeedFrameWithPacket)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame with nothing waiting: the readings written from the last packet.
void BM_FeedFrameWithoutPacket(benchmark::State& state) {
    Rig rig;
    rig.send(packetAt(1, 1000));
    rig.feed->step(rig.simulation, 1.0 / 18);
    for (auto _ : state) rig.feed->step(rig.simulation, 1.0 / 18);
}
BENCHMARK(BM_FeedFrameWithoutPacket)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
