// The panel's other windows in the front end: a visible=0 window starts
// hidden and Shift+digit shows and hides it over the main one, the main
// window stays; F11 and Alt+Enter switch full screen.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "tests/host/window/window_fixture.h"

namespace {

class PanelWindows : public window_test::WindowTest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The radio stack's window sorts before the main one, so showing it
        // must not make it the main window.
        ASSERT_TRUE(panel.load(folder.write("windows.cfg",
                                            "[Window Titles]\nwindow00=Radio stack\nwindow01=Main panel\n"
                                            "[Window00]\nsize_mm=100,50\nbackground_color=200,0,0\nvisible=0\n"
                                            "window_pos=0.5,0.5\n"
                                            "[Window01]\nsize_mm=400,200\nbackground_color=10,20,30\n"),
                               {PANEL_GAUGE_DIR}));
        ASSERT_EQ(panel.errors(), 0);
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
};

TEST_F(PanelWindows, ShiftDigitShowsAndHidesAWindowOverTheMainOne) {
    open();
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu) << "hidden at the start";
    // The key list names the windows and the keys that show them.
    keyWith(SDLK_F1, KMOD_NONE);
    using Menu = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(front->overlay().windowMenu, (Menu{{"Shift+0", "Radio stack (hidden)"}}));
    keyWith(SDLK_0, KMOD_LSHIFT);
    EXPECT_EQ(front->overlay().windowMenu, (Menu{{"Shift+0", "Radio stack (shown)"}}));
    keyWith(SDLK_F1, KMOD_NONE);
    EXPECT_EQ(pixel(250, 120), 0xC80000u) << "shown from (200, 100)";
    EXPECT_EQ(pixel(199, 120), 0x0A141Eu);
    EXPECT_EQ(front->picture() ? cairo_image_surface_get_width(front->picture()) : 0, 400) << "the main window's size";
    EXPECT_TRUE(log.contains("Radio stack shown"));
    keyWith(SDLK_0, KMOD_RSHIFT);
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu);
    // The main window stays; a number without a window and a digit without
    // Shift do nothing.
    keyWith(SDLK_1, KMOD_LSHIFT);
    EXPECT_TRUE(log.contains("Main panel is the main window and stays"));
    keyWith(SDLK_7, KMOD_LSHIFT);
    keyWith(SDLK_0, KMOD_NONE);
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu);
}

TEST_F(PanelWindows, F11AndAltEnterSwitchFullScreen) {
    open();
    ASSERT_FALSE(front->fullScreen());
    keyWith(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(front->fullScreen());
    keyWith(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(front->fullScreen());
    keyWith(SDLK_RETURN, KMOD_NONE);
    EXPECT_FALSE(front->fullScreen()) << "Enter alone is not the switch";
}

// The layout is remembered as the window closes and restored as it opens
// again; a bad line is said and skipped.
TEST_F(PanelWindows, TheLayoutIsRememberedForTheNextFlight) {
    const std::string file = folder / "layouts/windows.layout";
    open({.layoutFile = file});
    keyWith(SDLK_0, KMOD_LSHIFT);
    SDL_SetWindowSize(front->window(), 500, 260);
    ASSERT_TRUE(frames(1));
    front.reset();
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "window 0 shown\nfull_screen 0\nsize 500 260\n");

    // Another flight starts as the last one ended, the radio stack shown.
    std::ofstream(file, std::ios::app) << "size 0 9\nwindow 0 open\n";
    open({.layoutFile = file});
    int width = 0, height = 0;
    SDL_GetWindowSize(front->window(), &width, &height);
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 260);
    EXPECT_TRUE(panel.windows()[0].open);
    EXPECT_TRUE(log.contains(file + ":4: not a layout line (\"size 0 9\"); skipped"));
    EXPECT_TRUE(log.contains(file + ":5: not a layout line (\"window 0 open\"); skipped"));
}

}  // namespace
