// Running a command line from a test, as a user at a shell would.
#pragma once

#include <string>
#include <vector>

namespace panel_test {

// Runs `command` through the shell with its standard error joined to its
// standard output, which lands in `output`. Returns its exit status, or -1
// when it could not be run or did not exit normally.
int runCommand(const std::string& command, std::string& output);

// What one of panelhost's commands returned and printed, run in this process.
struct CommandRun {
    int status = 0;
    std::string out, err;
};

// Runs `command` (renderCommand, flyCommand, ...) as `panelhost NAME ARGS...`
// would, capturing its standard output and error.
CommandRun runInProcess(int (*command)(int, char**), const char* name, std::vector<std::string> args);

}  // namespace panel_test
