// Fuzz target of the record walk the loader runs on a plug-in's element
// trees and click-area lists, on a module image held in memory: the input is
// the image, and each aligned 8-byte word whose value is an offset inside it
// becomes a pointer to that offset, so the walk follows lists and records
// through the image. Whatever the bytes, the walk reads only inside the
// image (the sanitizers watch) and refuses what leaves it.
// fuzz sources: host/core/element_tree.cpp host/core/module_memory.cpp
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/core/element_tree.h"
#include "host/core/module_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(ElementHeader) + 8 || size > (1u << 20)) return 0;
    // The image, aligned as records are, with its offsets made pointers.
    std::vector<uint64_t> words((size + 7) / 8, 0);
    std::memcpy(words.data(), data, size);
    const uintptr_t base = reinterpret_cast<uintptr_t>(words.data());
    for (uint64_t& word : words) {
        if (word != 0 && word < size) word += base;
    }
    host::ModuleMemory memory;
    memory.add(base, size, host::ModuleMemory::Read | host::ModuleMemory::Write);

    host::TreeLimits limits;
    limits.memory = &memory;
    // The first byte picks the header version; the tree's root follows the
    // first word, and an area list starts wherever the second word points.
    limits.headerVersion = data[0] & 1 ? HeaderVersion700 : HeaderVersion610;
    auto* root = reinterpret_cast<ElementHeader*>(base + 8);
    std::string error;
    int visited = 0;
    host::walkElementTree(root, limits, [&](ElementHeader*, int, int) { ++visited; }, error);
    const uint64_t areas = words[0] > base && words[0] < base + size ? words[0] : base;
    host::checkMouseAreas(reinterpret_cast<const MouseArea*>(areas), limits, error);
    (void)visited;
    return 0;
}
