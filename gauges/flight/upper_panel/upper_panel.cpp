// Upper switch strip of the airliner, drawn over the panel's own artwork: the
// two magneto switches with the ignition bar across them, the two starter
// buttons, three toggles on the left, and on the right the engine selector,
// the energize and mesh switches of the inertia starters, the two boost
// pumps and two switches that show what the simulator has.
//
// The magneto positions and the bar live in a named shared block, so every
// copy of the strip in the process shows the same switches; at each update
// the block follows the simulator's magneto position of an engine while that
// engine's sync variable is 1. Without the block the magnetos show off, the
// bar shows down, and their clicks only click.
#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "platform/shared_blocks.h"
#include "upper_panel_layout.h"

namespace {

using namespace upper_panel;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Upper-2k2-v1s";

extern GaugeHeader upperGauge;

// Four waves, so four buffers.
ClickPlayer<4> clickPlayer;
int32_t playWave(uint32_t number) { return clickPlayer.playWave(int32_t(number)); }

// --- Module state: kept while the module is loaded, through kill and install.

SharedBlock* magnetoMapping = nullptr;
MagnetoSwitchState* magnetoState = nullptr;   // the mapped view; null while the block is missing

int32_t toggle1State = 0, toggle2State = 0, toggle3State = 0;   // 1 up
int32_t selectorState = 0, energizeState = 0, meshState = 0;    // 0 centre, 1 up, 2 down

HostVar magneto1PositionVar = {.id = var::engine1Magnetos};
HostVar magneto2PositionVar = {.id = var::engine2Magnetos};
HostVar magneto1SyncVar = {.id = var::engine1MagnetoSync};
HostVar magneto2SyncVar = {.id = var::engine2MagnetoSync};

// --- Magneto positions, their events and the notches the switch shows.

constexpr uint32_t kMagneto1Events = key::engine1MagnetosOff;   // + position
constexpr uint32_t kMagneto2Events = key::engine2MagnetosOff;

// The switch's notches run OFF, L, R, BOTH: positions 0, 2, 1, 3. The notch
// each position shows; anything outside 0 to 3 shows as the last notch.
double magnetoNotch(int32_t position) {
    switch (position) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return 3;
    }
}

// One notch up or down from a position, as a position; -1 for a position
// outside 0 to 3, which the clicks leave alone.
constexpr int32_t kNotchUp[4] = {2, 3, 1, 3};     // by position: 0->2, 1->3, 2->1, 3 stays
constexpr int32_t kNotchDown[4] = {0, 2, 0, 1};   // 0 stays, 1->2, 2->0, 3->1
int32_t nextPosition(const int32_t (&table)[4], int32_t position) {
    return position >= 0 && position <= 3 ? table[position] : -1;
}

int32_t moveMagneto(int32_t MagnetoSwitchState::*position, const int32_t (&table)[4], uint32_t events) {
    playWave(kMagnetoClickWave);
    if (!magnetoState) return 0;
    const int32_t next = nextPosition(table, magnetoState->*position);
    if (next >= 0) {
        magnetoState->*position = next;
        sendKeyEvent(events + uint32_t(next), 0);
    }
    return 1;
}

int32_t magneto1Up(const MousePoint*, uint32_t) {
    return moveMagneto(&MagnetoSwitchState::magneto1Position, kNotchUp, kMagneto1Events);
}
int32_t magneto1Down(const MousePoint*, uint32_t) {
    return moveMagneto(&MagnetoSwitchState::magneto1Position, kNotchDown, kMagneto1Events);
}
int32_t magneto2Up(const MousePoint*, uint32_t) {
    return moveMagneto(&MagnetoSwitchState::magneto2Position, kNotchUp, kMagneto2Events);
}
int32_t magneto2Down(const MousePoint*, uint32_t) {
    return moveMagneto(&MagnetoSwitchState::magneto2Position, kNotchDown, kMagneto2Events);
}

double magneto1Value(HostVar*) { return magnetoState ? magnetoNotch(magnetoState->magneto1Position) : 0; }
double magneto2Value(HostVar*) { return magnetoState ? magnetoNotch(magnetoState->magneto2Position) : 0; }

// Down (1) when the block is missing: no magneto can be on then.
double ignitionBarValue(HostVar*) { return !magnetoState || magnetoState->ignitionBarDown == 1 ? 1 : 0; }

int32_t ignitionBarDrop(const MousePoint*, uint32_t) {
    playWave(kMagnetoClickWave);
    if (magnetoState && magnetoState->ignitionBarDown != 1) {
        magnetoState->ignitionBarDown = 1;
        magnetoState->magneto1Position = 0;
        magnetoState->magneto2Position = 0;
        sendKeyEvent(kMagneto1Events, 0);
        sendKeyEvent(kMagneto2Events, 0);
    }
    return 0;
}

int32_t ignitionBarLift(const MousePoint*, uint32_t) {
    playWave(kMagnetoClickWave);
    if (magnetoState && magnetoState->ignitionBarDown != 0) magnetoState->ignitionBarDown = 0;
    return 0;
}

// The block takes the simulator's position (a whole number in the first four
// bytes of the value) while the engine's sync variable is 1.
void syncMagneto(HostVar& sync, HostVar& position, int32_t MagnetoSwitchState::*field) {
    readVar(&sync);
    readVar(&position);
    if (magnetoState && sync.value.number == 1.0) magnetoState->*field = position.value.signedWhole;
}
void syncMagneto1() { syncMagneto(magneto1SyncVar, magneto1PositionVar, &MagnetoSwitchState::magneto1Position); }
void syncMagneto2() { syncMagneto(magneto2SyncVar, magneto2PositionVar, &MagnetoSwitchState::magneto2Position); }

void openMagnetoBlock() {
    SharedBlockStatus status = SharedBlockNoMemory;
    magnetoMapping = platformOpenSharedBlock(kMagnetoBlockName, sizeof(MagnetoSwitchState), &status);
    const bool usable = status == SharedBlockCreated || status == SharedBlockAlreadyExists;
    magnetoState = usable ? static_cast<MagnetoSwitchState*>(platformMapSharedBlock(magnetoMapping)) : nullptr;
}

void unmapMagnetoBlock() {
    if (magnetoState) platformUnmapSharedBlock(magnetoState);
    magnetoState = nullptr;
}

// --- The element tree, each element the one child of the element above.

constexpr FailureBinding kIgnitionFailure[] = {{2, 0, 0}, {0, 0, 0}};
constexpr uint32_t kSwitchFlags = ImageTransparent | ImageErase;

constexpr IconElement icon(const Picture& picture, ElementPoint at, ElementHeader* const* children,
                           ValueCallback callback = nullptr, const FailureBinding* failures = nullptr,
                           int32_t source = 0) {
    return {
        .header = {.kind = Icon, .resource = int32_t(picture.bitmap), .position = at, .gauge = &upperGauge,
                   .children = children, .failures = failures, .imageFlags = kSwitchFlags},
        .source = {.id = source},
        .callback = callback,
        .stateCount = picture.states,
    };
}

extern IconElement toggle1Switch;
ElementHeader* const toggle2Children[] = {&toggle1Switch.header, nullptr};
extern IconElement toggle2Switch;
ElementHeader* const toggle3Children[] = {&toggle2Switch.header, nullptr};
extern IconElement toggle3Switch;
ElementHeader* const hostSwitch364Children[] = {&toggle3Switch.header, nullptr};
extern IconElement hostSwitch364;
ElementHeader* const hostSwitch363Children[] = {&hostSwitch364.header, nullptr};
extern IconElement hostSwitch363;
ElementHeader* const selectorChildren[] = {&hostSwitch363.header, nullptr};
extern IconElement selectorSwitch;
ElementHeader* const energizeChildren[] = {&selectorSwitch.header, nullptr};
extern IconElement energizeSwitch;
ElementHeader* const meshChildren[] = {&energizeSwitch.header, nullptr};
extern IconElement meshSwitch;
ElementHeader* const boostPump1Children[] = {&meshSwitch.header, nullptr};
extern IconElement boostPump1Switch;
ElementHeader* const boostPump2Children[] = {&boostPump1Switch.header, nullptr};
extern IconElement boostPump2Switch;
ElementHeader* const magneto1Children[] = {&boostPump2Switch.header, nullptr};
extern IconElement magneto1Switch;
ElementHeader* const magneto2Children[] = {&magneto1Switch.header, nullptr};
extern IconElement magneto2Switch;
ElementHeader* const ignitionBarChildren[] = {&magneto2Switch.header, nullptr};
extern IconElement ignitionBar;
ElementHeader* const backgroundChildren[] = {&ignitionBar.header, nullptr};

IconElement ignitionBar = icon(kIgnitionBar, kIgnitionBarAt, ignitionBarChildren, ignitionBarValue, kIgnitionFailure);
IconElement magneto2Switch = icon(kMagneto2, kMagneto2At, magneto2Children, magneto2Value, kIgnitionFailure);
IconElement magneto1Switch = icon(kMagneto1, kMagneto1At, magneto1Children, magneto1Value, kIgnitionFailure);
IconElement boostPump2Switch = icon(kBoostPump, kBoostPump2At, boostPump2Children);
IconElement boostPump1Switch = icon(kBoostPump, kBoostPump1At, boostPump1Children);
IconElement meshSwitch = icon(kThreeWay, kMeshAt, meshChildren);
IconElement energizeSwitch = icon(kThreeWay, kEnergizeAt, energizeChildren);
IconElement selectorSwitch = icon(kThreeWay, kSelectorAt, selectorChildren);
IconElement hostSwitch363 = icon(kHostSwitch, kHostSwitch363At, hostSwitch363Children, nullptr, nullptr,
                                 var::generatorSwitch);
IconElement hostSwitch364 = icon(kHostSwitch, kHostSwitch364At, hostSwitch364Children, nullptr, nullptr,
                                 var::batteryMaster);
IconElement toggle3Switch = icon(kToggle, kToggle3At, toggle3Children);
IconElement toggle2Switch = icon(kToggle, kToggle2At, toggle2Children);
IconElement toggle1Switch = icon(kToggle1, kToggle1At, nullptr);

StaticImageElement background = {
    .header = {.kind = StaticImage, .resource = int32_t(kBackgroundBitmap), .gauge = &upperGauge,
               .children = backgroundChildren, .imageFlags = ImageTransparent},
};
ElementHeader* const rootList[] = {&background.header, nullptr};

// --- Two- and three-position switches: the state is the module's, shown by
// writing it into the icon's value, and written only when it changes.

double& iconValue(IconElement& icon) { return icon.source.value.number; }

void setSwitch(int32_t& state, IconElement& icon, int32_t target) {
    if (state == target) return;
    state = target;
    iconValue(icon) = target;
}

int32_t clickSwitch(uint32_t wave, uint32_t event, int32_t& state, IconElement& icon, int32_t target) {
    playWave(wave);
    if (event != 0) sendKeyEvent(event, 0);
    setSwitch(state, icon, target);
    return 0;
}

int32_t toggle1Up(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch1On, toggle1State, toggle1Switch, 1);
}
int32_t toggle1Down(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch1Off, toggle1State, toggle1Switch, 0);
}
int32_t toggle2Up(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch2On, toggle2State, toggle2Switch, 1);
}
int32_t toggle2Down(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch2Off, toggle2State, toggle2Switch, 0);
}
int32_t toggle3Up(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch3On, toggle3State, toggle3Switch, 1);
}
int32_t toggle3Down(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::stripSwitch3Off, toggle3State, toggle3Switch, 0);
}

int32_t selectorUp(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::starterSelectorEngine1, selectorState, selectorSwitch, 1);
}
int32_t selectorCentre(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::starterSelectorCentre, selectorState, selectorSwitch, 0);
}
int32_t selectorDown(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, key::starterSelectorEngine2, selectorState, selectorSwitch, 2);
}

// Energize winds the selected engine's inertia starter up: its sound is the
// flywheel running up. The switch sends nothing.
int32_t energizeUp(const MousePoint*, uint32_t) { return clickSwitch(kWindUpWave, 0, energizeState, energizeSwitch, 1); }
int32_t energizeCentre(const MousePoint*, uint32_t) {
    return clickSwitch(kSwitchClickWave, 0, energizeState, energizeSwitch, 0);
}
int32_t energizeDown(const MousePoint*, uint32_t) {
    return clickSwitch(kWindUpWave, 0, energizeState, energizeSwitch, 2);
}

// Mesh engages the wound-up starter with the engine the selector and the
// energize switch are both held to, and the engine is started, only with the
// ignition bar up, that engine's boost pump on and the battery master on.
bool meshMayStart(double direction, const IconElement& boostPump) {
    return selectorSwitch.source.value.number == direction && energizeSwitch.source.value.number == direction &&
           ignitionBar.source.value.number == 0.0 && boostPump.source.value.number == 1.0 &&
           hostSwitch364.source.value.number == 1.0;
}

int32_t meshUp(const MousePoint*, uint32_t) {
    playWave(kSwitchClickWave);
    if (meshMayStart(1.0, boostPump1Switch)) sendKeyEvent(key::engine1Start, 0);
    setSwitch(meshState, meshSwitch, 1);
    return 0;
}
int32_t meshCentre(const MousePoint*, uint32_t) {
    playWave(kSwitchClickWave);
    setSwitch(meshState, meshSwitch, 0);
    return 0;
}
int32_t meshDown(const MousePoint*, uint32_t) {
    playWave(kSwitchClickWave);
    if (meshMayStart(2.0, boostPump2Switch)) sendKeyEvent(key::engine2Start, 0);
    setSwitch(meshState, meshSwitch, 2);
    return 0;
}

// A pump's state is its icon's value alone; either half flips it.
int32_t flipPump(uint32_t wave, IconElement& pump, uint32_t event) {
    playWave(wave);
    iconValue(pump) += 1.0;
    if (iconValue(pump) == 2.0) iconValue(pump) = 0.0;
    sendKeyEvent(event, 0);
    return 0;
}
int32_t boostPump1Upper(const MousePoint*, uint32_t) {
    return flipPump(kPumpRunWave, boostPump1Switch, key::engine1BoostPumpToggle);
}
int32_t boostPump1Lower(const MousePoint*, uint32_t) {
    return flipPump(kSwitchClickWave, boostPump1Switch, key::engine1BoostPumpToggle);
}
int32_t boostPump2Upper(const MousePoint*, uint32_t) {
    return flipPump(kPumpRunWave, boostPump2Switch, key::engine2BoostPumpToggle);
}
int32_t boostPump2Lower(const MousePoint*, uint32_t) {
    return flipPump(kSwitchClickWave, boostPump2Switch, key::engine2BoostPumpToggle);
}

int32_t pressButton(uint32_t wave, uint32_t event) {
    if (wave != 0) playWave(wave);
    sendKeyEvent(event, 0);
    return 0;
}
int32_t hostSwitch364Press(const MousePoint*, uint32_t) { return pressButton(kSwitchClickWave, key::batteryMasterToggle); }
int32_t hostSwitch363Press(const MousePoint*, uint32_t) {
    return pressButton(kSwitchClickWave, key::generatorSwitchToggle);
}
// The starter buttons make no sound of their own.
int32_t starter1Press(const MousePoint*, uint32_t) { return pressButton(0, key::engine1Start); }
int32_t starter2Press(const MousePoint*, uint32_t) { return pressButton(0, key::engine2Start); }

// --- Click areas: one parent with a zero box (the whole gauge), so every box
// is in strip pixels as stored, some reaching above the strip.

constexpr MouseArea area(int32_t x, int32_t y, int32_t width, int32_t height, MouseCallback callback) {
    return {.kind = AreaChild, .x = x, .y = y, .width = width, .height = height, .cursor = CursorHand,
            .mouseFlags = MouseLeftSingle, .callback = callback};
}

MouseArea upperAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone},
    area(663, 20, 30, 28, magneto1Up),
    area(683, 50, 30, 18, magneto1Down),
    area(783, 20, 30, 28, magneto2Up),
    area(753, 50, 30, 18, magneto2Down),
    area(735, 18, 10, 18, ignitionBarDrop),
    area(735, -2, 10, 13, ignitionBarLift),
    area(708, 0, 15, 15, starter1Press),
    area(763, 0, 15, 15, starter2Press),
    area(340, 0, 14, 20, toggle1Up),
    area(340, 25, 14, 20, toggle1Down),
    area(380, 0, 14, 20, toggle2Up),
    area(380, 25, 14, 20, toggle2Down),
    area(420, 5, 14, 20, toggle3Up),
    area(420, 25, 14, 20, toggle3Down),
    area(845, 40, 14, 40, hostSwitch364Press),
    area(880, 40, 14, 40, hostSwitch363Press),
    area(826, -10, 14, 20, selectorUp),
    area(826, 12, 14, 10, selectorCentre),
    area(826, 25, 14, 10, selectorDown),
    area(853, -10, 14, 20, energizeUp),
    area(853, 12, 14, 10, energizeCentre),
    area(853, 25, 14, 10, energizeDown),
    area(883, -10, 14, 20, meshUp),
    area(883, 12, 14, 10, meshCentre),
    area(883, 25, 14, 10, meshDown),
    area(912, 5, 14, 20, boostPump1Upper),
    area(912, 25, 14, 15, boostPump1Lower),
    area(912, 45, 14, 20, boostPump2Upper),
    area(912, 65, 14, 20, boostPump2Lower),
    {.kind = AreaEndParent},
    {.kind = AreaEnd},
};

// Install: pictures, the shared block (the rest runs on without it), the
// host variables, the magnetos taken from the simulator, then the areas.
// Update: the sync, then the bar holding both magnetos off in the block,
// then the elements. Kill unmaps the view first; the block stays.
using Standard = kit::Routines610<upperGauge, upperAreas>;
struct Routines : Standard {
    static void install(InstanceHandle resourceModule) {
        ElementHeader* root = kit::rootOf(upperGauge);
        installElements(root, resourceModule);
        openMagnetoBlock();
        initVar(&magneto1PositionVar);
        initVar(&magneto2PositionVar);
        initVar(&magneto1SyncVar);
        initVar(&magneto2SyncVar);
        syncMagneto1();
        syncMagneto2();
        const InstalledImage size = kit::backgroundSize(upperGauge);
        installMouseAreas(upperAreas, &upperGauge, size.width, size.height);
        registerMouseAreas(upperAreas, &upperGauge);
    }
    static void update() {
        syncMagneto1();
        syncMagneto2();
        if (magnetoState && magnetoState->ignitionBarDown == 1) {
            magnetoState->magneto1Position = 0;
            magnetoState->magneto2Position = 0;
        }
        Standard::update();
    }
    static void kill() {
        unmapMagnetoBlock();
        unregisterMouseAreas(upperAreas, &upperGauge);
        killElements(kit::rootOf(upperGauge));
    }
};

GaugeHeader upperGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 140});
GaugeHeader* const gauges[] = {&upperGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
