// fly's --flightgear and --flightgear-start: the panel as the cockpit of a
// running FlightGear (docs/flightgear.md). The link owns the feed it attaches
// to the simulation and the FlightGear it started, if it started one.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "host/app/command_line.h"
#include "host/base/log.h"
#include "host/sim/flightgear/feed.h"
#include "host/sim/simulation.h"

namespace host::app {

struct FlightGearChoice {
    bool use = false;
    bool start = false;
    std::string peer = "127.0.0.1";   // HOST or HOST:PORT
};

// Reads the option `arg` when it is one of ours: true when it was (`error`
// set when its value is bad), false for any other option.
bool readFlightGearOption(CommandLine& line, const std::string& arg, FlightGearChoice& choice, std::string& error);

// The usage lines of the options.
const char* flightGearUsage();

class FlightGearLink {
public:
    FlightGearLink() = default;
    ~FlightGearLink();
    FlightGearLink(const FlightGearLink&) = delete;
    FlightGearLink& operator=(const FlightGearLink&) = delete;

    // Listens for FlightGear (and starts it, when asked), attached to `sim`.
    // False with `error` when the port is taken, fgfs is not installed or
    // does not start.
    bool begin(const FlightGearChoice& choice, Simulation& sim, Log& log, std::string& error);

private:
    std::unique_ptr<flightgear::FlightGearFeed> feed_;
    Simulation* sim_ = nullptr;
    pid_t started_ = 0;
};

}  // namespace host::app
