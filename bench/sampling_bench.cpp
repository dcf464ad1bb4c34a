// The canvas's picture sampler against Cairo drawing the same picture the
// same way (bilinear, onto a cleared image of the item's box), for the
// pictures a panel is made of:
//
//   Needle   a thin keyed needle (10 x 120) turned 37 degrees, its box
//            about 100 x 100
//   Face     an opaque 300 x 300 face at a fractional offset, at scales 1
//            and 2
//   Sprite   a 256 x 512 card scaled by 1.3 and turned 20 degrees, seen
//            through a round mask 200 across
//
// Counter: seconds a pixel of the box drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/render/sampling.h"

namespace {

using host::render::ClipBox;
using host::render::ShapeBytes;
using host::render::SourcePixels;
using host::render::TargetRows;

cairo_surface_t* picture(int w, int h, bool keyed) {
    cairo_surface_t* s = cairo_image_surface_create(keyed ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    auto* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inside = !keyed || (x > 1 && x < w - 2 && y > 1);
            p[y * stride + x] = inside ? 0xFF000000u | uint32_t((x * 7) & 0xFF) << 16 | uint32_t((y * 3) & 0xFF) << 8 | 0x40 : 0;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* roundMask(int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

struct Case {
    cairo_surface_t* source;
    cairo_matrix_t toDevice;   // picture to device
    int width, height;         // the box, at device (0, 0)
    cairo_surface_t* mask = nullptr;
};

Case needle() {
    Case c{picture(10, 120, true), {}, 100, 100};
    cairo_matrix_init_translate(&c.toDevice, 50.5, 50.5);
    cairo_matrix_rotate(&c.toDevice, 37 * M_PI / 180);
    cairo_matrix_translate(&c.toDevice, -5.5, -60.5);
    return c;
}

Case face(double scale) {
    const int size = int(std::ceil(300 * scale)) + 2;
    Case c{picture(300, 300, false), {}, size, size};
    cairo_matrix_init(&c.toDevice, scale, 0, 0, scale, 0.4, 0.7);
    return c;
}

Case sprite() {
    Case c{picture(256, 512, false), {}, 200, 200, roundMask(200)};
    cairo_matrix_init_translate(&c.toDevice, 100.5, 100.5);
    cairo_matrix_rotate(&c.toDevice, 20 * M_PI / 180);
    cairo_matrix_scale(&c.toDevice, 1.3, 1.3);
    cairo_matrix_translate(&c.toDevice, -128, -256);
    return c;
}

// Seconds a pixel of the box (printed as 3.2n for 3.2 ns).
void perPixel(benchmark::State& state, const Case& c) {
    state.counters["s_per_px"] = benchmark::Counter(double(c.width) * c.height * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OurSampler(benchmark::State& state, Case c) {
    std::vector<uint32_t> pixels(size_t(c.width) * size_t(c.height));
    cairo_matrix_t toSource = c.toDevice;
    cairo_matrix_invert(&toSource);
    const ShapeBytes shape = ShapeBytes::of(c.mask, 0, 0);
    for (auto _ : state) {
        std::memset(pixels.data(), 0, pixels.size() * 4);
        host::render::samplePicture(SourcePixels::of(c.source), toSource, ClipBox{0, 0, double(c.width), double(c.height)},
                                    c.mask ? &shape : nullptr,
                                    TargetRows{pixels.data(), c.width, c.height, size_t(c.width), 0, 0});
        benchmark::DoNotOptimize(pixels.data());
    }
    perPixel(state, c);
}

void CairoDraw(benchmark::State& state, Case c) {
    std::vector<uint32_t> pixels(size_t(c.width) * size_t(c.height));
    for (auto _ : state) {
        std::memset(pixels.data(), 0, pixels.size() * 4);
        cairo_surface_t* target = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, c.width, c.height, c.width * 4);
        cairo_t* cr = cairo_create(target);
        cairo_rectangle(cr, 0, 0, c.width, c.height);
        cairo_clip(cr);
        // The source keeps the transform it was set under.
        cairo_transform(cr, &c.toDevice);
        cairo_set_source_surface(cr, c.source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_identity_matrix(cr);
        if (c.mask) {
            cairo_mask_surface(cr, c.mask, 0, 0);
        } else {
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(target);
        benchmark::DoNotOptimize(pixels.data());
    }
    perPixel(state, c);
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, Case> cases[] = {
        {"Needle", needle()}, {"Face/x1", face(1)}, {"Face/x2", face(2)}, {"Sprite", sprite()}};
    for (const auto& [name, c] : cases) {
        benchmark::RegisterBenchmark((std::string("Sampler/") + name).c_str(), OurSampler, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Cairo/") + name).c_str(), CairoDraw, c)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
