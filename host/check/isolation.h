// Running work on a plug-in in a child process, so that a plug-in which
// crashes or never returns takes only the child with it: the caller learns
// what it was doing and goes on with the next file.
#pragma once

#include <functional>
#include <string>

namespace host::check {

using LineSink = std::function<void(const std::string&)>;

struct IsolatedOutcome {
    bool finished = false;   // the work returned
    int exitCode = 0;        // what it returned
    std::string failure;     // otherwise how the child ended: "crashed (signal 11, Segmentation fault)"
    std::string lastStep;    // the last step the work announced
};

// Runs work(line, step) in a child process. Each text the work passes to
// `line` is handed to `onLine` in this process as it arrives, one call per
// text line; `step` announces where the work is. What the work writes to
// stderr goes to this process's stderr. A child that has not ended after
// timeoutSeconds is stopped.
IsolatedOutcome runIsolated(const std::function<int(const LineSink& line, const LineSink& step)>& work,
                            const LineSink& onLine, unsigned timeoutSeconds);

}  // namespace host::check
