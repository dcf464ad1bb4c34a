/*
 * Turns numbers from the records into words for listings and findings. Flag words go through
 * tables and one shared template, which joins the names with "|" and adds leftover bits as hex.
 * Single values go through switches that differ on unknown input: a cursor gives null, an area
 * kind "unknown" and a failure action "freeze".
 */
#include "host/check/record_names.h"

#include <cstdio>

#include "framework/gauge_records.h"

namespace host::check {

namespace {

struct FlagName {
    uint32_t bit;
    const char* name;
};

// Names come out in table order, not in the order of the bits. 0x10 has an entry and so reads
// "Bit4" instead of hex.
constexpr FlagName kImageFlags[] = {
    {ImageTransparent, "Transparent"}, {ImageErase, "Erase"},         {ImageBright, "Bright"},
    {0x10u, "Bit4"},                   {ImageBilinear, "Bilinear"},   {ImageLuminous, "Luminous"},
};

constexpr FlagName kMouseFlags[] = {
    {MouseLeftSingle, "LeftSingle"},   {MouseDownRepeat, "DownRepeat"},     {MouseLeftDrag, "LeftDrag"},
    {MouseRightSingle, "RightSingle"}, {MouseMiddleSingle, "MiddleSingle"},
};

// N is taken from the table passed in, so a new entry needs no change here.
template <size_t N>
std::string flagNames(uint32_t flags, const FlagName (&names)[N]) {
    if (flags == 0) return "none";
    std::string out;
    uint32_t rest = flags;
    for (const FlagName& f : names) {
        if (flags & f.bit) {
            out += (out.empty() ? "" : "|") + std::string(f.name);
            // Named bits are struck out as they are found; what is left is printed as one hex
            // number, so no set bit goes unreported.
            rest &= ~f.bit;
        }
    }
    if (rest) out += (out.empty() ? "" : "|") + hex(rest);
    return out;
}

}  // namespace

std::string imageFlagNames(uint32_t flags) { return flagNames(flags, kImageFlags); }
std::string mouseFlagNames(uint32_t flags) { return flagNames(flags, kMouseFlags); }

const char* cursorName(int32_t cursor) {
    switch (cursor) {
        case CursorNone: return "none";
        case CursorUp: return "up";
        case CursorDown: return "down";
        case CursorLeft: return "left";
        case CursorRight: return "right";
        case CursorHand: return "hand";
        // Null, not a text, so that callers can choose their own fallback.
        default: return nullptr;
    }
}

const char* areaKindName(uint32_t kind) {
    switch (kind) {
        case AreaEnd: return "end";
        case AreaParent: return "parent";
        case AreaChild: return "child";
        case AreaEndParent: return "end-parent";
        default: return "unknown";
    }
}

const char* failureActionName(uint32_t action) {
    switch (action) {
        case 0: return "run-down";
        case 1: return "freeze";
        case 2: return "off";
        case 3: return "blank";
        // An unknown action shares its text with action 1, so callers print the number as well.
        default: return "freeze";
    }
}

std::string colourText(uint32_t colour) {
    // The longest result, "0xFFFFFFFF (255, 255, 255)", has 26 characters and fits.
    char text[48];
    std::snprintf(text, sizeof text, "0x%08X (%u, %u, %u)", colour, colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    return text;
}

std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

}  // namespace host::check
