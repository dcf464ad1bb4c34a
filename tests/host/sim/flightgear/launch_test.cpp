// Starting FlightGear: the command line panelhost gives fgfs, the peer's
// address read from the command line, and the messages when a program is
// missing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/sim/flightgear/launch.h"

namespace {

using namespace host::flightgear;

TEST(Launch, TheOptionsPointFlightGearAtUs) {
    FeedSettings settings;
    settings.peer.port = 5500;
    const auto options = flightGearOptions(settings, "127.0.0.1", defaultFlight());
    ASSERT_GE(options.size(), 6u);
    ASSERT_EQ(options[0].rfind("--data=", 0), 0u);
    // substr(7) cuts off the seven characters of "--data=", leaving the folder, which must hold
    // the protocol file that the --generic option names at its end.
    EXPECT_TRUE(std::filesystem::is_regular_file(options[0].substr(7) + "/Protocol/panelhost.xml")) << options[0];
    EXPECT_EQ(options[1], "--generic=socket,out,20,127.0.0.1,5500,udp,panelhost");
    EXPECT_EQ(options[2], "--telnet=5501");
    EXPECT_EQ(options[3], "--aircraft=c172p");
    EXPECT_EQ(options[4], "--airport=KOAK");
    EXPECT_EQ(options[5], "--runway=29");
}

TEST(Launch, TheCommandLineIsShownQuotedAsTyped) {
    // Only arguments with a space or a quote are quoted. Inside single quotes a shell has no
    // escape, so the quote in "it's" closes the string, adds an escaped quote and opens it again.
    EXPECT_EQ(commandText({"/usr/games/fgfs", "--airport=KOAK", "-screen 0 1x1", "it's"}),
              "/usr/games/fgfs --airport=KOAK '-screen 0 1x1' 'it'\\''s'");
}

TEST(Launch, AMissingProgramIsSaidSo) {
    EXPECT_EQ(findProgram("panelhost-no-such-program"), "");
    EXPECT_NE(findProgram("sh"), "");
    pid_t pid = 0;
    std::string error;
    // A program that cannot be run has to be reported by startProgram itself, not left for the
    // caller to find as a child that ended at once.
    EXPECT_FALSE(startProgram({"/nonexistent/fgfs"}, pid, error));
    EXPECT_NE(error.find("cannot start /nonexistent/fgfs"), std::string::npos) << error;
}

TEST(Launch, AStartedProgramIsStoppedWithItsGroup) {
    pid_t pid = 0;
    std::string error;
    // The shell leaves one sleep in the background, so stopping `pid` alone would let that one run
    // on for its 30 seconds.
    ASSERT_TRUE(startProgram({"sh", "-c", "sleep 30 & sleep 30"}, pid, error)) << error;
    stopProgram(pid, 2.0);
    // Nothing of its group is left once the killed child is reaped, which
    // is the system's to do and may take it a moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Signal 0 sends nothing and only asks whether the group exists; the negative number means the
    // group led by `pid`, so startProgram must have made the child a group leader. Killed but
    // unreaped processes still count, hence the wait, bounded at five seconds.
    while (kill(-pid, 0) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(kill(-pid, 0), 0);
}

TEST(Launch, AStartedProgramsMessagesGoToItsLogFile) {
    const std::string folder = testing::TempDir() + "launch_log";
    std::filesystem::create_directories(folder);
    const std::string log = folder + "/fgfs.log";
    {
        std::ofstream old(log);
        // Longer than the new output, so both appending to the old file and writing over its start
        // would leave some of this text behind.
        old << "the last run's messages\n";
    }
    pid_t pid = 0;
    std::string error;
    ASSERT_TRUE(startProgram({"sh", "-c", "echo out; echo err >&2"}, pid, error, log)) << error;
    int status = 0;
    // The log is complete only once the shell has ended, so it is read after this wait, which also
    // reaps the child.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "out\nerr\n") << "made anew, both streams";

    // The program could run here; the log's missing folder alone makes the start fail, as
    // startProgram does not create it.
    EXPECT_FALSE(startProgram({"sh", "-c", "true"}, pid, error, folder + "/no/such/folder/fgfs.log"));
    EXPECT_NE(error.find("cannot write its messages to"), std::string::npos) << error;

    ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    // Asking for the path also creates the panelhost folder under the cache folder, which the next
    // line checks.
    EXPECT_EQ(flightGearLogPath(), folder + "/panelhost/fgfs.log");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/panelhost"));
    ::unsetenv("XDG_CACHE_HOME");
}

TEST(Endpoints, HostAndPortAreRead) {
    struct Case {
        const char* text;
        bool good;
        const char* shown;
    };
    // Text without a port keeps the port already in the endpoint, 5500 here. Ports 0 and 65535 are
    // both refused, as are trailing characters, an empty host and a name that does not resolve;
    // names under .invalid are reserved never to.
    for (const Case& c : std::vector<Case>{{"127.0.0.1", true, "127.0.0.1:5500"},
                                           {"127.0.0.1:6000", true, "127.0.0.1:6000"},
                                           {"localhost:6000", true, "localhost:6000"},
                                           {"127.0.0.1:0", false, ""},
                                           {"127.0.0.1:65535", false, ""},
                                           {"127.0.0.1:12x", false, ""},
                                           {":6000", false, ""},
                                           {"no.such.host.invalid:6000", false, ""}}) {
        Endpoint e;
        e.port = 5500;
        std::string error;
        EXPECT_EQ(parseEndpoint(c.text, e, error), c.good) << c.text << ": " << error;
        if (c.good) {
            EXPECT_EQ(e.text, c.shown);
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

}  // namespace
