#include "host/window/front_end.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "host/window/design_overlay.h"
#include "host/window/tool_tips.h"
#include "host/window/wheel.h"
#include "platform/foreground_window.h"
#include "platform/main_window.h"

namespace host::window {

namespace {

namespace fs = std::filesystem;

// The smallest window, so the panel never shrinks to nothing.
constexpr int kSmallestWindow = 64;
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
    for (const PanelWindow& w : panel.windows()) {
        if (!w.section.visible) continue;
        designWidth_ = std::max(w.width, 1e-6);
        designHeight_ = std::max(w.height, 1e-6);
        break;
    }
    restingSince_ = now();
}

bool FrontEnd::create(std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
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

    panel_.layout(options_.scale);
    // A window larger than the screen would hide part of the panel: it opens
    // at the largest scale that fits instead.
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0 &&
        (panel_.canvasWidth() > screen.w || panel_.canvasHeight() > screen.h)) {
        const double fitting = options_.scale * std::min(double(screen.w) / panel_.canvasWidth(),
                                                         double(screen.h) / panel_.canvasHeight());
        char text[200];
        std::snprintf(text, sizeof text,
                      "at scale %g the panel is %d x %d pixels, more than the screen's %d x %d; the window opens at "
                      "scale %.3g",
                      options_.scale, panel_.canvasWidth(), panel_.canvasHeight(), screen.w, screen.h, fitting);
        host_.log().info(text);
        panel_.layout(fitting);
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               std::max(kSmallestWindow, panel_.canvasWidth()),
                               std::max(kSmallestWindow, panel_.canvasHeight()),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("no window opens on the display (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    windowId_ = SDL_GetWindowID(window_);
    SDL_SetWindowMinimumSize(window_, kSmallestWindow, kSmallestWindow);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("the window cannot be drawn on (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : kLargestPicture,
                                   info.max_texture_height > 0 ? info.max_texture_height : kLargestPicture);
        largestTexture_ = std::min(limit, kLargestPicture);
    }
    cursors_ = std::make_unique<Cursors>();
    // The click players set their sound's cooperative level for this window.
    platformSetForegroundWindow(reinterpret_cast<WindowHandle>(window_));
    // The plug-ins find the host's main window by its class name.
    platformRegisterWindow(MainWindowClassName, nullptr, reinterpret_cast<WindowHandle>(window_));
    setTitle();
    restoreLayout();
    fit();
    if (!texture_) {
        error = std::string("the window cannot show the panel (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

FrontEnd::~FrontEnd() {
    if (window_) rememberLayout();
    if (window_) platformSetForegroundWindow(nullptr);
    if (window_) platformRegisterWindow(MainWindowClassName, nullptr, nullptr);
    cursors_.reset();
    if (frame_) cairo_surface_destroy(frame_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Quitting the subsystem closes every controller and joystick opened.
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double FrontEnd::now() const {
    if (options_.wallClock) return options_.wallClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_KEYDOWN:
            if (event.key.windowID == windowId_) key(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.windowID == windowId_) button(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.windowID == windowId_) wheel(event.wheel);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.windowID == windowId_) motion(event.motion.x, event.motion.y);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == windowId_) windowEvent(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: uploadWanted_ = true; break;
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

void FrontEnd::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    if (auto input = pilotInput(sym)) {
        pilot_.apply(*input);
        return;
    }
    if (event.repeat) return;   // the switches below act once a press
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0, alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (shift && sym >= SDLK_0 && sym <= SDLK_9) return toggleWindow(int(sym - SDLK_0));
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) return toggleFullScreen();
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
        case SDLK_d:
            design_ = !design_;
            uploadWanted_ = true;
            point();
            break;
        case SDLK_F12: screenshot(); break;
        default: break;
    }
}

void FrontEnd::toggleWindow(int number) {
    const PanelWindow* window = nullptr;
    for (const PanelWindow& w : panel_.windows()) {
        if (w.section.number == number) window = &w;
    }
    if (!window) return;
    const std::string name = window->section.title.empty() ? "window " + std::to_string(number) : window->section.title;
    if (!panel_.setWindowOpen(number, !window->open)) {
        host_.log().info(name + " is the main window and stays");
        return;
    }
    host_.log().info(name + (window->open ? " shown" : " hidden"));
    // A new layout needs a new picture; the held button lets go, as its
    // gauge may be under the window now.
    if (heldButton_) {
        heldButton_.reset();
        panel_.release(simulation_.time());
    }
    picture_.reset();
    fit();
}

void FrontEnd::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        host_.log().warning(std::string("full screen: ") + SDL_GetError());
        return;
    }
    fit();
}

void FrontEnd::restoreLayout() {
    if (options_.layoutFile.empty()) return;
    const auto layout = readLayout(options_.layoutFile, host_.log());
    if (!layout) return;
    remembered_ = *layout;
    for (const auto& [number, shown] : layout->windows) panel_.setWindowOpen(number, shown);
    if (layout->size) SDL_SetWindowSize(window_, layout->size->first, layout->size->second);
    if (layout->fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void FrontEnd::rememberLayout() {
    if (options_.layoutFile.empty()) return;
    WindowLayout layout;
    for (const PanelWindow& w : panel_.windows()) {
        if (&w != &panel_.windows()[size_t(panel_.mainWindow())]) layout.windows[w.section.number] = w.open;
    }
    layout.fullScreen = fullScreen();
    // Full screen, the size to come back to is the one remembered before.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    layout.size = layout.fullScreen ? remembered_.size : std::optional{std::pair{width, height}};
    writeLayout(options_.layoutFile, layout, host_.log());
}

bool FrontEnd::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void FrontEnd::button(const SDL_MouseButtonEvent& event, bool down) {
    const auto which = mouseButton(event.button);
    if (!which) return;
    pointerIn_ = true;
    pointerX_ = event.x;
    pointerY_ = event.y;
    const double time = simulation_.time();
    if (down) {
        tipDismissed_ = true;
        overlay_.toolTip.clear();
        double cx = 0, cy = 0;
        toCanvas(event.x, event.y, cx, cy);
        // A press elsewhere lets go of a button still held (the panel does too).
        heldButton_.reset();
        if (panel_.press(cx, cy, *which, time) && host_.input().held()) heldButton_ = event.button;
    } else if (heldButton_ && *heldButton_ == event.button) {
        heldButton_.reset();
        panel_.release(time);
    }
    point();
}

void FrontEnd::wheel(const SDL_MouseWheelEvent& event) {
    // A held button owns the gauge it pressed; the wheel waits for it.
    if (heldButton_ || event.y == 0) return;
    if (!pointerIn_) {
        SDL_GetMouseState(&pointerX_, &pointerY_);
        pointerIn_ = true;
    }
    const int turned = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    double cx = 0, cy = 0;
    toCanvas(pointerX_, pointerY_, cx, cy);
    const auto click = wheelClickAt(panel_, cx, cy, turned > 0);
    if (!click) return;
    GaugeInstance& gauge = *panel_.placements()[size_t(click->placement)].gauge;
    const double time = simulation_.time();
    for (int n = std::min(std::abs(turned), kMostWheelClicks); n > 0; --n) {
        host_.input().press(gauge, click->faceX, click->faceY, MouseButton::Left, time);
        host_.input().release(time);
    }
}

void FrontEnd::motion(int x, int y) {
    if (!pointerIn_ || x != pointerX_ || y != pointerY_) {
        restingSince_ = now();
        tipDismissed_ = false;
        overlay_.toolTip.clear();
    }
    pointerIn_ = true;
    pointerX_ = x;
    pointerY_ = y;
    if (heldButton_) {
        double cx = 0, cy = 0;
        toCanvas(x, y, cx, cy);
        panel_.move(cx, cy, simulation_.time());
    }
    point();
}

void FrontEnd::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: fit(); break;
        case SDL_WINDOWEVENT_EXPOSED: presentWanted_ = true; break;
        case SDL_WINDOWEVENT_ENTER: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pointerIn_ = false;   // so the position counts as a move
            motion(x, y);
            break;
        }
        case SDL_WINDOWEVENT_LEAVE:
            pointerIn_ = false;
            point();
            break;
        case SDL_WINDOWEVENT_CLOSE: running_ = false; break;
        default: break;
    }
}

void FrontEnd::toCanvas(int x, int y, double& cx, double& cy) const {
    // The pointer stands at the centre of the pixel it is on.
    cx = (x + 0.5) * drawablePerPointX_ - offsetX_;
    cy = (y + 0.5) * drawablePerPointY_ - offsetY_;
}

SDL_Rect FrontEnd::pictureRect() const {
    return SDL_Rect{offsetX_, offsetY_, picture_ ? picture_->width() : 0, picture_ ? picture_->height() : 0};
}

void FrontEnd::fit() {
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableW, &drawableH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    drawableW = std::max(drawableW, 1);
    drawableH = std::max(drawableH, 1);
    drawablePerPointX_ = windowW > 0 ? double(drawableW) / windowW : 1.0;
    drawablePerPointY_ = windowH > 0 ? double(drawableH) / windowH : 1.0;

    double scale = std::min(drawableW / designWidth_, drawableH / designHeight_);
    scale = std::min(scale, largestTexture_ / std::max(designWidth_, designHeight_));
    if (!(scale > 0)) scale = panel_.scale();
    if (!picture_ || scale != panel_.scale()) {
        panel_.layout(scale);
        picture_ = std::make_unique<PanelPicture>(panel_);
        if (frame_) cairo_surface_destroy(frame_);
        frame_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_->width(), picture_->height());
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, picture_->width(),
                                     picture_->height());
        uploadWanted_ = true;
    }
    offsetX_ = std::max(0, (drawableW - picture_->width()) / 2);
    offsetY_ = std::max(0, (drawableH - picture_->height()) / 2);
    presentWanted_ = true;
    point();
}

void FrontEnd::point() {
    if (!picture_) return;
    std::optional<Pointed> pointed;
    if (pointerIn_) {
        double cx = 0, cy = 0;
        toCanvas(pointerX_, pointerY_, cx, cy);
        pointed = pointedAt(panel_, cx, cy);
    }
    pointed_ = pointed;
    // While a gauge holds the button its area's cursor stays.
    if (!heldButton_) cursors_->show(pointed ? pointed->cursor : CursorNone);

    overlay_.windowMenu.clear();
    if (overlay_.keyList) {
        for (size_t i = 0; i < panel_.windows().size(); ++i) {
            const PanelWindow& w = panel_.windows()[i];
            if (int(i) == panel_.mainWindow() || w.section.number > 9) continue;
            const std::string title = w.section.title.empty() ? "window " + std::to_string(w.section.number) : w.section.title;
            overlay_.windowMenu.push_back({"Shift+" + std::to_string(w.section.number),
                                           title + (w.open ? " (shown)" : " (hidden)")});
        }
    }
    overlay_.readout.clear();
    if (design_ && pointerIn_) {
        double cx = 0, cy = 0;
        toCanvas(pointerX_, pointerY_, cx, cy);
        overlay_.readout = designReadout(panel_, cx, cy);
    }

    const bool resting = now() - restingSince_ >= kToolTipDelay;
    if (pointed && pointed->helpId != 0 && resting && !tipDismissed_ && !heldButton_) {
        overlay_.toolTip = helpText(*pointed);
        overlay_.tipX = (pointerX_ + 0.5) * drawablePerPointX_ - offsetX_;
        overlay_.tipY = (pointerY_ + 0.5) * drawablePerPointY_ - offsetY_;
    } else {
        overlay_.toolTip.clear();
    }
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
    if (picture_->render(lighting_) > 0 || overlay_ != uploadedOverlay_) uploadWanted_ = true;
    if (uploadWanted_) upload();
    if (presentWanted_) present();
    if (!paused_ && options_.onFrameDrawn) options_.onFrameDrawn(frame_);
}

void FrontEnd::upload() {
    cairo_t* cr = cairo_create(frame_);
    picture_->paint(cr);
    if (design_) drawDesignOverlay(cr, panel_);
    drawOverlay(cr, overlay_, picture_->width(), picture_->height());
    cairo_destroy(cr);
    cairo_surface_flush(frame_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(frame_), cairo_image_surface_get_stride(frame_));
    uploadedOverlay_ = overlay_;
    uploadWanted_ = false;
    presentWanted_ = true;
    ++uploads_;
}

void FrontEnd::present() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to = pictureRect();
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
    presentWanted_ = false;
}

void FrontEnd::setTitle() {
    const std::string title = paused_ ? options_.title + " (paused)" : options_.title;
    SDL_SetWindowTitle(window_, title.c_str());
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
    // The panel as a headless render would show it: no overlay.
    picture_->render(lighting_);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture_->width(), picture_->height());
    cairo_t* cr = cairo_create(surface);
    picture_->paint(cr);
    cairo_destroy(cr);
    writePicture(surface, (fs::path(options_.out) / file).string(), scenario_.path + ":" + std::to_string(line) + ": ");
    cairo_surface_destroy(surface);
}

void FrontEnd::screenshot() {
    // What the window shows, overlay included, under the first free number.
    if (uploadWanted_ || picture_->render(lighting_) > 0 || overlay_ != uploadedOverlay_) upload();
    const std::string stem = fs::path(panel_.path()).stem().string();
    std::error_code ec;
    std::string path;
    do {
        char name[64];
        std::snprintf(name, sizeof name, "-%03d.png", ++screenshots_);
        path = (fs::path(options_.out) / (stem + name)).string();
    } while (fs::exists(path, ec) && screenshots_ < 100000);
    writePicture(frame_, path);
}

}  // namespace host::window
