/*
 * Defines the exported list where the host stores its service pointer, null until then.
 */
#include "framework/plugin_exports.h"

ImportEntry ImportTable[2] = {
    {ServiceTableImportId, nullptr},
    {0, nullptr},
};
