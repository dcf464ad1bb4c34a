/*
 * Cuts outside text first and replaces its control bytes afterwards, so the work is bounded by the
 * limit and not by the input.
 */
#include "host/base/quoting.h"

namespace host {

std::string excerpt(const std::string& text, size_t most) {
    const bool cut = text.size() > most;
    std::string out = text.substr(0, cut ? most : text.size());
    for (char& c : out) {
        // The cast lets bytes from 0x80 up through; as a signed char they would be negative and
        // count as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return cut ? out + "..." : out;
}

std::string quote(const std::string& text) { return "\"" + excerpt(text) + "\""; }

}  // namespace host
