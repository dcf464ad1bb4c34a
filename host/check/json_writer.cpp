/*
 * Appends JSON text to one string as the calls come in. A stack holds one entry per open object or
 * array and whether it is still empty; from this the shared step before each key or value works
 * out comma, line break and indent. Callers must give a key before each value in an object and
 * match each begin with its end, as the nesting is not checked.
 */
#include "host/check/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host::check {

std::string JsonWriter::quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    out += escape;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

void JsonWriter::newline() {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

// A value after a key stays on the key's line, since the key has already placed the comma and line
// break. Anything else starts a new line, with a comma unless it is the first in its level.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_ += ',';
    level.empty = false;
    newline();
}

JsonWriter& JsonWriter::key(const std::string& name) {
    beforeValue();
    out_ += quoted(name) + ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    // The false sets the array member; "empty" keeps its default of true.
    levels_.push_back({false});
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    levels_.push_back({true});
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // Emptiness is read before the level is dropped, and the line break comes after, so the
    // bracket lines up with the line that opened it. An empty object stays "{}".
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) newline();
    out_ += '}';
    if (levels_.empty()) out_ += '\n';
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) newline();
    out_ += ']';
    if (levels_.empty()) out_ += '\n';
    return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
    beforeValue();
    out_ += quoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(const char* text) { return text ? value(std::string(text)) : null(); }

JsonWriter& JsonWriter::value(double number) {
    // Must come before beforeValue(), because null() calls that itself and a second call would add
    // a stray comma.
    if (!std::isfinite(number)) return null();
    beforeValue();
    // The shortest text that reads back as the same number.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    out_.append(text, end);
    return *this;
}

JsonWriter& JsonWriter::value(int64_t number) {
    beforeValue();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(uint64_t number) {
    beforeValue();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    return *this;
}

}  // namespace host::check
