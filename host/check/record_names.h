// Readable names for the numbers in a plug-in's records, for the validator's
// findings and the inspector's listings.
#pragma once

#include <cstdint>
#include <string>

namespace host::check {

// "Transparent|Erase|Luminous"; bits without a name as hex ("0x10"); "none" for 0.
std::string imageFlagNames(uint32_t flags);
// "LeftSingle|DownRepeat"; as above.
std::string mouseFlagNames(uint32_t flags);
// Image and mouse-flag bits this system gives a meaning to.
constexpr uint32_t kKnownImageFlags = 0x1u | 0x2u | 0x4u | 0x10u | 0x80u | 0x4000u;
constexpr uint32_t kKnownMouseFlags = 0x20000000u | 0x00200000u | 0x00800000u | 0x80000000u | 0x40000000u;

// "up", "none"; null for a value no cursor has.
const char* cursorName(int32_t cursor);
const char* areaKindName(uint32_t kind);
// What the host does with a failure action (host/core/failures.h):
// "run-down", "freeze", "off", "blank".
const char* failureActionName(uint32_t action);

// "0x00DCDCDC (220, 220, 220)"
std::string colourText(uint32_t colour);
// "0x1015B"
std::string hex(uint32_t value);

}  // namespace host::check
