// The navaid file a panelhost run loads into the radio world: the one given
// with --navaids, else the scenario's (navaids FILE), else the panel file's
// ([Radio] navaids=), else the Bay-area stations panelhost ships
// (share/panelhost/navaids/bay-area.dat beside the installed program, or the
// source tree's data/navaids/ in a build).
#pragma once

#include <string>

#include "host/base/log.h"

namespace host {
class Simulation;
}

namespace host::app {

// The shipped file's path.
std::string defaultNavaidFile();

// Loads the first file named (command line, scenario, panel; "" for none) or
// the shipped one. A file that cannot be read or is not navaid data is
// reported; the run goes on without stations, every receiver flagged.
// Returns false in that case.
bool loadNavaids(Simulation& simulation, const std::string& commandLine, const std::string& scenario,
                 const std::string& panel, Log& log);

}  // namespace host::app
