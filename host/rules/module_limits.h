// What the host accepts of a plug-in's records before it trusts them: the
// bounds of every list, the known header versions and the gauge-name rule.
// The loader refuses a module past them; the validator reports the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rules {

// Entries of the import table, its id-0 end included.
constexpr int kMaxImportEntries = 16;
// Gauges of a module; the list's null end lies within this many entries.
constexpr int kMaxGauges = 64;
// Characters of a gauge name.
constexpr size_t kMaxNameLength = 128;
// Entries of the resource directory.
constexpr uint32_t kMaxResources = 65536;

// An element tree: entries of one list of children (without its null), its
// depth, and the elements of one gauge.
constexpr int kMaxListEntries = 256;
constexpr int kMaxTreeDepth = 32;
constexpr int kMaxElements = 4096;
// Bindings of one failure list, points of one calibration table, records of
// one mouse-area list.
constexpr int kMaxFailureBindings = 16;
constexpr uint32_t kMaxCalibrationPoints = 1024;
constexpr int kMaxMouseAreas = 1024;

// 610 and 700.
bool knownHeaderVersion(uint32_t version);

// Empty when a gauge name is usable: printable, 1 to kMaxNameLength
// characters. Otherwise what is wrong, to follow "name": "is null", "is
// empty", "is longer than 128 characters", "holds a character that is not
// printable".
std::string gaugeNameProblem(const char* name);

}  // namespace rules
