// A panel: a panel file loaded into a host. Each module it names is loaded
// once and each gauge installed once, however often it is placed; every
// placement draws that one gauge at its own rectangle and routes its own
// clicks.
//
// Rectangles. A placement's rectangle is given in its window's design units:
// the top-left corner from the gauge line, the width from the line or else
// the gauge's default width in millimetres taken as design units, the height
// from the line or else the width times the gauge background's aspect ratio.
// A window's design size is its size_mm; a missing height follows the
// background picture's aspect ratio; without size_mm the window is its
// background picture's size in pixels, and without that too, as large as its
// gauges reach.
//
// The canvas. Headless, the panel is drawn on one canvas: the main window
// (the first visible window in number order) at its design size times the
// scale, one design unit to `scale` device pixels. Other open windows (the
// visible ones at the start; setWindowOpen changes which)
// are drawn over it in number order, each at its own design size times the
// scale, its top-left corner at window_pos (a fraction of the canvas) or
// else at the canvas point its position= anchor names (0 top left, 1 top
// centre, 2 top right, 3 middle left, ... 8 bottom right; default 0).
// window_size is for a front end with a screen and is not used here.
//
// Errors name the panel file and line; a bad gauge line, a module that is
// not found or does not load, and a gauge the module does not have each skip
// that one placement, and the rest of the panel runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/bitmap.h"
#include "host/core/host.h"
#include "host/panel/panel_file.h"

namespace host {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool holds(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct PanelWindow {
    PanelWindowSection section;
    double width = 0, height = 0;          // design units
    std::unique_ptr<Image> background;     // the file= picture, when it was read
    ColourWord backgroundColour = 0;       // background_color, or the default dark grey
    Rect device;                           // on the canvas; empty while not shown
    double scale = 1;                      // device pixels per design unit, as laid out
    bool open = false;                     // wanted on the panel: visible= at the start, then setWindowOpen
    bool shown = false;                    // open and laid out
};

struct PanelPlacement {
    int window = 0;            // index into Panel::windows()
    int number = 0;            // NN of gaugeNN
    int line = 0;
    std::string module;        // as the panel file names it
    GaugeInstance* gauge = nullptr;
    Rect design;               // in the window's design units
    Rect device;               // on the canvas, at the current scale
    bool shown = false;        // its window is drawn

    // "module!gauge".
    std::string name() const { return module + "!" + gauge->name(); }
    // Drawn with a size, in panel window `inWindow` (an index into
    // Panel::windows(); below 0, any): what a pointer or the design overlay
    // can meet.
    bool drawnIn(int inWindow) const {
        return shown && (inWindow < 0 || window == inWindow) && gauge->width > 0 && gauge->height > 0;
    }
};

// The top-left corner of a window of size (w, h) anchored on an area of
// areaW x areaH by its position= (0 top left, 1 top centre, ... 8 bottom right).
void anchorWindow(int position, double areaW, double areaH, double w, double h, double& x, double& y);

class Panel {
public:
    static constexpr ColourWord kDefaultBackground = colourWord(40, 40, 40);

    explicit Panel(Host& host) : host_(host) {}
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Reads the panel file, loads the plug-ins it names and installs their
    // gauges (looked for along pluginSearchPath(path, gaugeFolders)), then lays the panel out at scale 1. Returns false when there is
    // nothing to show (the file cannot be read, has no window, or no window
    // is visible); a bad gauge only loses that gauge. A second load forgets
    // the first one's placements (its gauges stay installed in the host).
    bool load(const std::string& path, const std::vector<std::string>& gaugeFolders);
    // Errors logged by load, the file's own included.
    int errors() const { return errors_; }

    const std::string& path() const { return path_; }
    // The navaid file the panel names ([Radio] navaids=), relative to the
    // panel file's folder as written there; "" when it names none.
    const std::string& navaidFile() const { return navaidFile_; }
    // The [Color] tints, as colour words; not given, nothing.
    struct Tints {
        std::optional<ColourWord> day, night, luminous;
    };
    const Tints& tints() const { return tints_; }
    Host& host() { return host_; }
    const std::vector<PanelWindow>& windows() const { return windows_; }
    // Placements in drawing order: window by window (the main window first,
    // then the others in number order), each window's in gaugeNN order.
    const std::vector<PanelPlacement>& placements() const { return placements_; }

    // Computes every device rectangle for `scale` device pixels per design unit.
    void layout(double scale);
    // Lays one window (an index into windows()) out on its own, as a desktop
    // window of its own shows it: its rectangle at (0, 0) at `scale` device
    // pixels per design unit, shown while open (the main window always), its
    // placements with it; the other windows keep their layout. Once a window
    // is laid out on its own the panel's windows overlap on the canvas, so
    // points are given with the window they are in (press, below).
    void layoutWindow(int window, double scale);
    // Whether the last layout was layoutWindow's.
    bool laidOutApart() const { return apart_; }
    // The main window's index in windows(): the first with visible=1.
    int mainWindow() const { return mainWindow_; }
    // Opens or closes the window numbered `number` (NN of [WindowNN]) over
    // the main one, as a pilot shows and hides the radio stack; lay the panel
    // out again to see it. False, changing nothing, when the panel has no such
    // window or it is the main one, which stays.
    bool setWindowOpen(int number, bool open);
    double scale() const { return scale_; }
    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }

    // The placement a scenario or user names: "module!gauge", the gauge name
    // alone when one module has it, "gaugeNN" when one window has it, or
    // "windowMM/gaugeNN". -1, and why in `why`, when none matches.
    int findPlacement(const std::string& name, std::string& why) const;

    // The canvas point at the centre of a placement's face pixel (x, y).
    void canvasPoint(int placement, double faceX, double faceY, double& x, double& y) const;

    // Mouse events at canvas points. A press goes to the topmost shown
    // placement under the point whose click areas take it, mapped to that
    // gauge's background pixels; where none takes it, to the topmost one
    // whose areas reach out past its rectangle to the point. Moves while the
    // button is held go to the same gauge, mapped the same way, also beyond
    // its rectangle; a move off the canvas is dropped, so a drag that leaves
    // the window keeps the value it last gave.
    // With `window` (an index into windows()), only that window's placements
    // take the press, and a held drag's move is dropped outside that window.
    bool press(double x, double y, MouseButton button, double time, int window = -1);
    void move(double x, double y, double time);
    void release(double time);

private:
    void error(int line, const std::string& message);
    void loadBackground(PanelWindow& window);
    void place(int windowIndex, const PanelGaugeLine& line, const std::vector<std::string>& folders);
    void sizeWindow(PanelWindow& window);
    void facePoint(const PanelPlacement& p, double x, double y, int& fx, int& fy) const;

    Host& host_;
    std::string path_;
    std::string navaidFile_;
    Tints tints_;
    int errors_ = 0;
    std::vector<PanelWindow> windows_;
    std::vector<PanelPlacement> placements_;
    double scale_ = 1;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    int held_ = -1;   // placement that took the held press
    bool apart_ = false;
    int mainWindow_ = 0;
};

}  // namespace host
