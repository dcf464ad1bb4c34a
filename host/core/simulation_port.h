// The simulation as the host core sees it: the one seam between the core and
// whatever simulates the aircraft (host/sim/'s Simulation, and behind it a
// flight model, engines, a radio world, or a live feed from an outside
// simulator). The core is handed one at construction and uses nothing else of
// the simulation:
//
// - variables: element sources and readVar read them; the core writes none
//   itself, but whoever drives the core (a validator sweep, a front end) may
//   write through here.
// - failures: which failure keys are active, for the elements' failure lists.
// - the selection code that picks a string's highlight entry (the digit
//   group being tuned on a radio), 0 for none.
// - key events: the key-event service and click areas send them here.
// - the clock: simulated time, which click repeats are timed by.
//
// Contract, for every implementation:
// - Every call comes on the host's thread, between frames or inside one; no
//   call needs a lock.
// - variableType() is VarType::Unknown for an id the simulation does not
//   have; reading such an id gives an all-zero slot, writing it returns false
//   and changes nothing. A whole-number variable reads as an unsigned 32-bit
//   integer at the start of the slot, a number as a 64-bit float.
// - Values change only between frames (when the owner advances the
//   simulation) or through writes and key events made here; a frame sees one
//   consistent aircraft.
// - time() never goes backwards. The core never advances it: the owner of
//   the simulation does, before each frame.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"
#include "host/core/key_event_sink.h"

namespace host {

// How a variable sits in a value slot; the number is what a host variable
// record's type field holds after a read.
enum class VarType : uint32_t {
    Unknown = 0,  // not a variable of this simulation
    Number = 1,   // 64-bit float
    Whole = 2,    // unsigned 32-bit integer at the start of the slot
};

class SimulationPort : public KeyEventSink {
public:
    virtual VarType variableType(int32_t id) const = 0;
    virtual VarValue readVariable(int32_t id) const = 0;
    // A whole-number variable takes the value rounded. False for an id the
    // simulation does not have.
    virtual bool writeVariable(int32_t id, double value) = 0;

    virtual bool failureActive(uint32_t key) const = 0;
    // Whether any failure is active: most frames have none, and then no
    // element's list needs reading.
    virtual bool anyFailure() const = 0;

    virtual uint32_t selection() const = 0;

    // Simulated seconds since the start.
    virtual double time() const = 0;
};

}  // namespace host
