// Module resources: each plug-in carries its bitmaps and waves in an embedded
// directory; the platform finds them through the module's instance handle.
#pragma once

#include <cstdint>

#define PLATFORM_API __attribute__((visibility("default")))

extern "C" {

struct PlatformInstance;
using InstanceHandle = PlatformInstance*;

// Resource types.
#define RESOURCE_BITMAP "BITMAP"
#define RESOURCE_WAVE "WAVE"

struct ResourceEntry {
    const char* type;            // RESOURCE_BITMAP or RESOURCE_WAVE
    uint32_t number;             // 16-bit resource number
    uint32_t size;               // bytes
    const unsigned char* data;
};

struct ModuleResources {
    uint32_t count;
    const ResourceEntry* entries;
};

using ResourceHandle = const ResourceEntry*;
using LoadedResource = const ResourceEntry*;

// Host side: make an instance handle for a loaded module and its directory,
// and drop it when the module is unloaded. The name says which module the
// instance belongs to.
PLATFORM_API InstanceHandle platformRegisterModule(const char* name, const ModuleResources* resources);
PLATFORM_API void platformUnregisterModule(InstanceHandle instance);

// Find, load and lock, in that order. The number is taken modulo 65536.
// Each returns null when there is nothing to give.
PLATFORM_API ResourceHandle platformFindResource(InstanceHandle instance, const char* type, uint32_t number);
PLATFORM_API LoadedResource platformLoadResource(InstanceHandle instance, ResourceHandle resource);
PLATFORM_API const void* platformLockResource(LoadedResource loaded);
PLATFORM_API uint32_t platformResourceSize(InstanceHandle instance, ResourceHandle resource);

}  // extern "C"
