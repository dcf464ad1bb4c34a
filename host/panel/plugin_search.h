// Where a panel's plug-ins are found: the folder of the panel file first,
// then the folders given with --gauges in the order given, then the default
// gauge folder. The first folder that holds a module's file wins. A module "Name" is the file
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

// The folders searched for the plug-ins of the panel file at `panelPath`:
// its own folder ("." for a bare file name), then `gaugeFolders` in order,
// then builtGaugeFolder(). A folder already in the list is not repeated.
std::vector<std::string> pluginSearchPath(const std::string& panelPath, const std::vector<std::string>& gaugeFolders);

// The search path as --verbose prints it: a heading, then one numbered line
// per folder saying where it came from.
std::string describePluginSearchPath(const std::string& panelPath, const std::vector<std::string>& gaugeFolders);

// The path of the plug-in for `module`, or "" when no folder holds it.
std::string findPlugin(const std::string& module, const std::vector<std::string>& folders);

// The modules the folders hold: each plug-in file's name without ".gauge".
std::vector<std::string> pluginsIn(const std::vector<std::string>& folders);

}  // namespace host
