// Autopilot: a three-axis autopilot panel. The directional-gyro unit shows the
// set heading over the gyro heading; the bank-and-pitch unit shows the
// horizon with the bank and pitch references; beside them the suction dial,
// the instruction plate and the engage lever, and along the bottom the three
// sensitivity knobs.
//
// Engaged (host variable 103 at 1), the autopilot flies the aircraft itself:
// every 55 ms on a window timer, and once at every update, it works out the
// rudder, elevator and aileron positions of its control law (control_law.h)
// and sends them as key events. Its settings live in a named shared block,
// so every copy of the panel turns the same knobs.
#include <cmath>
#include <initializer_list>

#include "autopilot_layout.h"
#include "autopilot_settings.h"
#include "control_law.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "platform/help_viewer.h"
#include "platform/main_window.h"
#include "platform/shared_blocks.h"
#include "platform/window_timers.h"

namespace {

using namespace autopilot_layout;
using autopilot::Settings;

constexpr char kGaugeName[] = "TALMIR-HALVARD-ORIONX-2K2-v3s";
constexpr char kHelpFile[] = "gauges/HALVARD.ORIONX.HLP";

// Fixed number for the timer request; the value platformSetTimer hands back is kept in stepTimer,
// and that is what kill uses to stop it.
constexpr uintptr_t kStepTimerIdentifier = 100;
// About 18 steps a second. The law does not rely on this figure, because each step measures its
// own dt from the host's running time.
constexpr uint32_t kStepPeriodMs = 55;

// --- Module state.

SharedBlock* settingsMapping = nullptr;
// Points into the shared block, so a write through it is seen by the other copies that map it.
// Each user below tests it for null first.
Settings* settings = nullptr;          // null while the block could not be had
WindowHandle hostWindow = nullptr;
uintptr_t stepTimer = 0;
// Host time at the last step. It moves on while the autopilot is off as well, so on engagement dt
// covers only the time since the previous step, not the whole time spent disengaged.
double lastTime = 0.0;
// Carried from one control step to the next and cleared on disengagement. It belongs to this
// module, unlike the settings, and is not in the shared block.
double pitchIntegral = 0.0;

// The module's own readings, bound to no element.
HostVar engineVars[4] = {{.id = var::engine1Gate}, {.id = var::engine2Gate}, {.id = var::engine3Gate},
                         {.id = var::engine4Gate}};
// Doubles as the memory of the previous state: between steps it still holds the value the last
// step read. An extra readVar on it elsewhere could hide a disengagement from the step.
HostVar engageVar = {.id = var::autopilotMaster};
HostVar setHeadingVar = {.id = var::setHeading};
HostVar headingVar = {.id = var::heading};
HostVar bankVar = {.id = var::bank};
HostVar pitchVar = {.id = var::pitch};
HostVar suctionVar = {.id = var::suction};
HostVar timeVar = {.id = var::runningTime};

// Compared exactly, so any reading other than 1.0 counts as disengaged.
constexpr double kEngaged = 1.0;

// Sends position 0 to three axes in the order the caller gives; the two callers use different
// orders.
void centreSurfaces(KeyEventId first, KeyEventId second, KeyEventId third) {
    sendKeyEvent(first, 0);
    sendKeyEvent(second, 0);
    sendKeyEvent(third, 0);
}

// --- The control step, on the timer and at every update.

void autopilotStep(WindowHandle, uint32_t, uintptr_t, uint32_t) {
    // Without the settings there is nothing to fly by, so the step leaves before it reads a
    // variable or sends an event.
    if (settings == nullptr) return;
    readVar(&timeVar);
    // The timer and the gauge update share this clock, so time is never counted twice. If the
    // host's time has not moved between the two calls, the second gets a dt of 0.
    const double dt = timeVar.value.number - lastTime;
    lastTime = timeVar.value.number;

    // Must come before the readVar below, which overwrites the previous state.
    const bool wasEngaged = engageVar.value.number == kEngaged;
    readVar(&engageVar);
    if (engageVar.value.number != kEngaged) {
        // Acts only on the change from engaged to disengaged. Readings of 1 then 0 centre the
        // surfaces once; a following 0 sends nothing, so the step does not fight the pilot's own
        // control inputs.
        if (wasEngaged) {
            pitchIntegral = 0.0;
            centreSurfaces(key::rudderSet, key::elevatorSet, key::aileronSet);
        }
        return;
    }

    // Read only while engaged, and all before the law runs, so that one step works on one set of
    // values.
    for (HostVar* reading : {&setHeadingVar, &headingVar, &pitchVar, &bankVar, &suctionVar}) readVar(reading);
    for (HostVar& engine : engineVars) readVar(&engine);
    const autopilot::Readings readings = {
        .setHeading = setHeadingVar.value.number,
        .heading = headingVar.value.number,
        .pitch = pitchVar.value.number,
        .bank = bankVar.value.number,
        .suction = suctionVar.value.number,
        .engines = {engineVars[0].value.number, engineVars[1].value.number, engineVars[2].value.number,
                    engineVars[3].value.number},
    };
    // The law takes the settings by dereference, which the null test at the top of the step
    // allows. It decides for each axis whether there is anything to send.
    const autopilot::Commands commands = autopilot::controlStep(*settings, readings, dt, pitchIntegral);
    // An axis with its send flag clear gets no event in this step, so the autopilot leaves its
    // last commanded position alone.
    if (commands.rudder.send) sendKeyEvent(key::rudderSet, commands.rudder.position);
    if (commands.elevator.send) sendKeyEvent(key::elevatorSet, commands.elevator.position);
    if (commands.aileron.send) sendKeyEvent(key::aileronSet, commands.aileron.position);
}

// --- Display callbacks.

constexpr double kDegreesToRadians = 0.01745329251994;
// Degrees of pitch at which the bar stops. The offset there is about 0.270, which the slider's
// scale of 180 turns into about 48.5.
constexpr double kPitchBarLimit = 20.0;

// Perspective view of a point on a unit circle, seen from 3.5 radii away with the point on the far
// side of the centre. At 10 degrees it gives 0.608 / 4.485, about 0.136. The divisor never falls
// below 2.5, so no angle can divide by zero.
double pitchScaleOffset(double degrees) {
    const double r = degrees * kDegreesToRadians;
    return 3.5 * std::sin(r) / (std::cos(r) + 3.5);
}
double horizonBarOffset(double degrees) {
    const double r = degrees * kDegreesToRadians;
    return 3.5 * std::sin(r) / (3.5 - std::cos(r));
}

// The member pointer picks which sensitivity to show, so three dials share one formula. A setting
// of 5 turns the scale 7 degrees; with no settings block the scale rests at 0.
double scaleAngle(int32_t Settings::*field) {
    return settings ? (settings->*field) * kScaleDegreesPerStep : 0.0;
}
// The scales have no host source, so these three callbacks ignore their argument and read the
// shared settings instead.
double rudderDialValue(HostVar*) { return scaleAngle(&Settings::rudderSensitivity); }
double aileronDialValue(HostVar*) { return scaleAngle(&Settings::aileronSensitivity); }
double elevatorDialValue(HostVar*) { return scaleAngle(&Settings::elevatorSensitivity); }

// Limits the pitch before projecting it: a reading of 35 is drawn as 20, and one of -35 as -20.
double pitchBarValue(HostVar* pitch) {
    const double x = pitch->value.number;
    return pitchScaleOffset(x < -kPitchBarLimit ? -kPitchBarLimit : (x > kPitchBarLimit ? kPitchBarLimit : x));
}
// Uses the same projection as the pitch bar, so equal angles give equal distances on both. The
// angle is rounded by the control law's own wholeDegrees, which keeps the display tied to the
// law's helper.
double pitchIndexValue(HostVar*) {
    return settings ? pitchScaleOffset(autopilot::wholeDegrees(settings->pitchSetting)) : 0.0;
}
// Half the setting less one degree: the pointer stands one degree short of
// the reference the law holds at a setting of 0, and on it at 2.
double bankIndexValue(HostVar*) { return settings ? (settings->bankSetting - 2) * 0.5 : 0.0; }
// Takes the pitch without the bar's 20-degree limit, so the horizon goes on moving after the bar
// has stopped.
double horizonBarValue(HostVar* pitch) { return horizonBarOffset(pitch->value.number); }
// 4 In.Hg straight up, 0 and 8 at 55 degrees either side.
double suctionNeedleValue(HostVar* suction) { return (suction->value.number - 4) * 13.75; }
// Serves both heading cards. The value runs against the heading: 90 gives 270 and 0 gives 360. A
// heading outside 0 to 360 falls back to 0, which keeps the result within the cards' xMin and
// xMax.
double headingCardValue(HostVar* heading) {
    const double v = 360 - heading->value.number;
    return v >= 0 && v <= 360 ? v : 0.0;
}

// --- Knob, lever and help callbacks.

int32_t stepSetting(int32_t Settings::*field, int32_t step, int32_t limit) {
    // A click without a settings block changes nothing but returns the same 1 as any other click.
    if (settings == nullptr) return 1;
    int32_t& value = settings->*field;
    // The limit is the one in the direction of the step: the upper for a positive step, the lower
    // for a negative one. Testing before adding makes unit steps stop exactly on it. A value
    // already beyond the limit is not pulled back; it only refuses to go further.
    if (step > 0 ? value < limit : value > limit) value += step;
    return 1;
}
// Writes 0 directly rather than stepping towards it, so one click is enough from any value; the
// repeats of a held button then change nothing.
int32_t centreSetting(int32_t Settings::*field) {
    if (settings) settings->*field = 0;
    return 1;
}

using autopilot::kBankSettingLimit;
using autopilot::kPitchSettingLimit;
using autopilot::kSensitivityMaximum;
using autopilot::kSensitivityMinimum;

// The click table takes plain functions that receive only the mouse point and flags, so every
// setting and direction needs its own small wrapper naming the field, the step and the limit.
int32_t rudderSensitivityDown(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::rudderSensitivity, -1, kSensitivityMinimum);
}
int32_t rudderSensitivityCentre(const MousePoint*, uint32_t) { return centreSetting(&Settings::rudderSensitivity); }
int32_t rudderSensitivityUp(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::rudderSensitivity, +1, kSensitivityMaximum);
}
int32_t aileronSensitivityDown(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::aileronSensitivity, -1, kSensitivityMinimum);
}
int32_t aileronSensitivityCentre(const MousePoint*, uint32_t) { return centreSetting(&Settings::aileronSensitivity); }
int32_t aileronSensitivityUp(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::aileronSensitivity, +1, kSensitivityMaximum);
}
int32_t elevatorSensitivityDown(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::elevatorSensitivity, -1, kSensitivityMinimum);
}
int32_t elevatorSensitivityCentre(const MousePoint*, uint32_t) {
    return centreSetting(&Settings::elevatorSensitivity);
}
int32_t elevatorSensitivityUp(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::elevatorSensitivity, +1, kSensitivityMaximum);
}
// Raising the setting by 2 turns the bank pointer by one degree, as bankIndexValue halves it.
int32_t bankSettingUp(const MousePoint*, uint32_t) { return stepSetting(&Settings::bankSetting, +1, kBankSettingLimit); }
// The negated limit makes the range symmetrical about 0; pitchSettingDown does the same.
int32_t bankSettingDown(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::bankSetting, -1, -kBankSettingLimit);
}
int32_t pitchSettingUp(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::pitchSetting, +1, kPitchSettingLimit);
}
int32_t pitchSettingDown(const MousePoint*, uint32_t) {
    return stepSetting(&Settings::pitchSetting, -1, -kPitchSettingLimit);
}

// Only asks the host to engage. The lever picture and the control step both follow the host's
// autopilot variable, so they also respond when something other than this lever changes it.
int32_t engageOn(const MousePoint*, uint32_t) {
    sendKeyEvent(key::autopilotOn, 1);
    return 1;
}
// Does not centre the surfaces itself; the next control step does so when it sees the variable
// leave 1.
int32_t engageOff(const MousePoint*, uint32_t) {
    sendKeyEvent(key::autopilotOff, 1);
    return 1;
}
int32_t openHelp(const MousePoint*, uint32_t) {
    platformOpenHelp(nullptr, kHelpFile, HelpContents, 0);
    return 1;
}

// --- Elements, in draw order.

extern GaugeHeader autopilotGauge;

// Shared by every element of this gauge.
constexpr uint32_t kFlags = ImageTransparent | ImageErase | ImageLuminous;
// Failure lists end with an all-zero entry, so a new binding has to go before it.
constexpr FailureBinding kGyroFailure[] = {{8, 1, 0}, {0, 0, 0}};        // the vacuum-driven attitude gyro
constexpr FailureBinding kSuctionFailure[] = {{4, 2, 0}, {0, 0, 0}};
constexpr FailureBinding kHeadingFailure[] = {{11, 1, 0}, {4, 1, 0}, {0, 0, 0}};

// Definitions run from the innermost child to the root, because a parent's list needs its child
// already declared. The lubber line is the last of its branch, so it lies over both cards. At x
// 158 and 4 wide its middle is at 160, the middle of the 160-pixel card window that begins at 80.
StaticImageElement lubberLine = {
    .header = {.kind = StaticImage, .resource = kLubberLine, .position = {kLubberX, kLubberY},
               .gauge = &autopilotGauge, .imageFlags = kFlags},
};
// Child lists end with nullptr.
ElementHeader* const lubberList[] = {&lubberLine.header, nullptr};

// Sits just below the set-heading card: that one starts at y 137 and is 39 high, this one starts
// at 177. Both use the same callback and range, so equal headings line up on the two cards.
MovingImageElement gyroHeadingCard = {
    .header = {.kind = MovingImage, .resource = kGyroHeadingCard, .position = {kGyroCardX, kGyroCardY},
               .gauge = &autopilotGauge, .children = lubberList, .failures = kHeadingFailure, .imageFlags = kFlags},
    .xSource = {.id = var::heading},
    .xCallback = headingCardValue,
    .xMin = 0,
    .xMax = 360,
    .ySource = {},
    .yMin = 0,
    .yMax = 0,
};
ElementHeader* const gyroCardList[] = {&gyroHeadingCard.header, nullptr};

// Shows a chosen value rather than a gyro reading, and has no failure binding, unlike the gyro
// card beneath it.
MovingImageElement setHeadingCard = {
    .header = {.kind = MovingImage, .resource = kSetHeadingCard, .position = {kSetCardX, kSetCardY},
               .gauge = &autopilotGauge, .children = gyroCardList, .imageFlags = kFlags, .instrumentFlags = 0x2},
    .xSource = {.id = var::setHeading},
    .xCallback = headingCardValue,
    .xMin = 0,
    .xMax = 360,
    .ySource = {},
    .yMin = 0,
    .yMax = 0,
};

// The host variable picks the state directly, 0 or 1, so no callback is needed.
IconElement engageLever = {
    .header = {.kind = Icon, .resource = kEngageLever, .position = {kLeverX, kLeverY}, .gauge = &autopilotGauge,
               .imageFlags = kFlags},
    .source = {.id = var::autopilotMaster},
    .stateCount = 2,
};

// The pivot at {5, 57} is half the picture's width across and 15 pixels below its lower edge, as
// the picture is only 42 high. The needle therefore swings around a point outside its own bitmap.
NeedleElement suctionNeedle = {
    .header = {.kind = Needle, .resource = kSuctionNeedle, .position = {kSuctionCentreX, kSuctionCentreY},
               .offset = {5, 57}, .gauge = &autopilotGauge, .failures = kSuctionFailure, .imageFlags = kFlags},
    .source = {.id = var::suction},
    .callback = suctionNeedleValue,
    .hostWorking = {0, 7},
};

// Pitch moves the picture vertically and bank turns it, with the scale of -1 reversing the sense.
// A pitch of 10 degrees gives 0.242 x 65, about 15.7. There is no x source, so it never shifts
// sideways on its own.
SpriteElement horizonBar = {
    .header = {.kind = Sprite, .resource = kHorizonBar, .position = {kHorizonX, kHorizonY}, .offset = {492, 211},
               .gauge = &autopilotGauge, .failures = kGyroFailure, .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {.id = var::pitch},
    .yCallback = horizonBarValue,
    .yScale = 65,
    .rotationSource = {.id = var::bank},
    .rotationScale = -1,
    .textureScaleX = 1,
    .textureScaleY = 1,
    .extra = {76, 76},
};
ElementHeader* const horizonList[] = {&horizonBar.header, nullptr};

// Turned by the host's bank reading with no callback. The offset of 80 is the middle pixel of a
// 161-pixel square, so the ring spins in place.
NeedleElement bankRing = {
    .header = {.kind = Needle, .resource = kBankRing, .position = {kHorizonCentreX, kHorizonCentreY},
               .offset = {80, 80}, .gauge = &autopilotGauge, .children = horizonList, .failures = kGyroFailure,
               .imageFlags = kFlags},
    .source = {.id = var::bank},
    .hostWorking = {40, 0},
};
ElementHeader* const bankRingList[] = {&bankRing.header, nullptr};

// Shares the ring's centre, but its pivot is 102 below the top of a picture 10 high, so it travels
// outside the ring, whose radius is about 80. It shows a setting and so has no gyro failure.
NeedleElement bankPointer = {
    .header = {.kind = Needle, .resource = kBankPointer, .position = {kHorizonCentreX, kHorizonCentreY},
               .offset = {7, 102}, .gauge = &autopilotGauge, .children = bankRingList, .imageFlags = kFlags},
    .source = {},
    .callback = bankIndexValue,
    .hostWorking = {7, 3},
};
ElementHeader* const bankPointerList[] = {&bankPointer.header, nullptr};

// At rest its middle is at y 205.5 (198 plus half of 15), the same as the pitch bar's (204 plus
// half of 3). Its scale has the opposite sign to the bar's, so a setting angle of -5 and a pitch
// reading of +5 bring the two level. Change the positions or scales only as a pair.
SliderElement pitchIndex = {
    .header = {.kind = Slider, .resource = kPitchIndex, .position = {607, 198}, .gauge = &autopilotGauge,
               .children = bankPointerList, .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {},
    .yCallback = pitchIndexValue,
    .yScale = -180,
};
ElementHeader* const pitchIndexList[] = {&pitchIndex.header, nullptr};

// Heads the attitude branch: index, bank pointer, ring and horizon follow as nested children.
SliderElement pitchBar = {
    .header = {.kind = Slider, .resource = kPitchBar, .position = {588, 204}, .gauge = &autopilotGauge,
               .children = pitchIndexList, .failures = kGyroFailure, .imageFlags = kFlags},
    .xSource = {},
    .xScale = 0,
    .ySource = {.id = var::pitch},
    .yCallback = pitchBarValue,
    .yScale = 180,
};

// The face again over the three scales, which show only through its openings.
ElementHeader* const faceOverChildren[] = {&pitchBar.header, &suctionNeedle.header, &engageLever.header,
                                           &setHeadingCard.header, nullptr};
// Has no position, like the face at the root, so the two copies coincide exactly. The instruments
// are its children because they must be drawn after it; placed before it, they would be covered as
// the scales are.
StaticImageElement faceOver = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &autopilotGauge, .children = faceOverChildren,
               .imageFlags = kFlags},
};
ElementHeader* const faceOverList[] = {&faceOver.header, nullptr};

// The three sensitivity scales, turning about a point above their bitmaps.
NeedleElement elevatorScale = {
    .header = {.kind = Needle, .resource = kSensitivityScale, .position = {kScaleCentreX[2], kScaleCentreY},
               .offset = {119, -kScalePivotAbove}, .gauge = &autopilotGauge, .children = faceOverList,
               .imageFlags = kFlags},
    .source = {},
    .callback = elevatorDialValue,
    .hostWorking = {137, 100},
};
ElementHeader* const elevatorScaleList[] = {&elevatorScale.header, nullptr};
// The three scales use one picture and one pivot and differ only in centre and callback. The
// negative y offset puts the pivot 32 pixels above the bitmap, so the scale swings like a
// pendulum.
NeedleElement aileronScale = {
    .header = {.kind = Needle, .resource = kSensitivityScale, .position = {kScaleCentreX[1], kScaleCentreY},
               .offset = {119, -kScalePivotAbove}, .gauge = &autopilotGauge, .children = elevatorScaleList,
               .imageFlags = kFlags},
    .source = {},
    .callback = aileronDialValue,
    .hostWorking = {137, 100},
};
ElementHeader* const aileronScaleList[] = {&aileronScale.header, nullptr};
// First of the chained scales. Chaining them one inside another makes sure that all three are
// drawn before the covering face, which hangs from the last.
NeedleElement rudderScale = {
    .header = {.kind = Needle, .resource = kSensitivityScale, .position = {kScaleCentreX[0], kScaleCentreY},
               .offset = {119, -kScalePivotAbove}, .gauge = &autopilotGauge, .children = aileronScaleList,
               .imageFlags = kFlags},
    .source = {},
    .callback = rudderDialValue,
    .hostWorking = {137, 100},
};
ElementHeader* const rudderScaleList[] = {&rudderScale.header, nullptr};

// Root of the whole tree and the lowest layer, with everything else drawn over it.
StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &autopilotGauge, .children = rudderScaleList,
               .imageFlags = kFlags},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

// --- Click areas. Child boxes are relative to their parent; those of the
// set-heading, ELE and sensitivity-up halves reach a little past it.

constexpr uint32_t kRepeat = MouseLeftSingle | MouseDownRepeat;

// Each AreaParent needs its AreaEndParent, and AreaEnd closes the table. The outermost parent has
// no offset, so the boxes directly inside it are in face coordinates. The set-heading up half, for
// example, starts at 241 + 41 = 282 and ends at 320, while its parent ends at 317. The gaps
// between halves, here 36 to 41, do nothing when clicked. The sensitivity rows repeat the
// kKnobRowX and kKnobRowY figures as literals, so both must change together.
MouseArea autopilotAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA70C},
    // Directional-gyro unit.
    {.kind = AreaParent, .x = 39, .y = 96, .width = 246, .height = 154, .cursor = CursorNone, .helpId = 0xA005},
    {.kind = AreaEndParent},
    // Caging knob: the gyro adjustment.
    {.kind = AreaParent, .x = 127, .y = 355, .width = 64, .height = 60, .cursor = CursorNone, .helpId = 0xA02D},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 30, .height = 60, .cursor = CursorDown, .mouseFlags = kRepeat,
     .keyEvent = key::gyroAdjustDown},
    {.kind = AreaChild, .x = 35, .y = 0, .width = 32, .height = 60, .cursor = CursorUp, .mouseFlags = kRepeat,
     .keyEvent = key::gyroAdjustUp},
    {.kind = AreaEndParent},
    // RUD knob: the set heading.
    {.kind = AreaParent, .x = 241, .y = 13, .width = 76, .height = 76, .cursor = CursorNone, .helpId = 0xA037},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 36, .height = 76, .cursor = CursorDown, .mouseFlags = kRepeat,
     .keyEvent = key::setHeadingDown},
    {.kind = AreaChild, .x = 41, .y = 0, .width = 38, .height = 76, .cursor = CursorUp, .mouseFlags = kRepeat,
     .keyEvent = key::setHeadingUp},
    {.kind = AreaEndParent},
    // Bank-and-pitch gyro unit.
    {.kind = AreaParent, .x = 364, .y = 87, .width = 264, .height = 234, .cursor = CursorNone, .helpId = 0xA004},
    {.kind = AreaEndParent},
    // Suction dial.
    {.kind = AreaParent, .x = 653, .y = 74, .width = 107, .height = 85, .cursor = CursorNone, .helpId = 0xA036},
    {.kind = AreaEndParent},
    // AIL knob: its left half raises the bank setting.
    {.kind = AreaParent, .x = 338, .y = 13, .width = 76, .height = 76, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 28, .height = 60, .cursor = CursorDown, .mouseFlags = kRepeat,
     .callback = bankSettingUp},
    {.kind = AreaChild, .x = 32, .y = 0, .width = 30, .height = 60, .cursor = CursorUp, .mouseFlags = kRepeat,
     .callback = bankSettingDown},
    {.kind = AreaEndParent},
    // ELE knob.
    {.kind = AreaParent, .x = 580, .y = 13, .width = 76, .height = 76, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 36, .height = 76, .cursor = CursorDown, .mouseFlags = kRepeat,
     .callback = pitchSettingDown},
    {.kind = AreaChild, .x = 41, .y = 0, .width = 38, .height = 76, .cursor = CursorUp, .mouseFlags = kRepeat,
     .callback = pitchSettingUp},
    {.kind = AreaEndParent},
    // Engage lever: ON to the left, OFF to the right, nothing between.
    {.kind = AreaParent, .x = 578, .y = 329, .width = 81, .height = 80, .cursor = CursorNone, .helpId = 0xA121},
    {.kind = AreaChild, .x = 0, .y = 12, .width = 24, .height = 52, .cursor = CursorUp, .mouseFlags = MouseLeftSingle,
     .callback = engageOn},
    {.kind = AreaChild, .x = 57, .y = 12, .width = 24, .height = 52, .cursor = CursorDown,
     .mouseFlags = MouseLeftSingle, .callback = engageOff},
    {.kind = AreaEndParent},
    // Instruction plate: the help file.
    {.kind = AreaParent, .x = kPlateX, .y = kPlateY, .width = kPlateWidth, .height = kPlateHeight,
     .cursor = CursorNone},
    {.kind = AreaChild, .x = 10, .y = 10, .width = 102, .height = 99, .cursor = CursorHand,
     .mouseFlags = MouseLeftSingle, .callback = openHelp},
    {.kind = AreaEndParent},
    // Sensitivity knobs: down, centre, up.
    {.kind = AreaParent, .x = 129, .y = 416, .width = 144, .height = 28, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 44, .height = 28, .cursor = CursorDown, .mouseFlags = kRepeat,
     .callback = rudderSensitivityDown},
    {.kind = AreaChild, .x = 53, .y = 0, .width = 40, .height = 28, .cursor = CursorHand, .mouseFlags = kRepeat,
     .callback = rudderSensitivityCentre},
    {.kind = AreaChild, .x = 101, .y = 0, .width = 44, .height = 28, .cursor = CursorUp, .mouseFlags = kRepeat,
     .callback = rudderSensitivityUp},
    {.kind = AreaEndParent},
    {.kind = AreaParent, .x = 365, .y = 416, .width = 144, .height = 28, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 44, .height = 28, .cursor = CursorDown, .mouseFlags = kRepeat,
     .callback = aileronSensitivityDown},
    {.kind = AreaChild, .x = 53, .y = 0, .width = 40, .height = 28, .cursor = CursorHand, .mouseFlags = kRepeat,
     .callback = aileronSensitivityCentre},
    {.kind = AreaChild, .x = 101, .y = 0, .width = 44, .height = 28, .cursor = CursorUp, .mouseFlags = kRepeat,
     .callback = aileronSensitivityUp},
    {.kind = AreaEndParent},
    {.kind = AreaParent, .x = 591, .y = 416, .width = 144, .height = 28, .cursor = CursorNone},
    {.kind = AreaChild, .x = 0, .y = 0, .width = 44, .height = 28, .cursor = CursorDown, .mouseFlags = kRepeat,
     .callback = elevatorSensitivityDown},
    {.kind = AreaChild, .x = 53, .y = 0, .width = 40, .height = 28, .cursor = CursorHand, .mouseFlags = kRepeat,
     .callback = elevatorSensitivityCentre},
    {.kind = AreaChild, .x = 101, .y = 0, .width = 44, .height = 28, .cursor = CursorUp, .mouseFlags = kRepeat,
     .callback = elevatorSensitivityUp},
    {.kind = AreaEndParent},
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// --- Life cycle: the standard routines, with the settings block, the timer
// and the control step added.

using Standard = kit::Routines610<autopilotGauge, autopilotAreas>;

// These functions hide the standard ones of the same name; nothing is virtual, so each must call
// its Standard counterpart itself.
struct Routines : Standard {
    static void install(InstanceHandle resourceModule) {
        // The variables are set up before the timer starts, because the control step reads them.
        for (HostVar& engine : engineVars) initVar(&engine);
        for (HostVar* v : {&engageVar, &setHeadingVar, &headingVar, &bankVar, &pitchVar, &suctionVar, &timeVar}) {
            initVar(v);
        }
        // Starts as a failure, so the block counts as unusable unless the call reports otherwise.
        SharedBlockStatus status = SharedBlockNoMemory;
        settingsMapping = platformOpenSharedBlock(autopilot::kSettingsBlockName, sizeof(Settings), &status);
        // An existing block is as good as a new one: that is how a second copy of the panel joins
        // the first one's settings.
        const bool usable = status == SharedBlockCreated || status == SharedBlockAlreadyExists;
        settings = usable ? static_cast<Settings*>(platformMapSharedBlock(settingsMapping)) : nullptr;
        Standard::install(resourceModule);
        hostWindow = platformFindWindow(MainWindowClassName, nullptr);
        // Started last, when the variables and settings the step depends on are in place.
        stepTimer = platformSetTimer(hostWindow, kStepTimerIdentifier, kStepPeriodMs, autopilotStep);
    }
    static void update() {
        Standard::update();
        // The step ignores its four arguments, so nulls and zeros will do.
        autopilotStep(nullptr, 0, 0, 0);
    }
    static void kill() {
        // Comes first, so that no timer step can run while the settings are being unmapped.
        platformKillTimer(hostWindow, stepTimer);
        // Read afresh, since the state may have changed after the last step. If the autopilot is
        // still engaged, the surfaces are centred here, because no later step will do it.
        readVar(&engageVar);
        if (engageVar.value.number == kEngaged) centreSurfaces(key::rudderSet, key::aileronSet, key::elevatorSet);
        if (settings) platformUnmapSharedBlock(settings);
        // Cleared after unmapping so that a late step or click finds null rather than a dead
        // pointer.
        settings = nullptr;
        Standard::kill();
    }
};

// Declared extern above because the elements and the standard routines refer to it before this
// definition, which in turn needs the element tree and Routines.
GaugeHeader autopilotGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 250});
GaugeHeader* const gauges[] = {&autopilotGauge, nullptr};

}  // namespace

// Stands outside the unnamed namespace and so has external linkage, unlike the rest of the file.
GaugeModule Linkage = kit::module(gauges);
