// The memory a loaded plug-in owns: its mapped segments, with what each may
// be used for. Every record, list, string and routine the host follows from
// a module's exports is checked to lie here before it is read, so a damaged
// pointer is a refusal with a message instead of a crash.
//
// Data the host only reads must lie in a readable segment; records the host
// writes its working fields into (gauge headers, elements) in a writable one
// outside the part made read-only after relocation; routines and callbacks
// in an executable one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

class ModuleMemory {
public:
    enum Use : unsigned { Read = 1, Write = 2, Execute = 4 };

    // The segments of a library opened with dlopen. False with a reason when
    // they cannot be found.
    static bool ofLibrary(void* handle, ModuleMemory& memory, std::string& error);

    // A range the module owns, [begin, begin + size), for `uses` (a mask of
    // Use). Ranges made read-only after relocation are added with readOnly().
    void add(uintptr_t begin, size_t size, unsigned uses);
    void readOnly(uintptr_t begin, size_t size);

    // `size` bytes from `p` lie inside one range allowing every use in `uses`.
    bool holds(const void* p, size_t size, unsigned uses = Read) const;
    // The same for a record: `p` must also be aligned as its type requires,
    // since a damaged pointer may point anywhere.
    template <class T>
    bool holds(const T* p, size_t size, unsigned uses = Read) const {
        return reinterpret_cast<uintptr_t>(p) % alignof(T) == 0 && holds(static_cast<const void*>(p), size, uses);
    }
    bool holdsCode(const void* routine) const { return routine && holds(routine, 1, Execute); }
    // A NUL-ended string of at most `maxLength` characters starting at `s`
    // lies inside readable memory.
    bool holdsString(const char* s, size_t maxLength) const;

    bool empty() const { return ranges_.empty(); }

private:
    struct Range {
        uintptr_t begin, end;
        unsigned uses;
    };
    const Range* rangeOf(uintptr_t p) const;

    std::vector<Range> ranges_;
    std::vector<Range> readOnly_;
    // From the lowest range's start to the highest's end: most addresses
    // another module's check is asked about lie outside it.
    uintptr_t low_ = UINTPTR_MAX, high_ = 0;
};

}  // namespace host
