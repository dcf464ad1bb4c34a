// The window front end: a panel in desktop windows, run on the wall clock.
//
// Each of the panel's [WindowNN] is a desktop window of its own (an SDL
// window, panel_view.h), all showing the one panel and its one simulation:
// placed and sized by window_pos= and window_size= as fractions of the
// screen's usable area, the visible=0 ones hidden at the start. Shift+digit
// shows and hides the window of that number, and so does the window menu
// (W, or a right click where no gauge takes it); closing a panel window
// hides it, closing the main one quits. F11 and Alt+Enter switch the window
// that has the keyboard to full screen and back. Where one window is wanted
// (FrontEndOptions::oneWindow) the other windows are drawn over the main one
// instead, where window_pos= or position= put them, as headless renders do.
//
// A window is laid out to fill itself at the largest scale that keeps its
// panel window's shape, centred, with black bars where the shapes differ.
// Frames run at the update rate; each frame advances the simulation by
// 1/rate seconds, so a scenario plays in real time. A frame applies the
// scenario's actions and the pilot's keys that are due, runs the gauges,
// redraws on each window's canvases what changed and uploads a picture to
// its window only when something on it did. Between frames the loop sleeps
// in SDL's event wait. The plug-ins' window timers run on the wall clock.
//
// Mouse presses, drags and releases go through the panel's mapping to the
// gauge under the pointer in the window it is in, on the simulation clock,
// so a held button repeats as the input's repeats are due. The cursor is
// the one the area under the pointer asks for; the help id there shows as a
// tool tip once the pointer has rested on it for a moment, in words from
// tool_tips.h. The wheel over a knob's pair of areas clicks one of them
// (wheel.h). A help file a plug-in opens is shown over the window clicked,
// scrollable, until Esc or a click. Keys: window_keys.h. Scenario snapshots
// and F12 screenshots are written as PNG files to the options' folder.
//
// The loop is a function a test can step frame by frame: step() handles
// every event waiting (as SDL_PushEvent leaves them) and runs one frame.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/render/renderer.h"
#include "host/sim/clock.h"
#include "host/sim/simulation.h"
#include "host/scenario/scenario.h"
#include "platform/help_viewer.h"
#include "host/window/cursors.h"
#include "host/window/overlays.h"
#include "host/window/panel_picture.h"
#include "host/window/panel_view.h"
#include "host/window/pilot.h"
#include "host/window/pointer.h"
#include "host/window/window_layout.h"

namespace host::window {

struct FrontEndOptions {
    double scale = 1.0;                       // device pixels per design unit at the start
    // window_size= sizes the windows that give it; false: every window at `scale`.
    bool panelSizes = true;
    // The panel's other windows over the main one in a single window.
    bool oneWindow = false;
    bool night = false;
    double rate = FrameClock::kDefaultRate;   // frames per second
    std::string out = ".";                    // where snapshots and screenshots go
    std::string title = "panelhost";
    bool design = false;                      // the design overlay at the start (D switches)
    std::string layoutFile;                   // the remembered layout (window_layout.h); "": none
    std::function<double()> wallClock;        // seconds; the steady clock when empty
    // For a recording: called as each running frame begins, with its
    // simulated time, and once it is drawn, with the picture the window shows.
    std::function<void(double time)> onFrameBegin;
    std::function<void(cairo_surface_t* picture)> onFrameDrawn;
};

class FrontEnd {
public:
    // How long the pointer rests on an area before its tool tip shows, seconds.
    static constexpr double kToolTipDelay = 0.6;

    // Opens the windows for a loaded panel whose host runs against
    // `simulation`, and plays `scenario` (may be null). Null, with why in
    // `error`, when SDL finds no display or a window cannot be made.
    static std::unique_ptr<FrontEnd> open(Panel& panel, Simulation& simulation, const Scenario* scenario,
                                          const FrontEndOptions& options, std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Handles every event waiting, then runs one frame. False once the user
    // has asked to quit (then no frame runs).
    bool step();
    // Runs frames on the wall clock until the user quits.
    void run();
    bool running() const { return running_; }

    // What the windows show now.
    bool night() const { return lighting_.night; }
    bool design() const { return design_; }
    // The main window's.
    bool fullScreen() const { return main_->fullScreen(); }
    bool paused() const { return paused_; }
    Cursor cursor() const { return cursors_->shown(); }
    // Everything drawn over the pictures: the tool tip and readout go to the
    // window the pointer is in, the key list and menu to the one last clicked
    // or typed in, help to the one clicked as it opened.
    const Overlay& overlay() const { return overlay_; }
    const std::optional<Pointed>& pointed() const { return pointed_; }
    // The main window's picture as last uploaded, overlay included.
    cairo_surface_t* picture() { return main_->frame(); }
    // Where the main window's picture lies in its drawable pixels.
    SDL_Rect pictureRect() const { return main_->pictureRect(); }
    uint64_t frames() const { return frames_; }
    // Pictures uploaded to the windows, all together.
    uint64_t uploads() const;

    SDL_Window* window() { return main_->window(); }
    // The desktop window of panel window `number` (NN of [WindowNN]); in the
    // one-window mode the main window's alone. Null for no such window.
    PanelView* view(int number);
    Pilot& pilot() { return pilot_; }
    double simulatedTime() const { return clock_.time(); }

private:
    FrontEnd(Panel& panel, Simulation& simulation, const Scenario* scenario, const FrontEndOptions& options);
    bool create(std::string& error);
    // Where panel window `index` opens, in screen points.
    SDL_Rect placeOf(size_t index, const SDL_Rect& screen);
    PanelView* viewWithId(uint32_t id);

    void handle(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event, PanelView& view);
    void controllerAxis(int axis, int value);
    void joystickAxis(const SDL_JoyAxisEvent& event);
    void button(const SDL_MouseButtonEvent& event, PanelView& view, bool down);
    void motion(PanelView& view, int x, int y);
    void wheel(const SDL_MouseWheelEvent& event, PanelView& view);
    void windowEvent(const SDL_WindowEvent& event, PanelView& view);
    // Shift+digit and the menu: shows or hides the panel window of that number.
    void toggleWindow(int number);
    // F11, Alt+Enter: the window that has the keyboard.
    void toggleFullScreen(PanelView& view);
    // The menu's clicks: true when the press was on one of its rows (a
    // press elsewhere closes the menu).
    bool menuPress(PanelView& view, int x, int y);
    // The help shown: scrolled by `lines` (clamped to the text).
    void scrollHelp(int lines);
    // Esc, a click or the viewer's quit: the help closes.
    void closeHelp();
    // The platform's help viewer shows its files here.
    static void showHelp(void* context, const char* file, const char* text, bool error);
    // The remembered layout: read before the windows open, kept as they close.
    void rememberLayout();

    void frame();
    void point();
    // What `view` draws over its picture.
    Overlay overlayFor(const PanelView& view) const;
    void setTitle();
    double now() const;

    void snapshot(const std::string& file, int line);
    void screenshot();
    // `where` begins an error message: the scenario line of a snapshot.
    bool writePicture(cairo_surface_t* surface, const std::string& path, const std::string& where = "");

    Panel& panel_;
    Host& host_;
    Simulation& simulation_;
    FrontEndOptions options_;

    // The converted pictures every view's canvases share: a picture two
    // windows show is converted once.
    std::shared_ptr<render::PictureCache> pictures_ = std::make_shared<render::PictureCache>();
    // One view for each panel window, in Panel::windows() order (one alone
    // in the one-window mode); main_ is the main window's.
    std::vector<std::unique_ptr<PanelView>> views_;
    PanelView* main_ = nullptr;
    PanelView* pointerView_ = nullptr;   // the pointer is in it
    PanelView* activeView_ = nullptr;    // last clicked or typed in
    PanelView* helpView_ = nullptr;      // where help is read
    PanelView* heldView_ = nullptr;      // where the held button was pressed
    std::unique_ptr<Cursors> cursors_;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;   // joysticks and game controllers, for the pilot's axes
    HelpDisplay previousHelp_ = nullptr;
    void* previousHelpContext_ = nullptr;

    FrameClock clock_;
    PanelStage stage_;
    Scenario noScenario_;
    const Scenario& scenario_;
    ScenarioPlayer player_;
    bool scenarioOverSaid_ = false;
    Pilot pilot_;
    render::Lighting lighting_;

    Overlay overlay_;
    std::vector<int> menuWindows_;   // the window number of each windowMenu row
    bool opened_ = false;   // every window open and the platform's services handed over
    bool running_ = true;
    bool paused_ = false;
    bool design_ = false;
    WindowLayout remembered_;
    double wallStart_ = 0, simulatedStart_ = 0;   // the timer clock: wall time from the simulation's start

    // The pointer, in its view's window coordinates, and what it is on.
    bool pointerIn_ = false;
    int pointerX_ = 0, pointerY_ = 0;
    double restingSince_ = 0;
    bool tipDismissed_ = false;     // by a press, until the pointer moves again
    std::optional<Pointed> pointed_;
    std::optional<uint8_t> heldButton_;   // the SDL button whose press a gauge holds

    uint64_t frames_ = 0;
    int screenshots_ = 0;
};

}  // namespace host::window
