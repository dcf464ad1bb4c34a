/*
 * Checks the bytes of a shared object and collects its exported symbols. The checks run in a fixed
 * order, header, program headers, section headers with the symbol table, then relocations, and the
 * first that fails ends the run with a reason. The order matters because later steps read through
 * offsets and counts that earlier ones have bounded, often without looking at the result of the
 * read again. The symbol count found with the exports is passed on to bound the symbol indices in
 * the relocations.
 */
#include "host/core/elf_file.h"

#include <elf.h>

#include <cstring>

#include "host/base/files.h"

namespace host {

namespace {

#if defined(__x86_64__)
// The machine number is fixed when the host is built, so a plug-in must match the host's own
// processor.
constexpr unsigned kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kMachine = EM_AARCH64;
#else
#error "no ELF machine number for this processor"
#endif

// Copies a record out instead of casting a pointer, since an offset taken from the file need not
// be aligned for T. Returns false and leaves `out` untouched when the record does not fit.
template <class T>
bool readAt(std::string_view file, uint64_t offset, T& out) {
    // Subtracting only after the first test avoids a sum that could wrap. With 100 bytes, offset
    // 96 and an 8-byte record, 8 > 4 refuses the read.
    if (offset > file.size() || sizeof(T) > file.size() - offset) return false;
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// [offset, offset + size) lies inside the file.
bool inside(std::string_view file, uint64_t offset, uint64_t size) {
    // An empty range exactly at the end of the file counts as inside.
    return offset <= file.size() && size <= file.size() - offset;
}

// Fills `header` for the steps that follow. The identification bytes are tested before the wider
// fields, because class and byte order decide whether those fields can be read through Elf64_Ehdr
// at all.
bool checkHeader(std::string_view file, Elf64_Ehdr& header, std::string& error) {
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        // A file of 40 bytes that begins with the ELF magic is reported as cut short; one without
        // the magic, or too short to hold it, is reported as no shared object.
        error = file.size() < sizeof header && file.size() >= SELFMAG &&
                        std::memcmp(file.data(), ELFMAG, SELFMAG) == 0
                    ? "ELF header cut short (" + std::to_string(file.size()) + " bytes)"
                    : "is not an ELF shared object";
        return false;
    }
    if (header.e_ident[EI_CLASS] != ELFCLASS64) {
        error = "is not a 64-bit ELF file";
        return false;
    }
    if (header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_ident[EI_VERSION] != EV_CURRENT) {
        error = "is not a little-endian ELF file of version 1";
        return false;
    }
    if (header.e_type != ET_DYN) {
        error = "is an ELF file but not a shared object (type " + std::to_string(header.e_type) + ")";
        return false;
    }
    if (header.e_machine != kMachine) {
        error = "is a shared object for another processor (machine " + std::to_string(header.e_machine) + ")";
        return false;
    }
    return true;
}

// Bounds the program header table and the file part of its loadable and dynamic segments.
// fileOffsetOf, inMemory and checkRelocations rely on this and read the table again without
// checking.
bool checkSegments(std::string_view file, const Elf64_Ehdr& header, std::string& error) {
    // The entry size must match exactly, because the loops step by sizeof(Elf64_Phdr). The 16-bit
    // count is widened before multiplying, so the product cannot overflow.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        !inside(file, header.e_phoff, uint64_t(header.e_phnum) * sizeof(Elf64_Phdr))) {
        error = "program headers lie outside the file (a cut-short or damaged copy?)";
        return false;
    }
    int loads = 0;
    bool dynamicFound = false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        readAt(file, header.e_phoff + uint64_t(i) * sizeof segment, segment);
        // Segments of other types are skipped, so odd values in them do not refuse a file.
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
        const std::string which = (segment.p_type == PT_LOAD ? "loadable segment " : "dynamic section ") +
                                  std::to_string(i);
        if (!inside(file, segment.p_offset, segment.p_filesz)) {
            error = which + " runs past the end of the file (to byte " +
                    std::to_string(segment.p_offset + segment.p_filesz) + " of " + std::to_string(file.size()) +
                    "): the file is cut short or damaged";
            return false;
        }
        // Memory beyond the file part is zero-filled, so p_memsz may be larger than p_filesz but
        // not smaller.
        if (segment.p_filesz > segment.p_memsz) {
            error = which + " holds more bytes in the file than in memory";
            return false;
        }
        if (segment.p_type == PT_LOAD) {
            ++loads;
            // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 6 & 5
            // is 4 and is refused. Alignments 0 and 1 both mean none.
            if (segment.p_align > 1 && (segment.p_align & (segment.p_align - 1)) != 0) {
                error = which + " has an alignment that is not a power of two";
                return false;
            }
        } else {
            dynamicFound = true;
        }
    }
    if (loads == 0) {
        error = "has no loadable segment";
        return false;
    }
    if (!dynamicFound) {
        error = "has no dynamic section";
        return false;
    }
    return true;
}

// Appends the defined global and weak symbols of the first dynamic symbol table to `elf.exports`,
// and sets `symbolCount` for checkRelocations.
bool readExports(std::string_view file, const Elf64_Ehdr& header, ElfFile& elf, size_t& symbolCount,
                 std::string& error) {
    if (header.e_shnum == 0 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        !inside(file, header.e_shoff, uint64_t(header.e_shnum) * sizeof(Elf64_Shdr))) {
        error = "section headers lie outside the file (a cut-short or damaged copy?)";
        return false;
    }
    // The result of readAt is not looked at, so `i` must be below e_shnum; the table as a whole
    // was bounded just above.
    auto section = [&](unsigned i) {
        Elf64_Shdr s;
        readAt(file, header.e_shoff + uint64_t(i) * sizeof s, s);
        return s;
    };
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM) continue;
        if (symbols.sh_entsize != sizeof(Elf64_Sym) || !inside(file, symbols.sh_offset, symbols.sh_size)) {
            error = "dynamic symbol table lies outside the file or has entries of a wrong size";
            return false;
        }
        // sh_link comes from the file and is about to be used as an index into the section
        // headers.
        if (symbols.sh_link >= header.e_shnum) {
            error = "dynamic symbol table names a string table that does not exist";
            return false;
        }
        const Elf64_Shdr strings = section(symbols.sh_link);
        if (!inside(file, strings.sh_offset, strings.sh_size)) {
            error = "dynamic string table lies outside the file";
            return false;
        }
        const size_t count = symbols.sh_size / sizeof(Elf64_Sym);
        // Counts the whole table, with its undefined symbols and the reserved entry 0, because
        // relocations index the table and not the list of exports.
        symbolCount = count;
        // Entry 0 is the reserved null symbol.
        for (size_t k = 1; k < count; ++k) {
            Elf64_Sym symbol;
            readAt(file, symbols.sh_offset + k * sizeof symbol, symbol);
            const unsigned bind = ELF64_ST_BIND(symbol.st_info);
            // Undefined symbols are imports, and local ones cannot be looked up from outside.
            if (symbol.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            // Also keeps the subtraction in the strnlen bound below from wrapping.
            if (symbol.st_name >= strings.sh_size) {
                error = "a symbol's name lies outside the string table";
                return false;
            }
            const char* name = file.data() + strings.sh_offset + symbol.st_name;
            // The name is copied, and ends at the string table's end if no terminator comes before
            // it.
            elf.exports.push_back({std::string(name, strnlen(name, strings.sh_size - symbol.st_name)),
                                   symbol.st_value, symbol.st_size});
        }
        return true;
    }
    error = "no dynamic symbol table";
    return false;
}


// The file offset of a virtual address that lies in a loadable segment's
// file part, with `size` bytes after it; false when there is none.
bool fileOffsetOf(std::string_view file, const Elf64_Ehdr& header, uint64_t address, uint64_t size,
                  uint64_t& offset) {
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        readAt(file, header.e_phoff + uint64_t(i) * sizeof segment, segment);
        if (segment.p_type != PT_LOAD || address < segment.p_vaddr) continue;
        // For a segment at address 0x2000 with file offset 0x1000, address 0x2100 is 0x100 into it
        // and lies at file offset 0x1100.
        const uint64_t into = address - segment.p_vaddr;
        if (into > segment.p_filesz || size > segment.p_filesz - into) continue;
        offset = segment.p_offset + into;
        return inside(file, offset, size);
    }
    return false;
}

// `size` bytes at `address` lie in the memory of one loadable segment.
bool inMemory(std::string_view file, const Elf64_Ehdr& header, uint64_t address, uint64_t size) {
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        readAt(file, header.e_phoff + uint64_t(i) * sizeof segment, segment);
        if (segment.p_type != PT_LOAD || address < segment.p_vaddr) continue;
        const uint64_t into = address - segment.p_vaddr;
        // Measured against p_memsz, not p_filesz, so a target in zero-filled data, which has no
        // bytes in the file, is accepted.
        if (into <= segment.p_memsz && size <= segment.p_memsz - into) return true;
    }
    return false;
}

// The relocations the dynamic loader applies while it maps the file: each
// table inside the file, each entry of a kind this processor's loader knows,
// writing inside the module's memory and naming a symbol that exists, the
// counted relative ones first. A damaged entry would make the loader write
// anywhere or stop the process with an assertion of its own.
bool checkRelocations(std::string_view file, const Elf64_Ehdr& header, size_t symbolCount, std::string& error) {
    Elf64_Phdr dynamic{};
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        readAt(file, header.e_phoff + uint64_t(i) * sizeof segment, segment);
        if (segment.p_type == PT_DYNAMIC) dynamic = segment;
    }
    // The entry size starts at the right value, so a dynamic section that does not state one
    // passes the test below. Sizes left at 0 mean the table is absent.
    uint64_t rela = 0, relaSize = 0, relaEntry = sizeof(Elf64_Rela), relativeCount = 0, plt = 0, pltSize = 0;
    for (uint64_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.p_filesz; at += sizeof(Elf64_Dyn)) {
        Elf64_Dyn entry;
        readAt(file, dynamic.p_offset + at, entry);
        // DT_NULL ends the list, and whatever follows it in the segment is ignored.
        if (entry.d_tag == DT_NULL) break;
        switch (entry.d_tag) {
            case DT_RELA: rela = entry.d_un.d_ptr; break;
            case DT_RELASZ: relaSize = entry.d_un.d_val; break;
            case DT_RELAENT: relaEntry = entry.d_un.d_val; break;
            case DT_RELACOUNT: relativeCount = entry.d_un.d_val; break;
            case DT_JMPREL: plt = entry.d_un.d_ptr; break;
            case DT_PLTRELSZ: pltSize = entry.d_un.d_val; break;
            case DT_REL:
            case DT_RELSZ: error = "carries relocations of a form this processor does not use"; return false;
            default: break;
        }
    }
    if (relaEntry != sizeof(Elf64_Rela)) {
        error = "dynamic section gives relocation entries of a wrong size";
        return false;
    }
    // The flag tells the two tables apart, since different relocation kinds are accepted in each
    // and the relative count applies to the first only.
    struct Table {
        uint64_t address, size;
        bool plt;
    } tables[] = {{rela, relaSize, false}, {plt, pltSize, true}};
    for (const Table& table : tables) {
        if (table.size == 0) continue;
        uint64_t offset = 0;
        // The dynamic section gives a virtual address, which has to be turned into a file offset
        // before the entries can be read. A size of 50 is refused, as 50 % 24 leaves 2.
        if (table.size % sizeof(Elf64_Rela) != 0 || !fileOffsetOf(file, header, table.address, table.size, offset)) {
            error = "relocation table lies outside the file (a damaged copy?)";
            return false;
        }
        for (uint64_t n = 0; n < table.size / sizeof(Elf64_Rela); ++n) {
            Elf64_Rela entry;
            readAt(file, offset + n * sizeof entry, entry);
            const uint64_t type = ELF64_R_TYPE(entry.r_info);
            const uint64_t symbol = ELF64_R_SYM(entry.r_info);
            const std::string which = "relocation " + std::to_string(n + 1);
#if defined(__x86_64__)
            const bool known = table.plt ? type == R_X86_64_JUMP_SLOT || type == R_X86_64_IRELATIVE
                                         : type == R_X86_64_RELATIVE || type == R_X86_64_GLOB_DAT ||
                                               type == R_X86_64_64 || type == R_X86_64_DTPMOD64 ||
                                               type == R_X86_64_DTPOFF64 || type == R_X86_64_TPOFF64 ||
                                               type == R_X86_64_IRELATIVE || type == R_X86_64_NONE;
            const bool relative = type == R_X86_64_RELATIVE;
#else
            const bool known = true;
            const bool relative = true;
#endif
            if (!known) {
                error = which + " is of a kind the loader does not apply (" + std::to_string(type) + ")";
                return false;
            }
            // With a count of 3, entries 0, 1 and 2 must be relative; the loader may process that
            // leading run without looking at each type.
            if (!table.plt && n < relativeCount && !relative) {
                error = which + " should be relative, as the dynamic section counts it";
                return false;
            }
            // Relocations that need no symbol carry index 0, which passes as long as the table has
            // its null entry.
            if (symbol >= symbolCount) {
                error = which + " names symbol " + std::to_string(symbol) + " of " + std::to_string(symbolCount);
                return false;
            }
            if (!inMemory(file, header, entry.r_offset, sizeof(uint64_t))) {
                error = which + " writes outside the module's memory";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Searches in symbol table order and returns the first match. The pointer goes into `exports`, so
// changing that vector may invalidate it.
const ElfSymbol* ElfFile::find(const std::string& name) const {
    for (const ElfSymbol& symbol : exports) {
        if (symbol.name == name) return &symbol;
    }
    return nullptr;
}

// The && chain stops at the first failure. Exports are added before relocations are checked, so
// `elf` may already hold some when this returns false.
bool readElfImage(std::string_view file, ElfFile& elf, std::string& error) {
    Elf64_Ehdr header;
    size_t symbols = 0;
    return checkHeader(file, header, error) && checkSegments(file, header, error) &&
           readExports(file, header, elf, symbols, error) && checkRelocations(file, header, symbols, error);
}

bool readElfFile(const std::string& path, ElfFile& elf, std::string& error) {
    // Mapped, not read: only the headers and tables are looked at, and a
    // plug-in is mostly its pictures.
    MappedFile file;
    if (!file.open(path, kMaxPluginFileBytes, error)) {
        if (error == "is a folder") error = "is a folder, not a plug-in file";
        return false;
    }
    // The exports own copies of their names, so nothing in `elf` refers to the mapping once `file`
    // goes out of scope.
    return readElfImage(file.bytes(), elf, error);
}

// Names are appended after whatever `names` already holds, and only once every check has passed.
bool exportedSymbols(const std::string& path, std::vector<std::string>& names, std::string& error) {
    ElfFile elf;
    if (!readElfFile(path, elf, error)) return false;
    for (const ElfSymbol& symbol : elf.exports) names.push_back(symbol.name);
    return true;
}

}  // namespace host
