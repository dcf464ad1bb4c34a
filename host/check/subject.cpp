/*
 * Names phases and elements as the findings print them, and sets up and tears down a Subject.
 */
#include "host/check/subject.h"

#include <dlfcn.h>

#include "host/rules/element_kinds.h"

namespace host::check {

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Install: return "install";
        case Phase::Update: return "update";
        case Phase::Generate: return "generate";
        case Phase::Draw: return "draw";
        case Phase::Kill: return "kill";
    }
    return "?";
}

Subject::Subject(std::string filePath) : path(std::move(filePath)) {
    const size_t slash = path.find_last_of('/');
    // Without a slash the whole path is the name; "a/b.so" gives "b.so".
    fileName = slash == std::string::npos ? path : path.substr(slash + 1);
}

Subject::~Subject() {
    // Runs before the members are destroyed, so no member's destructor may touch the plug-in's
    // mapped memory.
    if (handle) dlclose(handle);
}

std::string elementLabel(const ElementHeader& element, int index) {
    std::string label = "element " + std::to_string(index) + " (" + rules::elementKindName(element.kind);
    if (element.kind != String) label += ", bitmap " + std::to_string(element.resource);
    return label + ")";
}

}  // namespace host::check
