// Fuzz target of the bitmap decoder that reads every picture a plug-in
// carries and every panel background: whatever the bytes, it reads only
// inside them, and a picture it accepts has the pixels its size says.
// fuzz sources: host/core/bitmap.cpp
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/core/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Image image;
    std::string error;
    if (host::decodeBitmap(data, size, image, error)) {
        if (image.width() <= 0 || image.height() <= 0) std::abort();
        if (image.pixels.size() != size_t(image.width()) * size_t(image.height())) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
