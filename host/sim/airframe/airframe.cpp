#include "host/sim/airframe/airframe.h"

#include <algorithm>

#include "framework/ids.h"
#include "host/sim/simulation.h"

namespace host {

namespace {

using namespace airframe;

struct GearLeg {
    int32_t position;   // host variable, 0 up to 16383 down
    double seconds;     // stop to stop
};
constexpr GearLeg kGearLegs[] = {
    {var::gearLights, kLeftLegSeconds},
    {var::gearSecond, kRightLegSeconds},
};

// Moves a position towards a target at a rate; true once it stands there.
bool travel(VariableTable& v, int32_t id, double target, double perSecond, double seconds) {
    const double now = v.number(id);
    const double step = perSecond * seconds;
    v.set(id, now < target ? std::min(target, now + step) : std::max(target, now - step));
    return v.number(id) == target;
}

void stepGear(Simulation& sim, double seconds) {
    Airframe& a = sim.airframe();
    // The gear lever's travel, +1 down, -1 up, 0 once the jet's reading has
    // reached its stop; the legs take longer and run on to theirs.
    const double lever = sim.systemState(key::gearLever);
    if (lever != 0) a.gearSelected = lever > 0 ? +1 : -1;
    if (a.gearSelected == 0) return;
    const double target = a.gearSelected > 0 ? kFullTravel : 0;
    bool there = true;
    for (const GearLeg& leg : kGearLegs) {
        there = travel(sim.variables(), leg.position, target, kFullTravel / leg.seconds, seconds) && there;
    }
    if (there && lever == 0) a.gearSelected = 0;
}

void stepFlaps(Simulation& sim, double seconds) {
    Airframe& a = sim.airframe();
    if (!a.flapsMoving) return;
    if (travel(sim.variables(), var::flapLever, a.flapTarget, kFullTravel / kFlapSeconds, seconds)) a.flapsMoving = false;
}

}  // namespace

void selectFlaps(Simulation& sim, int notch) {
    Airframe& a = sim.airframe();
    a.flapTarget = kFullTravel * std::clamp(notch, 0, kFlapNotches) / kFlapNotches;
    a.flapsMoving = true;
}

std::vector<SystemStep> airframeSystems() { return {stepGear, stepFlaps}; }

}  // namespace host
