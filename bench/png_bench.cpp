// One picture of the airliner panel, laid out 860 pixels wide, written as PNG: through
// Cairo's own writer (zlib's default level), and through libpng at a few
// fast settings, to choose the default by measurement. The bytes counter is
// the file's size.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"
#include "host/render/png.h"
#include "host/sim/simulation.h"

namespace {

// The airliner's main window drawn once, 860 pixels wide.
struct Picture {
    Picture() {
        if (!panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg", {PANEL_GAUGE_DIR})) return;
        panel.layout(860.0 / panel.windows()[0].device.width);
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

// libpng at zlib level range(0), filter mask range(1), strategy range(2).
void Libpng(benchmark::State& state) {
    Picture p;
    if (!p.canvas) return state.SkipWithError("panels/airliner.cfg did not load");
    const host::render::PngSettings settings{int(state.range(0)), int(state.range(1)), int(state.range(2))};
    std::string error;
    for (auto _ : state) {
        host::render::PngPicture picture;
        host::render::pngPictureOf(p.canvas->surface(), picture, error);
        if (!host::render::writePng(picture, kOut, error, settings)) return state.SkipWithError(error.c_str());
    }
    sizeCounter(state);
}
BENCHMARK(Libpng)
    ->ArgNames({"level", "filters", "strategy"})
    ->Args({1, PNG_FILTER_NONE, Z_DEFAULT_STRATEGY})
    ->Args({1, PNG_FILTER_SUB, Z_DEFAULT_STRATEGY})
    ->Args({1, PNG_FILTER_UP, Z_DEFAULT_STRATEGY})
    ->Args({1, PNG_FILTER_PAETH, Z_DEFAULT_STRATEGY})
    ->Args({1, PNG_FILTER_SUB, Z_RLE})
    ->Args({1, PNG_FILTER_NONE, Z_RLE})
    ->Args({1, PNG_FILTER_UP, Z_RLE})
    ->Args({2, PNG_FILTER_SUB, Z_DEFAULT_STRATEGY})
    ->Args({3, PNG_FILTER_SUB, Z_DEFAULT_STRATEGY})
    ->Args({6, PNG_ALL_FILTERS, Z_DEFAULT_STRATEGY})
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

}  // namespace

BENCHMARK_MAIN();
