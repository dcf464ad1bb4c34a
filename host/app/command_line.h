// Reading a command's arguments: "--name value", "--name=value" and plain
// words, for the panelhost commands that take options. A value that is a
// number is read with host::parseDecimal, as panel files read theirs.
#pragma once

#include <optional>
#include <string>

#include "host/base/numbers.h"

namespace host::app {

class CommandLine {
public:
    // argv[0] is the command's own name and is skipped.
    CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Moves to the next argument; false when there are no more.
    bool next() {
        if (++index_ >= argc_) return false;
        word_ = argv_[index_];
        inlineValue_.reset();
        const size_t equals = word_.find('=');
        if (word_.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue_ = word_.substr(equals + 1);
            word_.resize(equals);
        }
        return true;
    }

    // The argument; for "--name=value", the name alone.
    const std::string& word() const { return word_; }

    // The option's value: what followed "=", else the next argument.
    bool value(std::string& out) {
        if (inlineValue_) {
            out = *inlineValue_;
            return true;
        }
        if (index_ + 1 >= argc_) return false;
        out = argv_[++index_];
        return true;
    }

    // An option's optional value: what followed "=", else the next argument
    // when `isValue` takes it for one (so a plain word after the option stays
    // an argument of its own).
    bool optionalValue(std::string& out, bool (*isValue)(const std::string&)) {
        if (inlineValue_) {
            out = *inlineValue_;
            return true;
        }
        if (index_ + 1 >= argc_ || !isValue(argv_[index_ + 1])) return false;
        out = argv_[++index_];
        return true;
    }

private:
    int argc_;
    char** argv_;
    int index_ = 0;
    std::string word_;
    std::optional<std::string> inlineValue_;
};

}  // namespace host::app
