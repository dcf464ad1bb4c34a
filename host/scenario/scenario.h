// Scenarios: scripted flights. A scenario is a text file of timed lines,
//
//   TIME COMMAND ARGUMENTS...        # comment
//
// TIME is seconds from the start, or +SECONDS after the previous line's
// time; lines need not be in time order. The commands (docs/scenarios.md is the reference):
//
//   set VARIABLE VALUE
//   ramp VARIABLE [from VALUE] to VALUE over SECONDS
//   key EVENT [VALUE]
//   click GAUGE X Y [hold SECONDS] [left|right|middle]
//   drag GAUGE X Y to X Y over SECONDS
//   fail KEY            repair KEY
//   night               day
//   time_of_day HH:MM[:SS]
//   snapshot FILE.png
//   fly from LAT LON to LAT LON at KNOTS       a great-circle leg between two points
//   fly track DEGREES at KNOTS over SECONDS    a great-circle leg from where the aircraft is
//   navaids FILE        (at time 0) the navaid file of the run, relative to the scenario
//
// Variables and key events are named by number or by their names in the
// host's tables; gauges by the name they have on the panel. Click points are
// in the gauge's background pixels.
//
// Reading never stops at a bad line: each error is logged as
// "FILE:LINE: what is wrong" and only that line is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/input.h"
#include "host/base/log.h"

namespace host {

class Simulation;

enum class ScenarioCommand { Set, Ramp, Key, Click, Drag, Fail, Repair, Night, Day, TimeOfDay, Snapshot, Fly, Navaids };

struct ScenarioAction {
    ScenarioCommand command = ScenarioCommand::Set;
    int line = 0;
    double time = 0;             // seconds from the start
    double duration = 0;         // ramp, drag, held click; 0 otherwise

    int32_t variable = 0;        // set, ramp
    bool rampFromCurrent = true; // ramp without "from"
    double from = 0, value = 0;  // set and ramp values; time_of_day in seconds since midnight

    uint32_t keyEvent = 0;       // key
    int32_t keyValue = 0;

    uint32_t failure = 0;        // fail, repair

    std::string gauge;           // click, drag: as written; the stage resolves it
    double x = 0, y = 0, toX = 0, toY = 0;
    MouseButton button = MouseButton::Left;

    std::string file;            // snapshot; navaids, as written

    // fly: from a point (or, with `track`, from where the aircraft is when the
    // leg begins) along a great circle at a ground speed; `duration` is the
    // leg's time.
    bool legFromPoint = false;
    double fromLatitude = 0, fromLongitude = 0, toLatitude = 0, toLongitude = 0;
    double course = 0;           // fly track: the initial true course
    double knots = 0;
};

struct Scenario {
    std::string path;
    std::vector<ScenarioAction> actions;   // in time order; lines of one time in file order

    // When the last action is over: its time plus its duration; 0 when empty.
    double end() const;
    // The navaid file the scenario names (relative to the scenario's folder
    // as written there), or "" when it names none.
    std::string navaidFile() const;
};

// The longest time or duration a scenario may name, in seconds (about 11.5 days).
constexpr double kScenarioLongest = 1e6;

// Parses scenario text; `path` names the file in messages. Returns the
// number of errors logged.
int parseScenario(std::string_view text, const std::string& path, Log& log, Scenario& out);
// Reads and parses a file. False (after an error line) when it cannot be read.
bool readScenario(const std::string& path, Log& log, Scenario& out, int* errors = nullptr);

// What a scenario acts on beyond the simulation: the panel's gauges and the
// pictures. Points are in a gauge's background pixels.
class ScenarioStage {
public:
    virtual ~ScenarioStage() = default;
    // The gauge a scenario names, as a number the other calls take; -1 and
    // why in `why` when there is none.
    virtual int findGauge(const std::string& name, std::string& why) = 0;
    virtual void press(int gauge, double x, double y, MouseButton button, double time) = 0;
    virtual void move(int gauge, double x, double y, double time) = 0;
    virtual void release(double time) = 0;
    virtual void setNight(bool night) = 0;
    // `line` is the scenario line that asks for it, for messages.
    virtual void snapshot(const std::string& file, int line) = 0;
};

// Plays a scenario frame by frame. Before each frame's evaluation,
// beforeFrame(t) applies every action due by the frame's time t, in order,
// and moves ramps, drags and held clicks on to t; after the frame,
// afterFrame(t) takes the snapshots due by t. So an action at time a takes
// effect in the first frame at or after a, and a ramp or a drag reaches its
// end value in the first frame at or after its end.
//
// A set or ramp of a variable ends an earlier ramp of it. One button is held
// at a time: a click or drag releases a button still held.
class ScenarioPlayer {
public:
    ScenarioPlayer(const Scenario& scenario, Simulation& sim, ScenarioStage& stage, Log& log);

    // Resolves the gauges the scenario names. A line naming a gauge the stage
    // does not have is logged ("FILE:LINE: ...") and dropped. Returns the
    // number of lines dropped.
    int bind();

    void beforeFrame(double time);
    void afterFrame(double time);

    double end() const { return scenario_.end(); }
    // Actions not yet begun.
    size_t pending() const { return scenario_.actions.size() - next_; }

private:
    struct Ramp {
        int32_t variable;
        double start, duration, from, to;
    };
    // A leg being flown: where it began, on what initial course, how fast.
    struct Leg {
        double start, duration, knots, course;
        double fromLatitude, fromLongitude;
    };
    struct Pointer {
        const ScenarioAction* action;
        int gauge;
        double releaseAt;
    };

    void begin(const ScenarioAction& action, double time);
    void movePointer(double time);
    void setRamp(const Ramp& ramp, double time);
    void moveLeg(double time);

    const Scenario& scenario_;
    Simulation& sim_;
    ScenarioStage& stage_;
    Log& log_;
    std::vector<int> gauges_;        // per action: the stage's gauge, or -1
    std::vector<bool> dropped_;
    size_t next_ = 0;                // next action to begin
    std::vector<Ramp> ramps_;
    std::optional<Leg> leg_;
    std::vector<const ScenarioAction*> snapshots_;
    bool pointerHeld_ = false;
    Pointer pointer_{};
};

}  // namespace host
