// Radio stack: two COM/NAV units, the ADF receiver with its elapsed timer and
// the transponder, on one face. The frequencies and the code are host
// variables in binary-coded decimal, one digit per nibble; the text callbacks
// write them into the fields. A click on a digit group sends its tuning event
// and the simulator steps the frequency, which the next update shows; the
// gauge never writes a frequency itself. Both COM windows show and tune the
// one COM radio. The standby fields are drawn black on black, so the standby
// windows stay dark.
//
// What a field shows for a value no radio holds: a nibble that is no decimal
// digit is written as its hexadecimal letter (0x1A5F shows 11A.5F), and only
// the nibbles a field has digits for are read: the four low nibbles of a NAV
// or COM frequency or of the code, the three low nibbles of the ADF
// frequency. Every text is cut to its field's maximum characters.
#include <cstdio>
#include <cstring>

#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/host_services.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/stopwatch.h"
#include "framework/string_element.h"
#include "framework/value_callbacks.h"
#include "radios_layout.h"

namespace {

using namespace radios_layout;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Basic-Radios-2k2-v1s";

extern GaugeHeader radiosGauge;

// Two waves, so two buffers, though only the click is played.
ClickPlayer<2> clickPlayer;
int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }
void click() { playWave(int32_t(kClickWave)); }

// --- Module state, shared by every instance of the gauge.

// The digit group clicked last: 1 NAV1 whole, 2 NAV1 fraction, 3 NAV2 whole,
// 4 NAV2 fraction, 5 to 7 ADF hundreds, tens, units, 8 COM whole, 9 COM
// fraction, 10 to 13 transponder digits 1 to 4.
enum : int32_t {
    NoGroup = 0,
    Nav1WholeGroup = 1,
    Nav1FractionGroup,
    Nav2WholeGroup,
    Nav2FractionGroup,
    AdfHundredsGroup,
    AdfTensGroup,
    AdfUnitsGroup,
    ComWholeGroup,
    ComFractionGroup,
    TransponderDigit1Group,
    TransponderDigit2Group,
    TransponderDigit3Group,
    TransponderDigit4Group,
};
int32_t radioSelection = NoGroup;

// Standby values (BCD), each replaced by its default whenever found 0, and
// the value each standby field last showed.
constexpr int32_t kNavStandbyDefault = 0x0800;   // 108.00
constexpr int32_t kComStandbyDefault = 0x1800;   // 118.00
constexpr int32_t kAdfStandbyDefault = 0x200;    // 200
int32_t nav1Standby = 0, nav2Standby = 0, com1Standby = 0, com2Standby = 0;
int32_t adfStandby = 0, adfStandbyExtra = 0;
int32_t nav1StandbyShown = 0, nav2StandbyShown = 0, com1StandbyShown = 0, com2StandbyShown = 0;
int32_t adfStandbyShown = 0, adfStandbyExtraShown = 0;

// The elapsed timer.
Stopwatch elapsedTimer = {.clickWave = int32_t(kClickWave), .playWave = playWave};

// --- Text callbacks.

// Texts are formatted in a scratch buffer of their own, then cut to the field.
constexpr size_t kScratchSize = 15;
using Scratch = char[kScratchSize];

void show(StringElement* element, const char* text) {
    if (!element->text) return;
    std::snprintf(element->text, size_t(element->maxChars) + 1, "%s", text);
}

// A NAV or COM frequency: the leading 1 the variable leaves out, the whole
// megahertz, the point, the fraction: 0x1080 is 110.80, 0 is 100.00.
void formatFrequency(uint32_t bcd, Scratch& text) {
    std::memset(text, 0, kScratchSize);
    std::snprintf(text, kScratchSize, "1%04X", unsigned(bcd & 0xFFFF));
    text[5] = text[4];
    text[4] = text[3];
    text[3] = '.';
}

// The ADF frequency: plain, a space and three digits (" 345"); extended, the
// leading 1 when the extended part is above 255 (else 0), three digits, the
// point and the tenths in the extended part's low byte ("1345.5").
void formatAdf(uint32_t bcd, double extendedReading, uint32_t extendedPart, Scratch& text) {
    std::memset(text, 0, kScratchSize);
    if (extendedReading == 0.0) {
        std::snprintf(text, kScratchSize, " %03X", unsigned(bcd & 0xFFF));
    } else {
        text[0] = extendedPart > 255 ? '1' : '0';
        std::snprintf(text + 1, kScratchSize - 1, "%03X.%u", unsigned(bcd & 0xFFF), unsigned(extendedPart & 0xFF));
    }
}

double freqActiveText(StringElement* element) {
    const uint32_t frequency = element->sources[0].value.whole;
    Scratch text;
    formatFrequency(frequency, text);
    show(element, text);
    return double(frequency);
}

// A standby field rewrites its text only when its value differs from what it
// last showed; then it lights no characters and returns 1, else 0.
double freqStandbyText(StringElement* element, int32_t& value, int32_t& shown, int32_t defaultValue) {
    if (value == 0) value = defaultValue;
    if (value == shown) return 0;
    Scratch text;
    formatFrequency(uint32_t(value), text);
    show(element, text);
    shown = value;
    element->highlightFirst = -1;
    element->highlightLast = -1;
    return 1;
}

double nav1StandbyText(StringElement* e) {
    return freqStandbyText(e, nav1Standby, nav1StandbyShown, kNavStandbyDefault);
}
double nav2StandbyText(StringElement* e) {
    return freqStandbyText(e, nav2Standby, nav2StandbyShown, kNavStandbyDefault);
}
double com1StandbyText(StringElement* e) {
    return freqStandbyText(e, com1Standby, com1StandbyShown, kComStandbyDefault);
}
double com2StandbyText(StringElement* e) {
    return freqStandbyText(e, com2Standby, com2StandbyShown, kComStandbyDefault);
}

// Sources: the frequency, the extended-reading switch, the extended part.
double adfActiveText(StringElement* element) {
    const uint32_t frequency = element->sources[0].value.whole;
    Scratch text;
    formatAdf(frequency, element->sources[1].value.number, element->sources[2].value.whole, text);
    show(element, text);
    return double(frequency);
}

extern StringElement adfActive;

// The standby field follows the active field's extended-reading switch.
double adfStandbyText(StringElement* element) {
    if (adfStandby == 0 && adfStandbyExtra == 0) adfStandby = kAdfStandbyDefault;
    if (adfStandby == adfStandbyShown && adfStandbyExtra == adfStandbyExtraShown) return 0;
    Scratch text;
    formatAdf(uint32_t(adfStandby), adfActive.sources[1].value.number, uint32_t(adfStandbyExtra), text);
    show(element, text);
    adfStandbyShown = adfStandby;
    adfStandbyExtraShown = adfStandbyExtra;
    element->highlightFirst = -1;
    element->highlightLast = -1;
    return 1;
}

// Four digits and two spaces: 0x1200 shows "1200  ".
double xpdrCodeText(StringElement* element) {
    const uint32_t code = element->sources[0].value.whole;
    Scratch text;
    std::memset(text, 0, kScratchSize);
    std::snprintf(text, kScratchSize, "%04X", unsigned(code & 0xFFFF));
    text[4] = ' ';
    text[5] = ' ';
    show(element, text);
    return double(code);
}

// The labels, off the face: fixed texts of five characters.
double labelText(StringElement* element, const char* label) {
    show(element, label);
    return element->sources[0].value.number;
}
double nav1LabelText(StringElement* e) { return labelText(e, "NAV1 "); }
double nav2LabelText(StringElement* e) { return labelText(e, "NAV2 "); }
double adfLabelText(StringElement* e) { return labelText(e, "ADF  "); }
double comLabelText(StringElement* e) { return labelText(e, "COM  "); }
double xpdrLabelText(StringElement* e) { return labelText(e, "XPDR "); }

double timerSecondsText(StringElement* e) { return stopwatchSecondsText(elapsedTimer, e); }
double timerMinutesText(StringElement* e) { return stopwatchMinutesText(elapsedTimer, e); }

// --- Mouse callbacks. They ignore the click point and flags and return 0.

// Every standby field rewrites its text at the next update.
void forceStandbyRedraw() {
    nav1StandbyShown = 0;
    nav2StandbyShown = 0;
    com1StandbyShown = 0;
    com2StandbyShown = 0;
    adfStandbyShown = 0;
}

// A tuning area: its event, without a sound, and its group selected.
template <uint32_t Event, int32_t Group>
int32_t tuneDigit(const MousePoint*, uint32_t) {
    forceStandbyRedraw();
    sendKeyEvent(Event, 0);
    radioSelection = Group;
    return 0;
}

template <uint32_t Event>
int32_t identKnob(const MousePoint*, uint32_t) {
    click();
    sendKeyEvent(Event, 0);
    return 0;
}

// Each press moves on to the next ADF digit, hundreds, tens, units and round
// again, stepping that digit up and selecting it.
int32_t adfSelectKnob(const MousePoint*, uint32_t) {
    click();
    forceStandbyRedraw();
    switch (radioSelection) {
        case AdfHundredsGroup:
            sendKeyEvent(key::adfTensUp, 0);
            sendKeyEvent(key::adfTensSelect, 0);
            radioSelection = AdfTensGroup;
            break;
        case AdfTensGroup:
            sendKeyEvent(key::adfUnitsUp, 0);
            sendKeyEvent(key::adfUnitsSelect, 0);
            radioSelection = AdfUnitsGroup;
            break;
        default:
            sendKeyEvent(key::adfHundredsUp, 0);
            sendKeyEvent(key::adfHundredsSelect, 0);
            radioSelection = AdfHundredsGroup;
            break;
    }
    return 0;
}

// Each press moves on to the next code digit and steps it up eight times,
// once round its eight values.
constexpr int kTransponderSteps = 8;

void stepTransponderDigit(uint32_t event, int32_t group) {
    for (int i = 0; i < kTransponderSteps; ++i) sendKeyEvent(event, 0);
    radioSelection = group;
}

int32_t xpdrSelectKnob(const MousePoint*, uint32_t) {
    click();
    forceStandbyRedraw();
    switch (radioSelection) {
        case TransponderDigit1Group: stepTransponderDigit(key::transponderDigit2Up, TransponderDigit2Group); break;
        case TransponderDigit2Group: stepTransponderDigit(key::transponderDigit3Up, TransponderDigit3Group); break;
        case TransponderDigit3Group: stepTransponderDigit(key::transponderDigit4Up, TransponderDigit4Group); break;
        default: stepTransponderDigit(key::transponderDigit1Up, TransponderDigit1Group); break;
    }
    return 0;
}

int32_t timerStartButton(const MousePoint*, uint32_t) {
    stopwatchStart(elapsedTimer);
    return 0;
}
int32_t timerStopZeroButton(const MousePoint*, uint32_t) {
    stopwatchStopReset(elapsedTimer);
    return 0;
}

// --- Elements.

// Every element blanks on failure 1; a radio's elements freeze on its own.
constexpr FailureBinding kPlainFailure[] = {{1, 3, 0}, {0, 0, 0}};
constexpr FailureBinding kNav1Failure[] = {{1, 3, 0}, {14, 1, 0}, {0, 0, 0}};
constexpr FailureBinding kNav2Failure[] = {{1, 3, 0}, {15, 1, 0}, {0, 0, 0}};
constexpr FailureBinding kAdfFailure[] = {{1, 3, 0}, {5, 1, 0}, {0, 0, 0}};
constexpr FailureBinding kComFailure[] = {{1, 3, 0}, {9, 1, 0}, {0, 0, 0}};
constexpr FailureBinding kTransponderFailure[] = {{1, 3, 0}, {17, 1, 0}, {0, 0, 0}};

// The characters each selected group lights: "110.80" whole 0-2, fraction
// 4-5; " 362" (or "0362.5") hundreds 0-1, tens 2, units 3-5; code digits 0-3.
constexpr HighlightEntry kNav1Highlight[] = {
    {selection::nav1Whole, 0, 2}, {selection::nav1Fraction, 4, 5}, {0, 0, 0}};
constexpr HighlightEntry kNav2Highlight[] = {
    {selection::nav2Whole, 0, 2}, {selection::nav2Fraction, 4, 5}, {0, 0, 0}};
constexpr HighlightEntry kAdfHighlight[] = {
    {selection::adfHundreds, 0, 1}, {selection::adfTens, 2, 2}, {selection::adfUnits, 3, 5}, {0, 0, 0}};
constexpr HighlightEntry kComHighlight[] = {
    {selection::comWhole, 0, 2}, {selection::comFraction, 4, 5}, {0, 0, 0}};
constexpr HighlightEntry kTransponderHighlight[] = {
    {selection::transponderDigit1, 0, 0}, {selection::transponderDigit2, 1, 1},
    {selection::transponderDigit3, 2, 2}, {selection::transponderDigit4, 3, 3}, {0, 0, 0}};

constexpr uint32_t kTextFlags = ImageErase | ImageBright;
constexpr uint32_t kLampFlags = ImageTransparent | ImageErase | ImageBright;

constexpr ColourWord kBlack = colourWord(0, 0, 0);
constexpr ColourWord kLabelGreen = colourWord(0, 255, 0);
constexpr ColourWord kLabelBackground = colourWord(8, 8, 8);
constexpr ColourWord kHighlightYellow = colourWord(255, 255, 0);
constexpr ColourWord kSegmentOrange = colourWord(255, 100, 0);
constexpr ColourWord kCodeGrey = colourWord(173, 173, 173);
constexpr ColourWord kTimerOrange = colourWord(248, 96, 0);
constexpr ColourWord kTimerHighlight = colourWord(92, 92, 92);

constexpr kit::StringDefinition label(int y, StringCallback callback, const FailureBinding* failures,
                                      ElementHeader* const* children = nullptr, int32_t source = 0) {
    return {.position = {kLabelX, y}, .gauge = &radiosGauge, .children = children, .failures = failures,
            .imageFlags = kTextFlags, .sources = {{.id = source}, {}, {}}, .callback = callback,
            .boxWidth = kLabelWidth, .boxHeight = kLabelHeight, .textColour = kLabelGreen,
            .backgroundColour = kLabelBackground, .highlightColour = kHighlightYellow, .fontFace = "quartz",
            .maxChars = 5};
}

constexpr kit::StringDefinition activeField(const Box& box, int32_t source, StringCallback callback,
                                            const FailureBinding* failures, const HighlightEntry* highlights) {
    return {.position = {box.x, box.y}, .gauge = &radiosGauge, .failures = failures, .imageFlags = kTextFlags,
            .sources = {{.id = source}, {}, {}}, .callback = callback, .boxWidth = uint32_t(box.width),
            .boxHeight = uint32_t(box.height), .textColour = kSegmentOrange, .backgroundColour = kBlack,
            .highlightColour = kHighlightYellow, .fontFace = "quartz", .maxChars = 6,
            .highlightTable = highlights};
}

constexpr kit::StringDefinition standbyField(const Box& box, StringCallback callback, const FailureBinding* failures) {
    return {.position = {box.x, box.y}, .gauge = &radiosGauge, .failures = failures, .imageFlags = kTextFlags,
            .callback = callback, .boxWidth = uint32_t(box.width), .boxHeight = uint32_t(box.height),
            .textColour = kBlack, .backgroundColour = kBlack, .highlightColour = kBlack, .fontFace = "quartz",
            .maxChars = 6};
}

constexpr kit::StringDefinition timerField(const Box& box, int32_t source, StringCallback callback) {
    return {.position = {box.x, box.y}, .gauge = &radiosGauge, .failures = kPlainFailure, .imageFlags = kTextFlags,
            .sources = {{.id = source}, {}, {}}, .callback = callback, .boxWidth = uint32_t(box.width),
            .boxHeight = uint32_t(box.height), .textColour = kTimerOrange, .backgroundColour = kBlack,
            .highlightColour = kTimerHighlight, .fontFace = "quartz", .maxChars = 3};
}

constexpr IconElement lamp(const Box& box, int32_t source, ElementHeader* const* children) {
    return {.header = {.kind = Icon, .resource = int32_t(kLampLitBitmap), .position = {box.x, box.y},
                       .gauge = &radiosGauge, .children = children, .failures = kPlainFailure,
                       .imageFlags = kLampFlags},
            .source = {.id = source},
            .callback = stateOneWhenZero,
            .stateCount = 2};
}

// The lamps hang under the NAV1 label, each the child of the one before.
IconElement nav1Lamp = lamp(kNav1Lamp, var::nav1Lamp, nullptr);
ElementHeader* const nav2LampChildren[] = {&nav1Lamp.header, nullptr};
IconElement nav2Lamp = lamp(kNav2Lamp, var::nav2Lamp, nav2LampChildren);
ElementHeader* const adfLampChildren[] = {&nav2Lamp.header, nullptr};
IconElement adfLamp = lamp(kAdfLamp, var::adfLamp, adfLampChildren);
ElementHeader* const nav1LabelChildren[] = {&adfLamp.header, nullptr};

StringElement nav1Label = kit::stringElement(label(kNav1LabelY, nav1LabelText, kNav1Failure, nav1LabelChildren));
StringElement nav1Active =
    kit::stringElement(activeField(kNav1Active, var::nav1Frequency, freqActiveText, kNav1Failure, kNav1Highlight));
StringElement nav1StandbyField = kit::stringElement(standbyField(kNav1Standby, nav1StandbyText, kNav1Failure));

StringElement nav2Label = kit::stringElement(label(kNav2LabelY, nav2LabelText, kNav2Failure));
StringElement nav2Active =
    kit::stringElement(activeField(kNav2Active, var::nav2Frequency, freqActiveText, kNav2Failure, kNav2Highlight));
StringElement nav2StandbyField = kit::stringElement(standbyField(kNav2Standby, nav2StandbyText, kNav2Failure));

constexpr kit::StringDefinition adfActiveDefinition() {
    kit::StringDefinition d = activeField(kAdfActive, var::adfFrequency, adfActiveText, kAdfFailure, kAdfHighlight);
    d.sources[1] = {.id = var::adfExtendedReading};
    d.sources[2] = {.id = var::adfExtendedPart};
    return d;
}
StringElement adfLabel = kit::stringElement(label(kAdfLabelY, adfLabelText, kAdfFailure));
StringElement adfActive = kit::stringElement(adfActiveDefinition());
StringElement adfStandbyField = kit::stringElement(standbyField(kAdfStandby, adfStandbyText, kAdfFailure));

// The COM label binds the receiving flag; nothing reads it.
StringElement comLabel = kit::stringElement(label(kComLabelY, comLabelText, kComFailure, nullptr, var::comReceiving));
StringElement com1Active =
    kit::stringElement(activeField(kComActive1, var::comFrequency, freqActiveText, kComFailure, kComHighlight));
StringElement com1StandbyField = kit::stringElement(standbyField(kComStandby1, com1StandbyText, kComFailure));
StringElement com2Active =
    kit::stringElement(activeField(kComActive2, var::comFrequency, freqActiveText, kComFailure, kComHighlight));
StringElement com2StandbyField = kit::stringElement(standbyField(kComStandby2, com2StandbyText, kComFailure));

constexpr kit::StringDefinition transponderDefinition() {
    kit::StringDefinition d = activeField(kTransponderCode, var::transponderCode, xpdrCodeText, kTransponderFailure,
                                          kTransponderHighlight);
    d.textColour = kCodeGrey;
    d.highlightColour = kCodeGrey;
    d.fontFace = "Arial Black";
    return d;
}
StringElement xpdrLabel = kit::stringElement(label(kTransponderLabelY, xpdrLabelText, kTransponderFailure));
StringElement xpdrCode = kit::stringElement(transponderDefinition());

StringElement timerSeconds = kit::stringElement(timerField(kTimerSeconds, var::clockSeconds, timerSecondsText));
StringElement timerMinutes = kit::stringElement(timerField(kTimerMinutes, 0, timerMinutesText));

// In draw order: NAV1 (with the lamps), NAV2, ADF, COM, transponder, timer.
ElementHeader* const faceChildren[] = {
    &nav1Label.header, &nav1Active.header, &nav1StandbyField.header,
    &nav2Label.header, &nav2Active.header, &nav2StandbyField.header,
    &adfLabel.header,  &adfActive.header,  &adfStandbyField.header,
    &comLabel.header,  &com1Active.header, &com1StandbyField.header, &com2Active.header, &com2StandbyField.header,
    &xpdrLabel.header, &xpdrCode.header,
    &timerSeconds.header, &timerMinutes.header,
    nullptr,
};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = int32_t(kFaceBitmap), .gauge = &radiosGauge,
               .children = faceChildren, .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// --- Click areas, in face pixels under one whole-gauge parent.

constexpr uint32_t kPress = MouseLeftSingle;
constexpr uint32_t kRepeat = MouseLeftSingle | MouseDownRepeat;

constexpr MouseArea area(const Box& box, Cursor cursor, uint32_t flags, MouseCallback callback) {
    return {.kind = AreaChild, .x = box.x, .y = box.y, .width = box.width, .height = box.height, .cursor = cursor,
            .mouseFlags = flags, .callback = callback};
}
constexpr MouseArea down(const Box& box, MouseCallback callback) { return area(box, CursorDown, kRepeat, callback); }
constexpr MouseArea up(const Box& box, MouseCallback callback) { return area(box, CursorUp, kRepeat, callback); }
constexpr MouseArea button(const Box& box, MouseCallback callback) { return area(box, CursorHand, kPress, callback); }

MouseArea radiosAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    button(kNav1Ident, identKnob<key::nav1IdentToggle>),
    down(kNav1WholeDown, tuneDigit<key::nav1WholeDown, Nav1WholeGroup>),
    up(kNav1WholeUp, tuneDigit<key::nav1WholeUp, Nav1WholeGroup>),
    down(kNav1FractionDown, tuneDigit<key::nav1FractionDown, Nav1FractionGroup>),
    up(kNav1FractionUp, tuneDigit<key::nav1FractionUp, Nav1FractionGroup>),
    button(kNav2Ident, identKnob<key::nav2IdentToggle>),
    down(kNav2WholeDown, tuneDigit<key::nav2WholeDown, Nav2WholeGroup>),
    up(kNav2WholeUp, tuneDigit<key::nav2WholeUp, Nav2WholeGroup>),
    down(kNav2FractionDown, tuneDigit<key::nav2FractionDown, Nav2FractionGroup>),
    up(kNav2FractionUp, tuneDigit<key::nav2FractionUp, Nav2FractionGroup>),
    button(kAdfButton, adfSelectKnob),
    button(kAdfVolumeKnob, identKnob<key::adfIdentToggle>),
    up(kAdfHundreds, tuneDigit<key::adfHundredsUp, AdfHundredsGroup>),
    up(kAdfTens, tuneDigit<key::adfTensUp, AdfTensGroup>),
    up(kAdfUnits, tuneDigit<key::adfUnitsUp, AdfUnitsGroup>),
    down(kCom1WholeDown, tuneDigit<key::comWholeDown, ComWholeGroup>),
    up(kCom1WholeUp, tuneDigit<key::comWholeUp, ComWholeGroup>),
    down(kCom1FractionDown, tuneDigit<key::comFractionDown, ComFractionGroup>),
    up(kCom1FractionUp, tuneDigit<key::comFractionUp, ComFractionGroup>),
    down(kCom2WholeDown, tuneDigit<key::comWholeDown, ComWholeGroup>),
    up(kCom2WholeUp, tuneDigit<key::comWholeUp, ComWholeGroup>),
    down(kCom2FractionDown, tuneDigit<key::comFractionDown, ComFractionGroup>),
    up(kCom2FractionUp, tuneDigit<key::comFractionUp, ComFractionGroup>),
    button(kTransponderModeKnob, xpdrSelectKnob),
    up(kTransponderDigit1, tuneDigit<key::transponderDigit1Up, TransponderDigit1Group>),
    up(kTransponderDigit2, tuneDigit<key::transponderDigit2Up, TransponderDigit2Group>),
    up(kTransponderDigit3, tuneDigit<key::transponderDigit3Up, TransponderDigit3Group>),
    up(kTransponderDigit4, tuneDigit<key::transponderDigit4Up, TransponderDigit4Group>),
    button(kTimerStart, timerStartButton),
    button(kTimerStopZero, timerStopZeroButton),
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<radiosGauge, radiosAreas>;

GaugeHeader radiosGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 140});
GaugeHeader* const gauges[] = {&radiosGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
