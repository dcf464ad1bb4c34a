// The panel's windows as desktop windows: each [WindowNN] its own SDL window,
// placed and sized by window_pos= and window_size= as fractions of the
// screen, visible=0 ones hidden until Shift+digit or the window menu shows
// them; clicks, the wheel, tool tips and the design overlay in each; closing
// one hides it, closing the main one quits; F11 for the window typed in; the
// layout remembered per window. And the one-window mode, where the others
// are drawn over the main one.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "framework/ids.h"
#include "host/window/overlays.h"
#include "tests/host/window/window_fixture.h"

namespace {

using window_test::kAltimeter;
using window_test::kTimer;
using Menu = std::vector<std::pair<std::string, std::string>>;

class PanelWindows : public window_test::WindowTest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The radio stack's window sorts before the main one, so showing it
        // must not make it the main window.
        ASSERT_TRUE(panel.load(folder.write("windows.cfg",
                                            "[Window Titles]\nwindow00=Radio stack\nwindow01=Main panel\nwindow02=Clock\n"
                                            "[Window00]\nsize_mm=620,320\nbackground_color=200,0,0\nvisible=0\n"
                                            "window_pos=0.5,0.25\n"
                                            "gauge00=" + kAltimeter + "!" + kAltimeter + ", 0, 0, 308\n"
                                            "gauge01=" + kTimer + "!" + kTimer + ", 320, 0, 294\n"
                                            "[Window01]\nsize_mm=400,200\nbackground_color=10,20,30\n"
                                            "[Window02]\nsize_mm=100,50\nbackground_color=0,200,0\n"
                                            "window_size=0.25,0.125\nwindow_pos=0.1,0.2\n"),
                               {PANEL_GAUGE_DIR}));
        ASSERT_EQ(panel.errors(), 0);
    }

    host::window::PanelView& radios() { return *front->view(0); }
    // A pixel of a window's uploaded picture.
    uint32_t pixelOf(host::window::PanelView& view, int x, int y) { return panel_test::pixel(view.frame(), x, y); }
    void close(SDL_Window* window) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        push(e);
    }
};

TEST_F(PanelWindows, ShiftDigitShowsAndHidesADesktopWindowOfItsOwn) {
    open();
    ASSERT_NE(front->view(0), nullptr);
    ASSERT_NE(front->view(2), nullptr);
    EXPECT_EQ(front->view(1)->window(), front->window()) << "window01 is the main one";
    EXPECT_FALSE(radios().visible()) << "visible=0: hidden at the start";
    EXPECT_TRUE(front->view(2)->visible());
    EXPECT_EQ(SDL_GetWindowTitle(radios().window()), std::string("Radio stack - windows.cfg - panelhost"));

    keyWith(SDLK_F1, KMOD_NONE);
    EXPECT_EQ(front->overlay().windowMenu, (Menu{{"Shift+0", "Radio stack (hidden)"}, {"Shift+2", "Clock (shown)"}}));
    keyWith(SDLK_F1, KMOD_NONE);
    keyWith(SDLK_0, KMOD_LSHIFT);
    EXPECT_TRUE(radios().visible());
    EXPECT_TRUE(log.contains("Radio stack shown"));
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu) << "not drawn over the main window";
    EXPECT_EQ(cairo_image_surface_get_width(radios().frame()), 620);
    EXPECT_EQ(pixelOf(radios(), 315, 315), 0xC80000u) << "its own background beside the altimeter";

    keyWith(SDLK_0, KMOD_RSHIFT);
    EXPECT_FALSE(radios().visible());
    // The main window stays; a number without a window and a digit without
    // Shift do nothing.
    keyWith(SDLK_1, KMOD_LSHIFT);
    EXPECT_TRUE(log.contains("Main panel is the main window and stays"));
    EXPECT_TRUE(front->running());
    keyWith(SDLK_7, KMOD_LSHIFT);
    keyWith(SDLK_0, KMOD_NONE);
    EXPECT_FALSE(radios().visible());
}

TEST_F(PanelWindows, WindowPosAndWindowSizeAreFractionsOfTheScreen) {
    open();
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0) << SDL_GetError();
    int x = 0, y = 0, w = 0, h = 0;
    SDL_Window* clock = front->view(2)->window();
    SDL_GetWindowPosition(clock, &x, &y);
    SDL_GetWindowSize(clock, &w, &h);
    EXPECT_EQ(x, screen.x + int(std::lround(0.1 * screen.w)));
    EXPECT_EQ(y, screen.y + int(std::lround(0.2 * screen.h)));
    EXPECT_EQ(w, int(std::lround(0.25 * screen.w)));
    EXPECT_EQ(h, int(std::lround(0.125 * screen.h)));
    // Without window_size= a window is its design size at the scale.
    SDL_GetWindowPosition(radios().window(), &x, &y);
    SDL_GetWindowSize(radios().window(), &w, &h);
    EXPECT_EQ(x, screen.x + int(std::lround(0.5 * screen.w)));
    EXPECT_EQ(y, screen.y + int(std::lround(0.25 * screen.h)));
    EXPECT_EQ(w, 620);
    EXPECT_EQ(h, 320);
}

// The altimeter and the timer sit in the radio stack's window at scale 1, so
// a point of that window is a pixel of the altimeter's face.
TEST_F(PanelWindows, ClicksTheWheelToolTipsAndTheDesignOverlayWorkInEveryWindow) {
    open({.design = true});
    keyWith(SDLK_0, KMOD_LSHIFT);
    aim(radios().window());
    click(71, 262);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
    wheel(-2);
    EXPECT_EQ(eventCount(key::pressureSettingDown), 2);

    moveTo(72, 262);
    ASSERT_TRUE(frames(1));
    EXPECT_THAT(front->overlay().readout,
                testing::StartsWith("window00 (Radio stack) at 72.5, 262.5 design units | gauge00 " + kAltimeter +
                                    " at 72, 262 gauge pixels, cursor up"));
    EXPECT_EQ(front->cursor(), CursorUp);
    moveTo(320 + 177, 156);   // the timer's buttons
    ASSERT_TRUE(frames(1));
    wallTime += host::window::FrontEnd::kToolTipDelay;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "Timer: start and stop, reset");
    EXPECT_EQ(radios().uploadedOverlay().toolTip, front->overlay().toolTip) << "drawn in the window pointed at";
    EXPECT_TRUE(front->view(1)->uploadedOverlay().toolTip.empty()) << "and in no other";

    // The main window's point (71, 262) is off its 400 x 200 panel, and
    // nothing there is the altimeter's.
    aim(front->window());
    click(71, 150);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
}

TEST_F(PanelWindows, TheWindowMenuShowsAndHidesWindowsByTheirTitles) {
    open();
    keyWith(SDLK_w, KMOD_NONE);
    ASSERT_TRUE(front->overlay().windowMenuOpen);
    EXPECT_EQ(front->overlay().windowMenu, (Menu{{"Shift+0", "Radio stack (hidden)"}, {"Shift+2", "Clock (shown)"}}));
    EXPECT_TRUE(front->view(1)->uploadedOverlay().windowMenuOpen) << "drawn in the window typed in";
    // Find the rows on the picture and click the first.
    const SDL_Rect at = front->pictureRect();
    int rowY = -1;
    for (int y = 0; y < at.h && rowY < 0; ++y) {
        if (host::window::windowMenuRowAt(front->overlay(), at.w, at.h, at.w / 2.0, y + 0.5) == 0) rowY = y + 2;
    }
    ASSERT_GE(rowY, 0);
    click(at.w / 2, rowY);
    ASSERT_TRUE(frames(1));
    EXPECT_TRUE(radios().visible());
    EXPECT_EQ(front->overlay().windowMenu[0].second, "Radio stack (shown)");
    // A digit switches the window of that number while the menu is open.
    keyWith(SDLK_2, KMOD_NONE);
    EXPECT_FALSE(front->view(2)->visible());
    keyWith(SDLK_ESCAPE, KMOD_NONE);
    EXPECT_FALSE(front->overlay().windowMenuOpen);
    EXPECT_TRUE(front->running()) << "Esc closed the menu, not the flight";

    // A right click on no gauge opens it; a click off its rows closes it.
    click(5, 5, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(frames(1));
    EXPECT_TRUE(front->overlay().windowMenuOpen);
    click(1, 1);
    ASSERT_TRUE(frames(1));
    EXPECT_FALSE(front->overlay().windowMenuOpen);
}

TEST_F(PanelWindows, ClosingAPanelWindowHidesItAndClosingTheMainOneQuits) {
    open();
    close(front->view(2)->window());
    ASSERT_TRUE(frames(1));
    EXPECT_FALSE(front->view(2)->visible());
    EXPECT_FALSE(panel.windows()[2].open);
    EXPECT_TRUE(log.contains("Clock hidden"));
    close(front->window());
    EXPECT_FALSE(front->step());
}

TEST_F(PanelWindows, F11AndAltEnterSwitchTheWindowTypedIn) {
    open();
    ASSERT_FALSE(front->fullScreen());
    keyWith(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(front->fullScreen());
    keyWith(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(front->fullScreen());
    keyWith(SDLK_RETURN, KMOD_NONE);
    EXPECT_FALSE(front->fullScreen()) << "Enter alone is not the switch";
    aim(front->view(2)->window());
    keyWith(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(front->view(2)->fullScreen());
    EXPECT_FALSE(front->fullScreen());
}

TEST_F(PanelWindows, OneWindowDrawsTheOthersOverTheMainOne) {
    open({.oneWindow = true});
    EXPECT_EQ(front->view(0), nullptr) << "no desktop window of its own";
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu) << "hidden at the start";
    keyWith(SDLK_0, KMOD_LSHIFT);
    EXPECT_NE(pixel(250, 120), 0x0A141Eu) << "the altimeter, shown from (200, 100)";
    EXPECT_EQ(pixel(199, 120), 0x0A141Eu);
    EXPECT_EQ(cairo_image_surface_get_width(front->picture()), 400) << "the main window's size";
    keyWith(SDLK_0, KMOD_RSHIFT);
    EXPECT_EQ(pixel(250, 120), 0x0A141Eu);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The layout is remembered as the windows close and restored as they open
// again; a bad line is said and skipped.
TEST_F(PanelWindows, TheLayoutOfEveryWindowIsRememberedForTheNextFlight) {
    const std::string file = folder / "layouts/windows.layout";
    open({.layoutFile = file});
    keyWith(SDLK_0, KMOD_LSHIFT);
    SDL_SetWindowSize(radios().window(), 500, 260);
    SDL_SetWindowPosition(radios().window(), 30, 40);
    SDL_SetWindowSize(front->window(), 640, 330);
    ASSERT_TRUE(frames(1));
    int mainX = 0, mainY = 0;
    SDL_GetWindowPosition(front->window(), &mainX, &mainY);
    aim(front->view(2)->window());
    keyWith(SDLK_F11, KMOD_NONE);
    front.reset();
    aim(nullptr);
    const std::string text = readAll(file);
    EXPECT_THAT(text, testing::HasSubstr("window 0 shown\nwindow 0 position 30 40\nwindow 0 size 500 260\n"
                                         "window 0 full_screen 0\n"));
    EXPECT_THAT(text, testing::HasSubstr("window 1 position " + std::to_string(mainX) + " " + std::to_string(mainY) +
                                         "\nwindow 1 size 640 330\nwindow 1 full_screen 0\n"));
    EXPECT_THAT(text, testing::HasSubstr("window 2 shown\n"));
    EXPECT_THAT(text, testing::HasSubstr("window 2 full_screen 1\n"));

    // Another flight starts as the last one ended.
    std::ofstream(file, std::ios::app) << "window 0 size 0 9\nwindow 0 open\n";
    open({.layoutFile = file});
    EXPECT_TRUE(radios().visible());
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(radios().window(), &x, &y);
    SDL_GetWindowSize(radios().window(), &w, &h);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 260);
    SDL_GetWindowSize(front->window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 330);
    EXPECT_TRUE(front->view(2)->fullScreen());
    const int lines = int(std::count(text.begin(), text.end(), '\n'));
    EXPECT_TRUE(log.contains(file + ":" + std::to_string(lines + 1) + ": not a layout line (\"window 0 size 0 9\"); skipped"));
    EXPECT_TRUE(log.contains(file + ":" + std::to_string(lines + 2) + ": not a layout line (\"window 0 open\"); skipped"));
}

// A layout a single window wrote: its size and full screen were the main window's.
TEST_F(PanelWindows, ALayoutWithoutWindowNumbersIsTheMainWindows) {
    const std::string file = folder.write("old.layout", "window 0 shown\nfull_screen 0\nsize 500 260\n");
    open({.layoutFile = file});
    int w = 0, h = 0;
    SDL_GetWindowSize(front->window(), &w, &h);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 260);
    EXPECT_TRUE(radios().visible());
}

}  // namespace
