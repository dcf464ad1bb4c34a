// Timer: a stopwatch of simulated time, minutes (three digits) and seconds in
// a seven-segment display, with a Start button and a Stop/Reset button that
// each click. It counts the changes of the simulator clock's seconds.
#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/stopwatch.h"
#include "framework/string_element.h"
#include "timer_layout.h"

namespace {

using namespace timer_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Timer-2k2-v1s";

// Declared ahead of its definition because the elements below store its address, while the
// definition itself needs rootList, which leads back to those elements.
extern GaugeHeader timerGauge;

// One wave, so one buffer.
ClickPlayer<1> clickPlayer;
// A plain function, so that its address can be stored in the stopwatch record; it forwards to the
// one shared player.
int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }

// The single stopwatch state: both button callbacks and both text callbacks work on this record,
// so a press shows in the two displays without further wiring.
Stopwatch timer = {.clickWave = int32_t(kClickWave), .playWave = playWave};

int32_t startButton(const MousePoint*, uint32_t) { return stopwatchStart(timer); }
int32_t stopResetButton(const MousePoint*, uint32_t) { return stopwatchStopReset(timer); }
double secondsText(StringElement* element) { return stopwatchSecondsText(timer, element); }
double minutesText(StringElement* element) { return stopwatchMinutesText(timer, element); }

// Both displays bind to this same list, so a change here affects minutes and seconds alike; the
// case picture has no binding.
constexpr FailureBinding kDisplayFailure[] = {{1, 3, 0}, {0, 0, 0}};
constexpr uint32_t kDisplayFlags = ImageErase | ImageBright;
constexpr ColourWord kSegmentOrange = colourWord(248, 96, 0);
constexpr ColourWord kHighlightGrey = colourWord(92, 92, 92);

// The only element here with a source: the clock's seconds reach the stopwatch through this
// element's callback. Three characters hold the colon and two digits.
StringElement secondsDisplay = kit::stringElement({
    .position = {kSecondsDisplay.x, kSecondsDisplay.y},
    .gauge = &timerGauge,
    .failures = kDisplayFailure,
    .imageFlags = kDisplayFlags,
    .sources = {{.id = var::clockSeconds}, {}, {}},
    .callback = secondsText,
    .boxWidth = kSecondsDisplay.width,
    .boxHeight = kSecondsDisplay.height,
    .textColour = kSegmentOrange,
    .highlightColour = kHighlightGrey,
    .fontFace = "quartz",
    .maxChars = 3,
});

// Has no source of its own, so its text comes from the shared stopwatch state.
StringElement minutesDisplay = kit::stringElement({
    .position = {kMinutesDisplay.x, kMinutesDisplay.y},
    .gauge = &timerGauge,
    .failures = kDisplayFailure,
    .imageFlags = kDisplayFlags,
    .callback = minutesText,
    .boxWidth = kMinutesDisplay.width,
    .boxHeight = kMinutesDisplay.height,
    .textColour = kSegmentOrange,
    .highlightColour = kHighlightGrey,
    .fontFace = "quartz",
    .maxChars = 3,
});

// Seconds before minutes, so a carry shows in the same update.
ElementHeader* const caseChildren[] = {&secondsDisplay.header, &minutesDisplay.header, nullptr};

StaticImageElement timerCase = {
    .header = {.kind = StaticImage, .resource = int32_t(kCaseBitmap), .gauge = &timerGauge,
               .children = caseChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&timerCase.header, nullptr};

// Parents nest and must balance: three are opened and three closed, the last AreaEndParent closing
// the outermost. Button positions count from the enclosing buttons area, so Stop/Reset at x 56
// lies at 159 + 56 = 215 on the case, where onCase places its drawing.
MouseArea timerAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    // The display: only a help text.
    {.kind = AreaParent, .x = kDisplayArea.x, .y = kDisplayArea.y, .width = kDisplayArea.width,
     .height = kDisplayArea.height, .cursor = CursorNone, .helpId = 0xAB1F},
    {.kind = AreaEndParent},
    {.kind = AreaParent, .x = kButtonsArea.x, .y = kButtonsArea.y, .width = kButtonsArea.width,
     .height = kButtonsArea.height, .cursor = CursorNone, .helpId = 0xAA20},
    {.kind = AreaChild, .x = kStartButton.x, .y = kStartButton.y, .width = kStartButton.width,
     .height = kStartButton.height, .cursor = CursorHand, .mouseFlags = MouseLeftSingle, .callback = startButton},
    {.kind = AreaChild, .x = kStopResetButton.x, .y = kStopResetButton.y, .width = kStopResetButton.width,
     .height = kStopResetButton.height, .cursor = CursorHand, .mouseFlags = MouseLeftSingle,
     .callback = stopResetButton},
    {.kind = AreaEndParent},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<timerGauge, timerAreas>;

GaugeHeader timerGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&timerGauge, nullptr};

}  // namespace

// Stands outside the unnamed namespace to have external linkage; the names inside are visible only
// to this source.
GaugeModule Linkage = kit::module(gauges);
