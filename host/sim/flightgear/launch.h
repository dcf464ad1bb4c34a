// Starting FlightGear for the feed: the fgfs command line that sends us its
// packets and opens its property server, run from an argument vector (never
// through a shell) in a process group of its own, so it is stopped whole.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "host/sim/flightgear/feed.h"

namespace host::flightgear {

// The folder FlightGear is given with --data: it holds Protocol/panelhost.xml.
// Installed beside panelhost's data, else the source tree's.
std::string protocolFolder();

// The program on PATH, then in /usr/games (where Debian puts fgfs); empty
// when it is in neither.
std::string findProgram(const std::string& name);

// FlightGear's options for the feed: our protocol folder, its packets 20
// times a second to this machine's `listen` port, its property server on
// settings.propertyPort, then the aircraft and place, then `extra`.
std::vector<std::string> flightGearOptions(const FeedSettings& settings, const std::string& ourAddress,
                                           const std::vector<std::string>& extra);
// The options a start from panelhost adds: the c172p at Oakland, runway 29.
std::vector<std::string> defaultFlight();

// The command line as a person would type it, for messages.
std::string commandText(const std::vector<std::string>& argv);

// Starts argv[0] (looked up on PATH, then /usr/games) with argv, in a
// process group of its own, sent SIGTERM should this process end first;
// false with `error`. With `output`, the program's standard output and
// error go to that file (made anew) instead of ours.
bool startProgram(const std::vector<std::string>& argv, pid_t& pid, std::string& error,
                  const std::string& output = "");
// Where a FlightGear we start writes its own messages: fgfs.log in
// panelhost's folder of the user's cache ($XDG_CACHE_HOME, else ~/.cache),
// made if missing; empty when there is no such folder.
std::string flightGearLogPath();
// Asks the program's process group to end, then ends it after `graceSeconds`.
void stopProgram(pid_t pid, double graceSeconds = 5.0);

}  // namespace host::flightgear
