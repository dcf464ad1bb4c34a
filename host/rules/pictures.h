// Where an element's further pictures lie, counted from the resource number
// its record names. The numbering differs by header version: the host loads
// and draws by it, the validator and the inspector list what it needs.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace rules {

// Icon state k: resource + 3k in version 610, resource + k in version 700.
constexpr int32_t iconStatePicture(uint32_t headerVersion, int32_t resource, int32_t state) {
    return resource + state * (headerVersion == HeaderVersion700 ? 1 : 3);
}

// A moving image's window, over its strip: resource + 3 in both versions.
constexpr int32_t movingImageWindowPicture(int32_t resource) { return resource + 3; }

// A sprite's mask, over its texture: resource + 3 in version 610, resource +
// 1 in version 700.
constexpr int32_t spriteMaskPicture(uint32_t headerVersion, int32_t resource) {
    return resource + (headerVersion == HeaderVersion700 ? 1 : 3);
}

}  // namespace rules
