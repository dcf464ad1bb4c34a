// Clock: the simulator's clock time with hour, minute and second hands on a
// twelve-hour dial. Its four corner screws set the clock: the lower left one
// the hours, the lower right one the minutes (held, it keeps turning), the
// upper right one zeroes the seconds and the upper left one steps them.
#include "clock_dial.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/value_callbacks.h"

namespace {

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Clock-2k2-v1s";

constexpr uint32_t kHandFlags = ImageTransparent | ImageErase | ImageLuminous;
// The hands jump to the time at once, even across twelve.
constexpr int32_t kHandTurnPerUpdate = 360;

extern GaugeHeader clockGauge;

// The clock hour (0 to 23), read fresh on every call of the hour position.
HostVar clockHour = {.id = var::clockHours};

// Minutes since the last twelve o'clock, 0 to 719: where the hour hand stands.
double hourPosition(HostVar* minutes) {
    readVar(&clockHour);
    double h = clockHour.value.number;
    if (h >= 12) h = h - 12;
    return minutes->value.number + clock_dial::kMinutesPerHour * h;
}

// Each screw half sends its clock event to the simulator.
template <KeyEventId event>
int32_t sendClockEvent(const MousePoint*, uint32_t) {
    sendKeyEvent(event, 0);
    return 0;
}

constexpr auto kHourTable = clock_dial::kTwelveHourDial;
constexpr auto kMinuteTable = clock_dial::kSixty;
constexpr auto kSecondTable = clock_dial::kSixty;

NeedleElement secondHand = {
    .header = {.kind = Needle, .resource = clock_dial::kSecondHandBitmap, .position = clock_dial::kPivot,
               .offset = {51, 7}, .gauge = &clockGauge, .imageFlags = kHandFlags},
    .source = {.id = var::clockSeconds},
    .callback = passThroughValue,
    .table = kSecondTable.data(),
    .pointCount = kSecondTable.size(),
    .maxDegreesPerUpdate = kHandTurnPerUpdate,
};
ElementHeader* const secondHandList[] = {&secondHand.header, nullptr};

NeedleElement minuteHand = {
    .header = {.kind = Needle, .resource = clock_dial::kMinuteHandBitmap, .position = clock_dial::kPivot,
               .offset = {11, 11}, .gauge = &clockGauge, .children = secondHandList, .imageFlags = kHandFlags},
    .source = {.id = var::clockMinutes},
    .callback = passThroughValue,
    .table = kMinuteTable.data(),
    .pointCount = kMinuteTable.size(),
    .maxDegreesPerUpdate = kHandTurnPerUpdate,
};
ElementHeader* const minuteHandList[] = {&minuteHand.header, nullptr};

NeedleElement hourHand = {
    .header = {.kind = Needle, .resource = clock_dial::kHourHandBitmap, .position = clock_dial::kPivot,
               .offset = {11, 11}, .gauge = &clockGauge, .children = minuteHandList, .imageFlags = kHandFlags},
    .source = {.id = var::clockMinutes},
    .callback = hourPosition,
    .table = kHourTable.data(),
    .pointCount = kHourTable.size(),
    .maxDegreesPerUpdate = kHandTurnPerUpdate,
};
ElementHeader* const hourHandList[] = {&hourHand.header, nullptr};

StaticImageElement dial = {
    .header = {.kind = StaticImage, .resource = clock_dial::kDialBitmap, .gauge = &clockGauge,
               .children = hourHandList, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&dial.header, nullptr};

constexpr uint32_t kHeldFlags = MouseLeftSingle | MouseDownRepeat;

// One parent with a zero box, so the boxes are in face pixels.
MouseArea clockAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    // Lower left screw: hours.
    {.kind = AreaChild, .x = 30, .y = 230, .width = 30, .height = 40, .cursor = CursorDown,
     .mouseFlags = MouseLeftSingle, .callback = sendClockEvent<key::clockHoursDown>},
    {.kind = AreaChild, .x = 60, .y = 230, .width = 30, .height = 40, .cursor = CursorUp,
     .mouseFlags = MouseLeftSingle, .callback = sendClockEvent<key::clockHoursUp>},
    // Lower right screw: minutes, repeated while held.
    {.kind = AreaChild, .x = 220, .y = 230, .width = 30, .height = 40, .cursor = CursorDown,
     .mouseFlags = kHeldFlags, .callback = sendClockEvent<key::clockMinutesDown>},
    {.kind = AreaChild, .x = 250, .y = 230, .width = 30, .height = 40, .cursor = CursorUp,
     .mouseFlags = kHeldFlags, .callback = sendClockEvent<key::clockMinutesUp>},
    // Upper right screw: seconds to zero.
    {.kind = AreaChild, .x = 220, .y = 5, .width = 60, .height = 40, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = sendClockEvent<key::clockSecondsZero>},
    // Upper left screw: seconds.
    {.kind = AreaChild, .x = 30, .y = 5, .width = 30, .height = 40, .cursor = CursorDown,
     .mouseFlags = MouseLeftSingle, .callback = sendClockEvent<key::clockSecondsDown>},
    {.kind = AreaChild, .x = 60, .y = 5, .width = 30, .height = 40, .cursor = CursorUp,
     .mouseFlags = MouseLeftSingle, .callback = sendClockEvent<key::clockSecondsUp>},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<clockGauge, clockAreas>;

GaugeHeader clockGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 57});
GaugeHeader* const gauges[] = {&clockGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
