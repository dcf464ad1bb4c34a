/*
 * Turns the pilot's keys and stick axes into writes on the simulation's variable table, where the
 * aircraft's state is kept. apply() deals with the rudder, brakes and model keys first, then
 * either hands the key to moveControl() while a model or live source flies, or steps attitude,
 * speed and climb itself and sets flying_. From then on fly() carries altitude and heading forward
 * from those values. axis() writes control positions in both cases and leaves flying_ alone.
 */
#include "host/window/pilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/variables.h"

namespace host::window {

namespace {

// The vertical speed variable counts 1/256 metre per second.
constexpr double kVerticalUnitsPerFootPerMinute = 256.0 * 0.3048 / 60.0;
// The turn rate variable: 1024 is a standard-rate turn, 3 degrees a second.
constexpr double kTurnUnitsPerDegreePerSecond = 1024.0 / 3.0;
constexpr double kGravity = 9.80665;              // metres per second squared
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600.0;

// A variable by its name in the table, read and written in the keys' units.
class Variable {
public:
    // Stored values are key units times the scale: a climb of 100 ft/min is kept as about 130.05.
    // A name the table lacks leaves info_ null, so get() gives 0 and set() does nothing.
    Variable(Simulation& sim, const char* name, double unitsPerKeyUnit = 1.0)
        : sim_(sim), info_(findVariable(name)), scale_(unitsPerKeyUnit) {}
    explicit operator bool() const { return info_ != nullptr; }
    double get() const { return info_ ? sim_.variables().number(info_->id) / scale_ : 0.0; }
    void set(double value) const {
        if (info_) sim_.variables().set(info_->id, value * scale_);
    }
    // The limit binds the result, not the step: bank 58 plus 5 gives 60, and a bank of 80 set
    // elsewhere comes back to 60 on the next key either way.
    void step(double by, double limit) const { set(std::clamp(get() + by, -limit, limit)); }

private:
    Simulation& sim_;
    const VariableInfo* info_;
    double scale_;
};

// Our flight model, or an outside simulator the variables follow, flies the
// aircraft: the keys move its controls then, never its attitude.
bool modelFlying(Simulation& sim) {
    return sim.variables().number(flightvar::engaged) != 0 || sim.hasLiveSource();
}

}  // namespace

void Pilot::moveControl(PilotInput input) {
    VariableTable& v = sim_.variables();
    // The table clamps each control to its travel.
    const auto step = [&](int32_t id, double by) { v.set(id, v.number(id) + by); };
    switch (input) {
        case PilotInput::PitchUp: step(flightvar::elevator, kSurfaceStep); break;
        case PilotInput::PitchDown: step(flightvar::elevator, -kSurfaceStep); break;
        case PilotInput::BankLeft: step(flightvar::aileron, -kSurfaceStep); break;
        case PilotInput::BankRight: step(flightvar::aileron, kSurfaceStep); break;
        case PilotInput::Climb: step(var::elevatorTrim, kTrimStep); break;
        case PilotInput::Descend: step(var::elevatorTrim, -kTrimStep); break;
        case PilotInput::Faster:
        case PilotInput::Slower:
            // Each throttle steps from its own setting, so a difference between the engines is
            // kept until one reaches its stop.
            for (int32_t throttle : {var::engine1Throttle, var::engine2Throttle}) {
                step(throttle, input == PilotInput::Faster ? kThrottleStep : -kThrottleStep);
            }
            break;
        case PilotInput::Level:
            // Only the surfaces are centred; the elevator trim stays where the climb and descend
            // keys left it.
            for (int32_t surface : {flightvar::elevator, flightvar::aileron, flightvar::rudder}) v.set(surface, 0);
            break;
        default: break;   // the model's own keys, apply() took them
    }
}

double axisFraction(int raw) {
    // The negative end has one count more, so -32768 comes out just past -1 and is clamped.
    const double x = std::clamp(raw / 32767.0, -1.0, 1.0);
    if (std::abs(x) <= kAxisDeadZone) return 0.0;
    // Taking the dead zone off first makes the output start from 0 at its edge instead of jumping.
    // Raw 16384 is about 0.5, which gives (0.5 - 0.05) / 0.95, about 0.47.
    return std::copysign((std::abs(x) - kAxisDeadZone) / (1.0 - kAxisDeadZone), x);
}

void Pilot::axis(PilotAxis which, double fraction) {
    // Must come before the clamp, which would let a NaN through into the table.
    if (std::isnan(fraction)) return;
    const double f = std::clamp(fraction, -1.0, 1.0);
    VariableTable& v = sim_.variables();
    switch (which) {
        case PilotAxis::Roll: v.set(flightvar::aileron, f * kControlTravel); break;
        case PilotAxis::Pitch: v.set(flightvar::elevator, f * kControlTravel); break;
        case PilotAxis::Yaw: v.set(flightvar::rudder, -f * kControlTravel); break;   // the rudder's positive is left
        case PilotAxis::Throttle:
            for (int32_t throttle : {var::engine1Throttle, var::engine2Throttle}) {
                // Maps -1 to 0, the centre to 8192 and 1 to 16384.
                v.set(throttle, (f + 1) / 2 * kControlTravel);
            }
            break;
    }
}

void Pilot::apply(PilotInput input) {
    VariableTable& v = sim_.variables();
    switch (input) {
        case PilotInput::RudderLeft: v.set(flightvar::rudder, v.number(flightvar::rudder) + kSurfaceStep); return;
        case PilotInput::RudderRight: v.set(flightvar::rudder, v.number(flightvar::rudder) - kSurfaceStep); return;
        // A partly applied brake counts as on, so the key releases it fully.
        case PilotInput::Brakes: v.set(flightvar::brakes, v.number(flightvar::brakes) > 0 ? 0.0 : kFullBrakes); return;
        case PilotInput::FlightModel:
            v.set(flightvar::engaged, v.number(flightvar::engaged) != 0 ? 0.0 : 1.0);
            // Cleared whether the model starts or stops. After a stop, fly() leaves altitude and
            // heading alone until the next attitude, climb or speed key.
            flying_ = false;
            return;
        default: break;
    }
    if (modelFlying(sim_)) {
        moveControl(input);
        return;
    }
    flying_ = true;
    const Variable pitch(sim_, "pitch"), bank(sim_, "bank"), airspeed(sim_, "airspeed");
    const Variable climb(sim_, "vertical_speed", kVerticalUnitsPerFootPerMinute);
    switch (input) {
        case PilotInput::PitchUp: pitch.step(kPitchStep, kPitchLimit); break;
        case PilotInput::PitchDown: pitch.step(-kPitchStep, kPitchLimit); break;
        case PilotInput::BankLeft: bank.step(-kBankStep, kBankLimit); break;
        case PilotInput::BankRight: bank.step(kBankStep, kBankLimit); break;
        case PilotInput::Climb: climb.step(kClimbStep, kClimbLimit); break;
        case PilotInput::Descend: climb.step(-kClimbStep, kClimbLimit); break;
        case PilotInput::Faster: airspeed.set(std::clamp(airspeed.get() + kSpeedStep, 0.0, kSpeedLimit)); break;
        case PilotInput::Slower: airspeed.set(std::clamp(airspeed.get() - kSpeedStep, 0.0, kSpeedLimit)); break;
        case PilotInput::Level:
            pitch.set(0);
            bank.set(0);
            climb.set(0);
            break;
        default: break;   // the model's own keys, taken above
    }
}

void Pilot::fly(double seconds) {
    // Written as !(seconds > 0) so that a NaN is turned away along with zero and negative times.
    if (!flying_ || !(seconds > 0) || modelFlying(sim_)) return;
    const Variable altitude(sim_, "altitude"), climb(sim_, "vertical_speed", kVerticalUnitsPerFootPerMinute);
    // The climb is per minute: 600 ft/min over half a second adds 5.
    if (altitude && climb) altitude.set(altitude.get() + climb.get() * seconds / 60.0);

    // A coordinated turn: rate = g tan(bank) / true airspeed.
    const Variable bank(sim_, "bank"), airspeed(sim_, "airspeed"), heading(sim_, "heading");
    const Variable turnRate(sim_, "turn_rate", kTurnUnitsPerDegreePerSecond);
    if (!bank || !airspeed) return;
    // A bank of 25 degrees at 120 knots (61.7 m/s) turns about 4.24 degrees a second. Under
    // kTurningSpeed the rate is 0, which also keeps the division away from zero speed.
    const double knots = airspeed.get();
    const double degreesPerSecond =
        knots < kTurningSpeed
            ? 0.0
            : kGravity * std::tan(bank.get() * std::numbers::pi / 180.0) / (knots * kMetresPerSecondPerKnot) * 180.0 /
                  std::numbers::pi;
    turnRate.set(degreesPerSecond);
    if (heading) {
        // fmod keeps the sign of its first argument, so a left turn through north needs 360 added:
        // heading 1 less 3 gives -2, then 358.
        const double turned = std::fmod(heading.get() + degreesPerSecond * seconds, 360.0);
        heading.set(turned < 0 ? turned + 360.0 : turned);
    }
}

}  // namespace host::window
