/*
 * Records which addresses a loaded library occupies and answers whether a pointer lies among them.
 * ofLibrary() goes through the loader's objects and files the matching one's segments with add()
 * and readOnly(); the queries then find the segment through rangeOf(). They compare addresses, and
 * only holdsString() reads the memory itself, after its segment proved readable.
 */
#include "host/core/module_memory.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>

namespace host {

namespace {

struct Search {
    const link_map* map;
    ModuleMemory* memory;
    bool found;
};

int collectSegments(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<Search*>(data);
    // Returning 0 moves dl_iterate_phdr on to the next object; the 1 at the end stops it.
    if (info->dlpi_addr != search->map->l_addr || !info->dlpi_name ||
        std::strcmp(info->dlpi_name, search->map->l_name) != 0) {
        return 0;
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Segment addresses are relative to the load address: 0x1000 in a library loaded at
        // 0x70000 gives 0x71000.
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD) {
            unsigned uses = 0;
            if (segment.p_flags & PF_R) uses |= ModuleMemory::Read;
            if (segment.p_flags & PF_W) uses |= ModuleMemory::Write;
            if (segment.p_flags & PF_X) uses |= ModuleMemory::Execute;
            search->memory->add(begin, segment.p_memsz, uses);
        } else if (segment.p_type == PT_GNU_RELRO) {
            search->memory->readOnly(begin, segment.p_memsz);
        }
    }
    search->found = true;
    return 1;
}

}  // namespace

bool ModuleMemory::ofLibrary(void* handle, ModuleMemory& memory, std::string& error) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) {
        error = "the loader does not say where the library lies";
        return false;
    }
    Search search{map, &memory, false};
    dl_iterate_phdr(collectSegments, &search);
    if (!search.found || memory.empty()) {
        error = "the library's segments are not found among the loaded objects";
        return false;
    }
    return true;
}

void ModuleMemory::add(uintptr_t begin, size_t size, unsigned uses) {
    // An end that wraps past the top of the address space would break the comparisons, so such a
    // range is dropped.
    if (size == 0 || begin + size < begin) return;
    ranges_.push_back({begin, begin + size, uses});
    low_ = std::min(low_, begin);
    high_ = std::max(high_, begin + size);
}

void ModuleMemory::readOnly(uintptr_t begin, size_t size) {
    if (size == 0 || begin + size < begin) return;
    readOnly_.push_back({begin, begin + size, Read});
}

const ModuleMemory::Range* ModuleMemory::rangeOf(uintptr_t p) const {
    if (p < low_ || p >= high_) return nullptr;
    for (const Range& range : ranges_) {
        if (p >= range.begin && p < range.end) return &range;
    }
    return nullptr;
}

bool ModuleMemory::holds(const void* p, size_t size, unsigned uses) const {
    const auto at = reinterpret_cast<uintptr_t>(p);
    const Range* range = rangeOf(at);
    // The size is compared with the room left, since at + size could wrap. In [0x1000, 0x2000), 16
    // bytes from 0x1FF0 fit and 17 do not.
    if (!range || (range->uses & uses) != uses || size > range->end - at) return false;
    if (uses & Write) {
        for (const Range& fixed : readOnly_) {
            // One shared byte with a read-only part is enough to refuse.
            if (at < fixed.end && at + size > fixed.begin) return false;
        }
    }
    return true;
}

bool ModuleMemory::holdsString(const char* s, size_t maxLength) const {
    const auto at = reinterpret_cast<uintptr_t>(s);
    const Range* range = rangeOf(at);
    if (!range || !(range->uses & Read)) return false;
    const size_t room = range->end - at;
    // One byte more than maxLength leaves space for the NUL: 16 characters means 17 bytes
    // searched, or fewer where the segment ends.
    const size_t limit = maxLength + 1 < room ? maxLength + 1 : room;
    return std::memchr(s, '\0', limit) != nullptr;
}

}  // namespace host
