// `panelhost fly` run in-process: its command-line errors, the message
// without a display, and a whole run on the dummy drivers that plays a
// scenario in real time until a quit arrives.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "host/app/commands.h"
#include "host/window/window_layout.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"
#include "tests/host/window/window_fixture.h"

namespace {

using testing::HasSubstr;

using panel_test::CommandRun;

// Calls the fly command inside the test process and examines its status and its two captured
// output streams. Because there is no child process, the environment variables a test sets are the
// ones the command and SDL read, and they stay set for later tests unless they are put back. The
// command does not return until the flight ends, so the full run needs a second thread to send the
// quit.
CommandRun fly(std::vector<std::string> args) { return panel_test::runInProcess(flyCommand, "fly", std::move(args)); }

// The named panel files do not exist, so these errors have to come from reading the arguments
// alone. Both ways of giving a value are covered, "--scale 0" and "--scale=17", and those two also
// lie just outside the permitted range.
TEST(FlyCommand, CommandLineErrorsSayWhatToDo) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "give the panel file to fly, e.g. panels/airliner.cfg"},
        {{"a.cfg", "b.cfg"}, "one panel file at a time"},
        {{"a.cfg", "--sound", "loud"}, "--sound takes sdl or none, not \"loud\""},
        {{"a.cfg", "--sound"}, "--sound needs a value"},
        {{"a.cfg", "--scale", "0"}, "--scale takes a number above 0 and at most 16"},
        {{"a.cfg", "--scale=17"}, "--scale takes a number above 0 and at most 16"},
        {{"a.cfg", "--rate", "5000"}, "--rate takes frames per second from 1 to 1000"},
        {{"a.cfg", "--rate", "fast"}, "--rate takes a number, not \"fast\""},
        {{"a.cfg", "--frames", "3"}, "unknown option \"--frames\""},
    };
    for (const auto& c : cases) {
        const CommandRun run = fly(c.args);
        // A failing case is identified by its expected message, since the table has no names.
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_THAT(run.err, HasSubstr(std::string("panelhost fly: ") + c.says)) << run.err;
        EXPECT_THAT(run.err, HasSubstr("see panelhost fly --help"));
    }
    const CommandRun help = fly({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("usage: panelhost fly PANEL"));
    EXPECT_THAT(help.out, HasSubstr("Page Up / Down"));
    EXPECT_THAT(help.out, HasSubstr("Esc, Q"));
}

// Sound opens only once the panel and the display are good, so neither
// failure is preceded by sound lines, even with --verbose.
TEST(FlyCommand, WithoutADisplayItSaysToRenderInsteadBeforeAnySound) {
    TempFolder folder;
    const std::string panel = folder.write("test_panel.cfg", window_test::testPanel());
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Asking for SDL sound with --verbose matters: without them the missing sound lines would
    // prove nothing about when sound is opened.
    const CommandRun run = fly({panel, "--sound", "sdl", "--verbose", "--gauges", PANEL_FIXTURE_DIR});
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The command line itself is correct, so the status is 1 and not 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("panelhost fly: no display (SDL: "));
    EXPECT_THAT(run.err, HasSubstr("); use panelhost render for headless pictures"));
    EXPECT_THAT(run.err, HasSubstr("  2. " + std::string(PANEL_FIXTURE_DIR) + " (--gauges)\n"));
    EXPECT_THAT(run.err, testing::Not(HasSubstr("sound")));

    // The second failure comes earlier still, at a panel file that is not there, and must be just
    // as silent about sound.
    const CommandRun missing = fly({(folder / "nothing.cfg"), "--sound", "sdl", "--verbose"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, testing::Not(HasSubstr("sound")));
}

TEST(FlyCommand, PlaysAScenarioInRealTimeUntilQuit) {
    TempFolder folder;
    const std::string panel = folder.write("test_panel.cfg", window_test::testPanel());
    // The snapshot is both the scenario's one command and the signal the other thread waits for.
    const std::string scenario = folder.write("flight.scn", "0.2 snapshot early.png\n");
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);   // the layout is remembered there

    // Asks to quit once the snapshot is there; SDL_PushEvent may be called
    // from any thread.
    std::atomic<bool> done{false};
    // Started before fly, which holds this thread until it has been told to quit.
    std::thread quitter([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!done) {
            // The 20 seconds are a way out if the snapshot never appears: the flight still ends,
            // and the file check below fails instead of the test hanging.
            if (std::filesystem::exists(folder / "early.png") ||
                std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                // The push is repeated every 20 ms until fly has returned, so a quit that SDL
                // could not yet take or that was discarded is followed by another.
                SDL_PushEvent(&quit);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const auto started = std::chrono::steady_clock::now();
    const CommandRun run = fly({panel, "--scenario", scenario, "--out", folder.path(), "--gauges", PANEL_GAUGE_DIR,
                                "--gauges", PANEL_FIXTURE_DIR});
    // Includes starting and closing the window as well as the flight, so it can only be compared
    // with a lower bound.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Set once fly has returned, and followed by the join, because the thread uses this flag and
    // the folder by reference, and destroying a thread that was not joined ends the process.
    done = true;
    quitter.join();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The audio driver named above does not exist, so success here also shows that a flight goes
    // on without sound.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "early.png"));
    EXPECT_THAT(run.err, HasSubstr("the gauges play no sound"));
    EXPECT_THAT(run.err, testing::Not(HasSubstr("through the"))) << "the driver is named only with --verbose";
    EXPECT_THAT(run.out, HasSubstr("simulated seconds flown"));
    // The file's place depends on XDG_CONFIG_HOME, so both checks have to come before that
    // variable is removed.
    EXPECT_TRUE(std::filesystem::exists(host::window::layoutFileFor(panel))) << "the window layout is remembered";
    EXPECT_EQ(host::window::layoutFileFor(panel).rfind(folder / "config/panelhost/layouts/", 0), 0u);
    ::unsetenv("XDG_CONFIG_HOME");
    // The snapshot at 0.2 simulated seconds waited for 0.2 seconds of wall clock.
    EXPECT_GE(wall, 0.15);
}

}  // namespace
