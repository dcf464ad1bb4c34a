// Entry point of a version-610 module: keeps the instance handle for every
// reason it is called with and reports success.
#include "framework/plugin_exports.h"

InstanceHandle moduleInstance = nullptr;

int32_t ModuleEntry(InstanceHandle instance, uint32_t /*reason*/, void* /*reserved*/) {
    moduleInstance = instance;
    return 1;
}
