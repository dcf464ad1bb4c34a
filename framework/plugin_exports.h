// The four symbols a plug-in exports, and nothing else (the build's version
// script hides every other symbol).
#pragma once

#include "framework/host_services.h"
#include "platform/resources.h"

#define GAUGE_EXPORT __attribute__((visibility("default")))

// Reasons the entry point is called with.
enum ModuleEntryReason : uint32_t {
    ModuleDetach = 0,
    ModuleAttach = 1,
    ModuleThreadAttach = 2,
    ModuleThreadDetach = 3,
};

extern "C" {
// One entry with id 0x0F whose services pointer the host fills, then the end entry.
GAUGE_EXPORT extern ImportEntry ImportTable[2];
// The module record; each deliverable defines it.
GAUGE_EXPORT extern GaugeModule Linkage;
// Called by the host after loading (ModuleAttach) and before unloading (ModuleDetach).
// Returns 1 for success.
GAUGE_EXPORT int32_t ModuleEntry(InstanceHandle instance, uint32_t reason, void* reserved);
// The module's embedded bitmaps and waves, written by the build's resource embedder.
GAUGE_EXPORT extern const ModuleResources ResourceDirectory;
}

// The instance handle the entry point keeps (version 610 modules); resource
// look-ups of the module go through it.
extern InstanceHandle moduleInstance;
