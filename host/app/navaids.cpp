#include "host/app/navaids.h"

#include <filesystem>

#include "host/sim/radio/navaid_file.h"
#include "host/sim/simulation.h"

namespace host::app {

std::string defaultNavaidFile() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = (program.parent_path() / PANEL_INSTALLED_NAVAIDS).lexically_normal();
        if (fs::is_regular_file(installed, ec)) return installed.string();
    }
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
    simulation.radio().load(std::move(stations));
    return read;
}

}  // namespace host::app
