// A test plug-in that plays its wave resources through the click player: a
// click at background pixel (x, y) plays wave number x. After each play it
// sends two key events, the status playWave returned and the last status the
// player recorded, so a test reads both from the simulator's event list.
#include "click_waves.h"

#include "framework/click_player.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

extern GaugeHeader wavesGauge;

// Two entries, so a test can fill the table.
ClickPlayer<2> clickPlayer;
int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }

int32_t playAtPoint(const MousePoint* point, uint32_t) {
    const int32_t status = playWave(point->x);
    sendKeyEvent(click_waves::kStatusEvent, status);
    sendKeyEvent(click_waves::kLastStatusEvent, clickPlayer.state.lastStatus);
    return 0;
}

StaticImageElement background = {
    .header = {.kind = StaticImage, .resource = click_waves::kBackgroundBitmap, .gauge = &wavesGauge},
};
ElementHeader* const rootList[] = {&background.header, nullptr};

MouseArea areas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = click_waves::kWidth, .height = click_waves::kHeight,
     .cursor = CursorHand, .mouseFlags = MouseLeftSingle, .callback = playAtPoint},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

void query() { lifecycle::query(wavesGauge); }
void install(InstanceHandle resourceModule) { lifecycle::install(wavesGauge, areas, resourceModule); }
void initialize() { lifecycle::initialize(wavesGauge); }
void update() { lifecycle::update(wavesGauge); }
void generate(uint32_t phase) { lifecycle::generate(wavesGauge, phase); }
void draw() { lifecycle::draw(wavesGauge); }
void kill() { lifecycle::kill(wavesGauge, areas); }

GaugeHeader wavesGauge = {
    .headerVersion = HeaderVersion610,
    .name = click_waves::kGaugeName,
    .elements = rootList,
    .query = query,
    .install = install,
    .initialize = initialize,
    .update = update,
    .generate = generate,
    .draw = draw,
    .kill = kill,
    .defaultWidth = 50,
};
GaugeHeader* const gauges[] = {&wavesGauge, nullptr};

void moduleHook() {}

}  // namespace

GaugeModule Linkage = {
    .moduleId = GaugeModuleId,
    .init = moduleHook,
    .deinit = moduleHook,
    .gauges = gauges,
};
