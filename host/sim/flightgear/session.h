// A run with FlightGear (panelhost fly --flightgear, --flightgear-start;
// docs/flightgear.md): the session owns the feed it attaches to the
// simulation and the FlightGear it started, if it started one.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "host/base/log.h"
#include "host/sim/flightgear/feed.h"
#include "host/sim/simulation.h"

namespace host::flightgear {

struct FlightGearChoice {
    bool use = false;
    bool start = false;
    std::string peer = "127.0.0.1";   // HOST or HOST:PORT
    // A FlightGear started prints its own messages on our terminal, rather
    // than into its log file (flightGearLogPath()).
    bool verbose = false;
};

// A word that is the optional HOST:PORT after --flightgear.
bool isPeerWord(const std::string& word);
// Checks the HOST:PORT given; false with `error`.
bool checkPeer(const std::string& peer, std::string& error);

// The usage lines of the options.
const char* flightGearUsage();

class FlightGearSession {
public:
    FlightGearSession() = default;
    ~FlightGearSession();
    FlightGearSession(const FlightGearSession&) = delete;
    FlightGearSession& operator=(const FlightGearSession&) = delete;

    // Listens for FlightGear (and starts it, when asked), attached to `sim`.
    // False with `error` when the port is taken, fgfs is not installed or
    // does not start.
    bool begin(const FlightGearChoice& choice, Simulation& sim, Log& log, std::string& error);

private:
    std::unique_ptr<FlightGearFeed> feed_;
    Simulation* sim_ = nullptr;
    pid_t started_ = 0;
};

}  // namespace host::flightgear
