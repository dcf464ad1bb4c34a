/*
 * Chooses the navaid file by precedence and loads its stations into the simulation's radio,
 * falling back to the shipped file.
 */
#include "host/app/navaids.h"

#include <filesystem>

#include "host/base/files.h"
#include "host/sim/radio/navaid_file.h"
#include "host/sim/simulation.h"

namespace host::app {

std::string defaultNavaidFile() {
    namespace fs = std::filesystem;
    // An empty path or a missing file here falls through to the source tree's copy; the error code
    // keeps the test from throwing.
    const std::string installed = besideProgram(PANEL_INSTALLED_NAVAIDS);
    std::error_code ec;
    if (!installed.empty() && fs::is_regular_file(installed, ec)) return installed;
    return PANEL_SOURCE_NAVAIDS;
}

bool loadNavaids(Simulation& simulation, const std::string& commandLine, const std::string& scenario,
                 const std::string& panel, Log& log) {
    const std::string path = !commandLine.empty() ? commandLine
                             : !scenario.empty()  ? scenario
                             : !panel.empty()     ? panel
                                                  : defaultNavaidFile();
    std::vector<radio::Navaid> stations;
    const bool read = radio::readNavaids(path, log, stations);
    if (!read) log.warning(path + ": the radio world has no stations; every navigation flag stays in view");
    // Runs after a failed read too, so the radio gets whatever readNavaids left in `stations`.
    simulation.radio().load(std::move(stations));
    return read;
}

}  // namespace host::app
