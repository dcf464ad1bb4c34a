// The panel canvas against its limit and a naive peer, measured side by side
// in one process, the three taken in turn every iteration so that the
// machine's state weighs on all of them alike.
//
//   frame  the canvas bringing the panel up to date (PanelCanvas::render)
//   copy   copying the pixels that frame repainted from one surface to
//          another: the least any renderer could do for the same change
//   peer   a naive renderer, written here, that repaints the whole panel from
//          scratch with Cairo each frame (pictures converted once, nothing
//          else kept)
//
// For the airliner and jet panels at scales 1, 2 and 4, with nothing changed,
// one gauge changed (the altimeter on the airliner, the first gauge that moves
// on the jet) and every gauge that moves changed. The counters are the
// average microseconds of each and the ratios frame/copy and peer/frame;
// each case is run five times and the median of the five reported, as the
// machine is shared.
//
// The NoPeer cases run the airliner at scale 1 without the peer, for frame
// and copy as a renderer drawing frame after frame meets them.
//
// Placements<N> places N gauges (the airliner's, taken in turn) on one large
// canvas, every one changing each frame: the time per placement should stay
// flat from 10 to 1,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/ids.h"
#include "host/core/bitmap.h"
#include "host/panel/panel.h"
#include "host/render/panel_canvas.h"
#include "host/sim/simulation.h"

namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- the peer

// Everything from scratch each frame with plain Cairo calls; only the
// pictures' surfaces are made once.
class NaivePeer {
public:
    ~NaivePeer() {
        for (auto& [key, surface] : surfaces_) cairo_surface_destroy(surface);
    }

    void drawPanel(cairo_t* cr, int width, int height, const host::PanelWindow& window,
                   const std::vector<host::render::Placement>& placements) {
        cairo_save(cr);
        const host::Colour c = window.backgroundColour;
        cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
        cairo_paint(cr);
        if (const host::Image* picture = window.background.get(); picture && picture->width() > 0) {
            cairo_scale(cr, double(width) / picture->width(), double(height) / picture->height());
            cairo_set_source_surface(cr, colour(picture, false), 0, 0);
            bilinear(cr);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        for (const host::render::Placement& p : placements) {
            if (!p.list || p.list->width <= 0 || p.list->height <= 0) continue;
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.width / p.list->width, p.height / p.list->height);
            cairo_rectangle(cr, 0, 0, p.list->width, p.list->height);
            cairo_clip(cr);
            for (const host::DisplayItem& item : p.list->items) {
                if (!item.hidden) drawItem(cr, item);
            }
            cairo_restore(cr);
        }
    }

private:
    // Cairo's default filter convolves when it shrinks a picture, far slower
    // than any renderer of instruments would choose.
    static void bilinear(cairo_t* cr) { cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR); }
    static void maskShape(cairo_t* cr, cairo_surface_t* shape, double x, double y) {
        cairo_pattern_t* mask = cairo_pattern_create_for_surface(shape);
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, -x, -y);
        cairo_pattern_set_matrix(mask, &m);
        cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
    }

    static bool usable(const host::Image* image) { return image && image->width() > 0 && image->height() > 0; }

    cairo_surface_t* colour(const host::Image* image, bool keyBlack) { return surface(image, keyBlack ? 1 : 0); }
    cairo_surface_t* shape(const host::Image* image) { return surface(image, 2); }

    cairo_surface_t* surface(const host::Image* image, int use) {
        cairo_surface_t*& s = surfaces_[{image, use}];
        if (s) return s;
        const int w = image->width(), h = image->height();
        s = cairo_image_surface_create(use == 2 ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, w, h);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = image->pixels[size_t(y) * size_t(w) + size_t(x)] & 0x00FFFFFFu;
                if (use == 2) {
                    data[y * stride + x] = p ? 0xFF : 0;
                } else {
                    reinterpret_cast<uint32_t*>(data + y * stride)[x] = (use == 1 && p == 0) ? 0 : 0xFF000000u | p;
                }
            }
        }
        cairo_surface_mark_dirty(s);
        return s;
    }

    void drawItem(cairo_t* cr, const host::DisplayItem& item) {
        cairo_save(cr);
        switch (item.kind) {
            case host::DrawKind::Picture:
            case host::DrawKind::Icon:
            case host::DrawKind::Slider:
                if (usable(item.image)) {
                    const bool slider = item.kind == host::DrawKind::Slider;
                    cairo_set_source_surface(cr, colour(item.image, item.transparent),
                                             item.x + (slider ? item.shiftX : 0), item.y + (slider ? item.shiftY : 0));
                    bilinear(cr);
                    cairo_paint(cr);
                }
                break;
            case host::DrawKind::Needle:
                if (usable(item.image)) {
                    cairo_translate(cr, item.x + 0.5, item.y + 0.5);
                    cairo_rotate(cr, item.angle * M_PI / 180);
                    cairo_translate(cr, -(item.pivotX + 0.5), -(item.pivotY + 0.5));
                    cairo_set_source_surface(cr, colour(item.image, item.transparent), 0, 0);
                    bilinear(cr);
                    cairo_paint(cr);
                }
                break;
            case host::DrawKind::Strip:
                if (usable(item.image) && usable(item.secondImage)) {
                    cairo_set_source_surface(cr, colour(item.image, item.transparent), item.x - item.travelX,
                                             item.y - item.travelY);
                    bilinear(cr);
                    maskShape(cr, shape(item.secondImage), item.x, item.y);
                }
                break;
            case host::DrawKind::Sprite:
                if (usable(item.image) && usable(item.secondImage) && item.textureScaleX != 0 &&
                    item.textureScaleY != 0) {
                    cairo_matrix_t face;
                    cairo_get_matrix(cr, &face);
                    cairo_translate(cr, item.pivotX + 0.5, item.pivotY + 0.5);
                    cairo_rotate(cr, item.angle * M_PI / 180);
                    cairo_translate(cr, item.shiftX, item.shiftY);
                    cairo_scale(cr, 1 / item.textureScaleX, 1 / item.textureScaleY);
                    cairo_translate(cr, -item.image->width() / 2.0, -item.image->height() / 2.0);
                    cairo_set_source_surface(cr, colour(item.image, item.transparent), 0, 0);
                    bilinear(cr);
                    cairo_set_matrix(cr, &face);
                    maskShape(cr, shape(item.secondImage), item.x, item.y);
                }
                break;
            case host::DrawKind::Text:
                cairo_rectangle(cr, item.x, item.y, item.boxWidth, item.boxHeight);
                if (item.backgroundColour & 0x00FFFFFF) {
                    const host::Colour b = item.backgroundColour;
                    cairo_set_source_rgb(cr, (b & 0xFF) / 255.0, ((b >> 8) & 0xFF) / 255.0, ((b >> 16) & 0xFF) / 255.0);
                    cairo_fill_preserve(cr);
                }
                cairo_clip(cr);
                if (!item.text.empty()) {
                    const host::Colour t = item.textColour;
                    cairo_set_source_rgb(cr, (t & 0xFF) / 255.0, ((t >> 8) & 0xFF) / 255.0, ((t >> 16) & 0xFF) / 255.0);
                    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL,
                                           item.fontWeight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                    cairo_set_font_size(cr, item.boxHeight * 0.8);
                    cairo_move_to(cr, item.x, item.y + item.boxHeight * 0.8);
                    cairo_show_text(cr, item.text.c_str());
                }
                break;
        }
        cairo_restore(cr);
    }

    std::map<std::pair<const host::Image*, int>, cairo_surface_t*> surfaces_;
};

// ---------------------------------------------------------------- the panels

// A panel laid out at one scale, with two evaluated frames of every gauge
// (a quiet one and one where the aircraft has climbed, turned and sped up)
// to be shown in turn.
struct PanelUnderTest {
    PanelUnderTest(const std::string& file, double scale) {
        if (!panel.load(std::string(PANEL_SOURCE_DIR) + "/panels/" + file, {PANEL_GAUGE_DIR})) return;
        panel.layout(scale);
        window = &panel.windows()[0];
        canvas = std::make_unique<host::render::PanelCanvas>(int(std::lround(window->device.width)),
                                                            int(std::lround(window->device.height)));
        canvas->setBackground(window->backgroundColour, window->background.get());
        fly(1000, 90, 2, 5, 120, 300);
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.window != 0) continue;
            placed.push_back(p.gauge);
            quiet.push_back(p.gauge->display);
            placements.push_back({&p.gauge->display, p.device.x - window->device.x, p.device.y - window->device.y,
                                  p.device.width, p.device.height});
        }
        fly(1350, 130, -3, -12, 145, -600);
        for (host::GaugeInstance* g : placed) moved.push_back(g->display);
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!(quiet[i].items == moved[i].items)) ++moving;
        }
        show(false);
        canvas->render(placements, lighting);
    }
    bool loaded() const { return canvas && !placements.empty() && moving > 0; }

    void fly(double feet, double heading, double pitch, double bank, double knots, double climb) {
        auto& v = simulation.variables();
        v.set(var::altitude, feet);
        v.set(var::heading, heading);
        v.set(var::magneticHeading, heading);
        v.set(var::pitch, pitch);
        v.set(var::bank, bank);
        v.set(var::airspeed, knots);
        v.set(var::verticalSpeed, climb);
        v.set(var::turnRate, bank / 10);
        for (int i = 0; i < 4; ++i) host.frame();
        for (host::GaugeInstance* g : placed) host.initializeElements(g->root());
        host.frame();
    }
    // Every gauge shows its quiet or its moved frame.
    void show(bool movedFrame) {
        for (size_t i = 0; i < placed.size(); ++i) placed[i]->display = movedFrame ? moved[i] : quiet[i];
    }
    // The gauge at `index` shows its quiet or moved frame.
    void showOne(size_t index, bool movedFrame) { placed[index]->display = movedFrame ? moved[index] : quiet[index]; }

    host::Log log;
    host::Simulation simulation{log};
    host::Host host{log, simulation};
    host::Panel panel{host};
    const host::PanelWindow* window = nullptr;
    std::unique_ptr<host::render::PanelCanvas> canvas;
    host::render::Lighting lighting;
    std::vector<host::render::Placement> placements;
    std::vector<host::GaugeInstance*> placed;
    std::vector<host::DisplayList> quiet, moved;
    int moving = 0;
};

enum class Change { None, OneGauge, All };

// Copies the rectangles from one surface to another of the same size.
void copyPixels(cairo_surface_t* from, cairo_surface_t* to, const std::vector<cairo_rectangle_int_t>& rects) {
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    const int stride = cairo_image_surface_get_stride(from);
    for (const cairo_rectangle_int_t& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            std::memcpy(dst + size_t(y) * size_t(stride) + size_t(r.x) * 4, src + size_t(y) * size_t(stride) + size_t(r.x) * 4,
                        size_t(r.width) * 4);
        }
    }
    cairo_surface_mark_dirty(to);
}

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void SideBySide(benchmark::State& state, const std::string& file, double scale, Change change, bool withPeer = true) {
    PanelUnderTest p(file, scale);
    if (!p.loaded()) {
        state.SkipWithError("the panel did not load");
        return;
    }
    // The one gauge: the altimeter where there is one, else the first that moves.
    size_t one = 0;
    while (one < p.placed.size() && p.quiet[one].items == p.moved[one].items) ++one;
    for (size_t i = 0; i < p.placed.size(); ++i) {
        if (std::string(p.placed[i]->name()).find("Altimeter") != std::string::npos) one = i;
    }
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.canvas->width(), p.canvas->height());
    cairo_surface_t* peerSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.canvas->width(), p.canvas->height());
    cairo_t* peerCr = cairo_create(peerSurface);
    NaivePeer peer;
    Clock::duration frame{}, copied{}, naive{};
    double pixels = 0;
    bool movedFrame = false;
    for (auto _ : state) {
        if (change == Change::All) p.show(movedFrame = !movedFrame);
        if (change == Change::OneGauge) p.showOne(one, movedFrame = !movedFrame);
        auto t0 = Clock::now();
        p.canvas->render(p.placements, p.lighting);
        cairo_surface_t* drawn = p.canvas->surface();
        auto t1 = Clock::now();
        copyPixels(drawn, copy, p.canvas->damage());
        auto t2 = Clock::now();
        if (withPeer) peer.drawPanel(peerCr, p.canvas->width(), p.canvas->height(), *p.window, p.placements);
        cairo_surface_flush(peerSurface);
        auto t3 = Clock::now();
        frame += t1 - t0;
        copied += t2 - t1;
        naive += t3 - t2;
        for (const cairo_rectangle_int_t& r : p.canvas->damage()) pixels += double(r.width) * r.height;
    }
    const double n = double(state.iterations());
    state.counters["frame_us"] = micros(frame) / n;
    state.counters["copy_us"] = micros(copied) / n;
    state.counters["frame/copy"] = copied.count() > 0 ? double(frame.count()) / double(copied.count()) : 0;
    if (withPeer) {
        state.counters["peer_us"] = micros(naive) / n;
        state.counters["peer/frame"] = frame.count() > 0 ? double(naive.count()) / double(frame.count()) : 0;
    }
    state.counters["dirty_kpx"] = pixels / n / 1000;
    state.counters["moving"] = p.moving;
    cairo_destroy(peerCr);
    cairo_surface_destroy(peerSurface);
    cairo_surface_destroy(copy);
}

// N placements of the airliner's gauges, taken in turn, in rows on one
// canvas at a quarter of their size, every one changed each frame.
void Placements(benchmark::State& state) {
    PanelUnderTest p("airliner.cfg", 1);
    if (!p.loaded()) {
        state.SkipWithError("the panel did not load");
        return;
    }
    const int count = int(state.range(0));
    const int cell = 60, columns = 40;
    const int rows = (count + columns - 1) / columns;
    host::render::PanelCanvas canvas(columns * cell, rows * cell);
    canvas.setBackground(p.window->backgroundColour, nullptr);
    std::vector<host::render::Placement> placements;
    for (int i = 0; i < count; ++i) {
        const host::GaugeInstance* g = p.placed[size_t(i) % p.placed.size()];
        placements.push_back({&g->display, double(i % columns * cell), double(i / columns * cell), cell - 4.0, cell - 4.0});
    }
    canvas.render(placements, p.lighting);
    bool movedFrame = false;
    for (auto _ : state) {
        p.show(movedFrame = !movedFrame);
        canvas.render(placements, p.lighting);
        benchmark::DoNotOptimize(canvas.surface());
    }
    state.counters["us_per_placement"] = benchmark::Counter(
        double(count) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, const char*> panels[] = {{"Airliner", "airliner.cfg"}, {"Jet", "jet.cfg"}};
    const std::pair<const char*, Change> changes[] = {
        {"Unchanged", Change::None}, {"OneGauge", Change::OneGauge}, {"AllChanged", Change::All}};
    for (const auto& [name, file] : panels) {
        for (int scale : {1, 2, 4}) {
            for (const auto& [what, change] : changes) {
                const std::string title = std::string(name) + "/x" + std::to_string(scale) + "/" + what;
                benchmark::RegisterBenchmark(title.c_str(), [file = std::string(file), scale, change](benchmark::State& s) {
                    SideBySide(s, file, scale, change);
                })->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
            }
        }
    }
    // The airliner at scale 1 without the peer between frames, whose 5 ms
    // of drawing leave the caches cold for the frame and the copy: frame
    // and copy as a renderer drawing frame after frame sees them.
    for (const auto& [what, change] : changes) {
        const std::string title = std::string("Airliner/x1/") + what + "/NoPeer";
        benchmark::RegisterBenchmark(title.c_str(), [change](benchmark::State& s) {
            SideBySide(s, "airliner.cfg", 1, change, false);
        })->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("Placements", Placements)
        ->Arg(10)
        ->Arg(100)
        ->Arg(1000)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
