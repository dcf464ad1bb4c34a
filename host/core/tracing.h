// A record of every service call a plug-in makes: the host hands the module a
// wrapping table that notes each call with its arguments and then forwards
// it. Tests read the calls as text; the validator reads the arguments as
// they were passed. Calls are noted in `calls` of the trace the host was
// given when it loaded the module (Host::traceServices).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host_services.h"

namespace host {

struct TracedCall {
    std::string operation;   // "installElements"
    std::string arguments;   // "root=TALMIR-...#0 module=set"

    // The arguments as passed; those a service does not take stay empty.
    const void* first = nullptr;          // the root element, the area list or the variable record
    const GaugeHeader* header = nullptr;  // mouse-area calls
    InstanceHandle module = nullptr;      // installElements
    int32_t width = 0, height = 0;        // installMouseAreas
    uint32_t phase = 0;                   // generateElements
    int32_t variable = 0;                 // initVar, readVar: the record's id
    uint32_t keyEvent = 0;                // sendKeyEvent
    int32_t value = 0;                    // sendKeyEvent
};

class ServiceTrace {
public:
    ServiceTrace() = default;
    // Calls made after the trace is gone are forwarded unrecorded.
    ~ServiceTrace();
    ServiceTrace(const ServiceTrace&) = delete;
    ServiceTrace& operator=(const ServiceTrace&) = delete;

    // The wrapping table; it forwards to `inner`. One trace records at a
    // time: wrapping again moves the recording to this trace.
    const HostServices* wrap(const HostServices* inner);

    std::vector<TracedCall> calls;
    void clear() { calls.clear(); }
    // Operation names in order, "a b c".
    std::string operations() const;
    size_t count(const std::string& operation) const;
};

}  // namespace host
