/*
 * Checks a header version against the two known ones and walks a gauge name up to its end or its
 * first fault.
 */
#include "host/rules/module_limits.h"

#include <cctype>

#include "framework/gauge_records.h"

namespace rules {

bool knownHeaderVersion(uint32_t version) { return version == HeaderVersion610 || version == HeaderVersion700; }

std::string gaugeNameProblem(const char* name) {
    if (!name) return "is null";
    size_t n = 0;
    while (name[n] != '\0') {
        // Tested before the character is looked at, so an unterminated name is read for at most
        // kMaxNameLength + 1 bytes.
        if (n >= kMaxNameLength) return "is longer than " + std::to_string(kMaxNameLength) + " characters";
        if (!std::isprint(static_cast<unsigned char>(name[n]))) return "holds a character that is not printable";
        ++n;
    }
    return n == 0 ? "is empty" : "";
}

}  // namespace rules
