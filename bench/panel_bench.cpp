// The airliner panel (panels/airliner.cfg, the instruments that have landed)
// loaded through the panel reader and drawn at scale 1 on its canvas, as
// `panelhost render` does a frame.
//
//   AirlinerFullRedraw       the whole canvas repainted: background and every gauge
//   AirlinerFrameChanged     evaluation and rendering, the altitude changing
//   AirlinerFrameUnchanged   evaluation and rendering, nothing changing
//   AirlinerEvaluation       every gauge's update, generate and draw alone
//   AirlinerRenderChanged    the canvas redrawing what changed alone (two
//                            evaluated display lists taken in turn)
//   AirlinerRenderUnchanged  the canvas finding nothing to redraw
#include <benchmark/benchmark.h>

#include <utility>

#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"
#include "host/sim/simulation.h"

namespace {

struct AirlinerPanel {
    AirlinerPanel() {
        if (!panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg", {PANEL_GAUGE_DIR})) return;
        const host::PanelWindow& window = panel.windows()[0];
        canvas = std::make_unique<host::render::PanelCanvas>(panel.canvasWidth(), panel.canvasHeight());
        canvas->setBackground(window.backgroundColour, window.background.get());
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.window == 0) placements.push_back({&p.gauge->display, p.device.x, p.device.y, p.device.width, p.device.height});
        }
        show(1000);
        canvas->render(placements, lighting);
    }
    bool loaded() const { return canvas && !placements.empty(); }
    void show(double feet) {
        simulation.variables().set(var::altitude, feet);
        host.frame();
    }

    host::Log log;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Panel panel{host};
    std::unique_ptr<host::render::PanelCanvas> canvas;
    host::render::Lighting lighting;
    std::vector<host::render::Placement> placements;
};

#define REQUIRE_PANEL(p)                                           \
    if (!(p).loaded()) {                                           \
        state.SkipWithError("panels/airliner.cfg did not load");   \
        return;                                                    \
    }

void AirlinerFullRedraw(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    for (auto _ : state) {
        p.canvas->invalidate();
        benchmark::DoNotOptimize(p.canvas->render(p.placements, p.lighting));
    }
}
BENCHMARK(AirlinerFullRedraw);

void AirlinerFrameChanged(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    double feet = 1000;
    int redrawn = 0;
    for (auto _ : state) {
        feet += 7;   // the altimeter's long needle turns 2.5 degrees a frame
        p.show(feet);
        redrawn += p.canvas->render(p.placements, p.lighting);
    }
    if (redrawn < int(state.iterations())) state.SkipWithError("a changed frame was not redrawn");
}
BENCHMARK(AirlinerFrameChanged);

void AirlinerFrameUnchanged(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    int redrawn = 0;
    for (auto _ : state) {
        p.host.frame();
        redrawn += p.canvas->render(p.placements, p.lighting);
    }
    if (redrawn != 0) state.SkipWithError("an unchanged frame was redrawn");
}
BENCHMARK(AirlinerFrameUnchanged);

void AirlinerEvaluation(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    double feet = 1000;
    for (auto _ : state) {
        feet += 7;
        p.show(feet);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AirlinerEvaluation);

void AirlinerRenderChanged(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    // Two evaluated frames of every gauge, taken in turn.
    std::vector<host::DisplayList> other;
    p.show(1007);
    for (const auto& gauge : p.host.gauges()) other.push_back(gauge->display);
    p.show(1000);
    int redrawn = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < other.size(); ++i) std::swap(p.host.gauges()[i]->display, other[i]);
        redrawn += p.canvas->render(p.placements, p.lighting);
    }
    if (redrawn < int(state.iterations())) state.SkipWithError("a changed frame was not redrawn");
}
BENCHMARK(AirlinerRenderChanged);

void AirlinerRenderUnchanged(benchmark::State& state) {
    AirlinerPanel p;
    REQUIRE_PANEL(p);
    for (auto _ : state) benchmark::DoNotOptimize(p.canvas->render(p.placements, p.lighting));
}
BENCHMARK(AirlinerRenderUnchanged);

}  // namespace

BENCHMARK_MAIN();
