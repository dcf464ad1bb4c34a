/*
 * Keeps a process-wide table of named memory blocks and counts how often each is mapped. Opening
 * finds or creates a block, mapping returns the address of its bytes, and unmapping only lowers
 * the count, so no memory is freed. Planned failures live in the same table, and one mutex guards
 * it all.
 */
#include "platform/shared_blocks.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>

struct SharedBlock {
    uint32_t size;
    std::unique_ptr<unsigned char[]> bytes;
};

namespace {

// Every block the process has opened, by name; blocks are never removed, so
// a block's address and bytes stay put for the life of the process.
struct Registry {
    std::mutex lock;
    std::map<std::string, SharedBlock> blocks;
    std::map<void*, uint32_t> mappedViews;   // view -> times mapped and not yet unmapped
    SharedBlockStatus plannedOpenFailure = SharedBlockNoMemory;
    uint32_t openFailures = 0;
    uint32_t mapFailures = 0;
};

Registry& registry() {
    static Registry* const instance = new Registry;   // lives as long as the process
    return *instance;
}

bool validName(const char* name) {
    if (name == nullptr || name[0] == '\0') return false;
    const size_t length = std::strlen(name);
    return length <= SharedBlockMaxNameLength && std::strchr(name, '\\') == nullptr;
}

// The caller must hold the registry's lock. Planned failures are used up first, so even an open
// with a bad name or size counts against them.
SharedBlock* openLocked(Registry& r, const char* name, uint32_t size, SharedBlockStatus& status) {
    if (r.openFailures > 0) {
        --r.openFailures;
        status = r.plannedOpenFailure;
        return nullptr;
    }
    if (!validName(name)) {
        status = SharedBlockInvalidName;
        return nullptr;
    }
    if (size == 0 || size > SharedBlockMaxBytes) {
        status = SharedBlockInvalidSize;
        return nullptr;
    }
    if (auto found = r.blocks.find(name); found != r.blocks.end()) {
        if (found->second.size != size) {
            status = SharedBlockSizeDiffers;
            return nullptr;
        }
        status = SharedBlockAlreadyExists;
        return &found->second;
    }
    // The trailing parentheses zero the bytes, and nothrow turns a failed allocation into a
    // status. Allocating before touching the map keeps a failure from leaving an empty block under
    // the name.
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size]());
    if (!bytes) {
        status = SharedBlockNoMemory;
        return nullptr;
    }
    // Map nodes do not move when others are added, so the returned address stays valid.
    SharedBlock& block = r.blocks[name];
    block = {size, std::move(bytes)};
    status = SharedBlockCreated;
    return &block;
}

}  // namespace

SharedBlock* platformOpenSharedBlock(const char* name, uint32_t size, SharedBlockStatus* status) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    SharedBlockStatus result = SharedBlockNoMemory;
    SharedBlock* block = openLocked(r, name, size, result);
    if (status != nullptr) *status = result;
    return block;
}

void* platformMapSharedBlock(SharedBlock* block) {
    if (block == nullptr) return nullptr;
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    if (r.mapFailures > 0) {
        --r.mapFailures;
        return nullptr;
    }
    void* view = block->bytes.get();
    // Each map of a block returns the same address, so the views are told apart only by count: two
    // maps need two unmaps.
    ++r.mappedViews[view];
    return view;
}

int32_t platformUnmapSharedBlock(void* view) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto found = r.mappedViews.find(view);
    if (found == r.mappedViews.end()) return -1;
    // The entry goes at zero, which is how a further unmap of the same view comes to return -1.
    if (--found->second == 0) r.mappedViews.erase(found);
    return 0;
}

uint32_t platformMappedSharedBlockViews() {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    uint32_t views = 0;
    // Sums the counts, so one block mapped three times adds 3.
    for (const auto& [view, times] : r.mappedViews) views += times;
    return views;
}

void platformSharedBlockFailOpens(SharedBlockStatus status, uint32_t times) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.plannedOpenFailure = status;
    r.openFailures = times;
}

void platformSharedBlockFailMaps(uint32_t times) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.mapFailures = times;
}
