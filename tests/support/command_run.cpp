/*
 * Runs commands for tests either as a shell child read through a pipe or as a direct call with
 * gtest capturing this process's output.
 */
#include "tests/support/command_run.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace panel_test {

int runCommand(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code, so it gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CommandRun runInProcess(int (*command)(int, char**), const char* name, std::vector<std::string> args) {
    // The name goes in first because argv points into these strings, and a later insertion could
    // move them.
    args.insert(args.begin(), name);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CommandRun run;
    run.status = command(int(argv.size()), argv.data());
    std::fflush(stdout);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

}  // namespace panel_test
