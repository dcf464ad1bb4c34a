// DME display unit: three windows of digit drums (NAUT. MILES, BEARING,
// DISTANCE), the last drum of the two distance windows rolling smoothly
// through its digits; a red bar over each distance window while its reading
// is below 10; the three-position mode knob with its yellow (R NAV) and red
// (APPR) lamps, the TEST button, the course knob that turns the NAV1 OBS and
// a lower knob that only clicks. Every click plays the unit's click.
#include <cmath>
#include <cstdint>

#include "dme_layout.h"
#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"

namespace {

using namespace dme_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-DME-2k2-v1s";

extern GaugeHeader dmeGauge;

// --- Drums. Each digit is a whole number truncated toward zero, handed to
// the host as an unsigned 32-bit number: a negative digit comes back as
// n + 2^32, far beyond the drum's upper limit, and the drum stands at its end.

// Truncation to 32 bits as the processor's conversion does it: a value with
// no 32-bit integer (beyond the range, or not a number) gives the lowest one.
int32_t trunc32(double x) {
    if (!(std::fabs(x) < 2147483648.0)) return INT32_MIN;
    return int32_t(x);
}
double drumValue(int32_t digit) { return double(uint32_t(digit)); }

// The single-precision tenth the two-digit windows divide by.
constexpr double kTenthSingle = double(0.1f);

// BEARING: hundreds (not reduced to a digit), tens and units of a course.
double drumHundreds(HostVar* source) { return drumValue(trunc32(source->value.number * 0.01)); }
double drumTensOfThree(HostVar* source) {
    const double x = source->value.number;
    const int32_t hundreds = trunc32(x * 0.01);
    return drumValue(trunc32((x - 100.0 * hundreds) * 0.1));
}
double drumUnitsOfThree(HostVar* source) {
    const double x = source->value.number;
    const int32_t tens = trunc32(x * 0.1);
    return drumValue(trunc32(x - 10.0 * tens));
}

// NAUT. MILES and DISTANCE: tens (not reduced to a digit) and units of a
// reading, and its first two decimals on the rolling drum, 0 to 99.
double drumTens(HostVar* source) { return drumValue(trunc32(source->value.number * kTenthSingle)); }
double drumUnits(HostVar* source) {
    const double x = source->value.number;
    const int32_t tens = trunc32(x * kTenthSingle);
    return drumValue(trunc32(x - 10.0 * tens));
}
double drumTenthsRolling(HostVar* source) {
    const double x = source->value.number;
    const int32_t whole = trunc32(x);
    return drumValue(trunc32((10.0 * x - 10.0 * whole) * 10.0));
}

// The red bar over a distance window: shown (1) below 10, hidden (-1) from 10 on.
double dmeBarState(HostVar* source) { return source->value.number < 10.0 ? 1.0 : -1.0; }

// --- Elements.

constexpr uint32_t kLitFlags = ImageTransparent | ImageErase | ImageLuminous;
constexpr uint32_t kDrumFlags = ImageTransparent | ImageErase;
constexpr uint32_t kLampFlags = ImageTransparent | ImageErase | ImageBright;

constexpr MovingImageElement drum(int32_t strip, const Box& window, uint32_t flags, int32_t var,
                                  ValueCallback callback, double maximum) {
    return {
        .header = {.kind = MovingImage, .resource = strip, .position = {window.x, window.y}, .gauge = &dmeGauge,
                   .imageFlags = flags},
        .xSource = {},
        .xCallback = nullptr,
        .xMin = 0,
        .xMax = 0,
        .ySource = {.id = var},
        .yCallback = callback,
        .yMin = 0,
        .yMax = maximum,
    };
}

MovingImageElement bearingHundreds =
    drum(kDigitStripBitmap, kBearingHundreds, kLitFlags, var::nav1Course, drumHundreds, 10);
MovingImageElement bearingTens = drum(kDigitStripBitmap, kBearingTens, kLitFlags, var::nav1Course, drumTensOfThree, 10);
MovingImageElement bearingUnits =
    drum(kRollingStripBitmap, kBearingUnits, kDrumFlags, var::nav1Course, drumUnitsOfThree, 10);
MovingImageElement milesTens = drum(kDigitStripBitmap, kMilesTens, kDrumFlags, var::dmeMilesReading, drumTens, 10);
MovingImageElement milesUnits = drum(kDigitStripBitmap, kMilesUnits, kDrumFlags, var::dmeMilesReading, drumUnits, 10);
MovingImageElement milesTenths =
    drum(kRollingStripBitmap, kMilesTenths, kDrumFlags, var::dmeMilesReading, drumTenthsRolling, 100);
MovingImageElement distanceTens =
    drum(kDigitStripBitmap, kDistanceTens, kDrumFlags, var::dmeDistanceReading, drumTens, 10);
MovingImageElement distanceUnits =
    drum(kDigitStripBitmap, kDistanceUnits, kDrumFlags, var::dmeDistanceReading, drumUnits, 10);
MovingImageElement distanceTenths =
    drum(kRollingStripBitmap, kDistanceTenths, kDrumFlags, var::dmeDistanceReading, drumTenthsRolling, 100);

// The knob and the lamps have no variable: the mouse callbacks write their
// state into the records' own values, which the host leaves alone.
constexpr IconElement icon(int32_t bitmap, const Box& box, uint32_t flags, int32_t var, ValueCallback callback,
                           uint32_t states) {
    return {
        .header = {.kind = Icon, .resource = bitmap, .position = {box.x, box.y}, .gauge = &dmeGauge,
                   .imageFlags = flags},
        .source = {.id = var},
        .callback = callback,
        .stateCount = states,
    };
}

IconElement modeKnob = icon(kModeKnobBitmap, kModeKnob, kDrumFlags, 0, nullptr, 3);
IconElement yellowLamp = icon(kYellowLampBitmap, kYellowLamp, kLampFlags, 0, nullptr, 2);
IconElement redLamp = icon(kRedLampBitmap, kRedLamp, kLampFlags, 0, nullptr, 2);
IconElement milesBar = icon(kBarBitmap, kMilesBar, kDrumFlags, var::dmeMilesBarReading, dmeBarState, 1);
IconElement distanceBar = icon(kBarBitmap, kDistanceBar, kDrumFlags, var::dmeDistanceBarReading, dmeBarState, 1);

ElementHeader* const faceChildren[] = {
    &bearingHundreds.header, &bearingTens.header, &bearingUnits.header,
    &milesTens.header,       &milesUnits.header,  &milesTenths.header,
    &distanceTens.header,    &distanceUnits.header, &distanceTenths.header,
    &modeKnob.header,        &yellowLamp.header,  &redLamp.header,
    &milesBar.header,        &distanceBar.header, nullptr,
};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &dmeGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// --- The mode last selected on the knob: 0 VOR/DME, 1 R NAV, 2 APPR.
int32_t dmeMode = 0;

ClickPlayer<1> clickPlayer;
void click() { clickPlayer.playWave(int32_t(kClickWave)); }

// The knob and the two lamps as the callbacks set them.
void show(double knob, double yellow, double red) {
    modeKnob.source.value.number = knob;
    yellowLamp.source.value.number = yellow;
    redLamp.source.value.number = red;
}

// A mode already selected is left as it is.
void selectMode(int32_t mode, double yellow, double red) {
    if (dmeMode == mode) return;
    dmeMode = mode;
    show(double(mode), yellow, red);
}

int32_t dmeSelectVorDme(const MousePoint*, uint32_t) {
    click();
    sendKeyEvent(key::dmeVorDme, 0);
    selectMode(0, 0.0, 0.0);
    return 0;
}

int32_t dmeSelectRnav(const MousePoint*, uint32_t) {
    click();
    sendKeyEvent(key::dmeRnav, 0);
    selectMode(1, 1.0, 0.0);
    return 0;
}

// APPR sends no event.
int32_t dmeSelectAppr(const MousePoint*, uint32_t) {
    click();
    selectMode(2, 0.0, 1.0);
    return 0;
}

// TEST, left half: knob to VOR/DME and both lamps out, the mode kept.
int32_t dmeTestDown(const MousePoint*, uint32_t) {
    click();
    show(0.0, 0.0, 0.0);
    return 0;
}

// TEST, right half: both lamps lit.
int32_t dmeTestUp(const MousePoint*, uint32_t) {
    click();
    yellowLamp.source.value.number = 1.0;
    redLamp.source.value.number = 1.0;
    return 0;
}

int32_t dmeCourseDown(const MousePoint*, uint32_t) {
    click();
    sendKeyEvent(key::nav1CourseDown, 0);
    return 0;
}

int32_t dmeCourseUp(const MousePoint*, uint32_t) {
    click();
    sendKeyEvent(key::nav1CourseUp, 0);
    return 0;
}

int32_t dmeClickOnly(const MousePoint*, uint32_t) {
    click();
    return 0;
}

constexpr MouseArea area(const Box& box, Cursor cursor, uint32_t flags, MouseCallback callback) {
    return {.kind = AreaChild, .x = box.x, .y = box.y, .width = box.width, .height = box.height,
            .cursor = cursor, .mouseFlags = flags, .callback = callback};
}

constexpr uint32_t kRepeating = MouseLeftSingle | MouseDownRepeat;

MouseArea dmeAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    area(kVorDmeArea, CursorHand, MouseLeftSingle, dmeSelectVorDme),
    area(kRnavArea, CursorHand, MouseLeftSingle, dmeSelectRnav),
    area(kApprArea, CursorHand, MouseLeftSingle, dmeSelectAppr),
    area(kTestLeft, CursorDown, MouseLeftSingle, dmeTestDown),
    area(kTestRight, CursorUp, MouseLeftSingle, dmeTestUp),
    area(kCourseKnobLeft, CursorDown, kRepeating, dmeCourseDown),
    area(kCourseKnobRight, CursorUp, kRepeating, dmeCourseUp),
    area(kLowerKnobLeft, CursorDown, kRepeating, dmeClickOnly),
    area(kLowerKnobRight, CursorUp, kRepeating, dmeClickOnly),
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<dmeGauge, dmeAreas>;

GaugeHeader dmeGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&dmeGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
