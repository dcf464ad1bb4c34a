/*
 * Turns an element kind's number into its name through a switch; the names are string literals, so
 * a caller may keep the pointer and frees nothing.
 */
#include "host/rules/element_kinds.h"

#include "framework/gauge_records.h"

namespace rules {

const char* elementKindName(uint32_t kind) {
    switch (kind) {
        case StaticImage: return "StaticImage";
        case Needle: return "Needle";
        case String: return "String";
        case Slider: return "Slider";
        case Icon: return "Icon";
        case MovingImage: return "MovingImage";
        case Sprite: return "Sprite";
        default: return "unknown kind";
    }
}

}  // namespace rules
