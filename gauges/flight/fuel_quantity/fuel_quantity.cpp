// Fuel quantity indicator: one needle showing the level of the tank the
// selector is turned to. A click on one of the four selector labels plays
// the selector's click, turns the knob to that tank and switches the needle
// to its level. The selection is the gauge's own: no key event is sent, and
// it lasts as long as the module is loaded.
#include <iterator>

#include "framework/click_player.h"
#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "fuel_quantity_layout.h"

namespace {

using namespace fuel_quantity;

constexpr char kGaugeName[] = "TALMIR-ZUNDA-Fuel-Quantity-2k2-v1s";

extern GaugeHeader fuelGauge;

// One wave, so one buffer.
ClickPlayer<1> clickPlayer;
int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }

// The four tank levels, read afresh by the needle's callback at every update;
// never bound with initVar.
HostVar fuelTankVar0 = {.id = var::fuelLeftMain};
HostVar fuelTankVar1 = {.id = var::fuelLeftAux};
HostVar fuelTankVar2 = {.id = var::fuelRightMain};
HostVar fuelTankVar3 = {.id = var::fuelRightAux};

// The level of the selected tank; the variable the needle names is not used.
double fuelNeedleValue(HostVar*);

constexpr uint32_t kMovingFlags = ImageTransparent | ImageErase | ImageLuminous;

// The selector knob. Its source names no variable: its value is the selected
// tank (0 left main, 1 left auxiliary, 2 right main, 3 right auxiliary),
// written by the clicks, and the icon shows that tank's picture.
IconElement selectorKnob = {
    .header = {.kind = Icon, .resource = kKnobBitmap, .position = kKnobPosition, .gauge = &fuelGauge,
               .imageFlags = kMovingFlags},
    .stateCount = kTankCount,
};
double& fuelTankSelection = selectorKnob.source.value.number;
ElementHeader* const needleChildren[] = {&selectorKnob.header, nullptr};

NeedleElement needle = {
    .header = {.kind = Needle, .resource = kNeedleBitmap, .position = kPivot, .offset = kNeedlePivot,
               .gauge = &fuelGauge, .children = needleChildren, .imageFlags = kMovingFlags},
    .source = {.id = var::fuelLeftMain},
    .callback = fuelNeedleValue,
    .table = kScale,
    .pointCount = std::size(kScale),
    .maxDegreesPerUpdate = 360,
};
ElementHeader* const faceChildren[] = {&needle.header, nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &fuelGauge, .children = faceChildren,
               .imageFlags = ImageTransparent | ImageLuminous},
};
ElementHeader* const rootList[] = {&face.header, nullptr};

double fuelNeedleValue(HostVar*) {
    readVar(&fuelTankVar0);
    readVar(&fuelTankVar1);
    readVar(&fuelTankVar2);
    readVar(&fuelTankVar3);
    // The selection only ever holds these four values.
    if (fuelTankSelection == 0.0) return fuelTankVar0.value.number;
    if (fuelTankSelection == 1.0) return fuelTankVar1.value.number;
    if (fuelTankSelection == 2.0) return fuelTankVar2.value.number;
    if (fuelTankSelection == 3.0) return fuelTankVar3.value.number;
    return 0;
}

// A click on a label selects its tank, even the one already selected.
int32_t selectTank(double tank) {
    playWave(int32_t(kClickWave));
    fuelTankSelection = tank;
    return 1;
}
int32_t selectLeftMainClick(const MousePoint*, uint32_t) { return selectTank(0.0); }
int32_t selectLeftAuxClick(const MousePoint*, uint32_t) { return selectTank(1.0); }
int32_t selectRightMainClick(const MousePoint*, uint32_t) { return selectTank(2.0); }
int32_t selectRightAuxClick(const MousePoint*, uint32_t) { return selectTank(3.0); }

constexpr MouseArea label(const Box& box, MouseCallback callback) {
    return {.kind = AreaChild, .x = box.x, .y = box.y, .width = box.width, .height = box.height,
            .cursor = CursorHand, .mouseFlags = MouseLeftSingle, .callback = callback};
}

// One parent with a zero box (the whole gauge), so the labels' boxes are in
// face pixels.
MouseArea fuelAreas[] = {
    {.kind = AreaParent, .cursor = CursorNone, .helpId = 0xA204},
    label(kLeftMainLabel, selectLeftMainClick),
    label(kLeftAuxLabel, selectLeftAuxClick),
    label(kRightMainLabel, selectRightMainClick),
    label(kRightAuxLabel, selectRightAuxClick),
    {.kind = AreaEndParent, .cursor = CursorNone},
    {.kind = AreaEnd},
};

using Routines = kit::Routines610<fuelGauge, fuelAreas>;

GaugeHeader fuelGauge = kit::gauge610<Routines>({.name = kGaugeName, .elements = rootList, .defaultWidth = 100});
GaugeHeader* const gauges[] = {&fuelGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
