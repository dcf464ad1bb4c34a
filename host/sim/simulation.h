// The simulated aircraft as the gauges see it: the variable table, the
// simulator's answers to key events, the clock and the active failures. It is
// the host core's SimulationPort (host/core/simulation_port.h): make one,
// hand it to the Host, and advance it before each frame. Parts that move the
// aircraft (the systems below; a flight model, engines, a radio world, a
// live feed) work on it here, behind that port.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "host/base/log.h"
#include "host/core/simulation_port.h"
#include "host/sim/airframe/airframe.h"
#include "host/sim/engines/twin_engines.h"
#include "host/sim/flight/flight.h"
#include "host/sim/radio/radio_world.h"
#include "host/sim/variables.h"

namespace host {

class Simulation;

// A system that moves by itself as simulated time passes, such as the
// landing gear travelling between its stops. advance() runs each one after
// the clock, with the seconds that passed.
using SystemStep = void (*)(Simulation& sim, double seconds);
std::vector<SystemStep> jetSystems();   // key_events_jet.cpp
std::vector<SystemStep> airframeSystems();   // airframe/airframe.cpp
std::vector<SystemStep> engineSystems();     // engines/twin_engines.cpp
std::vector<SystemStep> flightSystems();     // flight/flight_systems.cpp

// An outside simulator the variables follow (flightgear/). advance() steps it
// after everything else, so its readings stand over our own systems'; every
// key event, once our handler has answered it, goes to it as well.
class LiveSource {
public:
    virtual ~LiveSource() = default;
    virtual void step(Simulation& sim, double seconds) = 0;
    virtual void keyEvent(Simulation& sim, uint32_t id, int32_t value) = 0;
};

class Simulation : public SimulationPort {
public:
    explicit Simulation(Log& log) : log_(log) { publishClock(); }

    VariableTable& variables() { return variables_; }
    const VariableTable& variables() const { return variables_; }

    // The port's variables are the variable table's.
    VarType variableType(int32_t id) const override;
    VarValue readVariable(int32_t id) const override { return variables_.read(id); }
    bool writeVariable(int32_t id, double value) override { return variables_.set(id, value); }

    // Acts on a key event as the simulator does. An event number nobody
    // handles is logged once, whatever values it comes with.
    void sendKeyEvent(uint32_t id, int32_t value) override;
    // The key events received most recently, in order (id, value), for tests
    // and traces: the last kKeyEventsKept at least, never more than twice as
    // many, so a long session does not grow it without bound.
    static constexpr size_t kKeyEventsKept = 4096;
    const std::vector<std::pair<uint32_t, int32_t>>& keyEvents() const { return keyEvents_; }

    // Simulated time in seconds since the start; the clock variables (hours,
    // minutes, seconds of the day) and the running time follow it.
    double time() const override { return time_; }
    void advance(double seconds);
    void setTimeOfDay(double secondsOfDay);
    // Seconds since midnight on the clock now, 0 up to 86400.
    double timeOfDay() const;
    // Moves the clock by `seconds` (negative: back), wrapping at midnight;
    // simulated time itself runs on untouched.
    void shiftTimeOfDay(double seconds);

    void setFailure(uint32_t key, bool active);
    bool failureActive(uint32_t key) const override { return failures_.count(key) != 0; }
    bool anyFailure() const override { return !failures_.empty(); }

    // The host selection code that picks an entry of a string element's
    // highlight table (the digit group being tuned); 0 selects none.
    uint32_t selection() const override { return selection_; }
    void setSelection(uint32_t code) { selection_ = code; }

    Log& log() { return log_; }

    // The stations and receivers: advance() steps them after the systems.
    radio::RadioWorld& radio() { return radio_; }
    const radio::RadioWorld& radio() const { return radio_; }

    // What a system keeps between steps (the gear's direction of travel),
    // under a key of its own: the key event that works it. 0 until set.
    double& systemState(uint32_t key) { return systemState_[key]; }

    // The airliner's engines, gear and flaps (engines/, airframe/).
    TwinEngines& engines() { return engines_; }
    Airframe& airframe() { return airframe_; }
    // The flight model (flight/flight.h): off until `flight_model` is set.
    Flight& flight() { return flight_; }

    // The live source, owned by whoever runs the simulation; null for none.
    void attachLiveSource(LiveSource* source) { live_ = source; }
    bool hasLiveSource() const { return live_ != nullptr; }

private:
    void publishClock();

    Log& log_;
    VariableTable variables_;
    std::vector<std::pair<uint32_t, int32_t>> keyEvents_;
    std::set<uint32_t> unhandledReported_;
    std::set<uint32_t> failures_;
    double time_ = 0.0;
    double timeOfDayAtStart_ = 12.0 * 3600.0;
    uint32_t selection_ = 0;
    std::map<uint32_t, double> systemState_;
    TwinEngines engines_;
    Airframe airframe_;
    Flight flight_;
    radio::RadioWorld radio_;
    LiveSource* live_ = nullptr;
};

}  // namespace host
