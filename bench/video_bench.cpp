// The airliner panel (panels/airliner.cfg) flown through the default
// scenario (scenarios/default.scn, 84 simulated seconds) and written as an
// H.264 video with its sound, as `panelhost render --video` does: every
// frame simulated, drawn on the canvas and handed to the video writer, the
// sound mixed and handed over beside it, the file finished. One pass a run.
//
//   AirlinerVideo/1   at scale 1 (1740 x 800)   target: at least 10x real time
//   AirlinerVideo/2   at scale 2 (3480 x 1600)  target: at least 3x real time
//
// The counter times_real_time is simulated seconds over wall seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/render/panel_canvas.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "host/sim/simulation.h"
#include "host/video/video_writer.h"
#include "platform/sound_capture.h"

namespace {

void toVideo(const int16_t* frames, uint64_t count, void* writer) {
    static_cast<host::video::VideoWriter*>(writer)->addSound(frames, count);
}

void AirlinerVideo(benchmark::State& state) {
    const double scale = double(state.range(0));
    const std::string video = (std::filesystem::temp_directory_path() / "airliner_video_bench.mp4").string();
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        host::Log log;
        host::Simulation simulation(log);
        host::Host host(log, simulation);
        host::Panel panel(host);
        host::Scenario scenario;
        if (!panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg", {PANEL_GAUGE_DIR}) ||
            !host::readScenario(std::string(PANEL_SOURCE_DIR) + "/scenarios/default.scn", log, scenario)) {
            state.SkipWithError("the airliner panel or the default scenario did not load");
            return;
        }
        panel.layout(scale);
        const host::PanelWindow& window = panel.windows()[0];
        host::render::PanelCanvas canvas(int(std::lround(window.device.width)), int(std::lround(window.device.height)));
        canvas.setBackground(window.backgroundColour, window.background.get());
        std::vector<host::render::Placement> placements;
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.window == 0) placements.push_back({&p.gauge->display, p.device.x, p.device.y, p.device.width, p.device.height});
        }
        host::render::Lighting lighting;
        host::PanelStage stage(panel);
        stage.onLighting = [&](bool night) { lighting.night = night; };
        host::ScenarioPlayer player(scenario, simulation, stage, log);
        player.bind();
        host::FrameClock clock(simulation);

        const auto started = std::chrono::steady_clock::now();
        std::string error;
        auto writer = host::video::VideoWriter::open(
            {.path = video, .width = canvas.width(), .height = canvas.height(), .rate = clock.rate()}, error);
        char why[256];
        if (!writer || soundCaptureBegin("/dev/null", SoundCaptureDefaultRate, why, sizeof why) != SoundOk) {
            state.SkipWithError(("the video does not open: " + error + why).c_str());
            return;
        }
        soundCaptureSetSink(toVideo, writer.get());
        const double start = clock.time();
        const uint64_t frames = clock.framesFor(scenario.end());
        for (uint64_t n = 0; n < frames; ++n) {
            const double time = clock.next();
            soundCaptureAdvanceTo(time - start);
            player.beforeFrame(time);
            host.frame();
            player.afterFrame(time);
            canvas.render(placements, lighting);
            cairo_surface_flush(canvas.surface());
            writer->addPicture(cairo_image_surface_get_data(canvas.surface()), cairo_image_surface_get_stride(canvas.surface()));
        }
        soundCaptureSetSink(nullptr, nullptr);
        soundCaptureEnd(why, sizeof why);
        if (!writer->finish(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        simulated += clock.time() - start;
    }
    std::filesystem::remove(video);
    state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(AirlinerVideo)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
