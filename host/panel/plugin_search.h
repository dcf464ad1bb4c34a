// Where a panel's plug-ins are found: the folder of the panel file first,
// then the gauge folders in the order given. A module "Name" is the file
// "Name.gauge"; when no file has exactly that name, a file whose name differs
// only in case is taken, as panel files written for case-blind systems expect.
#pragma once

#include <string>
#include <vector>

namespace host {

// The folder the build puts its plug-ins in: the default gauge folder.
const char* builtGaugeFolder();

// The path of the plug-in for `module`, or "" when no folder holds it.
std::string findPlugin(const std::string& module, const std::vector<std::string>& folders);

}  // namespace host
