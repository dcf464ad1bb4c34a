/*
 * Keeps a log of the service calls made through a wrapping function table. Each wrapper builds a
 * TracedCall, passes it to record, then calls the same service in the inner table, so callers
 * still get the real behaviour. The table's functions take no context argument, so they reach the
 * trace and the inner table through two file-level pointers, which wrap sets. wrap must therefore
 * have run with a usable table before a wrapper is called.
 */
#include "host/core/tracing.h"

#include <cstdio>

namespace host {

namespace {
// The trace now recording; null means calls are forwarded without being noted.
ServiceTrace* gTrace = nullptr;
const HostServices* gInner = nullptr;

std::string describe(const GaugeHeader* gauge) { return gauge && gauge->name ? gauge->name : "null"; }
// A root with gauge name "ALT" and resource 3 reads "ALT#3"; without a gauge or a name it reads
// "?#3".
std::string describe(const ElementHeader* element) {
    if (!element) return "null";
    return std::string(element->gauge && element->gauge->name ? element->gauge->name : "?") + "#" +
           std::to_string(element->resource);
}
std::string areas(const MouseArea* list) { return list ? "areas=set" : "areas=null"; }

// The pointers in a call are stored as passed and own nothing, so a reader may compare them at any
// time but may follow them only while the module's objects live.
void record(TracedCall call) {
    if (gTrace) gTrace->calls.push_back(std::move(call));
}

void queryElements(ElementHeader* root) {
    // Noting comes before forwarding, so the text shows the arguments as they stood before the
    // service could change them, and any calls made from inside the service are listed after this
    // one.
    record({.operation = "queryElements", .arguments = "root=" + describe(root), .first = root});
    gInner->queryElements(root);
}
void installElements(ElementHeader* root, InstanceHandle module) {
    record({.operation = "installElements",
            .arguments = "root=" + describe(root) + (module ? " module=set" : " module=null"),
            .first = root,
            .module = module});
    gInner->installElements(root, module);
}
void installMouseAreas(MouseArea* list, GaugeHeader* gauge, int32_t width, int32_t height) {
    // Designated initialisers must keep the order in which TracedCall declares its fields; those
    // left out keep their defaults.
    record({.operation = "installMouseAreas",
            .arguments = areas(list) + " gauge=" + describe(gauge) + " size=" + std::to_string(width) + "x" +
                         std::to_string(height),
            .first = list,
            .header = gauge,
            .width = width,
            .height = height});
    gInner->installMouseAreas(list, gauge, width, height);
}
void registerMouseAreas(MouseArea* list, GaugeHeader* gauge) {
    record({.operation = "registerMouseAreas",
            .arguments = areas(list) + " gauge=" + describe(gauge),
            .first = list,
            .header = gauge});
    gInner->registerMouseAreas(list, gauge);
}
void initializeElements(ElementHeader* root) {
    record({.operation = "initializeElements", .arguments = "root=" + describe(root), .first = root});
    gInner->initializeElements(root);
}
void updateElements(ElementHeader* root) {
    record({.operation = "updateElements", .arguments = "root=" + describe(root), .first = root});
    gInner->updateElements(root);
}
void generateElements(ElementHeader* root, uint32_t phase) {
    record({.operation = "generateElements",
            .arguments = "root=" + describe(root) + " phase=" + std::to_string(phase),
            .first = root,
            .phase = phase});
    gInner->generateElements(root, phase);
}
void drawElements(ElementHeader* root) {
    record({.operation = "drawElements", .arguments = "root=" + describe(root), .first = root});
    gInner->drawElements(root);
}
void unregisterMouseAreas(MouseArea* list, GaugeHeader* gauge) {
    record({.operation = "unregisterMouseAreas",
            .arguments = areas(list) + " gauge=" + describe(gauge),
            .first = list,
            .header = gauge});
    gInner->unregisterMouseAreas(list, gauge);
}
void killElements(ElementHeader* root) {
    record({.operation = "killElements", .arguments = "root=" + describe(root), .first = root});
    gInner->killElements(root);
}
void sendKeyEvent(KeyEventId event, int32_t value) {
    char text[48];
    // The longest text, with eight hex digits and an eleven-character value, takes 34 characters
    // and the terminator, so 48 bytes hold it.
    std::snprintf(text, sizeof text, "event=0x%X value=%d", event, value);
    record({.operation = "sendKeyEvent", .arguments = text, .keyEvent = event, .value = value});
    gInner->sendKeyEvent(event, value);
}
void initVar(HostVar* var) {
    // A null record is noted as id 0, and the null itself is still forwarded.
    const int32_t id = var ? var->id : 0;
    record({.operation = "initVar", .arguments = "id=" + std::to_string(id), .first = var, .variable = id});
    gInner->initVar(var);
}
void readVar(HostVar* var) {
    const int32_t id = var ? var->id : 0;
    record({.operation = "readVar", .arguments = "id=" + std::to_string(id), .first = var, .variable = id});
    gInner->readVar(var);
}

// The entries are positional: their order must match the fields of HostServices, size first.
// Several services share a signature, so swapping two of them would still compile.
const HostServices kTracingTable = {
    sizeof(HostServices), queryElements,      installElements, installMouseAreas, registerMouseAreas,
    initializeElements,   updateElements,     generateElements, drawElements,     unregisterMouseAreas,
    killElements,         sendKeyEvent,       initVar,          readVar,
};
}  // namespace

ServiceTrace::~ServiceTrace() {
    // Only the current trace clears the pointer; destroying an older one must not stop the
    // recording that a later wrap moved elsewhere.
    if (gTrace == this) gTrace = nullptr;
}

const HostServices* ServiceTrace::wrap(const HostServices* inner) {
    // There is one inner table for the whole program, so wrapping again also redirects the calls
    // of modules that already hold the table.
    gInner = inner;
    gTrace = this;
    return &kTracingTable;
}

std::string ServiceTrace::operations() const {
    std::string out;
    // The separator is added only once there is text, so two calls give "initVar readVar" with no
    // leading space.
    for (const TracedCall& call : calls) out += (out.empty() ? "" : " ") + call.operation;
    return out;
}

size_t ServiceTrace::count(const std::string& operation) const {
    size_t n = 0;
    // The comparison adds 1 for an exact, case-sensitive match and 0 otherwise.
    for (const TracedCall& call : calls) n += call.operation == operation;
    return n;
}

}  // namespace host
