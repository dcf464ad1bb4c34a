// What a window draws over the panel's picture: the tool tip of the area
// under a still pointer, the key list (F1) with the panel's windows, the
// window menu (W, or a right click where no gauge takes it), a plug-in's
// help text, a "paused" banner and, with the design overlay on, the
// pointer's readout along the bottom edge. Drawn in device pixels at a fixed
// text size, whatever the panel's scale.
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
    // With the key list or the window menu, the panel's other windows: the
    // key that shows or hides each and its title and state, "Shift+1",
    // "Radio stack (hidden)".
    std::vector<std::pair<std::string, std::string>> windowMenu;
    bool windowMenuOpen = false;   // the menu of windows, each row a switch
    // A help file a plug-in opened: its name and text (or why it could not
    // be shown), from line helpScroll of the text as wrapped on the picture.
    std::string helpFile, helpText;
    int helpScroll = 0;

    bool helpOpen() const { return !helpFile.empty(); }
    bool operator==(const Overlay&) const = default;
};

// Draws the overlay on a picture of width x height pixels. A tool tip sits
// below and to the right of the pointer, moved back inside the picture where
// it would leave it.
void drawOverlay(cairo_t* cr, const Overlay& overlay, int width, int height);

// The row of the open window menu at picture point (x, y), an index into
// windowMenu; -1 off its rows.
int windowMenuRowAt(const Overlay& overlay, int width, int height, double x, double y);

// The help text as drawn on a picture `width` pixels wide: its lines broken
// at spaces to fit, each continued at its own indent.
std::vector<std::string> wrapHelp(const std::string& text, int width);
// How many wrapped lines the help box shows at once on a picture `height` high.
int helpLinesShown(int height);

}  // namespace host::window
