// The bounds within which the validator and the inspector read a plug-in's
// lists and fields. The first four are the host loader's own: it refuses a
// module past them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host::check {

constexpr int kMaxImportEntries = 16;
constexpr int kMaxGauges = 64;
constexpr size_t kMaxNameLength = 128;
constexpr uint32_t kMaxResources = 65536;

// A highlight table longer than this is taken as one without its end entry.
constexpr int kMaxHighlightEntries = 64;
// Millimetres: wider than any panel.
constexpr uint32_t kMaxDefaultWidth = 1000;

}  // namespace host::check
