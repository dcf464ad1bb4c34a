/*
 * Loads a whole file into memory and lists the names of its defined global and weak dynamic
 * symbols. It walks the section headers to the first dynamic symbol table, follows that table's
 * link to its string table, and appends each name to the caller's list.
 */
#include "host/core/elf_symbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace host {

namespace {
template <class T>
bool readAt(const std::vector<char>& file, size_t offset, T& out) {
    // The order of the tests keeps the subtraction from wrapping.
    if (offset > file.size() || sizeof(T) > file.size() - offset) return false;
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}
}  // namespace

// Names are appended as they are found, so on failure the list may already hold some.
bool exportedSymbols(const std::string& path, std::vector<std::string>& names, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Elf64_Ehdr header;
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        error = "not an ELF file";
        return false;
    }
    if (header.e_ident[EI_CLASS] != ELFCLASS64) {
        error = "not a 64-bit ELF file";
        return false;
    }
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        // Steps by the entry size the file states, and each read is checked on its own.
        if (!readAt(file, header.e_shoff + size_t(i) * header.e_shentsize, section)) {
            error = "section table runs past the end of the file";
            return false;
        }
        if (section.sh_type != SHT_DYNSYM) continue;
        Elf64_Shdr strings;
        if (!readAt(file, header.e_shoff + size_t(section.sh_link) * header.e_shentsize, strings)) {
            error = "string table header runs past the end of the file";
            return false;
        }
        // An entry size of 0 would divide by zero; it counts as an empty table, which succeeds
        // without names.
        const size_t count = section.sh_entsize ? section.sh_size / section.sh_entsize : 0;
        for (size_t k = 1; k < count; ++k) {
            Elf64_Sym symbol;
            if (!readAt(file, section.sh_offset + k * section.sh_entsize, symbol)) {
                error = "symbol table runs past the end of the file";
                return false;
            }
            const unsigned bind = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            const size_t at = strings.sh_offset + symbol.st_name;
            if (at >= file.size()) {
                error = "symbol name outside the file";
                return false;
            }
            // Without a terminator, the name stops at the end of the file.
            names.emplace_back(file.data() + at, strnlen(file.data() + at, file.size() - at));
        }
        return true;
    }
    error = "no dynamic symbol table";
    return false;
}

}  // namespace host
