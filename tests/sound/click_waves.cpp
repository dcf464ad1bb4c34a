// A test plug-in that plays its wave resources through the click player: a
// click at background pixel (x, y) plays wave number x. After each play it
// sends two key events, the status playWave returned and the last status the
// player recorded, so a test reads both from the simulator's event list.
#include "click_waves.h"

#include "framework/click_player.h"
#include "framework/gauge_builder.h"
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

using Routines = kit::Routines610<wavesGauge, areas>;

GaugeHeader wavesGauge =
    kit::gauge610<Routines>({.name = click_waves::kGaugeName, .elements = rootList, .defaultWidth = 50});
GaugeHeader* const gauges[] = {&wavesGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
