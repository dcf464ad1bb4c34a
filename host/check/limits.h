// The bounds within which the validator and the inspector read a plug-in's
// lists and fields. Those the host loader refuses a module past are its own,
// in host/rules/module_limits.h; these are the validator's alone.
#pragma once

#include <cstdint>

namespace host::check {

// A highlight table longer than this is taken as one without its end entry.
constexpr int kMaxHighlightEntries = 64;
// Millimetres: wider than any panel.
constexpr uint32_t kMaxDefaultWidth = 1000;

}  // namespace host::check
