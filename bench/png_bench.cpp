// One picture of the airliner panel, laid out 860 pixels wide, written as PNG: through
// Cairo's own writer (zlib's default level), through libpng at zlib's
// fastest level, through our encoder on one thread at a few settings (to
// choose the default by measurement), and through the writer, whose threads
// deflate a picture's strips side by side (target: under 10 ms). The bytes
// counter is the file's size.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"
#include "host/render/png.h"
#include "host/sim/simulation.h"

namespace {

// The airliner's main window drawn once, 860 pixels wide unless told.
struct Picture {
    explicit Picture(double width = 860) {
        if (!panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg", {PANEL_GAUGE_DIR})) return;
        panel.layout(width / panel.windows()[0].device.width);
        const host::PanelWindow& window = panel.windows()[0];
        canvas = std::make_unique<host::render::PanelCanvas>(int(std::lround(window.device.width)),
                                                            int(std::lround(window.device.height)));
        canvas->setBackground(window.backgroundColour, window.background.get());
        std::vector<host::render::Placement> placements;
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.window == 0) placements.push_back({&p.gauge->display, p.device.x, p.device.y, p.device.width, p.device.height});
        }
        host.frame();
        canvas->render(placements, {});
    }
    host::Log log;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Panel panel{host};
    std::unique_ptr<host::render::PanelCanvas> canvas;
};

const std::string kOut = (std::filesystem::temp_directory_path() / "png_bench.png").string();

void sizeCounter(benchmark::State& state) {
    std::error_code ec;
    state.counters["bytes"] = double(std::filesystem::file_size(kOut, ec));
}

void CairoWriter(benchmark::State& state) {
    Picture p;
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    for (auto _ : state) cairo_surface_write_to_png(p.canvas->surface(), kOut.c_str());
    sizeCounter(state);
    state.counters["pixels"] = p.canvas->width() * p.canvas->height();
}
BENCHMARK(CairoWriter)->Unit(benchmark::kMillisecond);

// libpng itself at zlib level 1 with no row filter, the settings this
// writer chose before it deflated strips of its own: the reference.
void Libpng(benchmark::State& state) {
    Picture p;
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    std::string error;
    for (auto _ : state) {
        host::render::PngPicture picture;
        host::render::pngPictureOf(p.canvas->surface(), picture, error);
        FILE* file = std::fopen(kOut.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) return state.SkipWithError("libpng failed");
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < picture.height; ++y) png_write_row(png, picture.bytes.data() + size_t(y) * size_t(picture.width) * 3);
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }
    sizeCounter(state);
}
BENCHMARK(Libpng)->Unit(benchmark::kMillisecond);

// Our encoder on the caller's thread at zlib level range(0), strategy
// range(1).
void Strips(benchmark::State& state) {
    Picture p;
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    const host::render::PngSettings settings{int(state.range(0)), int(state.range(1))};
    std::string error;
    for (auto _ : state) {
        host::render::PngPicture picture;
        host::render::pngPictureOf(p.canvas->surface(), picture, error);
        if (!host::render::writePng(picture, kOut, error, settings)) return state.SkipWithError(error.c_str());
    }
    sizeCounter(state);
}
BENCHMARK(Strips)
    ->ArgNames({"level", "strategy"})
    ->Args({1, Z_DEFAULT_STRATEGY})
    ->Args({1, Z_RLE})
    ->Args({2, Z_DEFAULT_STRATEGY})
    ->Args({3, Z_DEFAULT_STRATEGY})
    ->Args({6, Z_DEFAULT_STRATEGY})
    ->Unit(benchmark::kMillisecond);

// The default settings, through the writer that works on its own thread:
// the time the caller waits (copying the picture out) and to the end.
void WriterQueue(benchmark::State& state) {
    Picture p;
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    host::render::PngWriter writer;
    std::string error;
    for (auto _ : state) {
        if (!writer.write(p.canvas->surface(), kOut, error)) return state.SkipWithError(error.c_str());
        state.PauseTiming();
        writer.finish();
        state.ResumeTiming();
    }
    sizeCounter(state);
}
BENCHMARK(WriterQueue)->Unit(benchmark::kMillisecond);

// The default settings through the writer, from handing the picture over to
// its file written: range(0) pixels wide (860, and the panel's own 1740 at
// scale 1).
void Writer(benchmark::State& state) {
    Picture p(double(state.range(0)));
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    host::render::PngWriter writer;
    std::string error;
    for (auto _ : state) {
        if (!writer.write(p.canvas->surface(), kOut, error)) return state.SkipWithError(error.c_str());
        writer.finish();
    }
    sizeCounter(state);
    state.counters["pixels"] = p.canvas->width() * p.canvas->height();
}
BENCHMARK(Writer)->ArgName("width")->Arg(860)->Arg(1740)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
