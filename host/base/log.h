// The host's message log. Every error about outside input (a plug-in, a
// bitmap, a panel file) goes through here as one line that names the file and
// what is wrong. Messages go to stderr unless a test or the front end captures
// them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

enum class Severity { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(Severity, const std::string&)>;

    Log();  // writes to stderr
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void info(const std::string& message) { write(Severity::Info, message); }
    void warning(const std::string& message) { write(Severity::Warning, message); }
    void error(const std::string& message) { write(Severity::Error, message); }
    // Logs a message only the first time this exact text is seen.
    void once(Severity severity, const std::string& message);

    void write(Severity severity, const std::string& message);

private:
    Sink sink_;
    std::vector<std::string> seen_;
};

// A log that keeps its lines, for tests and for checks that report findings.
class CapturedLog : public Log {
public:
    CapturedLog()
        : Log([this](Severity s, const std::string& m) { lines.push_back({s, m}); }) {}
    struct Line {
        Severity severity;
        std::string text;
    };
    std::vector<Line> lines;
    bool contains(const std::string& fragment) const;
    size_t errorCount() const;
};

}  // namespace host
