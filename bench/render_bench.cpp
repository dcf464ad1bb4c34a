// The altimeter rendered at scale 1 on a panel canvas of its own size.
//
//   AltimeterFrameChanged     evaluation and rendering, the altitude changing
//   AltimeterFrameUnchanged   evaluation and rendering, nothing changing
//   AltimeterEvaluation       update, generate and draw (the display list) alone
//   AltimeterRenderChanged    the canvas redrawing the gauge (background and
//                             display list) alone
//   AltimeterRenderUnchanged  the canvas finding nothing to redraw
//   AltimeterDrawList         the gauge renderer playing the list onto a
//                             surface, without the canvas
#include <benchmark/benchmark.h>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/render/panel_canvas.h"
#include "host/sim/simulation.h"

namespace {

const std::string kName = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
// The one name serves twice: here it forms the module's file name, and the constructor passes it
// to install to pick the gauge inside that module.
const std::string kPath = std::string(PANEL_GAUGE_DIR) + "/" + kName + ".gauge";

// The setup that the benchmarks share, built afresh in each of them. The order of the members
// matters: host is initialised from log and simulation, so both have to be declared before it.
// When the module or the gauge does not load, gauge stays null and nothing is evaluated or drawn.
struct AltimeterPanel {
    AltimeterPanel() {
        host::Module* module = host.load(kPath);
        gauge = module ? host.install(*module, kName) : nullptr;
        if (gauge) {
            // The placement points at the gauge's own display list, so later evaluations reach the
            // canvas without placements being rebuilt.
            placements = {{&gauge->display, 0, 0, double(gauge->width), double(gauge->height)}};
            show(1000);
            canvas.setBackground(colourWord(40, 40, 40), nullptr);
            // This first render leaves a finished picture at 1000 feet on the canvas, the state
            // that the unchanged benchmarks start from.
            canvas.render(placements, lighting);
        }
    }
    void show(double feet) {
        simulation.variables().set(var::altitude, feet);
        evaluate();
    }
    // Dereferences gauge without a test, so callers go through REQUIRE_ALTIMETER first.
    void evaluate() {
        host.update(*gauge);
        host.generate(*gauge, 0);
        host.draw(*gauge);
    }

    host::Log log;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::GaugeInstance* gauge = nullptr;
    host::render::PanelCanvas canvas{308, 306};
    host::render::Lighting lighting;
    std::vector<host::render::Placement> placements;
};

// A macro rather than a function because its return has to leave the benchmark itself. It expects
// a variable called state in scope.
#define REQUIRE_ALTIMETER(panel)                           \
    if (!(panel).gauge) {                                  \
        state.SkipWithError("the altimeter did not load"); \
        return;                                            \
    }

void AltimeterFrameChanged(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    // Matches the altitude drawn by the constructor, so the first pass, at 1007 feet, already
    // differs from the picture on the canvas.
    double feet = 1000;
    int redrawn = 0;
    for (auto _ : state) {
        feet += 7;   // the long needle turns 2.5 degrees a frame
        panel.show(feet);
        redrawn += panel.canvas.render(panel.placements, panel.lighting);
    }
    // Every pass has to add one: 500 iterations need a sum of 500, or the timing would include
    // frames that skipped the drawing.
    if (redrawn != int(state.iterations())) state.SkipWithError("a changed frame was not redrawn");
}
BENCHMARK(AltimeterFrameChanged);

void AltimeterFrameUnchanged(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    int redrawn = 0;
    for (auto _ : state) {
        panel.evaluate();
        redrawn += panel.canvas.render(panel.placements, panel.lighting);
    }
    // Zero is expected even for the first pass, because the constructor has already drawn this
    // altitude.
    if (redrawn != 0) state.SkipWithError("an unchanged frame was redrawn");
}
BENCHMARK(AltimeterFrameUnchanged);

void AltimeterEvaluation(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    double feet = 1000;
    for (auto _ : state) {
        feet += 7;
        panel.show(feet);
        benchmark::DoNotOptimize(panel.gauge->display.items.data());
    }
}
BENCHMARK(AltimeterEvaluation);

void AltimeterRenderChanged(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    for (auto _ : state) {
        // The display list stays the same between passes, so without this call render would find
        // nothing to redraw.
        panel.canvas.invalidate();
        benchmark::DoNotOptimize(panel.canvas.render(panel.placements, panel.lighting));
    }
}
BENCHMARK(AltimeterRenderChanged);

void AltimeterRenderUnchanged(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    for (auto _ : state) benchmark::DoNotOptimize(panel.canvas.render(panel.placements, panel.lighting));
}
BENCHMARK(AltimeterRenderUnchanged);

void AltimeterDrawList(benchmark::State& state) {
    AltimeterPanel panel;
    REQUIRE_ALTIMETER(panel);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 308, 306);
    cairo_t* cr = cairo_create(surface);
    host::render::GaugeRenderer renderer;
    for (auto _ : state) {
        renderer.draw(cr, panel.gauge->display, 0, 0, 1, 1, panel.lighting);
        // Completes any drawing Cairo still has pending, so that its cost falls inside the timed
        // pass.
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(AltimeterDrawList);

}  // namespace

BENCHMARK_MAIN();
