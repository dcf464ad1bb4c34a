/*
 * Every message reaches the sink through write. The default sink prints to stderr, and
 * CapturedLog's own sink stores the lines that contains and errorCount scan.
 */
#include "host/base/log.h"

#include <algorithm>
#include <cstdio>

namespace host {

Log::Log()
    : sink_([](Severity severity, const std::string& message) {
          const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
          std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
      }) {}

void Log::write(Severity severity, const std::string& message) {
    // Calling an empty std::function throws, so a log built with an empty sink drops the message
    // here.
    if (sink_) sink_(severity, message);
}

void Log::once(Severity severity, const std::string& message) {
    // The text alone is compared: a warning logged through once also silences a later error with
    // the same words.
    if (std::find(seen_.begin(), seen_.end(), message) != seen_.end()) return;
    seen_.push_back(message);
    write(severity, message);
}

bool CapturedLog::contains(const std::string& fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t CapturedLog::errorCount() const {
    return size_t(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.severity == Severity::Error; }));
}

}  // namespace host
