// What lies under the mouse pointer on a panel: the gauge, the click area,
// the cursor that area asks for and the help id that applies there.
//
// The gauge is found the way a press finds it: the topmost shown placement
// under the point whose click areas hold it, else the topmost one whose child
// areas reach out past its rectangle to the point, the point mapped to that
// gauge's background pixels. The cursor is the innermost area's; the help id is the
// innermost area's own, or else that of its nearest parent that has one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/gauge_records.h"
#include "host/panel/panel.h"

namespace host::window {

struct Pointed {
    int placement = -1;        // index into Panel::placements()
    std::string gauge;         // the gauge's name
    int faceX = 0, faceY = 0;  // the point in the gauge's background pixels
    Cursor cursor = CursorNone;
    uint32_t helpId = 0;       // 0: none

    bool operator==(const Pointed&) const = default;
};

// The area under canvas point (x, y), or nothing where no gauge's areas are.
// With `window` (an index into Panel::windows()), only that window's gauges
// count: for a panel laid out apart (Panel::layoutWindow).
std::optional<Pointed> pointedAt(Panel& panel, double x, double y, int window = -1);

// The help id that applies to `area`, one of the gauge's registered areas:
// its own, or else the nearest enclosing parent's; 0 when none has one.
uint32_t helpIdOf(const GaugeInstance& gauge, const MouseArea* area);

}  // namespace host::window
