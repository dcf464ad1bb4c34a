// Entry point of the version-700 module: it keeps nothing and reports success.
#include "framework/plugin_exports.h"

InstanceHandle moduleInstance = nullptr;

int32_t ModuleEntry(InstanceHandle /*instance*/, uint32_t /*reason*/, void* /*reserved*/) {
    return 1;
}
