// Running a command line from a test, as a user at a shell would.
#pragma once

#include <string>

namespace panel_test {

// Runs `command` through the shell with its standard error joined to its
// standard output, which lands in `output`. Returns its exit status, or -1
// when it could not be run or did not exit normally.
int runCommand(const std::string& command, std::string& output);

}  // namespace panel_test
