// The window's parts on their own: the drawn arrow cursors point their way,
// the pilot's keys step and limit their variables and fly a coordinated
// turn, and the sound choice falls back to none, saying so once.
#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/ids.h"
#include "host/sim/flight/flight_variables.h"
#include "host/sim/simulation.h"
#include "host/window/cursors.h"
#include "host/window/pilot.h"
#include "host/window/window_sound.h"
#include "platform/sound.h"

namespace {

using host::window::Pilot;
using host::window::PilotInput;
using testing::HasSubstr;

// A pixel of the cursor picture, with y growing downwards.
struct Point {
    int x, y;
};

TEST(WindowCursors, ArrowsPointTheWayTheirAreasSay) {
    // For each direction: a point near the tip and one on the shaft are
    // painted; points beside the tip and beside the shaft are not.
    const struct {
        Cursor direction;
        // As y grows downwards, an arrow pointing up has its tip at the smaller y: tip (12, 4),
        // shaft (12, 20).
        Point tip, shaft;
        Point clear[3];
    } cases[] = {
        {CursorUp, {12, 4}, {12, 20}, {{3, 3}, {3, 20}, {20, 20}}},
        {CursorDown, {12, 19}, {12, 3}, {{3, 20}, {3, 3}, {20, 3}}},
        {CursorLeft, {4, 12}, {20, 12}, {{3, 3}, {20, 3}, {20, 20}}},
        {CursorRight, {19, 12}, {3, 12}, {{20, 3}, {3, 3}, {3, 20}}},
    };
    for (const auto& c : cases) {
        cairo_surface_t* s = host::window::drawArrowCursor(c.direction);
        ASSERT_EQ(cairo_image_surface_get_width(s), host::window::kArrowCursorSize);
        // Cairo may hold back drawing, so the surface is flushed before its bytes are read
        // directly.
        cairo_surface_flush(s);
        auto alpha = [&](Point p) {
            // The stride counts bytes and may include padding, so the row is found on the byte
            // pointer and only then read as 32-bit pixels, whose top byte is the alpha.
            const unsigned char* row = cairo_image_surface_get_data(s) + p.y * cairo_image_surface_get_stride(s);
            return reinterpret_cast<const uint32_t*>(row)[p.x] >> 24;
        };
        EXPECT_EQ(alpha(c.tip), 255u) << c.direction;
        EXPECT_EQ(alpha(c.shaft), 255u) << c.direction;
        for (Point p : c.clear) EXPECT_EQ(alpha(p), 0u) << c.direction << " at " << p.x << "," << p.y;
        cairo_surface_destroy(s);
    }
}

// Each test gets a fresh fixture. The members are built in the order declared, so the log must
// stand before the simulation that takes it, and the simulation before the pilot.
class PilotTest : public ::testing::Test {
protected:
    double get(int32_t id) { return sim.variables().number(id); }
    host::CapturedLog log;
    host::Simulation sim{log};
    Pilot pilot{sim};
};

TEST_F(PilotTest, EachKeyStepsItsVariableWithinItsLimits) {
    constexpr double kFootPerMinute = 1.30048;   // vertical speed units
    const struct {
        PilotInput input;
        int32_t variable;
        // The vertical speed is kept in its own units: one step of 100 feet a minute is 130.048,
        // and the limit of 6000 is 7802.88.
        double once, limit;   // after one step from 0, and after many
    } cases[] = {
        {PilotInput::PitchUp, var::pitch, 1, 30},
        {PilotInput::PitchDown, var::pitch, -1, -30},
        {PilotInput::BankRight, var::bank, 5, 60},
        {PilotInput::BankLeft, var::bank, -5, -60},
        {PilotInput::Climb, var::verticalSpeed, 100 * kFootPerMinute, 6000 * kFootPerMinute},
        {PilotInput::Descend, var::verticalSpeed, -100 * kFootPerMinute, -6000 * kFootPerMinute},
        {PilotInput::Faster, var::airspeed, 5, 400},
        {PilotInput::Slower, var::airspeed, 0, 0},   // no airspeed below 0
    };
    for (const auto& c : cases) {
        // The expected values count from 0, so what the previous case left is cleared first.
        sim.variables().reset();
        pilot.apply(c.input);
        EXPECT_NEAR(get(c.variable), c.once, 1e-9) << int(c.input);
        // Enough presses to pass every limit: the longest way is the airspeed's, 400 / 5 = 80
        // steps, and the vertical speed needs 60. The presses beyond that show that the value
        // stays at its limit.
        for (int i = 0; i < 200; ++i) pilot.apply(c.input);
        EXPECT_NEAR(get(c.variable), c.limit, 1e-9) << int(c.input);
    }
    // The last case left the airspeed at 0, so both are given values here: a pitch that Level must
    // clear and an airspeed it must leave.
    sim.variables().set(var::pitch, 7);
    sim.variables().set(var::airspeed, 100);
    pilot.apply(PilotInput::Level);
    EXPECT_EQ(get(var::pitch), 0.0);
    EXPECT_EQ(get(var::bank), 0.0);
    EXPECT_EQ(get(var::verticalSpeed), 0.0);
    EXPECT_EQ(get(var::airspeed), 100.0) << "level flight keeps the airspeed";
}

TEST_F(PilotTest, FlyingByHandClimbsAndTurnsAsTheKeysSay) {
    // Untouched, the pilot moves nothing.
    sim.variables().set(var::verticalSpeed, 1000 * 1.30048);
    // A climb is already set, and ten seconds of it would add about 167 feet. The altitude stays
    // at 0 because no key has been applied yet.
    pilot.fly(10);
    EXPECT_EQ(get(var::altitude), 0.0);

    // 120 knots in a 25-degree bank: g tan(25) / 61.73 m/s = 4.245 degrees a
    // second, 1.415 standard rates.
    sim.variables().set(var::airspeed, 120);
    // Two seconds at about 4.244 degrees a second turn 8.49 degrees, so starting from 358 the
    // heading crosses north and ends near 6.49.
    sim.variables().set(var::heading, 358);
    // Five steps of 5 degrees make the 25-degree bank, and they also put the pilot in control, so
    // the next call moves the aircraft.
    for (int i = 0; i < 5; ++i) pilot.apply(PilotInput::BankRight);
    pilot.fly(2);
    // Knots become metres a second through 1852 / 3600; g tan(bank) / speed is then in radians a
    // second, turned into degrees at the end.
    const double rate = 9.80665 * std::tan(25 * M_PI / 180) / (120 * 1852.0 / 3600) * 180 / M_PI;
    EXPECT_NEAR(rate, 4.245, 1e-3);
    // A standard rate of 3 degrees a second reads 1024, so this turn reads about 1449.
    EXPECT_NEAR(get(var::turnRate), rate * 1024 / 3, 1e-6);
    EXPECT_NEAR(get(var::heading), 358 + 2 * rate - 360, 1e-9) << "wraps past north";
    EXPECT_NEAR(get(var::altitude), 1000.0 * 2 / 60, 1e-9);

    // Slower than a turning speed, the bank turns nothing.
    sim.variables().set(var::airspeed, 20);
    // The bank is still 25 degrees and the turn rate still holds the last turn's value, so this
    // call has to write the 0 itself.
    pilot.fly(1);
    EXPECT_EQ(get(var::turnRate), 0.0);
}

TEST_F(PilotTest, WithAnOutsideSimulatorTheKeysMoveItsControlsNotTheAttitude) {
    // A source that does nothing: whatever changes below comes from the pilot, and being attached
    // is enough to change what the keys do.
    struct Outside : host::LiveSource {
        void step(host::Simulation&, double) override {}
        void keyEvent(host::Simulation&, uint32_t, int32_t) override {}
    } outside;
    sim.attachLiveSource(&outside);
    sim.variables().set(var::verticalSpeed, 1000 * 1.30048);
    pilot.apply(PilotInput::PitchUp);
    pilot.apply(PilotInput::BankRight);
    pilot.fly(10);
    EXPECT_GT(get(host::flightvar::elevator), 0.0);
    EXPECT_GT(get(host::flightvar::aileron), 0.0);
    EXPECT_EQ(get(var::pitch), 0.0);
    EXPECT_EQ(get(var::bank), 0.0);
    EXPECT_EQ(get(var::altitude), 0.0) << "the outside simulator flies, the keys do not climb";
    pilot.apply(PilotInput::FlightModel);
    EXPECT_EQ(get(host::flightvar::engaged), 1.0) << "F still switches our own model's variable";
    // The source is local to this test while the simulation belongs to the fixture and outlives
    // it, so it is detached before it goes.
    sim.attachLiveSource(nullptr);
}

TEST(WindowSound, NoneOpensNoDeviceAndAMissingDeviceFallsBackToNoneOnce) {
    host::CapturedLog log;
    EXPECT_EQ(host::window::soundChoiceNamed("sdl"), host::window::SoundChoice::Device);
    EXPECT_EQ(host::window::soundChoiceNamed("none"), host::window::SoundChoice::None);
    EXPECT_EQ(host::window::soundChoiceNamed("alsa"), std::nullopt);

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's dummy driver opens without sound hardware, so the device path can succeed on any
    // machine.
    EXPECT_EQ(host::window::chooseSound(host::window::SoundChoice::Device, log), host::window::SoundChoice::Device);
    EXPECT_EQ(soundCurrentBackend(), SoundBackendDevice);
    EXPECT_STREQ(soundDeviceDriver(), "dummy");
    EXPECT_TRUE(log.lines.empty()) << "the device's opening is said only when verbose";
    host::window::closeSound();
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
    // The last argument asks for the verbose line. Choosing None next closes the device without a
    // word, which leaves exactly one line in the log.
    EXPECT_EQ(host::window::chooseSound(host::window::SoundChoice::Device, log, true), host::window::SoundChoice::Device);
    EXPECT_EQ(host::window::chooseSound(host::window::SoundChoice::None, log), host::window::SoundChoice::None);
    EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].text, HasSubstr("through the dummy driver"));

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log.lines.clear();
    // The log is not cleared between the two tries, so the count of one below covers both.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(host::window::chooseSound(host::window::SoundChoice::Device, log), host::window::SoundChoice::None);
        EXPECT_EQ(soundCurrentBackend(), SoundBackendNone);
    }
    ASSERT_EQ(log.lines.size(), 1u) << "said once";
    EXPECT_EQ(log.lines[0].severity, host::Severity::Warning);
    EXPECT_THAT(log.lines[0].text, HasSubstr("the gauges play no sound"));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
