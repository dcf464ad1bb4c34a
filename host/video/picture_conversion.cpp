#include "host/video/picture_conversion.h"

#include <algorithm>

namespace host::video {

namespace {

// Each row's luma, then each pair of rows' chroma: plain loops over whole
// pixels, which the compiler turns into vector code.
void lumaRow(const uint32_t* row, int width, uint8_t* luma) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        luma[x] = lumaOf(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
    }
    if (width % 2) luma[width] = luma[width - 1];
}

// The chroma of one 2 x 2 block.
inline void chromaOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint8_t& cb, uint8_t& cr) {
    const int r = int((a >> 16) & 0xFF) + int((b >> 16) & 0xFF) + int((c >> 16) & 0xFF) + int((d >> 16) & 0xFF);
    const int g = int((a >> 8) & 0xFF) + int((b >> 8) & 0xFF) + int((c >> 8) & 0xFF) + int((d >> 8) & 0xFF);
    const int bl = int(a & 0xFF) + int(b & 0xFF) + int(c & 0xFF) + int(d & 0xFF);
    // Sums of four: the coefficients' shift grows by 2 for the mean.
    cb = uint8_t(((-38 * r - 74 * g + 112 * bl + 512) >> 10) + 128);
    cr = uint8_t(((112 * r - 94 * g - 18 * bl + 512) >> 10) + 128);
}

void chromaRows(const uint32_t* top, const uint32_t* bottom, int width, uint8_t* cb, uint8_t* cr) {
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) chromaOf(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1], cb[x], cr[x]);
    if (width % 2) chromaOf(top[width - 1], top[width - 1], bottom[width - 1], bottom[width - 1], cb[pairs], cr[pairs]);
}

}  // namespace

void toYuv420(const uint8_t* pixels, int stride, int width, int height, uint8_t* const planes[3],
              const int lineSizes[3]) {
    // Cairo's rows are 4-byte aligned, so they are read as whole pixels. An
    // odd height's padding row is the last row again.
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(pixels + size_t(stride) * size_t(std::min(y, height - 1)));
    };
    const int evenHeight = (height + 1) & ~1;
    for (int y = 0; y < evenHeight; ++y) lumaRow(row(y), width, planes[0] + size_t(lineSizes[0]) * size_t(y));
    for (int y = 0; y < evenHeight; y += 2) {
        chromaRows(row(y), row(y + 1), width, planes[1] + size_t(lineSizes[1]) * size_t(y / 2),
                   planes[2] + size_t(lineSizes[2]) * size_t(y / 2));
    }
}

}  // namespace host::video
