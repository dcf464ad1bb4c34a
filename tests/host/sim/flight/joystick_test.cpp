// Joysticks and game controllers flying the aircraft through SDL itself:
// virtual devices attached to SDL's joystick subsystem while `panelhost fly`'s
// front end runs on the dummy video driver. Their axes go through SDL's
// device-added and axis-motion events (a game controller's through SDL's
// controller mapping) to the elevator, ailerons, rudder and throttles, a
// stick at rest inside the dead zone leaving its control centred.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/sim/flight/flight_variables.h"
#include "host/window/front_end.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace {

const std::string kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";

class Sticks : public ::testing::Test, public panel_test::TestHost {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL drops joystick events while none of the program's windows has
        // the keyboard focus, and the dummy driver's never has it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_TRUE(panel.load(folder.write("stick.cfg", "[Window00]\nsize_mm=320,320\nvisible=1\ngauge00=" + kAltimeter +
                                                             ", 0, 0, 308\n"),
                               {PANEL_GAUGE_DIR}));
        host::window::FrontEndOptions options;
        options.out = folder.path();
        options.wallClock = [] { return 1000.0; };
        std::string why;
        front = host::window::FrontEnd::open(panel, simulation, nullptr, options, why);
        ASSERT_NE(front, nullptr) << why;
        ASSERT_TRUE(front->step());
    }
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        front.reset();
    }

    // Attaches a virtual device of the type and axes given and lets the
    // front end see it arrive; the device for setting its axes.
    SDL_Joystick* attach(SDL_JoystickType type, int axes, int buttons) {
        device = SDL_JoystickAttachVirtual(type, axes, buttons, 0);
        EXPECT_GE(device, 0) << SDL_GetError();
        if (device < 0) return nullptr;
        SDL_Joystick* joystick = SDL_JoystickOpen(device);   // shared with the front end's own opening
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        front->step();
        return joystick;
    }
    // Sets the axes and runs a frame, whose events carry the motion to the pilot.
    void move(SDL_Joystick* joystick, std::initializer_list<std::pair<int, int>> axes) {
        for (const auto& [axis, value] : axes) {
            ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(value)), 0) << SDL_GetError();
        }
        ASSERT_TRUE(front->step());
    }
    double get(int32_t id) { return simulation.variables().number(id); }

    TempFolder folder;
    host::Panel panel{host};
    std::unique_ptr<host::window::FrontEnd> front;
    int device = -1;
};

// Half travel past the dead zone: (0.5 - 0.05) / 0.95 of the control's travel.
constexpr double kHalf = (16384.0 / 32767.0 - 0.05) / 0.95 * 16384;

// A flight stick: stick sideways and fore and aft, the throttle lever
// (forward, negative, is open), the twist for the rudder.
TEST_F(Sticks, AJoystickMovesTheControlsThroughItsDeadZone) {
    SDL_Joystick* stick = attach(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 4, 2);
    ASSERT_NE(stick, nullptr);
    ASSERT_FALSE(SDL_IsGameController(device)) << "a plain joystick, not a mapped controller";
    simulation.variables().set(host::flightvar::engaged, 1);

    move(stick, {{0, 16384}, {1, -16384}, {2, -32768}, {3, 32767}});
    EXPECT_NEAR(get(host::flightvar::aileron), kHalf, 1);    // right roll
    EXPECT_NEAR(get(host::flightvar::elevator), -kHalf, 1);  // pushed forward: nose down
    EXPECT_EQ(get(var::engine1Throttle), 16384);             // lever forward: full
    EXPECT_EQ(get(var::engine2Throttle), 16384);
    EXPECT_EQ(get(host::flightvar::rudder), -16384);         // twist right: right rudder

    // Within the dead zone (5% of the travel) each control is centred; the
    // throttle lever at the middle of its travel is half open.
    move(stick, {{0, 1600}, {1, -1600}, {2, 0}, {3, -1600}});
    EXPECT_EQ(get(host::flightvar::aileron), 0);
    EXPECT_EQ(get(host::flightvar::elevator), 0);
    EXPECT_EQ(get(host::flightvar::rudder), 0);
    EXPECT_EQ(get(var::engine1Throttle), 8192);

    // Just outside it the control moves off centre, the other way too.
    move(stick, {{0, -1700}, {1, 1700}});
    EXPECT_LT(get(host::flightvar::aileron), 0);
    EXPECT_GT(get(host::flightvar::elevator), 0);
    EXPECT_LT(get(host::flightvar::aileron), -10);
    SDL_JoystickClose(stick);
}

// A game controller through SDL's mapping: the left stick is the control
// column, the right stick's sideways travel the rudder, the right trigger
// the throttles; its own joystick events are not taken twice.
TEST_F(Sticks, AGameControllerFliesByItsMappedSticksAndTrigger) {
    SDL_Joystick* pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(SDL_IsGameController(device)) << "SDL maps a virtual controller";
    simulation.variables().set(host::flightvar::engaged, 1);

    move(pad, {{SDL_CONTROLLER_AXIS_LEFTX, -16384}, {SDL_CONTROLLER_AXIS_LEFTY, 32767},
               {SDL_CONTROLLER_AXIS_RIGHTX, -32768}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767}});
    EXPECT_NEAR(get(host::flightvar::aileron), -kHalf, 1);   // left roll
    EXPECT_EQ(get(host::flightvar::elevator), 16384);        // pulled back: nose up
    EXPECT_EQ(get(host::flightvar::rudder), 16384);          // left rudder
    EXPECT_EQ(get(var::engine1Throttle), 16384);             // trigger fully in: full
    EXPECT_EQ(get(var::engine2Throttle), 16384);

    // Sticks at rest within the dead zone, the trigger let go: centred
    // controls and closed throttles.
    move(pad, {{SDL_CONTROLLER_AXIS_LEFTX, 1000}, {SDL_CONTROLLER_AXIS_LEFTY, -1000},
               {SDL_CONTROLLER_AXIS_RIGHTX, 1000}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768}});
    EXPECT_EQ(get(host::flightvar::aileron), 0);
    EXPECT_EQ(get(host::flightvar::elevator), 0);
    EXPECT_EQ(get(host::flightvar::rudder), 0);
    EXPECT_EQ(get(var::engine1Throttle), 0);
    SDL_JoystickClose(pad);
}

}  // namespace
