// A panel of real plug-ins in a window on SDL's dummy video driver, driven
// with events pushed into SDL's queue and stepped frame by frame, with a
// wall clock the test moves by hand.
//
// The panel's main window is 720 x 320 design units, shown at scale 1, so a
// window point is a canvas point: the altimeter at (0, 0) and the timer at
// (420, 0) at their background sizes, the element-kinds test gauge at
// (320, 0) at 100 x 80.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "host/core/host.h"
#include "host/panel/panel.h"
#include "host/sim/simulation.h"
#include "host/window/front_end.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace window_test {

const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
const std::string kTimer = "TALMIR-ZUNDA-Timer-2k2-v1s";

inline std::string testPanel() {
    return "[Window Titles]\nwindow00=Test panel\n"
           "[Window00]\nsize_mm=720,320\nbackground_color=46,50,54\nvisible=1\n"
           "gauge00=" + kAltimeter + "!" + kAltimeter + ", 0, 0, 308\n"
           "gauge01=element_kinds!Kinds, 320, 0, 100\n"
           "gauge02=" + kTimer + "!" + kTimer + ", 420, 0, 294\n";
}

class WindowTest : public ::testing::Test, public panel_test::TestHost {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(panel.load(folder.write("test_panel.cfg", testPanel()), {PANEL_GAUGE_DIR, PANEL_FIXTURE_DIR}));
        ASSERT_EQ(panel.errors(), 0);
    }

    // Opens the window; call once per test.
    void open(host::window::FrontEndOptions options = {}) {
        options.out = folder.path();
        options.wallClock = [this] { return wallTime; };
        std::string why;
        front = host::window::FrontEnd::open(panel, simulation, scenario.actions.empty() ? nullptr : &scenario, options, why);
        ASSERT_NE(front, nullptr) << why;
        ASSERT_TRUE(front->step());   // the first frame: every gauge drawn once
    }

    // Events go to the main window, or to the one aimed at.
    uint32_t windowId() { return SDL_GetWindowID(aimed ? aimed : front->window()); }
    void aim(SDL_Window* window) { aimed = window; }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void mouseButton(int x, int y, bool down, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId();
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    void click(int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
        mouseButton(x, y, true, button);
        mouseButton(x, y, false, button);
    }
    void moveTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId();
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    void key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId();
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        push(e);
    }
    void keyWith(SDL_Keycode sym, uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
        ASSERT_TRUE(frames(1));
    }
    void wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId();
        e.wheel.y = y;
        push(e);
        ASSERT_TRUE(frames(1));
    }
    // Steps n frames; false if the loop ended.
    bool frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!front->step()) return false;
        }
        return true;
    }

    // Key events the simulation received with this id.
    int eventCount(uint32_t id) {
        int n = 0;
        for (const auto& e : simulation.keyEvents()) n += e.first == id ? 1 : 0;
        return n;
    }

    // A pixel of the uploaded picture, 0x00RRGGBB.
    uint32_t pixel(int x, int y) { return panel_test::pixel(front->picture(), x, y); }

    TempFolder folder;
    host::Panel panel{host};
    host::Scenario scenario;
    double wallTime = 1000.0;
    std::unique_ptr<host::window::FrontEnd> front;
    SDL_Window* aimed = nullptr;
};

}  // namespace window_test
