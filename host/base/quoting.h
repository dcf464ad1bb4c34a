// Outside text quoted in a message: a short excerpt, so a message about a
// 100 MB line is one line long, with control characters shown as "?" so it
// cannot break the terminal or the log.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// At most `most` bytes of `text`, cut with "...".
std::string excerpt(const std::string& text, size_t most = 60);
// The excerpt in double quotes.
std::string quote(const std::string& text);

}  // namespace host
