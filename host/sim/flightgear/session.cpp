/*
 * Sets up a FlightGear run in the order that begin() needs: the peer is parsed, the fgfs command
 * prepared if a start is asked for, the feed opened, the program launched, and only then is the
 * feed attached to the simulation. A step that fails returns before the next, so the simulation is
 * attached only once all of them have succeeded.
 */
#include "host/sim/flightgear/session.h"

#include <cstdio>

#include "host/sim/flightgear/launch.h"

namespace host::flightgear {

// The colon tells a peer from other words, so a bare localhost is not taken; the dash counts only
// at the start, so my-host:5500 is.
bool isPeerWord(const std::string& word) { return word.find(':') != std::string::npos && word.rfind("-", 0) != 0; }

bool checkPeer(const std::string& peer, std::string& error) {
    Endpoint checked;
    checked.port = kDefaultPort;
    return parseEndpoint(peer, checked, error);
}

const char* flightGearUsage() {
    return "  --flightgear [HOST:PORT]\n"
           "                   the panel as the cockpit of a running FlightGear: its state on our\n"
           "                   gauges, our knobs and levers setting its properties; HOST is\n"
           "                   FlightGear's machine (default 127.0.0.1), PORT the UDP port its\n"
           "                   packets come to (default 5500), its property server on PORT+1\n"
           "  --flightgear-start\n"
           "                   starts fgfs for it (the command line printed), c172p at KOAK 29\n";
}

bool FlightGearSession::begin(const FlightGearChoice& choice, Simulation& sim, Log& log, std::string& error) {
    FeedSettings settings;
    settings.peer.port = kDefaultPort;
    if (!parseEndpoint(choice.peer, settings.peer, error)) return false;
    std::vector<std::string> command;
    if (choice.start) {
        const std::string fgfs = findProgram("fgfs");
        if (fgfs.empty()) {
            error = "FlightGear is not installed: no fgfs on PATH or in /usr/games (Debian: apt-get install flightgear)";
            return false;
        }
        command = {fgfs};
        for (const std::string& o : flightGearOptions(settings, "127.0.0.1", defaultFlight())) {
            command.push_back(o);
        }
    }
    feed_ = std::make_unique<FlightGearFeed>(settings, log);
    // Opened before fgfs is launched, so a failure here leaves no program running.
    if (!feed_->open(error)) return false;
    if (choice.start) {
        const std::string output = choice.verbose ? "" : flightGearLogPath();
        std::printf("starting FlightGear: %s\n", commandText(command).c_str());
        if (!output.empty()) std::printf("FlightGear's own messages go to %s (--verbose shows them here)\n", output.c_str());
        std::fflush(stdout);
        if (!startProgram(command, started_, error, output)) return false;
    }
    sim.attachLiveSource(feed_.get());
    sim_ = &sim;
    return true;
}

FlightGearSession::~FlightGearSession() {
    // The feed is destroyed after this body, so the simulation has to let go of it here; sim_
    // stays null if nothing was attached.
    if (sim_) sim_->attachLiveSource(nullptr);
    if (started_ > 0) stopProgram(started_);
}

}  // namespace host::flightgear
