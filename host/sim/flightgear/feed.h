// The live feed from a running FlightGear: the host's variables follow
// FlightGear's aircraft, and what the pilot does on our panel is set among
// FlightGear's properties. Whoever runs the simulation owns the feed and
// attaches it (Simulation::attachLiveSource); the simulation steps it after
// its own systems each frame.
//
// In: FlightGear's generic protocol (data/flightgear/Protocol/panelhost.xml),
// one datagram a frame to our UDP port. Only the configured peer's address is
// heard; a packet that is not ours, short, long, malformed or older than the
// last is dropped whole, and a field out of its range or NaN is refused alone
// (its readings keep their last values). Each kind is counted, and warned of
// at most once every kWarningSeconds with the count since the last warning.
// Out: FlightGear's property server, "set PATH VALUE" a line (sockets.h).
//
// Until the first packet, and whenever none has come for `lostSeconds`, every
// instrument shows failed as under an active failure (host/core/failures.h);
// they come back when packets do.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/log.h"
#include "host/sim/flightgear/fields.h"
#include "host/sim/flightgear/property_sets.h"
#include "host/sim/flightgear/sockets.h"
#include "host/sim/simulation.h"

namespace host::flightgear {

inline constexpr uint16_t kDefaultPort = 5500;   // ours, for FlightGear's packets; its property server one above

struct FeedSettings {
    Endpoint peer;               // FlightGear's address, and the UDP port we listen on
    uint16_t propertyPort = 0;   // FlightGear's property server (--telnet); 0: propertyPortOf()
    double lostSeconds = 5.0;
    double notAnsweringSeconds = 20.0;
    double reconnectSeconds = 2.0;   // the property server tried again after this
};

// The failure keys of every instrument kind of ours: set while the feed is
// down, so each instrument is flagged or frozen as its failure shows.
const std::vector<uint32_t>& feedFailureKeys();

// The property server's port the settings name: propertyPort, else the
// one after the peer's.
uint16_t propertyPortOf(const FeedSettings& settings);

class FlightGearFeed : public LiveSource {
public:
    static constexpr double kWarningSeconds = 10.0;
    // A packet this much older than the last is FlightGear restarted, not
    // one out of order.
    static constexpr double kRestartSeconds = 10.0;
    // A setting of ours holds its reading at least this long, or until
    // FlightGear's report agrees.
    static constexpr double kHoldSeconds = 3.0;

    FlightGearFeed(const FeedSettings& settings, Log& log);

    // Listens for FlightGear; false with a message when the port is taken.
    bool open(std::string& error);

    void step(Simulation& sim, double seconds) override;
    void keyEvent(Simulation& sim, uint32_t id, int32_t value) override;

    enum Drop { NotOurs, Short, Long, Malformed, OutOfOrder, OtherSender, kDropKinds };
    struct Counts {
        uint64_t accepted = 0;
        std::array<uint64_t, kDropKinds> dropped{};
        uint64_t refusedValues = 0;
    };
    const Counts& counts() const { return counts_; }
    // Packets are coming in.
    bool receiving() const { return receiving_; }
    // The UDP port listened on (settings' port, or the one chosen for port 0).
    uint16_t listeningPort() const { return socket_.port(); }
    bool propertyServerConnected() const { return line_.connected(); }

private:
    void receive(Simulation& sim, double now);
    void accept(Simulation& sim, const Sample& sample, double now);
    void drop(Drop kind, const std::string& detail, double now);
    void showFailed(Simulation& sim, bool failed);
    void sendDue(double now);
    // Queues "set PATH VALUE" for the property server.
    void sendSet(std::string_view path, double value);
    void sendControls(Simulation& sim);
    void warn(int kind, const std::string& text, double now);

    FeedSettings settings_;
    Log& log_;
    DatagramReceiver socket_;
    PropertyLine line_;
    Counts counts_;
    Sample latest_;
    bool haveSample_ = false;
    bool receiving_ = false;
    bool failedShown_ = false;
    double startedAt_ = -1;
    double lastPacketAt_ = 0;
    double notAnsweringWarnedAt_ = -1;
    std::array<double, kFieldCount> holdUntil_{};
    std::array<double, kFieldCount> heldAt_{};
    std::vector<uint32_t> failuresSet_;
    struct Due {
        double at;
        PropertySet set;
    };
    std::vector<Due> due_;
    std::vector<double> controlsSent_;   // by watchedControls(); empty until the first step
    // Warnings: when each kind last warned, and what came since.
    static constexpr int kWarningKinds = kDropKinds + 2;   // the drops, refused values, the property server
    std::array<double, kWarningKinds> warnedAt_{};
    std::array<uint64_t, kWarningKinds> sinceWarned_{};
    std::vector<char> buffer_;
};

}  // namespace host::flightgear
