// The design overlay (--design, and D in the window): over the panel's
// picture, every shown placement's box with its gaugeNN and gauge name, and
// every click area of it outlined and marked with what its cursor shows (an
// arrow its way, a ring for a hand; dashed for a drag). Drawn in canvas
// device pixels at a fixed line and text size, whatever the scale.
//
// In the window the overlay also reads out the pointer's place: the panel
// window under it with the design units there, and the gauge with the
// background pixel, as pilots' clicks and scenario click lines give them.
#pragma once

#include <cairo.h>

#include <string>

#include "host/panel/panel.h"
#include "host/window/pointer.h"

namespace host::window {

// Draws the boxes and areas on a picture of the panel's canvas. With
// `window` (an index into Panel::windows()), only that window's: for a
// window laid out apart (Panel::layoutWindow).
void drawDesignOverlay(cairo_t* cr, const Panel& panel, int window = -1);

// "window00 (Main panel) at 123.4, 56.7 design units | gauge02 NAME at
// 71, 262 gauge pixels, cursor up" for canvas point (x, y): the topmost
// shown window and placement under it, and the cursor of the area there;
// "" off the panel's windows. `window` as for drawDesignOverlay().
std::string designReadout(Panel& panel, double x, double y, int window = -1);

}  // namespace host::window
