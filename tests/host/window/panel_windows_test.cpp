// The panel's other windows in the front end: a visible=0 window starts
// hidden and Shift+digit shows and hides it over the main one, the main
// window stays; F11 and Alt+Enter switch full screen.
#include <gmock/gmock.h>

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
    keyWith(SDLK_0, KMOD_LSHIFT);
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

}  // namespace
