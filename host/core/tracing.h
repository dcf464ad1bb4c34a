// A record of every service call a plug-in makes, for tests: the host hands
// the module a wrapping table that logs each call with its arguments and then
// forwards it.
#pragma once

#include <string>
#include <vector>

#include "framework/host_services.h"

namespace host {

struct TracedCall {
    std::string operation;   // "installElements"
    std::string arguments;   // "root=TALMIR-...#0 module=..."
};

class ServiceTrace {
public:
    // The wrapping table; it forwards to `inner`.
    const HostServices* wrap(const HostServices* inner);

    std::vector<TracedCall> calls;
    void clear() { calls.clear(); }
    // Operation names in order, "a b c", optionally only those matching a filter.
    std::string operations() const;
    size_t count(const std::string& operation) const;
};

}  // namespace host
