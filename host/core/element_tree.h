// Walking a gauge's static element tree with bounds, so a plug-in whose lists
// lack their terminators is refused instead of read past its end.
#pragma once

#include <functional>
#include <string>

#include "framework/gauge_records.h"
#include "host/core/module_memory.h"
#include "host/rules/module_limits.h"

namespace host {

// The loader's limits by default; a test may tighten them.
struct TreeLimits {
    int maxListEntries = rules::kMaxListEntries;  // children of one element
    int maxDepth = rules::kMaxTreeDepth;
    int maxElements = rules::kMaxElements;  // in one gauge
    int maxFailureBindings = rules::kMaxFailureBindings;  // in one list
    uint32_t maxCalibrationPoints = rules::kMaxCalibrationPoints;
    int maxMouseAreas = rules::kMaxMouseAreas;
    // Where the records must lie: with a module's memory, every record, list,
    // table and callback is checked to lie in it before it is read (records
    // of this header version, whose elements carry an update callback in 700).
    // Null for records that are not a module's, such as a test's own.
    const ModuleMemory* memory = nullptr;
    uint32_t headerVersion = HeaderVersion610;
};

// Calls visit(element, depth, parentIndex) depth first, children after their
// parent. Returns false with a reason when the tree breaks a limit or holds an
// element of unknown kind; nothing is visited past the fault.
bool walkElementTree(ElementHeader* root, const TreeLimits& limits,
                     const std::function<void(ElementHeader*, int depth, int parent)>& visit, std::string& error);

// Checks a mouse-area list: opens with a parent, parents balanced, ends with
// AreaEnd inside the limit, and (with a module's memory) every record and
// callback inside the module.
bool checkMouseAreas(const MouseArea* areas, const TreeLimits& limits, std::string& error);

// The version-700 update callback of an element, or null.
UpdateCallback updateCallbackOf(const ElementHeader* element, uint32_t headerVersion);

}  // namespace host
