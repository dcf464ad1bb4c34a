// The window front end: a panel in an SDL window, run on the wall clock.
//
// The panel's other windows are shown over its main one, in the one SDL
// window, where window_pos= or position= put them; Shift+digit shows and
// hides the window of that number (visible=0 ones start hidden). F11 and
// Alt+Enter switch full screen.
//
// The window opens at the size of the panel's main window at the chosen
// scale and can be resized: the panel is laid out again to fill the window
// at the largest scale that keeps its shape, centred, with black bars where
// the shapes differ. Frames run at the update rate; each frame advances the
// simulation by 1/rate seconds, so a scenario plays in real time. A frame
// applies the scenario's actions and the pilot's keys that are due, runs the
// gauges, redraws on the panel's canvases what changed and uploads the
// picture to the window only when something did. Between frames the loop
// sleeps in SDL's event wait.
//
// Mouse presses, drags and releases go through the panel's mapping to the
// gauge under the pointer, on the simulation clock, so a held button repeats
// as the input's repeats are due. The cursor is the one the area under the
// pointer asks for; the help id there shows as a tool tip once the pointer
// has rested on it for a moment, in words from tool_tips.h. The wheel over
// a knob's pair of areas clicks one of them (wheel.h). Keys: window_keys.h. Scenario snapshots and
// F12 screenshots are written as PNG files to the options' folder.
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

#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/render/renderer.h"
#include "host/sim/clock.h"
#include "host/sim/simulation.h"
#include "host/scenario/scenario.h"
#include "host/window/cursors.h"
#include "host/window/overlays.h"
#include "host/window/panel_picture.h"
#include "host/window/pilot.h"
#include "host/window/pointer.h"
#include "host/window/window_layout.h"

namespace host::window {

struct FrontEndOptions {
    double scale = 1.0;                       // device pixels per design unit at the start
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
    // The largest picture the window draws, in device pixels a side.
    static constexpr int kLargestPicture = 16384;

    // Opens the window for a loaded panel whose host runs against
    // `simulation`, and plays `scenario` (may be null). Null, with why in
    // `error`, when SDL finds no display or the window cannot be made.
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

    // What the window shows now.
    bool night() const { return lighting_.night; }
    bool design() const { return design_; }
    bool fullScreen() const;
    bool paused() const { return paused_; }
    Cursor cursor() const { return cursors_->shown(); }
    const Overlay& overlay() const { return overlay_; }
    const std::optional<Pointed>& pointed() const { return pointed_; }
    // The picture as last uploaded to the window, overlay included.
    cairo_surface_t* picture() { return frame_; }
    // Where the picture lies in the window's drawable pixels.
    SDL_Rect pictureRect() const;
    uint64_t frames() const { return frames_; }
    uint64_t uploads() const { return uploads_; }

    SDL_Window* window() { return window_; }
    Pilot& pilot() { return pilot_; }
    double simulatedTime() const { return clock_.time(); }

private:
    FrontEnd(Panel& panel, Simulation& simulation, const Scenario* scenario, const FrontEndOptions& options);
    bool create(std::string& error);

    void handle(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event);
    void controllerAxis(int axis, int value);
    void joystickAxis(const SDL_JoyAxisEvent& event);
    void button(const SDL_MouseButtonEvent& event, bool down);
    void motion(int x, int y);
    void wheel(const SDL_MouseWheelEvent& event);
    // Shift+digit: shows or hides the panel window of that number.
    void toggleWindow(int number);
    // F11, Alt+Enter.
    void toggleFullScreen();
    // The remembered layout: applied as the window opens, kept as it closes.
    void restoreLayout();
    void rememberLayout();
    void windowEvent(const SDL_WindowEvent& event);

    void frame();
    // Lays the panel out for the window's drawable size.
    void fit();
    void point();
    void upload();
    void present();
    void setTitle();
    double now() const;
    // The canvas point under a point of the window (in window coordinates).
    void toCanvas(int x, int y, double& cx, double& cy) const;

    void snapshot(const std::string& file, int line);
    void screenshot();
    // `where` begins an error message: the scenario line of a snapshot.
    bool writePicture(cairo_surface_t* surface, const std::string& path, const std::string& where = "");

    Panel& panel_;
    Host& host_;
    Simulation& simulation_;
    FrontEndOptions options_;
    double designWidth_ = 1, designHeight_ = 1;   // the main panel window's

    SDL_Window* window_ = nullptr;
    uint32_t windowId_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int largestTexture_ = kLargestPicture;
    std::unique_ptr<Cursors> cursors_;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;   // joysticks and game controllers, for the pilot's axes

    std::unique_ptr<PanelPicture> picture_;
    cairo_surface_t* frame_ = nullptr;
    int offsetX_ = 0, offsetY_ = 0;                 // the picture in drawable pixels
    double drawablePerPointX_ = 1, drawablePerPointY_ = 1;

    FrameClock clock_;
    PanelStage stage_;
    Scenario noScenario_;
    const Scenario& scenario_;
    ScenarioPlayer player_;
    bool scenarioOverSaid_ = false;
    Pilot pilot_;
    render::Lighting lighting_;

    Overlay overlay_;
    Overlay uploadedOverlay_;
    bool uploadWanted_ = true;
    bool presentWanted_ = true;
    bool running_ = true;
    bool paused_ = false;
    bool design_ = false;
    WindowLayout remembered_;

    // The pointer, in window coordinates, and what it is on.
    bool pointerIn_ = false;
    int pointerX_ = 0, pointerY_ = 0;
    double restingSince_ = 0;
    bool tipDismissed_ = false;     // by a press, until the pointer moves again
    std::optional<Pointed> pointed_;
    std::optional<uint8_t> heldButton_;   // the SDL button whose press a gauge holds

    uint64_t frames_ = 0, uploads_ = 0;
    int screenshots_ = 0;
};

}  // namespace host::window
