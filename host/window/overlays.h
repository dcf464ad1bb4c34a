// What the window draws over the panel's picture: the tool tip of the area
// under a still pointer, the key list (F1) with the panel's windows, a
// "paused" banner and, with the
// design overlay on, the pointer's readout along the bottom edge. Drawn in
// device pixels at a fixed text size, whatever the panel's scale.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace host::window {

struct Overlay {
    std::string toolTip;           // empty: no tool tip
    double tipX = 0, tipY = 0;     // the pointer, on the picture
    bool keyList = false;
    bool paused = false;
    std::string readout;           // empty: none
    // With the key list, the panel's other windows: the key that shows or
    // hides each and its title and state, "Shift+1", "Radio stack (hidden)".
    std::vector<std::pair<std::string, std::string>> windowMenu;

    bool empty() const { return toolTip.empty() && !keyList && !paused && readout.empty(); }
    bool operator==(const Overlay&) const = default;
};

// Draws the overlay on a picture of width x height pixels. A tool tip sits
// below and to the right of the pointer, moved back inside the picture where
// it would leave it.
void drawOverlay(cairo_t* cr, const Overlay& overlay, int width, int height);

}  // namespace host::window
