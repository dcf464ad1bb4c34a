// The window front end driven by injected SDL events, frame by frame: clicks,
// holds and drags reach the gauge under the pointer; the cursor and the tool
// tip follow the area there; keys switch night, pause and quit; a resized
// window keeps the mapping right; the picture is uploaded only when it
// changed; a scenario plays in frames; the click players' window is ours.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "framework/ids.h"
#include "platform/sound.h"
#include "platform/sound_script.h"
#include "tests/host/window/window_fixture.h"

namespace {

using testing::HasSubstr;
using window_test::WindowTest;

// Window points at scale 1 (gauge x + face x, gauge y + face y).
constexpr int kKnobUpX = 71, kKnobUpY = 262;              // altimeter: pressure setting up
constexpr int kKnobDownX = 47, kKnobDownY = 262;          // and down
constexpr int kKindsX = 320;                              // the element-kinds gauge's left edge
constexpr int kTimerStartX = 420 + 177, kTimerStartY = 156;

double inches(host::Simulation& s) { return s.variables().number(var::pressureSettingInches); }

TEST_F(WindowTest, ClickOnTheAltimeterKnobRaisesThePressureSetting) {
    open();
    const double before = inches(simulation);
    click(kKnobUpX, kKnobUpY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
    EXPECT_GT(inches(simulation), before);

    // The other half of the knob lowers it; a right click there is not taken.
    const double raised = inches(simulation);
    click(kKnobDownX, kKnobDownY, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingDown), 0);
    click(kKnobDownX, kKnobDownY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingDown), 1);
    EXPECT_LT(inches(simulation), raised);
}

TEST_F(WindowTest, TheWheelOverTheAltimeterKnobStepsTheSetting) {
    open();
    const auto turn = [&](int y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId();
        e.wheel.y = y;
        e.wheel.direction = direction;
        push(e);
        ASSERT_TRUE(frames(1));
    };
    const double before = inches(simulation);
    // Over the lowering half, the wheel turned up raises: two notches, two steps.
    moveTo(kKnobDownX, kKnobDownY);
    turn(2);
    EXPECT_EQ(eventCount(key::pressureSettingUp), 2);
    EXPECT_EQ(eventCount(key::pressureSettingDown), 0);
    EXPECT_GT(inches(simulation), before);
    // A flipped wheel's up is down.
    turn(1, SDL_MOUSEWHEEL_FLIPPED);
    EXPECT_EQ(eventCount(key::pressureSettingDown), 1);
    EXPECT_EQ(eventCount(key::pressureSettingUp), 2);
    // The timer's buttons are no pair: the wheel leaves them alone.
    const size_t events = simulation.keyEvents().size();
    moveTo(kTimerStartX, kTimerStartY);
    turn(1);
    EXPECT_EQ(simulation.keyEvents().size(), events);
    EXPECT_FALSE(host.input().held()) << "each notch is a press and a release";
}

TEST_F(WindowTest, AHeldPressRepeatsOnTheSimulationClock) {
    open();
    mouseButton(kKnobUpX, kKnobUpY, true);
    // 18 frames are one simulated second: the press, then repeats 10 a
    // second from 0.4 s on (at 0.4, 0.5, ... 1.0 s).
    ASSERT_TRUE(frames(18));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1 + 7);
    mouseButton(kKnobUpX, kKnobUpY, false);
    ASSERT_TRUE(frames(18));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 8);

    // Paused, the simulation clock stands still, and so do the repeats.
    key(SDLK_p);
    mouseButton(kKnobUpX, kKnobUpY, true);
    ASSERT_TRUE(frames(18));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 9);
}

TEST_F(WindowTest, ADragGoesToTheGaugeThatTookThePressUntilRelease) {
    open();
    const auto points = [&] {
        std::vector<int32_t> seen;
        for (const auto& e : simulation.keyEvents()) {
            if (e.first == 0xF001) seen.push_back(e.second);
        }
        return seen;
    };
    // The drag area: face (70, 20) to (100, 80) of the element-kinds gauge.
    mouseButton(kKindsX + 85, 50, true);
    moveTo(kKindsX + 90, 60);
    moveTo(kKindsX + 180, 100);   // off the gauge, still its drag: face (180, 100)
    mouseButton(kKindsX + 180, 100, false);
    moveTo(kKindsX + 88, 40);     // released: no drag
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(points(), (std::vector<int32_t>{90060, 180100}));
    EXPECT_EQ(eventCount(0xF002), 2);
    EXPECT_EQ(simulation.keyEvents().back(), (std::pair<uint32_t, int32_t>{0xF002, int32_t(MouseLeftDrag)}));
}

TEST_F(WindowTest, TheCursorIsTheOneTheAreaUnderThePointerAsksFor) {
    open();
    const struct {
        int x, y;
        Cursor cursor;
        const char* where;
    } cases[] = {
        {kKnobUpX, kKnobUpY, CursorUp, "altimeter knob, up half"},
        {kKnobDownX, kKnobDownY, CursorDown, "altimeter knob, down half"},
        {kKindsX + 20, 20, CursorHand, "nested child"},
        {kKindsX + 85, 60, CursorUp, "drag area"},
        {kKindsX + 50, 70, CursorNone, "inside the gauge, in no child"},
        {150, 100, CursorNone, "altimeter face away from the knob"},
        {700, 300, CursorNone, "panel background"},
        {kKnobUpX, kKnobUpY, CursorUp, "back on the knob"},
    };
    for (const auto& c : cases) {
        moveTo(c.x, c.y);
        ASSERT_TRUE(frames(1));
        EXPECT_EQ(front->cursor(), c.cursor) << c.where;
    }
    // While the knob holds the button its cursor stays wherever the pointer goes.
    mouseButton(kKnobUpX, kKnobUpY, true);
    moveTo(700, 300);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->cursor(), CursorUp);
    mouseButton(700, 300, false);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->cursor(), CursorNone);
}

TEST_F(WindowTest, AHelpIdShowsAsAToolTipOnceThePointerRests) {
    open();
    moveTo(kTimerStartX, kTimerStartY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "");
    const uint64_t uploads = front->uploads();
    wallTime += host::window::FrontEnd::kToolTipDelay;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "Timer: start and stop, reset");
    EXPECT_GT(front->uploads(), uploads) << "the tool tip is drawn on the picture";

    // A child without a help id shows its parent's.
    moveTo(kKindsX + 20, 20);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "") << "moving hides the tip";
    wallTime += 1.0;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "Kinds") << "an id without a text shows the gauge's name";

    // A press hides it until the pointer moves and rests again.
    click(kKindsX + 20, 20);
    wallTime += 1.0;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "");

    // The altimeter's areas carry no help id.
    moveTo(kKnobUpX, kKnobUpY);
    wallTime += 1.0;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "");
}

TEST_F(WindowTest, TheDesignOverlayDrawsBoxesAndReadsOutThePointer) {
    open({.design = true});
    // The altimeter's box along its left edge, in the overlay's magenta.
    const auto magenta = [](uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) > 150; };
    EXPECT_TRUE(magenta(pixel(0, 150))) << std::hex << pixel(0, 150);
    moveTo(kKnobUpX, kKnobUpY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().readout, "window00 (Test panel) at 71.5, 262.5 design units | gauge00 " +
                                            window_test::kAltimeter + " at 71, 262 gauge pixels, cursor up");
    // Off every gauge only the design units are read out.
    moveTo(716, 310);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().readout, "window00 (Test panel) at 716.5, 310.5 design units");

    // D switches it off: no readout, no boxes.
    key(SDLK_d);
    ASSERT_TRUE(frames(1));
    EXPECT_FALSE(front->design());
    EXPECT_EQ(front->overlay().readout, "");
    EXPECT_FALSE(magenta(pixel(0, 150))) << std::hex << pixel(0, 150);
}

TEST_F(WindowTest, NightTogglesTheLightingOfThePicture) {
    open();
    const auto brightness = [](uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); };
    // A point of the timer's case, and the panel background, which darkens
    // like an unlit element.
    const uint32_t face = pixel(440, 110), background = pixel(700, 300);
    EXPECT_GT(brightness(face), 0);
    key(SDLK_n);
    ASSERT_TRUE(frames(1));
    EXPECT_TRUE(front->night());
    EXPECT_LT(brightness(pixel(440, 110)), brightness(face));
    EXPECT_LT(brightness(pixel(700, 300)), brightness(background) * 3 / 10);
    key(SDLK_n);
    key(SDLK_n, true);   // a held key's repeats switch nothing
    ASSERT_TRUE(frames(1));
    EXPECT_FALSE(front->night());
    EXPECT_EQ(pixel(440, 110), face);
}

TEST_F(WindowTest, ThePictureIsUploadedOnlyWhenItChanged) {
    open();
    const uint64_t uploads = front->uploads();
    ASSERT_TRUE(frames(10));
    EXPECT_EQ(front->uploads(), uploads) << "nothing moved";
    click(kKnobUpX, kKnobUpY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->uploads(), uploads + 1) << "the pressure window changed";
}

TEST_F(WindowTest, PauseStopsTheSimulationClock) {
    open();
    ASSERT_TRUE(frames(2));
    const double running = front->simulatedTime();
    key(SDLK_p);
    ASSERT_TRUE(frames(5));
    EXPECT_TRUE(front->paused());
    EXPECT_TRUE(front->overlay().paused);
    EXPECT_EQ(front->simulatedTime(), running);
    // The gauges still answer clicks while paused.
    click(kKnobUpX, kKnobUpY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
    key(SDLK_p);
    ASSERT_TRUE(frames(18));
    EXPECT_FALSE(front->paused());
    EXPECT_NEAR(front->simulatedTime(), running + 1.0, 1e-9);
}

TEST_F(WindowTest, EscapeQOrClosingTheWindowEndsTheLoop) {
    const struct {
        const char* what;
        SDL_Event event;
    } cases[] = {
        {"Esc", [] { SDL_Event e{}; e.type = SDL_KEYDOWN; e.key.keysym.sym = SDLK_ESCAPE; return e; }()},
        {"Q", [] { SDL_Event e{}; e.type = SDL_KEYDOWN; e.key.keysym.sym = SDLK_q; return e; }()},
        {"quit", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }()},
        {"close", [] { SDL_Event e{}; e.type = SDL_WINDOWEVENT; e.window.event = SDL_WINDOWEVENT_CLOSE; return e; }()},
    };
    for (const auto& c : cases) {
        open();
        SDL_Event e = c.event;
        if (e.type == SDL_KEYDOWN) e.key.windowID = windowId();
        if (e.type == SDL_WINDOWEVENT) e.window.windowID = windowId();
        const uint64_t before = front->frames();
        push(e);
        EXPECT_FALSE(front->step()) << c.what;
        EXPECT_FALSE(front->running()) << c.what;
        EXPECT_EQ(front->frames(), before) << c.what << ": no frame after the quit";
        front.reset();
    }
}

TEST_F(WindowTest, AResizedWindowKeepsThePanelsShapeAndTheMapping) {
    open();
    // 1640 x 640 holds the 720 x 320 panel at scale 2 (1440 x 640), 100
    // pixels of black bar on either side.
    SDL_SetWindowSize(front->window(), 1640, 640);
    ASSERT_TRUE(frames(1));
    const SDL_Rect at = front->pictureRect();
    EXPECT_EQ(panel.scale(), 2.0);
    EXPECT_EQ(at.x, 100);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.w, 1440);
    EXPECT_EQ(at.h, 640);

    // The knob is now at 100 + 2 x 71 and 2 x 262 (each face pixel two window pixels).
    moveTo(100 + 2 * kKnobUpX + 1, 2 * kKnobUpY + 1);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->cursor(), CursorUp);
    click(100 + 2 * kKnobUpX + 1, 2 * kKnobUpY + 1);
    // Where the knob was is the black bar now.
    click(kKnobUpX, kKnobUpY);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);

    // A window of another shape: 400 x 400 shows the panel at 400 / 720.
    SDL_SetWindowSize(front->window(), 400, 400);
    ASSERT_TRUE(frames(1));
    EXPECT_DOUBLE_EQ(panel.scale(), 400.0 / 720.0);
    EXPECT_EQ(front->pictureRect().w, 400);
    EXPECT_EQ(front->pictureRect().h, 178);
    EXPECT_EQ(front->pictureRect().y, (400 - 178) / 2);
    const int x = int(kKnobUpX * 400.0 / 720.0), y = (400 - 178) / 2 + int(kKnobUpY * 400.0 / 720.0);
    click(x, y);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(eventCount(key::pressureSettingUp), 2);
}

TEST_F(WindowTest, AWindowLargerThanTheScreenOpensAtAScaleThatFits) {
    open({.scale = 16});
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    const double fitting = std::min(screen.w / 720.0, screen.h / 320.0);
    EXPECT_NEAR(panel.scale(), fitting, 1e-3);
    int w = 0, h = 0;
    SDL_GetWindowSize(front->window(), &w, &h);
    EXPECT_LE(w, screen.w);
    EXPECT_LE(h, screen.h);
    EXPECT_TRUE(log.contains("the window opens at scale"));
}

TEST_F(WindowTest, KeysFlyTheAircraftByHand) {
    open();
    host::VariableTable& vars = simulation.variables();
    key(SDLK_UP);
    key(SDLK_UP, true);   // the pilot's keys repeat while held
    key(SDLK_RIGHT);
    key(SDLK_PAGEUP);
    key(SDLK_EQUALS);
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(vars.number(var::pitch), -2.0);
    EXPECT_EQ(vars.number(var::bank), 5.0);
    EXPECT_NEAR(vars.number(var::verticalSpeed), 100 * 1.30048, 1e-9);
    EXPECT_EQ(vars.number(var::airspeed), 5.0);
    // The altitude follows the climb: 100 ft a minute for 6 seconds.
    const double altitude = vars.number(var::altitude);
    ASSERT_TRUE(frames(18 * 6));
    EXPECT_NEAR(vars.number(var::altitude) - altitude, 10.0, 1e-6);
}

TEST_F(WindowTest, AScenarioPlaysFrameByFrame) {
    const std::string text = "0.5 click " + window_test::kAltimeter + " 71 262\n"
                             "1 night\n"
                             "1.5 snapshot shot.png\n";
    ASSERT_EQ(host::parseScenario(text, "test.scn", log, scenario), 0);
    open();
    ASSERT_TRUE(frames(8));   // to 0.5 s
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
    EXPECT_FALSE(front->night());
    ASSERT_TRUE(frames(10));   // to 1.06 s
    EXPECT_TRUE(front->night());
    ASSERT_TRUE(frames(10));
    EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
    EXPECT_TRUE(log.contains("the scenario is over"));
}

TEST_F(WindowTest, F12WritesWhatTheWindowShows) {
    open();
    key(SDLK_F1);
    key(SDLK_F12);
    key(SDLK_F12);
    ASSERT_TRUE(frames(1));
    EXPECT_TRUE(front->overlay().keyList);
    EXPECT_TRUE(std::filesystem::exists(folder / "test_panel-001.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "test_panel-002.png"));
    cairo_surface_t* shot = cairo_image_surface_create_from_png((folder / "test_panel-001.png").c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(shot), 720);
    EXPECT_EQ(cairo_image_surface_get_height(shot), 320);
    cairo_surface_destroy(shot);
}

TEST_F(WindowTest, TheClickPlayersSetTheirSoundForTheMainWindow) {
    soundScriptBegin();
    open();
    click(kTimerStartX, kTimerStartY);
    ASSERT_TRUE(frames(1));
    char window[64];
    std::snprintf(window, sizeof window, "window %p", static_cast<void*>(front->window()));
    EXPECT_THAT(soundScriptLog(), HasSubstr(window));
    EXPECT_EQ(soundScriptPlayCount(), 1u);
    front.reset();
    EXPECT_EQ(platformForegroundWindow(), nullptr) << "a closed window is no one's foreground";
    soundSelectBackend(SoundBackendNone);
}

}  // namespace
