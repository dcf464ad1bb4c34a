// What the host reads of a plug-in's file before the dynamic loader sees it.
//
// The dynamic loader maps a shared object's segments as its program headers
// describe them and trusts every offset: a file cut short (an interrupted
// copy) maps pages past its end, and touching them ends the process with a
// bus error. So the loader first reads the file itself: a regular file of a
// sane size, a 64-bit little-endian ELF shared object for this machine, its
// program headers, every loadable segment and the dynamic section inside the
// file, and its section headers and dynamic symbol table inside the file
// too. From the symbol table it takes the exported symbols with their sizes,
// so the records the host walks later are bounded by what the module itself
// says they hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ElfSymbol {
    std::string name;
    uint64_t value = 0;   // address relative to the load base
    uint64_t size = 0;    // bytes, as the symbol table gives it
};

struct ElfFile {
    std::vector<ElfSymbol> exports;   // defined global and weak dynamic symbols

    // The export of that name, or null.
    const ElfSymbol* find(const std::string& name) const;
};

// Reads and checks the file at `path`. False with what is wrong (without the
// path) when it cannot be mapped safely or has no dynamic symbol table.
bool readElfFile(const std::string& path, ElfFile& elf, std::string& error);
// The same on the file's bytes.
bool readElfImage(std::string_view bytes, ElfFile& elf, std::string& error);

// The names of the exports only, for the export check and the validator.
bool exportedSymbols(const std::string& path, std::vector<std::string>& names, std::string& error);

}  // namespace host
