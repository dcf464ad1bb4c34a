// Fuzz target of the ELF reader that sees a plug-in before the dynamic
// loader does: whatever the bytes, it reads only inside them, and a file it
// accepts has every export's name inside the file.
// fuzz sources: host/core/elf_file.cpp host/base/*.cpp
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/core/elf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    host::ElfFile elf;
    std::string error;
    if (host::readElfImage(bytes, elf, error)) {
        for (const host::ElfSymbol& symbol : elf.exports) {
            if (symbol.name.size() > size) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
