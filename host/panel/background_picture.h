// The background picture of a panel window (file=): a Windows BMP (8-bit
// palettised, 24-bit, or 32-bit with its fourth byte unused or alpha, which
// is dropped: the picture is opaque, stretched over the whole window) or a
// PNG of any kind, whose transparency is laid over black.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/core/bitmap.h"

namespace host {

// Decodes the bytes of a picture file. False, with why in `error`, when it
// is neither a BMP nor a PNG that can be read.
bool decodeBackground(const uint8_t* data, size_t length, Image& out, std::string& error);

}  // namespace host
