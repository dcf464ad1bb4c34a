// The mouse wheel over a knob: a turn acts as a click on one of the pair of
// areas that step the knob, the area whose cursor points up (or right) for
// the wheel turned up, the one pointing down (or left) for the wheel down,
// whichever of the two the pointer is on.
//
// A pair is two child areas of one parent that a left press takes, whose
// cursors point opposite ways (up and down, or right and left), that come
// one after the other among that parent's pointing areas in the gauge's
// area list, and that lie no further apart than twice the larger side of
// the two. Areas are paired first come, first paired, so in a row of
// down-up-down-up knobs each up pairs with the down before it. An area with
// no partner, or one that points nowhere, takes no wheel.
#pragma once

#include <optional>

#include "host/panel/panel.h"

namespace host::window {

struct WheelClick {
    int placement = -1;         // index into Panel::placements()
    int faceX = 0, faceY = 0;   // the centre of the area to click, background pixels
};

// Where a wheel turn at canvas point (x, y) clicks; nothing where the pointer
// is on no area of a pair. `window` as for pointedAt().
std::optional<WheelClick> wheelClickAt(Panel& panel, double x, double y, bool up, int window = -1);

}  // namespace host::window
