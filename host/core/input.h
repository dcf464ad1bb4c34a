// Click routing: a press, drag or release in a gauge's background pixels is
// matched against its registered area list and sent on as a key event or a
// mouse-callback call.
//
// Matching walks the list in order. A parent's box is relative to its own
// parent (a top-level parent to the gauge); a parent whose box is all zeros
// stands for the whole gauge. Children are relative to their parent's
// top-left corner and are only reached while the point lies inside the
// parent, a parent only on the background. A MouseLeftDrag area at the top
// level or in a whole-gauge parent is the exception: its own box decides, so
// a lever's box that reaches past the background (negative y, x past the
// right edge) takes presses there too.
// The first child whose box holds the point and whose mask holds the event's
// flag takes the event, so of two overlapping areas the earlier in the list
// wins: a key event is sent with value 0, a mouse callback is called with the
// point (background pixels) and the event flags.
//
// Holding the left button on an area with MouseDownRepeat repeats the event
// kRepeatRate times a second, the first repeat kRepeatDelay seconds after the
// press (simulated time). Moving with the button held on an area with
// MouseLeftDrag sends it a MouseLeftDrag event for each move, wherever the
// point lies; a press on such an area calls it only if its mask also holds
// the press's own flag.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/gauge_records.h"
#include "host/core/key_event_sink.h"

namespace host {

class GaugeInstance;

enum class MouseButton { Left, Right, Middle };

struct AreaHit {
    const MouseArea* area = nullptr;   // the child (or, for help, the parent)
    int x = 0, y = 0, width = 0, height = 0;  // absolute box in background pixels
};

class Input {
public:
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatRate = 10.0;

    // Key events of the areas go to `keyEvents`.
    explicit Input(KeyEventSink& keyEvents) : keyEvents_(keyEvents) {}

    // Returns true when an area took the press.
    bool press(GaugeInstance& gauge, int x, int y, MouseButton button, double time);
    void move(int x, int y, double time);
    void release(double time);
    // Sends the repeats that are due by `time`.
    void tick(double time);
    // Forgets a gauge that is being killed.
    void forget(const GaugeInstance& gauge);

    // The child area that an event with these flags would reach at (x, y).
    std::optional<AreaHit> areaAt(const GaugeInstance& gauge, int x, int y, uint32_t eventFlags) const;
    // The innermost area (child or parent) under (x, y) for cursor and help id.
    std::optional<AreaHit> pointedArea(const GaugeInstance& gauge, int x, int y) const;

    bool held() const { return held_.has_value(); }

private:
    void fire(GaugeInstance& gauge, const MouseArea& area, int x, int y, uint32_t flags);

    struct Held {
        GaugeInstance* gauge;
        const MouseArea* area;
        int x, y;
        double pressTime;
        int repeatsSent;
        bool repeats;
        bool drags;
    };
    KeyEventSink& keyEvents_;
    std::optional<Held> held_;
};

}  // namespace host
