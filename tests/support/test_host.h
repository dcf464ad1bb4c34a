// A host for one test, with the log it writes to and a trace of the plug-in
// service calls it can keep. Every test that needs a host builds it here, so
// how a host is put together is written down once.
#pragma once

#include <string>

#include "host/core/host.h"
#include "host/base/log.h"
#include "host/core/tracing.h"

namespace panel_test {

struct TestHost {
    TestHost() = default;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // The log's first line, or nothing: for the message of a failed assertion.
    std::string firstLogLine() const { return log.lines.empty() ? std::string() : log.lines.front().text; }

    host::CapturedLog log;
    host::ServiceTrace trace;
    host::Host host{log};
};

}  // namespace panel_test
