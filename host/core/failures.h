// What a failure does to an element while the simulator's failure of the
// binding's key is active: the instrument looks failed the way a real one
// does. Each binding of an element's list is checked in order; the first
// active one decides.
//
// | action | name     | what the pilot sees while the failure is active                      |
// |--------|----------|----------------------------------------------------------------------|
// | 0      | run down | what drives it is lost: needles fall to their rest (where their       |
// |        |          | table puts 0) over kFallSeconds, sliders and strips glide to 0, lamps |
// |        |          | and flags show state 0, a gyro's sprite topples over kToppleSeconds;  |
// |        |          | texts read on. A needle without a table (its value is its angle) has  |
// |        |          | no rest the host knows and stays where it stood                       |
// | 1      | freeze   | it keeps what it showed when the failure began (a stuck instrument)  |
// | 2      | off      | as run down, and a text display shows its dark box without text      |
// | 3      | blank    | the same as off: a display blanks, its moving parts come to rest     |
//
// Any other action number behaves as freeze. In every action:
// - the element's sources are still read and its callbacks still called,
//   so the module's own logic keeps running (a timer goes on counting
//   through a blanked display and is right when it comes back);
// - pictures without a moving part (a face, a case) stay as they are: a
//   failed instrument never leaves a hole in the panel;
// - the failed picture is worked out from what the element showed when the
//   failure began and the simulated time since, so it moves with simulated
//   time and is the same on every host;
// - when the failure clears, the element shows its live reading again, a
//   needle turning there from where it stood at its usual rate.
#pragma once

#include <cstdint>
#include <string>

#include "framework/gauge_records.h"
#include "host/core/simulation_port.h"

namespace host {

enum class FailureEffect { None, RunDown, Freeze, Off, Blank };

FailureEffect activeFailure(const ElementHeader& element, const SimulationPort& sim);

// A needle, slider or strip falls to rest over this many simulated seconds.
inline constexpr double kFallSeconds = 1.5;
// A gyro topples over this many: slowly at first, as its rotor runs down,
// then faster, until its card lies kToppleTurn units of turn past where it
// stood (on the side it already leaned to, the positive side when level)
// and kToppleShift units of shift off it (both in value units, before the
// sprite's scales).
inline constexpr double kToppleSeconds = 20.0;
inline constexpr double kToppleTurn = 40.0;
inline constexpr double kToppleShift = -12.0;

// What an element showed when a failure in force began, and when.
struct FailureHold {
    FailureEffect effect = FailureEffect::None;
    double since = 0;
    double value[3] = {0, 0, 0};
    double angle = 0;
    int state = 0;
    std::string text;
};

struct ElementState;

// Starts, changes or ends the hold of an element for the failure now in
// force. `before` is what the element showed at the last update (its state
// before this update's evaluation), or its live state if it had not been
// placed yet.
void holdFailure(ElementState& state, FailureEffect effect, double now, const ElementState& before);

// Replaces what the element shows by its failed picture, after its live
// evaluation, for the failure it holds; nothing without one.
void showFailure(ElementState& state, double now);

}  // namespace host
