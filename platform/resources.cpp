/*
 * Hands out instance handles for loaded modules and finds entries in their resource directories.
 * Calls that take an instance first look the handle up in a locked set, so an unknown one yields
 * null or 0 instead of being dereferenced. Find and load return the same pointer into the module's
 * own directory; lock merely reads its data field.
 */
#include "platform/resources.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

struct PlatformInstance {
    std::string name;
    const ModuleResources* resources;
};

namespace {
// Instances live until their module is unregistered; the set lets every call
// reject a handle that was never made here (or is already gone).
std::mutex instancesLock;
std::set<const PlatformInstance*>& instances() {
    static std::set<const PlatformInstance*> all;
    return all;
}

bool known(InstanceHandle instance) {
    std::lock_guard<std::mutex> guard(instancesLock);
    return instance && instances().count(instance) != 0;
}
}  // namespace

InstanceHandle platformRegisterModule(const char* name, const ModuleResources* resources) {
    // Only the pointer to the directory is kept, so the directory must outlive the instance.
    auto* instance = new PlatformInstance{name ? name : "", resources};
    std::lock_guard<std::mutex> guard(instancesLock);
    instances().insert(instance);
    return instance;
}

void platformUnregisterModule(InstanceHandle instance) {
    {
        std::lock_guard<std::mutex> guard(instancesLock);
        // Whoever erases the handle from the set deletes it, so a second unregister of the same
        // handle returns here.
        if (!instance || instances().erase(instance) == 0) return;
    }
    delete instance;
}

ResourceHandle platformFindResource(InstanceHandle instance, const char* type, uint32_t number) {
    if (!known(instance) || !type || !instance->resources) return nullptr;
    // Only the low 16 bits count: 0x10005 finds resource 5.
    const uint32_t wanted = number & 0xFFFFu;
    const ModuleResources& directory = *instance->resources;
    for (uint32_t i = 0; i < directory.count; ++i) {
        const ResourceEntry& entry = directory.entries[i];
        if (entry.number == wanted && entry.type && std::strcmp(entry.type, type) == 0 && entry.data) {
            return &entry;
        }
    }
    return nullptr;
}

LoadedResource platformLoadResource(InstanceHandle instance, ResourceHandle resource) {
    return known(instance) ? resource : nullptr;
}

const void* platformLockResource(LoadedResource loaded) { return loaded ? loaded->data : nullptr; }

uint32_t platformResourceSize(InstanceHandle instance, ResourceHandle resource) {
    return known(instance) && resource ? resource->size : 0;
}
