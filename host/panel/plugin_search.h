// Where a panel's plug-ins are found: the folder of the panel file first,
// then the gauge folders in the order given. A module "Name" is the file
// "Name.gauge"; when no file has exactly that name, a file whose name differs
// only in case is taken, as panel files written for case-blind systems expect.
#pragma once

#include <string>
#include <vector>

namespace host {

// The default gauge folder, found from the running program's own file
// (/proc/self/exe): the plug-ins installed beside an installed panelhost
// (<prefix>/lib/panelhost/gauges for <prefix>/bin/panelhost) when that folder
// exists, else the build's gauge folder beside a program of the build tree
// (build/gauges for build/bin/panelhost).
const char* builtGaugeFolder();

// The path of the plug-in for `module`, or "" when no folder holds it.
std::string findPlugin(const std::string& module, const std::vector<std::string>& folders);

}  // namespace host
