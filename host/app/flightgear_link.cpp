/*
 * Makes a running FlightGear the source of the panel's simulation. The option reader only records
 * what was asked for; begin() then opens the feed, starts fgfs if wanted, and attaches the feed to
 * the simulation. The link owns both the feed and the started program, and its destructor detaches
 * the one and stops the other, so the Simulation must outlive the link.
 */
#include "host/app/flightgear_link.h"

#include <cstdio>

#include "host/sim/flightgear/launch.h"

namespace host::app {

namespace {

bool isPeer(const std::string& word) { return word.find(':') != std::string::npos && word.rfind("-", 0) != 0; }

}  // namespace

// True means the argument was one of these options, even when its address was bad, so the caller
// must look at error as well.
bool readFlightGearOption(CommandLine& line, const std::string& arg, FlightGearChoice& choice, std::string& error) {
    if (arg == "--flightgear") {
        choice.use = true;
        std::string peer;
        // A following word is taken only if it has a colon and no leading dash, so a panel's name
        // after the option normally stays an argument of its own.
        if (line.optionalValue(peer, isPeer)) {
            // Parsed here only to report a bad address early; the text is what is kept, and
            // begin() parses it again.
            flightgear::Endpoint checked;
            checked.port = flightgear::kDefaultPort;
            if (!flightgear::parseEndpoint(peer, checked, error)) {
                error = "--flightgear " + error;
                return true;
            }
            choice.peer = peer;
        }
        return true;
    }
    if (arg == "--flightgear-start") {
        choice.use = true;
        choice.start = true;
        return true;
    }
    return false;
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

bool FlightGearLink::begin(const FlightGearChoice& choice, Simulation& sim, Log& log, std::string& error) {
    flightgear::FeedSettings settings;
    settings.peer.port = flightgear::kDefaultPort;
    if (!flightgear::parseEndpoint(choice.peer, settings.peer, error)) return false;
    std::vector<std::string> command;
    if (choice.start) {
        const std::string fgfs = flightgear::findProgram("fgfs");
        if (fgfs.empty()) {
            error = "FlightGear is not installed: no fgfs on PATH or in /usr/games (Debian: apt-get install flightgear)";
            return false;
        }
        command = {fgfs};
        for (const std::string& o : flightgear::flightGearOptions(settings, "127.0.0.1", flightgear::defaultFlight())) {
            command.push_back(o);
        }
    }
    feed_ = std::make_unique<flightgear::FlightGearFeed>(settings, log);
    // Opened before FlightGear is started, so a feed that cannot open leaves no program running.
    if (!feed_->open(error)) return false;
    if (choice.start) {
        std::printf("starting FlightGear: %s\n", flightgear::commandText(command).c_str());
        std::fflush(stdout);
        if (!flightgear::startProgram(command, started_, error)) return false;
    }
    sim.attachLiveSource(feed_.get());
    // Set only after every step has succeeded; after a failed begin() the destructor leaves the
    // simulation alone.
    sim_ = &sim;
    return true;
}

FlightGearLink::~FlightGearLink() {
    if (sim_) sim_->attachLiveSource(nullptr);
    if (started_ > 0) flightgear::stopProgram(started_);
}

}  // namespace host::app
