/*
 * Turns a scenario's text into a list of timed actions and plays that list into the simulation and
 * the stage, frame by frame. parseScenario() gives each line to one LineReader, which logs a bad
 * line and goes on, then sorts what was read by time. A ScenarioPlayer needs bind() first, to find
 * the gauges of clicks and drags; then each frame calls beforeFrame(), which carries on ramps, leg
 * and pointer and begins the actions now due, and afterFrame(), which takes the snapshots. The
 * player holds pointers into the action list, so the list must not change while it plays.
 */
#include "host/scenario/scenario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "framework/ids.h"
#include "host/base/files.h"
#include "host/base/name_suggestions.h"
#include "host/base/quoting.h"
#include "host/base/numbers.h"
#include "host/sim/key_events.h"
#include "host/sim/radio/earth.h"
#include "host/sim/simulation.h"
#include "host/sim/variables.h"

namespace host {

namespace {

// The names a scenario may give, for "did you mean" when one is not found.
std::vector<std::string> variableNames() {
    std::vector<std::string> names;
    for (const VariableInfo& v : variableCatalogue()) names.emplace_back(v.name);
    return names;
}
std::vector<std::string> keyEventNames() {
    std::vector<std::string> names;
    for (const KeyEventInfo& k : keyEventCatalogue()) names.emplace_back(k.name);
    return names;
}

// The margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
// 0.9999999999999999, and an action at 1 is still due there.
constexpr double kDue = 1e-9;   // an action is due in a frame this close before its time

// Takes the ending in either case, so "a.PNG" passes; a bare ".png" is too short, as a name must
// stand before the ending.
bool endsWithPng(const std::string& name) {
    if (name.size() < 5) return false;
    std::string tail = name.substr(name.size() - 4);
    // The cast matters: std::tolower is undefined for a negative char, which a byte of UTF-8 may
    // be.
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// Reads tokens from left to right through next_. Each reading method takes what it needs and
// returns true, or logs through fail() and returns false, so a chain of && stops at the first
// error and a line reports one at most. Tokens, next_ and command_ belong to the current line; the
// previous time, the navaid line and the error count carry over from line to line, so one reader
// must see the whole text in order.
class LineReader {
public:
    LineReader(const std::string& path, Log& log) : path_(path), log_(log) {}

    // Parses one line into `out`; false when the line holds no action (blank,
    // a comment, or an error that was logged).
    bool read(std::string_view raw, int number, ScenarioAction& out) {
        line_ = number;
        // A '#' starts a comment wherever it stands, even inside a word, so no name in a scenario
        // can hold one.
        const size_t hash = raw.find('#');
        if (hash != std::string_view::npos) raw = raw.substr(0, hash);
        tokens_.clear();
        next_ = 0;
        std::string token;
        for (char c : raw) {
            if (c == ' ' || c == '\t' || c == '\r') {
                if (!token.empty()) tokens_.push_back(std::move(token));
                // Needed after the move as well, which leaves the string in an unspecified state.
                token.clear();
            } else {
                token += c;
            }
        }
        if (!token.empty()) tokens_.push_back(std::move(token));
        if (tokens_.empty()) return false;

        out = ScenarioAction{};
        out.line = number;
        if (!time(out.time)) return false;
        if (next_ == tokens_.size()) return fail("a time needs a command after it, such as \"set altitude 1000\"");
        command_ = tokens_[next_++];
        if (!action(out)) return false;
        if (next_ < tokens_.size()) return fail("unexpected " + quote(tokens_[next_]) + " at the end of the line");
        // Moved on only by a line that parsed whole. After a good line at 10 and a faulty "+5"
        // line, a "+2" line means 12.
        previousTime_ = out.time;
        return true;
    }

    int errors() const { return errors_; }

private:
    // Returns false in every case, so that a caller can log and give up in one statement.
    bool fail(const std::string& message) {
        ++errors_;
        log_.error(path_ + ":" + std::to_string(line_) + ": " + (command_.empty() ? "" : command_ + ": ") + message);
        return false;
    }

    bool has() const { return next_ < tokens_.size(); }
    const std::string& peek() const { return tokens_[next_]; }

    bool time(double& out) {
        // Emptied so that an error in the time is not labelled with the command of the line
        // before.
        command_.clear();
        // There is a token to take, and it has a first character: read() has returned already on a
        // line without tokens, and stores no empty ones.
        const std::string& t = tokens_[next_++];
        const bool relative = t.front() == '+';
        double seconds = 0;
        if (!parseDecimal(t, seconds) || seconds < 0) {
            return fail("a line starts with its time in seconds (or +seconds after the line before), found " + quote(t));
        }
        // Relative to the line before in the file, not in the sorted list: after a line at 10,
        // "+2.5" gives 12.5. On the first line it counts from 0.
        out = relative ? previousTime_ + seconds : seconds;
        if (out > kScenarioLongest) return fail("time " + t + " is past the longest run of 1000000 seconds");
        return true;
    }

    bool word(const char* what, std::string& out) {
        if (!has()) return fail(std::string("expected ") + what + " at the end of the line");
        out = tokens_[next_++];
        return true;
    }

    bool keyword(const char* expected) {
        if (!has() || peek() != expected) {
            return fail(std::string("expected \"") + expected + "\"" + (has() ? ", found " + quote(peek()) : " at the end of the line"));
        }
        ++next_;
        return true;
    }

    bool number(const char* what, double& out) {
        std::string t;
        if (!word(what, t)) return false;
        if (!parseNumber(t, out)) return fail(std::string(what) + " " + quote(t) + " is not a number");
        return true;
    }

    bool duration(double& out) {
        if (!number("a duration in seconds", out)) return false;
        // Written as !(out > 0) so that a NaN is refused too. Ramps and drags divide by this
        // duration when played, so it must not be 0.
        if (!(out > 0) || out > kScenarioLongest) return fail("a duration must be above 0 and at most 1000000 seconds");
        return true;
    }

    bool variable(int32_t& out) {
        std::string name;
        if (!word("a variable", name)) return false;
        const VariableInfo* info = nullptr;
        int64_t id = 0;
        // A whole number is taken as an id, anything else as a name; only an unknown name gets a
        // suggestion.
        if (parseWholeNumber(name, id)) {
            // The range is checked before the cast, or 4294967297 would wrap to 1 and find another
            // variable.
            if (id > 0 && id <= std::numeric_limits<int32_t>::max()) info = findVariable(int32_t(id));
            if (!info) return fail("host variable " + name + " is not in the host's variable table");
        } else {
            info = findVariable(name);
            if (!info) return fail("no host variable named " + quote(name) + didYouMean(name, variableNames()));
        }
        // Refused for set and ramp alike, since both read their variable here.
        if (info->id == var::clockHours || info->id == var::clockMinutes || info->id == var::clockSeconds ||
            info->id == var::runningTime) {
            return fail(std::string(info->name) + " follows the simulation clock; set the clock with time_of_day");
        }
        out = info->id;
        return true;
    }

    bool gaugePoint(ScenarioAction& out) {
        return word("a gauge", out.gauge) && number("x", out.x) && number("y", out.y);
    }

    bool action(ScenarioAction& out) {
        const std::string& c = command_;
        if (c == "set") {
            out.command = ScenarioCommand::Set;
            return variable(out.variable) && number("a value", out.value);
        }
        if (c == "ramp") {
            out.command = ScenarioCommand::Ramp;
            if (!variable(out.variable)) return false;
            if (has() && peek() == "from") {
                ++next_;
                // Without "from", the start value is left open until begin(), which reads the
                // variable at the moment the ramp starts.
                out.rampFromCurrent = false;
                if (!number("a value", out.from)) return false;
            }
            return keyword("to") && number("a value", out.value) && keyword("over") && duration(out.duration);
        }
        if (c == "key") {
            out.command = ScenarioCommand::Key;
            std::string name;
            if (!word("a key event", name)) return false;
            const KeyEventInfo* info = nullptr;
            int64_t id = 0;
            if (parseWholeNumber(name, id)) {
                if (id > 0 && id <= std::numeric_limits<uint32_t>::max()) info = findKeyEvent(uint32_t(id));
                if (!info) return fail("key event " + name + " has no handler in this host");
            } else {
                info = findKeyEvent(name);
                if (!info) return fail("no key event named " + quote(name) + didYouMean(name, keyEventNames()));
            }
            out.keyEvent = info->id;
            // The value is optional; without it keyValue keeps its default.
            if (has()) {
                int64_t value = 0;
                const std::string& t = tokens_[next_++];
                if (!parseWholeNumber(t, value) || value < std::numeric_limits<int32_t>::min() ||
                    value > std::numeric_limits<int32_t>::max()) {
                    return fail("the value " + quote(t) + " is not a whole number of 32 bits");
                }
                out.keyValue = int32_t(value);
            }
            return true;
        }
        if (c == "click") {
            out.command = ScenarioCommand::Click;
            if (!gaugePoint(out)) return false;
            // Options come in any order and may repeat, the last one winning: "left right" clicks
            // the right button.
            while (has()) {
                const std::string option = tokens_[next_];
                if (option == "hold") {
                    ++next_;
                    if (!duration(out.duration)) return false;
                } else if (option == "left" || option == "right" || option == "middle") {
                    ++next_;
                    out.button = option == "left"    ? MouseButton::Left
                                 : option == "right" ? MouseButton::Right
                                                     : MouseButton::Middle;
                } else {
                    return fail("expected \"hold SECONDS\", \"left\", \"right\" or \"middle\", found " + quote(option));
                }
            }
            // Checked after the loop, because "hold 2 right" and "right hold 2" must both be
            // refused.
            if (out.duration > 0 && out.button != MouseButton::Left) {
                return fail("only the left button is held (and repeats); drop \"hold\" or click with \"left\"");
            }
            return true;
        }
        if (c == "drag") {
            out.command = ScenarioCommand::Drag;
            return gaugePoint(out) && keyword("to") && number("x", out.toX) && number("y", out.toY) &&
                   keyword("over") && duration(out.duration);
        }
        if (c == "fail" || c == "repair") {
            out.command = c == "fail" ? ScenarioCommand::Fail : ScenarioCommand::Repair;
            std::string t;
            int64_t key = 0;
            if (!word("a failure key", t)) return false;
            if (!parseWholeNumber(t, key) || key <= 0 || key > std::numeric_limits<uint32_t>::max()) {
                return fail("a failure key is a whole number above 0, found " + quote(t));
            }
            out.failure = uint32_t(key);
            return true;
        }
        if (c == "night" || c == "day") {
            out.command = c == "night" ? ScenarioCommand::Night : ScenarioCommand::Day;
            return true;
        }
        if (c == "time_of_day") {
            out.command = ScenarioCommand::TimeOfDay;
            std::string t;
            if (!word("a time of day HH:MM[:SS]", t)) return false;
            int parts[3] = {0, 0, 0};
            int count = 0;
            bool ok = true;
            // Takes one part between colons per pass. "7:05:30" fills parts with 7, 5 and 30,
            // which makes 25530 seconds; "12:" fails on its empty last part.
            for (std::string_view rest = t; ok;) {
                const size_t colon = rest.find(':');
                const std::string_view part = rest.substr(0, colon);
                ok = count < 3 && part.size() >= 1 && part.size() <= 2 &&
                     std::all_of(part.begin(), part.end(), [](char d) { return d >= '0' && d <= '9'; });
                // parts is written only while ok holds, so a fourth part, which fails count < 3
                // above, does not reach past the array.
                ok = ok && parseInt(part, parts[count++]);
                if (colon == std::string_view::npos) break;
                rest.remove_prefix(colon + 1);
            }
            if (!ok || count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
                return fail("expected a time of day HH:MM or HH:MM:SS (00:00 to 23:59:59), found " + quote(t));
            }
            out.value = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
            return true;
        }
        if (c == "snapshot") {
            out.command = ScenarioCommand::Snapshot;
            if (!word("a file name ending in .png", out.file)) return false;
            const std::filesystem::path file(out.file);
            bool upward = false;
            // Compares whole path components: "a/../b.png" is refused though it would stay inside,
            // while "a..b.png" is allowed.
            for (const auto& part : file) upward = upward || part == "..";
            if (file.is_absolute() || upward || !endsWithPng(out.file)) {
                return fail(quote(out.file) +
                            ": a snapshot is a .png file inside the output folder (no leading / and no ..)");
            }
            return true;
        }
        if (c == "fly") return fly(out);
        if (c == "navaids") {
            out.command = ScenarioCommand::Navaids;
            if (!word("a navaid file", out.file)) return false;
            if (out.time != 0) return fail("the navaid file is a setting of the whole run; give it at time 0");
            // navaidsLine_ is 0 until a navaid line has been accepted; line numbers start at 1, so
            // 0 can stand for none.
            if (navaidsLine_ > 0) return fail("the navaid file is given twice (first at line " + std::to_string(navaidsLine_) + ")");
            navaidsLine_ = line_;
            return true;
        }
        const std::string known = "set, ramp, key, click, drag, fail, repair, night, day, time_of_day, snapshot, fly, navaids";
        // A copy, because c refers to command_, which is emptied next so that fail() does not put
        // the unknown word before the message as well.
        const std::string unknown = c;
        command_.clear();
        return fail("unknown command " + quote(unknown) + "; the commands are " + known);
    }

    bool latitude(double& out) {
        if (!number("a latitude", out)) return false;
        if (std::fabs(out) > 90) return fail("a latitude is -90 to 90 degrees, found " + std::to_string(out));
        return true;
    }
    bool longitude(double& out) {
        if (!number("a longitude", out)) return false;
        if (std::fabs(out) > 180) return fail("a longitude is -180 to 180 degrees, found " + std::to_string(out));
        return true;
    }
    bool knots(double& out) {
        if (!keyword("at") || !number("a ground speed in knots", out)) return false;
        if (!(out > 0) || out > 5000) return fail("a ground speed is above 0 and at most 5000 knots");
        return true;
    }

    // fly from LAT LON to LAT LON at KNOTS | fly track DEGREES at KNOTS over SECONDS
    bool fly(ScenarioAction& out) {
        out.command = ScenarioCommand::Fly;
        if (has() && peek() == "from") {
            ++next_;
            out.legFromPoint = true;
            if (!latitude(out.fromLatitude) || !longitude(out.fromLongitude) || !keyword("to") ||
                !latitude(out.toLatitude) || !longitude(out.toLongitude) || !knots(out.knots)) {
                return false;
            }
            const double nm = radio::distanceNm({out.fromLatitude, out.fromLongitude}, {out.toLatitude, out.toLongitude});
            out.course = radio::bearingDeg({out.fromLatitude, out.fromLongitude}, {out.toLatitude, out.toLongitude});
            // Nautical miles over knots are hours: 60 miles at 120 knots take 0.5 hours, so 1800
            // seconds.
            out.duration = nm / out.knots * 3600.0;
            // A leg between equal points has length 0 and no course to fly, so it is an error here
            // rather than a leg that is over at once.
            if (!(out.duration > 0)) return fail("the leg starts where it ends");
            if (out.duration > kScenarioLongest) return fail("the leg would take more than 1000000 seconds");
            return true;
        }
        if (!keyword("track") || !number("a true course in degrees", out.course)) return false;
        if (out.course < 0 || out.course > 360) return fail("a course is 0 to 360 degrees");
        return knots(out.knots) && keyword("over") && duration(out.duration);
    }

    const std::string& path_;
    Log& log_;
    int line_ = 0;
    int errors_ = 0;
    int navaidsLine_ = 0;
    double previousTime_ = 0;
    std::string command_;
    std::vector<std::string> tokens_;
    size_t next_ = 0;
};

}  // namespace

// A relative name is taken from the scenario file's folder, not the working directory: "nav.txt"
// named in "runs/a.txt" is "runs/nav.txt". Empty when the scenario names no navaid file.
std::string Scenario::navaidFile() const {
    for (const ScenarioAction& a : actions) {
        if (a.command != ScenarioCommand::Navaids) continue;
        const std::filesystem::path file(a.file);
        return file.is_absolute() ? a.file : (std::filesystem::path(path).parent_path() / file).string();
    }
    return "";
}

// The last action to start need not be the last to finish: a ramp at 5 over 20 seconds ends at 25,
// after a key event at 10. So every action is looked at. 0 for an empty scenario.
double Scenario::end() const {
    double last = 0;
    for (const ScenarioAction& a : actions) last = std::max(last, a.time + a.duration);
    return last;
}

// Returns the number of faulty lines. These are left out of `out`, which still holds all the good
// ones, so a caller that wants a faultless scenario must look at the count.
int parseScenario(std::string_view text, const std::string& path, Log& log, Scenario& out) {
    out = Scenario{};
    out.path = path;
    LineReader reader(path, log);
    int number = 0;
    for (;;) {
        // Without a further newline `end` is npos and substr() takes the rest, so a last line
        // counts even when unterminated.
        const size_t end = text.find('\n');
        ScenarioAction action;
        if (reader.read(text.substr(0, end), ++number, action)) out.actions.push_back(std::move(action));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // Stable, so actions at the same time keep the order of their lines; a set and a ramp of one
    // variable at one time depend on it. beforeFrame() relies on the sorting, as it stops at the
    // first action not yet due.
    std::stable_sort(out.actions.begin(), out.actions.end(),
                     [](const ScenarioAction& a, const ScenarioAction& b) { return a.time < b.time; });
    return reader.errors();
}

// False only when the file cannot be read, and then `errors` is not written. Faulty lines still
// give true, with their number in `errors` unless that is null.
bool readScenario(const std::string& path, Log& log, Scenario& out, int* errors) {
    std::string text, why;
    if (!readWholeFile(path, kMaxScenarioBytes, text, why)) {
        log.error(path + ": the scenario " + why + (why == "is a folder" ? "; give the scenario file inside it" : ""));
        return false;
    }
    const int n = parseScenario(text, path, log, out);
    if (errors) *errors = n;
    return true;
}

// --- playing ---------------------------------------------------------------

ScenarioPlayer::ScenarioPlayer(const Scenario& scenario, Simulation& sim, ScenarioStage& stage, Log& log)
    : scenario_(scenario),
      sim_(sim),
      stage_(stage),
      log_(log),
      gauges_(scenario.actions.size(), -1),
      dropped_(scenario.actions.size(), false) {}

// Fills gauges_, which runs parallel to the action list and holds -1 until now, so it must run
// before the first frame. An action whose gauge is not found is logged, marked in dropped_ for
// begin() to skip, and counted in the result.
int ScenarioPlayer::bind() {
    int dropped = 0;
    for (size_t i = 0; i < scenario_.actions.size(); ++i) {
        const ScenarioAction& a = scenario_.actions[i];
        if (a.command != ScenarioCommand::Click && a.command != ScenarioCommand::Drag) continue;
        std::string why;
        gauges_[i] = stage_.findGauge(a.gauge, why);
        if (gauges_[i] < 0) {
            dropped_[i] = true;
            ++dropped;
            log_.error(scenario_.path + ":" + std::to_string(a.line) + ": " +
                       (a.command == ScenarioCommand::Click ? "click: " : "drag: ") + why);
        }
    }
    return dropped;
}

void ScenarioPlayer::setRamp(const Ramp& ramp, double time) {
    const double progress = std::clamp((time - ramp.start) / ramp.duration, 0.0, 1.0);
    // A ramp from 1000 to 2000 that starts at 10 and lasts 20 seconds gives 1250 at time 15. At
    // full progress the end value itself is set, free of the rounding of the sum.
    sim_.variables().set(ramp.variable, progress >= 1.0 ? ramp.to : ramp.from + (ramp.to - ramp.from) * progress);
}

void ScenarioPlayer::moveLeg(double time) {
    if (!leg_) return;
    const Leg& leg = *leg_;
    // Measured from the leg's start each time rather than added up per frame, so the position does
    // not depend on the frame rate. 30 seconds at 120 knots are 1 nautical mile; the clamp stops
    // the leg at its end.
    const double flownNm = leg.knots * std::clamp(time - leg.start, 0.0, leg.duration) / 3600.0;
    const radio::GeoPoint from{leg.fromLatitude, leg.fromLongitude};
    const radio::GeoPoint now = radio::travel(from, leg.course, flownNm);
    // The course along a great circle turns as it goes: here it is the
    // reverse of the way back to the start (the initial course at the start).
    const double track = flownNm > 1e-3 ? radio::wrap360(radio::bearingDeg(now, from) + 180.0) : leg.course;
    const bool over = time + kDue >= leg.start + leg.duration;
    VariableTable& v = sim_.variables();
    v.set(var::latitude, now.latitude);
    v.set(var::longitude, now.longitude);
    v.set(var::groundTrack, track);
    v.set(var::trueHeading, track);   // no wind: the nose points along the track
    v.set(var::groundSpeed, over ? 0.0 : leg.knots);
    // Last, because `leg` refers into leg_ and is read up to here. The final position and a speed
    // of 0 have been written by then.
    if (over) leg_.reset();
}

void ScenarioPlayer::movePointer(double time) {
    if (!pointerHeld_) return;
    const ScenarioAction& a = *pointer_.action;
    // The move comes before the release below, so a drag is let go at its end point even when the
    // frame falls after its planned end. A held click stays where it was pressed.
    if (a.command == ScenarioCommand::Drag) {
        const double progress = std::clamp((time - a.time) / a.duration, 0.0, 1.0);
        stage_.move(pointer_.gauge, a.x + (a.toX - a.x) * progress, a.y + (a.toY - a.y) * progress, time);
    }
    if (time + kDue >= pointer_.releaseAt) {
        stage_.release(time);
        pointerHeld_ = false;
    }
}

void ScenarioPlayer::begin(const ScenarioAction& a, double time) {
    // Each variable follows its newest command: without this, an older ramp would overwrite the
    // new value in the next frame.
    const auto endRampsOf = [&](int32_t variable) {
        std::erase_if(ramps_, [&](const Ramp& r) { return r.variable == variable; });
    };
    // The action's place in the list, for gauges_ and dropped_. It is found from the address, so
    // `a` must be the list's own element, not a copy.
    const size_t index = size_t(&a - scenario_.actions.data());
    switch (a.command) {
        case ScenarioCommand::Set:
            endRampsOf(a.variable);
            // A leg writes both coordinates each frame, so it has to end when either is set by
            // hand.
            if (a.variable == var::latitude || a.variable == var::longitude) leg_.reset();
            sim_.variables().set(a.variable, a.value);
            break;
        case ScenarioCommand::Ramp: {
            endRampsOf(a.variable);
            if (a.variable == var::latitude || a.variable == var::longitude) leg_.reset();
            const Ramp ramp{a.variable, a.time, a.duration,
                            a.rampFromCurrent ? sim_.variables().number(a.variable) : a.from, a.value};
            // Applied at once, as beforeFrame() has already been through ramps_ in this frame.
            // Progress counts from the action's own time, so one due at 0.25 but begun in a frame
            // at 0.3 is 0.05 seconds along.
            setRamp(ramp, time);
            if (time + kDue < ramp.start + ramp.duration) ramps_.push_back(ramp);
            break;
        }
        case ScenarioCommand::Key: sim_.sendKeyEvent(a.keyEvent, a.keyValue); break;
        case ScenarioCommand::Click:
        case ScenarioCommand::Drag:
            if (dropped_[index]) break;
            // There is a single pointer: a hold or drag still running is cut short before the new
            // press, so presses and releases stay paired.
            if (pointerHeld_) {
                stage_.release(time);
                pointerHeld_ = false;
            }
            stage_.press(gauges_[index], a.x, a.y, a.button, time);
            if (a.duration > 0) {
                // The release time counts from the action's time, not the frame's, so a late frame
                // does not lengthen the hold.
                pointer_ = Pointer{&a, gauges_[index], a.time + a.duration};
                pointerHeld_ = true;
            } else {
                // Without a hold, press and release happen within the same frame, at the same
                // time.
                stage_.release(time);
            }
            break;
        case ScenarioCommand::Fail: sim_.setFailure(a.failure, true); break;
        case ScenarioCommand::Repair: sim_.setFailure(a.failure, false); break;
        case ScenarioCommand::Night: stage_.setNight(true); break;
        case ScenarioCommand::Day: stage_.setNight(false); break;
        case ScenarioCommand::TimeOfDay: sim_.setTimeOfDay(a.value); break;
        // Only queued here; afterFrame() takes the picture, so it comes after every action begun
        // in this frame, including those listed later.
        case ScenarioCommand::Snapshot: snapshots_.push_back(&a); break;
        case ScenarioCommand::Fly:
            // A new leg ends the one before; one from where the aircraft is
            // starts from its position now.
            endRampsOf(var::latitude);
            endRampsOf(var::longitude);
            leg_ = Leg{a.time, a.duration, a.knots, a.course,
                       a.legFromPoint ? a.fromLatitude : sim_.variables().number(var::latitude),
                       a.legFromPoint ? a.fromLongitude : sim_.variables().number(var::longitude)};
            moveLeg(time);
            break;
        case ScenarioCommand::Navaids: break;   // read before the run (Scenario::navaidFile)
    }
}

// Call with times that do not go back, since next_ only moves forward. What is already running
// moves first and new actions begin after it, so a set that falls due in the frame where a ramp
// ends has the last word.
void ScenarioPlayer::beforeFrame(double time) {
    movePointer(time);
    moveLeg(time);
    for (size_t i = 0; i < ramps_.size();) {
        setRamp(ramps_[i], time);
        if (time + kDue >= ramps_[i].start + ramps_[i].duration) {
            // The next ramp slides into place i, so the index stays put after an erase.
            ramps_.erase(ramps_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    // Catches up on everything due since the last frame, however long that was, in order of time.
    while (next_ < scenario_.actions.size() && scenario_.actions[next_].time <= time + kDue) {
        begin(scenario_.actions[next_++], time);
    }
}

void ScenarioPlayer::afterFrame(double) {
    for (const ScenarioAction* a : snapshots_) stage_.snapshot(a->file, a->line);
    // Emptied so that each snapshot is asked for once.
    snapshots_.clear();
}

}  // namespace host
