#include "host/core/tracing.h"

#include <cstdio>

namespace host {

namespace {
ServiceTrace* gTrace = nullptr;
const HostServices* gInner = nullptr;

std::string describe(const ElementHeader* element) {
    if (!element) return "null";
    return std::string(element->gauge && element->gauge->name ? element->gauge->name : "?") + "#" +
           std::to_string(element->resource);
}
std::string describe(const GaugeHeader* gauge) { return gauge && gauge->name ? gauge->name : "null"; }

void record(const char* operation, std::string arguments) {
    if (gTrace) gTrace->calls.push_back({operation, std::move(arguments)});
}

void queryElements(ElementHeader* root) {
    record("queryElements", "root=" + describe(root));
    gInner->queryElements(root);
}
void installElements(ElementHeader* root, InstanceHandle module) {
    record("installElements", "root=" + describe(root) + std::string(module ? " module=set" : " module=null"));
    gInner->installElements(root, module);
}
void installMouseAreas(MouseArea* areas, GaugeHeader* gauge, int32_t width, int32_t height) {
    record("installMouseAreas", std::string(areas ? "areas=set" : "areas=null") + " gauge=" + describe(gauge) +
                                    " size=" + std::to_string(width) + "x" + std::to_string(height));
    gInner->installMouseAreas(areas, gauge, width, height);
}
void registerMouseAreas(MouseArea* areas, GaugeHeader* gauge) {
    record("registerMouseAreas", std::string(areas ? "areas=set" : "areas=null") + " gauge=" + describe(gauge));
    gInner->registerMouseAreas(areas, gauge);
}
void initializeElements(ElementHeader* root) {
    record("initializeElements", "root=" + describe(root));
    gInner->initializeElements(root);
}
void updateElements(ElementHeader* root) {
    record("updateElements", "root=" + describe(root));
    gInner->updateElements(root);
}
void generateElements(ElementHeader* root, uint32_t phase) {
    record("generateElements", "root=" + describe(root) + " phase=" + std::to_string(phase));
    gInner->generateElements(root, phase);
}
void drawElements(ElementHeader* root) {
    record("drawElements", "root=" + describe(root));
    gInner->drawElements(root);
}
void unregisterMouseAreas(MouseArea* areas, GaugeHeader* gauge) {
    record("unregisterMouseAreas", std::string(areas ? "areas=set" : "areas=null") + " gauge=" + describe(gauge));
    gInner->unregisterMouseAreas(areas, gauge);
}
void killElements(ElementHeader* root) {
    record("killElements", "root=" + describe(root));
    gInner->killElements(root);
}
void sendKeyEvent(KeyEventId event, int32_t value) {
    char text[48];
    std::snprintf(text, sizeof text, "event=0x%X value=%d", event, value);
    record("sendKeyEvent", text);
    gInner->sendKeyEvent(event, value);
}
void initVar(HostVar* var) {
    record("initVar", "id=" + std::to_string(var ? var->id : 0));
    gInner->initVar(var);
}
void readVar(HostVar* var) {
    record("readVar", "id=" + std::to_string(var ? var->id : 0));
    gInner->readVar(var);
}

const HostServices kTracingTable = {
    sizeof(HostServices), queryElements,      installElements, installMouseAreas, registerMouseAreas,
    initializeElements,   updateElements,     generateElements, drawElements,     unregisterMouseAreas,
    killElements,         sendKeyEvent,       initVar,          readVar,
};
}  // namespace

const HostServices* ServiceTrace::wrap(const HostServices* inner) {
    gInner = inner;
    gTrace = this;
    return &kTracingTable;
}

std::string ServiceTrace::operations() const {
    std::string out;
    for (const TracedCall& call : calls) out += (out.empty() ? "" : " ") + call.operation;
    return out;
}

size_t ServiceTrace::count(const std::string& operation) const {
    size_t n = 0;
    for (const TracedCall& call : calls) n += call.operation == operation;
    return n;
}

}  // namespace host
