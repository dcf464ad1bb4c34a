// A small JSON writer: objects, arrays, strings, numbers, booleans and null,
// indented two spaces, with the commas and escapes done for the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host::check {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the enclosing object.
    JsonWriter& key(const std::string& name);

    JsonWriter& value(const std::string& text);
    JsonWriter& value(const char* text);
    JsonWriter& value(double number);   // not finite: null
    JsonWriter& value(int64_t number);
    JsonWriter& value(int32_t number) { return value(int64_t(number)); }
    JsonWriter& value(uint32_t number) { return value(int64_t(number)); }
    JsonWriter& value(uint64_t number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    // key(name).value(v)
    template <class T>
    JsonWriter& field(const std::string& name, const T& v) {
        key(name);
        return value(v);
    }

    // The document, ended by a newline once the outermost value is closed.
    const std::string& text() const { return out_; }

    static std::string quoted(const std::string& text);

private:
    void beforeValue();
    void newline();

    struct Level {
        bool array;
        bool empty = true;
    };
    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace host::check
