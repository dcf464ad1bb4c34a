#include "host/window/front_end.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include "host/window/design_overlay.h"
#include "host/window/overlays.h"
#include "host/window/tool_tips.h"
#include "host/window/wheel.h"
#include "platform/foreground_window.h"
#include "platform/main_window.h"

namespace host::window {

namespace {

// A panel window as its user knows it: its title, or its number.
std::string windowName(const PanelWindow& w) {
    return w.section.title.empty() ? "window " + std::to_string(w.section.number) : w.section.title;
}

namespace fs = std::filesystem;

// A loop that falls this far behind its frames (a busy machine, a window
// being dragged) starts afresh rather than racing to catch up.
constexpr double kGreatestLag = 0.25;

std::optional<MouseButton> mouseButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<PilotInput> pilotInput(SDL_Keycode key) {
    switch (key) {
        // Stick forward is nose down, as in a flight simulator.
        case SDLK_UP: case SDLK_KP_8: return PilotInput::PitchDown;
        case SDLK_DOWN: case SDLK_KP_2: return PilotInput::PitchUp;
        case SDLK_LEFT: case SDLK_KP_4: return PilotInput::BankLeft;
        case SDLK_RIGHT: case SDLK_KP_6: return PilotInput::BankRight;
        case SDLK_PAGEUP: return PilotInput::Climb;
        case SDLK_PAGEDOWN: return PilotInput::Descend;
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: return PilotInput::Faster;
        case SDLK_MINUS: case SDLK_KP_MINUS: return PilotInput::Slower;
        case SDLK_HOME: case SDLK_KP_5: return PilotInput::Level;
        case SDLK_z: return PilotInput::RudderLeft;
        case SDLK_x: return PilotInput::RudderRight;
        case SDLK_b: return PilotInput::Brakes;
        case SDLK_f: return PilotInput::FlightModel;
        default: return std::nullopt;
    }
}

// The tool tip of a help id: the host's text for it, else the gauge's name.
std::string helpText(const Pointed& p) {
    const char* text = toolTipText(p.helpId);
    return text ? text : p.gauge;
}

// The most clicks one wheel event makes, so a flung wheel cannot flood a gauge.
constexpr int kMostWheelClicks = 10;

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::open(Panel& panel, Simulation& simulation, const Scenario* scenario,
                                         const FrontEndOptions& options, std::string& error) {
    std::unique_ptr<FrontEnd> front(new FrontEnd(panel, simulation, scenario, options));
    if (!front->create(error)) return nullptr;
    return front;
}

FrontEnd::FrontEnd(Panel& panel, Simulation& simulation, const Scenario* scenario, const FrontEndOptions& options)
    : panel_(panel),
      host_(panel.host()),
      simulation_(simulation),
      options_(options),
      clock_(simulation, options.rate),
      stage_(panel),
      scenario_(scenario ? *scenario : noScenario_),
      player_(scenario_, simulation, stage_, panel.host().log()),
      pilot_(simulation) {
    lighting_.night = options.night;
    applyPanelTints(panel, lighting_);
    design_ = options.design;
    stage_.onLighting = [this](bool night) { lighting_.night = night; };
    stage_.onSnapshot = [this](const std::string& file, int line) { snapshot(file, line); };
    player_.bind();
    restingSince_ = now();
}

bool FrontEnd::create(std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Closing the main window quits; closing another hides it, even when it
    // is the last one SDL sees.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    // Joysticks and game controllers fly the aircraft when there are any; a
    // host without them (or without the subsystem) flies by the keys alone.
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) == 0;
    // Where no display answers SDL falls back on a driver that draws nowhere;
    // that is only wanted when asked for by name (tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        const char* display = SDL_getenv("DISPLAY");
        error = "no display (SDL: no X11 or Wayland display answers, only the " + driver + " driver opens; " +
                (display ? "DISPLAY=" + std::string(display) + " does not answer)" : "DISPLAY is not set)");
        return false;
    }
    SDL_StopTextInput();

    // The remembered layout says which windows are shown before they open.
    if (!options_.layoutFile.empty()) {
        if (auto layout = readLayout(options_.layoutFile, host_.log())) remembered_ = *layout;
    }
    for (const auto& [number, place] : remembered_.windows) {
        if (place.shown) panel_.setWindowOpen(number, *place.shown);
    }

    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.w <= 0 || screen.h <= 0) screen = SDL_Rect{0, 0, 0, 0};
    const size_t mainIndex = size_t(panel_.mainWindow());
    const std::string file = fs::path(panel_.path()).filename().string();
    for (size_t i = 0; i < panel_.windows().size(); ++i) {
        if (options_.oneWindow && i != mainIndex) continue;
        const PanelWindow& w = panel_.windows()[i];
        const bool isMain = i == mainIndex;
        const std::string name = windowName(w);
        const std::string title = isMain ? options_.title : name + " - " + file + " - panelhost";
        auto view = PanelView::open(panel_, int(i), options_.oneWindow, title, placeOf(i, screen),
                                    !isMain && !w.open, pictures_, error);
        if (!view) return false;
        if (isMain) main_ = view.get();
        views_.push_back(std::move(view));
    }
    activeView_ = helpView_ = main_;
    cursors_ = std::make_unique<Cursors>();
    for (auto& view : views_) {
        const PanelWindow& w = panel_.windows()[size_t(view->panelWindow())];
        const auto place = remembered_.windows.find(w.section.number);
        const bool full = place != remembered_.windows.end() ? place->second.fullScreen
                          : view.get() == main_                ? remembered_.unnumbered.fullScreen
                                                               : false;
        std::string why;
        if (full && !view->setFullScreen(true, why)) host_.log().warning("full screen: " + why);
    }
    // The click players set their sound's cooperative level for the main window.
    platformSetForegroundWindow(reinterpret_cast<WindowHandle>(main_->window()));
    // The plug-ins find the host's main window by its class name.
    platformRegisterWindow(MainWindowClassName, nullptr, reinterpret_cast<WindowHandle>(main_->window()));
    // Help the plug-ins open is shown over the window; the log still has its line.
    platformGetHelpDisplay(&previousHelp_, &previousHelpContext_);
    platformSetHelpDisplay(showHelp, this);
    // The window timers run on the wall clock, from the simulation's time now.
    wallStart_ = now();
    simulatedStart_ = simulation_.time();
    host_.setTimerClock([this] { return simulatedStart_ + (now() - wallStart_); });
    setTitle();
    opened_ = true;
    return true;
}

SDL_Rect FrontEnd::placeOf(size_t index, const SDL_Rect& screen) {
    const PanelWindow& w = panel_.windows()[index];
    const bool isMain = int(index) == panel_.mainWindow();
    SDL_Rect place{int(SDL_WINDOWPOS_UNDEFINED), int(SDL_WINDOWPOS_UNDEFINED), 0, 0};
    // The window itself: as the panel file sizes it, else its design size at
    // the scale, but no larger than the screen.
    const bool sized = options_.panelSizes && !options_.oneWindow && w.section.windowSize && screen.w > 0;
    if (sized) {
        place.w = int(std::lround(w.section.windowSize->first * screen.w));
        place.h = int(std::lround(w.section.windowSize->second * screen.h));
    } else {
        double scale = options_.scale;
        const double width = w.width * scale, height = w.height * scale;
        if (screen.w > 0 && (width > screen.w || height > screen.h)) {
            const double fitting = scale * std::min(screen.w / width, screen.h / height);
            char text[240];
            std::snprintf(text, sizeof text,
                          "at scale %g %s is %d x %d pixels, more than the screen's %d x %d; the window opens at "
                          "scale %.3g",
                          scale, isMain ? "the panel" : ("window " + std::to_string(w.section.number)).c_str(), int(std::lround(width)),
                          int(std::lround(height)), screen.w, screen.h, fitting);
            host_.log().info(text);
            scale = fitting;
        }
        place.w = int(std::lround(w.width * scale));
        place.h = int(std::lround(w.height * scale));
    }
    if (!options_.oneWindow && screen.w > 0) {
        if (w.section.windowPos) {
            place.x = screen.x + int(std::lround(w.section.windowPos->first * screen.w));
            place.y = screen.y + int(std::lround(w.section.windowPos->second * screen.h));
        } else if (w.section.position) {
            double x = 0, y = 0;
            anchorWindow(*w.section.position, screen.w, screen.h, place.w, place.h, x, y);
            place.x = screen.x + int(std::lround(x));
            place.y = screen.y + int(std::lround(y));
        }
    }
    // The place it had when the panel was last flown comes first.
    const auto found = remembered_.windows.find(w.section.number);
    const WindowPlace* before = found != remembered_.windows.end() ? &found->second
                                : isMain                            ? &remembered_.unnumbered
                                                                    : nullptr;
    if (before && before->size) std::tie(place.w, place.h) = *before->size;
    if (before && before->position) std::tie(place.x, place.y) = *before->position;
    return place;
}

FrontEnd::~FrontEnd() {
    if (opened_) {
        rememberLayout();
        platformSetForegroundWindow(nullptr);
        platformRegisterWindow(MainWindowClassName, nullptr, nullptr);
        platformSetHelpDisplay(previousHelp_, previousHelpContext_);
        host_.setTimerClock(nullptr);
    }
    cursors_.reset();
    views_.clear();
    // Quitting the subsystem closes every controller and joystick opened.
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double FrontEnd::now() const {
    if (options_.wallClock) return options_.wallClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint64_t FrontEnd::uploads() const {
    uint64_t n = 0;
    for (const auto& view : views_) n += view->uploads;
    return n;
}

PanelView* FrontEnd::view(int number) {
    for (auto& view : views_) {
        if (panel_.windows()[size_t(view->panelWindow())].section.number == number) return view.get();
    }
    return nullptr;
}

PanelView* FrontEnd::viewWithId(uint32_t id) {
    for (auto& view : views_) {
        if (view->id() == id) return view.get();
    }
    return nullptr;
}

bool FrontEnd::step() {
    SDL_Event event;
    while (running_ && SDL_PollEvent(&event)) handle(event);
    if (!running_) return false;
    frame();
    return running_;
}

void FrontEnd::run() {
    double due = now();
    SDL_Event event;
    while (running_) {
        const double wait = due - now();
        if (wait > 0) {
            if (SDL_WaitEventTimeout(&event, std::max(1, int(wait * 1000.0)))) handle(event);
            if (now() < due) continue;
        }
        if (!step()) break;
        due += clock_.period();
        if (now() - due > kGreatestLag) due = now();
    }
}

void FrontEnd::handle(const SDL_Event& event) {
    PanelView* view = nullptr;
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_KEYDOWN:
            if ((view = viewWithId(event.key.windowID))) key(event.key, *view);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if ((view = viewWithId(event.button.windowID))) button(event.button, *view, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if ((view = viewWithId(event.wheel.windowID))) wheel(event.wheel, *view);
            break;
        case SDL_MOUSEMOTION:
            if ((view = viewWithId(event.motion.windowID))) motion(*view, event.motion.x, event.motion.y);
            break;
        case SDL_WINDOWEVENT:
            if ((view = viewWithId(event.window.windowID))) windowEvent(event.window, *view);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            for (auto& v : views_) v->uploadWanted = true;
            break;
        // A device plugged in (or there at the start) is opened: as a game
        // controller when SDL knows its layout, else as a plain joystick.
        case SDL_JOYDEVICEADDED:
            if (SDL_IsGameController(event.jdevice.which)) {
                SDL_GameControllerOpen(event.jdevice.which);
            } else {
                SDL_JoystickOpen(event.jdevice.which);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: controllerAxis(event.caxis.axis, event.caxis.value); break;
        case SDL_JOYAXISMOTION: joystickAxis(event.jaxis); break;
        default: break;
    }
}

// A game controller: the left stick is the control column, the right
// stick's sideways travel the rudder pedals, the right trigger the throttles.
void FrontEnd::controllerAxis(int axis, int value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pilot_.axis(PilotAxis::Roll, axisFraction(value)); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pilot_.axis(PilotAxis::Pitch, axisFraction(value)); break;   // down is pulled back
        case SDL_CONTROLLER_AXIS_RIGHTX: pilot_.axis(PilotAxis::Yaw, axisFraction(value)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pilot_.axis(PilotAxis::Throttle, 2 * axisFraction(value) - 1); break;
        default: break;
    }
}

// A plain joystick in the usual order: stick sideways, stick fore and aft,
// the throttle lever (forward, negative, is open), the twist or pedals. A
// game controller's own joystick events are left to controllerAxis().
void FrontEnd::joystickAxis(const SDL_JoyAxisEvent& event) {
    if (SDL_GameControllerFromInstanceID(event.which)) return;
    switch (event.axis) {
        case 0: pilot_.axis(PilotAxis::Roll, axisFraction(event.value)); break;
        case 1: pilot_.axis(PilotAxis::Pitch, axisFraction(event.value)); break;
        case 2: pilot_.axis(PilotAxis::Throttle, -axisFraction(event.value)); break;
        case 3: pilot_.axis(PilotAxis::Yaw, axisFraction(event.value)); break;
        default: break;
    }
}

void FrontEnd::key(const SDL_KeyboardEvent& event, PanelView& view) {
    activeView_ = &view;
    const SDL_Keycode sym = event.keysym.sym;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0, alt = (event.keysym.mod & KMOD_ALT) != 0;
    // Open help takes the keys that scroll it and Esc, which closes it.
    if (overlay_.helpOpen()) {
        const int page = std::max(1, helpLinesShown(helpView_->pictureRect().h) - 1);
        switch (sym) {
            case SDLK_ESCAPE: return closeHelp();
            case SDLK_UP: return scrollHelp(-1);
            case SDLK_DOWN: return scrollHelp(1);
            case SDLK_PAGEUP: return scrollHelp(-page);
            case SDLK_PAGEDOWN: case SDLK_SPACE: return scrollHelp(page);
            case SDLK_HOME: return scrollHelp(-1000000);
            case SDLK_END: return scrollHelp(1000000);
            default: break;
        }
    }
    if (overlay_.windowMenuOpen && !event.repeat) {
        if (sym == SDLK_ESCAPE || sym == SDLK_w) {
            overlay_.windowMenuOpen = false;
            return;
        }
        if (sym >= SDLK_0 && sym <= SDLK_9) return toggleWindow(int(sym - SDLK_0));
    }
    if (auto input = pilotInput(sym)) {
        pilot_.apply(*input);
        return;
    }
    if (event.repeat) return;   // the switches below act once a press
    if (shift && sym >= SDLK_0 && sym <= SDLK_9) return toggleWindow(int(sym - SDLK_0));
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) return toggleFullScreen(view);
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_q: running_ = false; break;
        case SDLK_n: lighting_.night = !lighting_.night; break;
        case SDLK_p:
            paused_ = !paused_;
            overlay_.paused = paused_;
            setTitle();
            break;
        case SDLK_F1: overlay_.keyList = !overlay_.keyList; break;
        case SDLK_w: overlay_.windowMenuOpen = true; break;
        case SDLK_d:
            design_ = !design_;
            for (auto& v : views_) v->uploadWanted = true;
            point();
            break;
        case SDLK_F12: screenshot(); break;
        default: break;
    }
}

void FrontEnd::toggleWindow(int number) {
    int index = -1;
    for (size_t i = 0; i < panel_.windows().size(); ++i) {
        if (panel_.windows()[i].section.number == number) index = int(i);
    }
    if (index < 0) return;
    const PanelWindow& window = panel_.windows()[size_t(index)];
    const std::string name = windowName(window);
    if (!panel_.setWindowOpen(number, !window.open)) {
        host_.log().info(name + " is the main window and stays");
        return;
    }
    host_.log().info(name + (window.open ? " shown" : " hidden"));
    PanelView* shown = options_.oneWindow ? main_ : view(number);
    // A held button lets go: its gauge may be under the window now, or gone.
    if (heldButton_ && heldView_ == shown) {
        heldButton_.reset();
        panel_.release(simulation_.time());
    }
    if (!shown) return;
    if (!options_.oneWindow) shown->setVisible(window.open);
    shown->fit(true);
    if (!window.open && pointerView_ == shown) pointerIn_ = false;
    point();
}

void FrontEnd::toggleFullScreen(PanelView& view) {
    // The size to come back to is the one it had before.
    if (!view.fullScreen()) {
        WindowPlace& place = remembered_.windows[panel_.windows()[size_t(view.panelWindow())].section.number];
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(view.window(), &x, &y);
        SDL_GetWindowSize(view.window(), &w, &h);
        place.position = std::pair{x, y};
        place.size = std::pair{w, h};
    }
    std::string why;
    if (!view.setFullScreen(!view.fullScreen(), why)) {
        host_.log().warning("full screen: " + why);
    } else {
        const PanelWindow& w = panel_.windows()[size_t(view.panelWindow())];
        host_.log().info(windowName(w) + (view.fullScreen() ? ": full screen" : ": full screen off"));
    }
    point();
}

void FrontEnd::rememberLayout() {
    if (options_.layoutFile.empty()) return;
    WindowLayout layout;
    for (const PanelWindow& w : panel_.windows()) {
        if (&w != &panel_.windows()[size_t(panel_.mainWindow())]) layout.windows[w.section.number].shown = w.open;
    }
    for (auto& view : views_) {
        const int number = panel_.windows()[size_t(view->panelWindow())].section.number;
        WindowPlace& place = layout.windows[number];
        place.fullScreen = view->fullScreen();
        if (place.fullScreen) {
            // Full screen, the place to come back to is the one it had before.
            const WindowPlace& before = remembered_.windows.count(number) ? remembered_.windows[number]
                                                                           : remembered_.unnumbered;
            place.position = before.position;
            place.size = before.size;
            continue;
        }
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(view->window(), &x, &y);
        SDL_GetWindowSize(view->window(), &w, &h);
        place.position = std::pair{x, y};
        place.size = std::pair{w, h};
    }
    writeLayout(options_.layoutFile, layout, host_.log());
}

bool FrontEnd::menuPress(PanelView& view, int x, int y) {
    if (!overlay_.windowMenuOpen) return false;
    // A press on a row switches its window; anywhere else closes the menu.
    double px = 0, py = 0;
    view.toCanvas(x, y, px, py);
    const SDL_Rect at = view.pictureRect();
    const int row = &view == activeView_ ? windowMenuRowAt(overlayFor(view), at.w, at.h, px, py) : -1;
    if (row >= 0 && size_t(row) < menuWindows_.size()) {
        toggleWindow(menuWindows_[size_t(row)]);
        return true;
    }
    overlay_.windowMenuOpen = false;
    return false;
}

void FrontEnd::button(const SDL_MouseButtonEvent& event, PanelView& view, bool down) {
    const auto which = mouseButton(event.button);
    if (!which) return;
    pointerIn_ = true;
    pointerView_ = &view;
    pointerX_ = event.x;
    pointerY_ = event.y;
    const double time = simulation_.time();
    if (down) {
        tipDismissed_ = true;
        overlay_.toolTip.clear();
        // Help open, a press closes it; the menu open, a press on a row is
        // the menu's, and one elsewhere closes it and goes on to the panel.
        if (overlay_.helpOpen()) {
            closeHelp();
            point();
            return;
        }
        if (menuPress(view, event.x, event.y)) {
            point();
            return;
        }
        activeView_ = &view;
        double cx = 0, cy = 0;
        view.toCanvas(event.x, event.y, cx, cy);
        // A press elsewhere lets go of a button still held (the panel does too).
        heldButton_.reset();
        heldView_ = nullptr;
        const bool taken = panel_.press(cx, cy, *which, time, view.pointWindow());
        if (taken && host_.input().held()) {
            heldButton_ = event.button;
            heldView_ = &view;
        }
        // A right click on no gauge's area opens the window menu.
        if (!taken && *which == MouseButton::Right && !pointedAt(panel_, cx, cy, view.pointWindow())) {
            overlay_.windowMenuOpen = true;
        }
    } else if (heldButton_ && *heldButton_ == event.button) {
        heldButton_.reset();
        heldView_ = nullptr;
        panel_.release(time);
    }
    point();
}

void FrontEnd::scrollHelp(int lines) {
    const SDL_Rect at = helpView_->pictureRect();
    const int last = std::max(0, int(wrapHelp(overlay_.helpText, at.w).size()) - helpLinesShown(at.h));
    overlay_.helpScroll = std::clamp(overlay_.helpScroll + lines, 0, last);
}

void FrontEnd::wheel(const SDL_MouseWheelEvent& event, PanelView& view) {
    const int turned = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (overlay_.helpOpen()) return scrollHelp(-3 * turned);
    // A held button owns the gauge it pressed; the wheel waits for it.
    if (heldButton_ || turned == 0) return;
    if (!pointerIn_ || pointerView_ != &view) {
        SDL_GetMouseState(&pointerX_, &pointerY_);
        pointerIn_ = true;
        pointerView_ = &view;
    }
    double cx = 0, cy = 0;
    view.toCanvas(pointerX_, pointerY_, cx, cy);
    const auto click = wheelClickAt(panel_, cx, cy, turned > 0, view.pointWindow());
    if (!click) return;
    GaugeInstance& gauge = *panel_.placements()[size_t(click->placement)].gauge;
    const double time = simulation_.time();
    for (int n = std::min(std::abs(turned), kMostWheelClicks); n > 0; --n) {
        host_.input().press(gauge, click->faceX, click->faceY, MouseButton::Left, time);
        host_.input().release(time);
    }
}

void FrontEnd::motion(PanelView& view, int x, int y) {
    if (!pointerIn_ || pointerView_ != &view || x != pointerX_ || y != pointerY_) {
        restingSince_ = now();
        tipDismissed_ = false;
        overlay_.toolTip.clear();
    }
    pointerIn_ = true;
    pointerView_ = &view;
    pointerX_ = x;
    pointerY_ = y;
    if (heldButton_) {
        // A drag moves in the window it began in; elsewhere it is off that
        // window's canvas, so the held area keeps what it took last.
        double cx = -1, cy = -1;
        if (&view == heldView_) view.toCanvas(x, y, cx, cy);
        panel_.move(cx, cy, simulation_.time());
    }
    point();
}

void FrontEnd::windowEvent(const SDL_WindowEvent& event, PanelView& view) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            view.fit();
            point();
            break;
        case SDL_WINDOWEVENT_EXPOSED: view.presentWanted = true; break;
        case SDL_WINDOWEVENT_ENTER: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pointerIn_ = false;   // so the position counts as a move
            motion(view, x, y);
            break;
        }
        case SDL_WINDOWEVENT_LEAVE:
            if (pointerView_ == &view) pointerIn_ = false;
            point();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Closing the main window quits; closing another hides it.
            if (&view == main_) {
                running_ = false;
            } else if (panel_.windows()[size_t(view.panelWindow())].open) {
                toggleWindow(panel_.windows()[size_t(view.panelWindow())].section.number);
            }
            break;
        default: break;
    }
}

void FrontEnd::showHelp(void* context, const char* file, const char* text, bool error) {
    FrontEnd& front = *static_cast<FrontEnd*>(context);
    // The log has its line as headless runs do.
    if (front.previousHelp_) front.previousHelp_(front.previousHelpContext_, file, text, error);
    if (text == nullptr) return front.closeHelp();
    front.overlay_.helpFile = file;
    front.overlay_.helpText = error ? std::string("This help cannot be shown: ") + text + "." : std::string(text);
    front.overlay_.helpScroll = 0;
    front.overlay_.windowMenuOpen = false;
    // It is read in the window clicked, which comes up over the panel
    // windows lying on it.
    front.helpView_ = front.activeView_;
    if (front.views_.size() > 1) SDL_RaiseWindow(front.helpView_->window());
}

void FrontEnd::closeHelp() {
    if (!overlay_.helpOpen()) return;
    overlay_.helpFile.clear();
    overlay_.helpText.clear();
    // The other shown windows come back up over the one it was read in,
    // which keeps the keyboard.
    if (views_.size() < 2) return;
    for (auto& view : views_) {
        if (view.get() != helpView_ && view->visible()) SDL_RaiseWindow(view->window());
    }
    SDL_SetWindowInputFocus(helpView_->window());
}

void FrontEnd::point() {
    std::optional<Pointed> pointed;
    double cx = 0, cy = 0;
    if (pointerIn_ && pointerView_) {
        pointerView_->toCanvas(pointerX_, pointerY_, cx, cy);
        pointed = pointedAt(panel_, cx, cy, pointerView_->pointWindow());
    }
    pointed_ = pointed;
    // While a gauge holds the button its area's cursor stays.
    if (!heldButton_) cursors_->show(pointed ? pointed->cursor : CursorNone);

    overlay_.windowMenu.clear();
    menuWindows_.clear();
    if (overlay_.keyList || overlay_.windowMenuOpen) {
        for (size_t i = 0; i < panel_.windows().size(); ++i) {
            const PanelWindow& w = panel_.windows()[i];
            if (int(i) == panel_.mainWindow()) continue;
            const int number = w.section.number;
            overlay_.windowMenu.push_back({number <= 9 ? "Shift+" + std::to_string(number) : std::string(),
                                           windowName(w) + (w.open ? " (shown)" : " (hidden)")});
            menuWindows_.push_back(number);
        }
    }
    overlay_.readout.clear();
    if (design_ && pointerIn_ && pointerView_) overlay_.readout = designReadout(panel_, cx, cy, pointerView_->pointWindow());

    const bool resting = now() - restingSince_ >= kToolTipDelay;
    if (pointed && pointed->helpId != 0 && resting && !tipDismissed_ && !heldButton_ && !overlay_.helpOpen()) {
        overlay_.toolTip = helpText(*pointed);
        overlay_.tipX = cx;
        overlay_.tipY = cy;
    } else {
        overlay_.toolTip.clear();
    }
}

Overlay FrontEnd::overlayFor(const PanelView& view) const {
    Overlay o = overlay_;
    if (&view != pointerView_ || !pointerIn_) {
        o.toolTip.clear();
        o.readout.clear();
    }
    if (&view != activeView_) {
        o.keyList = false;
        o.windowMenuOpen = false;
    }
    if (&view != helpView_) {
        o.helpFile.clear();
        o.helpText.clear();
    }
    if (!o.keyList && !o.windowMenuOpen) o.windowMenu.clear();
    return o;
}

void FrontEnd::frame() {
    ++frames_;
    if (!paused_) {
        const double time = clock_.next();
        if (options_.onFrameBegin) options_.onFrameBegin(time);
        player_.beforeFrame(time);
        pilot_.fly(clock_.period());
        host_.frame();
        player_.afterFrame(time);
        if (!scenarioOverSaid_ && !scenario_.actions.empty() && player_.pending() == 0 && time >= player_.end()) {
            scenarioOverSaid_ = true;
            host_.log().info("the scenario is over at " + std::to_string(int(std::round(time))) +
                             " s; the panel runs on until you quit (Esc)");
        }
    } else {
        // Paused, the clock stands still; the gauges still answer clicks.
        host_.frame();
    }
    point();
    for (auto& view : views_) {
        if (view.get() != main_ && !view->visible()) continue;
        const Overlay wanted = overlayFor(*view);
        if (view->render(lighting_) || wanted != view->uploadedOverlay()) view->uploadWanted = true;
        if (view->uploadWanted) view->upload(design_, wanted);
        if (view->presentWanted) view->present();
    }
    if (!paused_ && options_.onFrameDrawn) options_.onFrameDrawn(main_->frame());
}

void FrontEnd::setTitle() {
    const std::string title = paused_ ? options_.title + " (paused)" : options_.title;
    SDL_SetWindowTitle(main_->window(), title.c_str());
}

bool FrontEnd::writePicture(cairo_surface_t* surface, const std::string& path, const std::string& where) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    std::string why;
    if (!render::writePng(surface, path, why)) {
        host_.log().error(where + why);
        return false;
    }
    host_.log().info("wrote " + path);
    return true;
}

void FrontEnd::snapshot(const std::string& file, int line) {
    // The panel as a headless render would show it, at the main window's
    // scale: no overlay, and the other open windows over the main one.
    const std::string path = (fs::path(options_.out) / file).string();
    const std::string where = scenario_.path + ":" + std::to_string(line) + ": ";
    if (options_.oneWindow) {
        main_->picture().render(lighting_);
        writePicture(main_->picture().picture(), path, where);
        return;
    }
    panel_.layout(main_->scale());
    PanelPicture whole(panel_, pictures_);
    whole.render(lighting_);
    writePicture(whole.picture(), path, where);
    // Back to each window on its own; the views' pictures are as they were.
    for (auto& view : views_) panel_.layoutWindow(view->panelWindow(), view->scale());
}

void FrontEnd::screenshot() {
    // What the window typed in shows, overlay included, under the first free number.
    PanelView& view = *activeView_;
    const Overlay wanted = overlayFor(view);
    if (view.uploadWanted || view.render(lighting_) || wanted != view.uploadedOverlay()) view.upload(design_, wanted);
    const std::string stem = fs::path(panel_.path()).stem().string();
    std::error_code ec;
    std::string path;
    do {
        char name[64];
        std::snprintf(name, sizeof name, "-%03d.png", ++screenshots_);
        path = (fs::path(options_.out) / (stem + name)).string();
    } while (fs::exists(path, ec) && screenshots_ < 100000);
    writePicture(view.frame(), path);
}

}  // namespace host::window
