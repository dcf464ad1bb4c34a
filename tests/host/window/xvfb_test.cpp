// `panelhost fly` on a real X server, as a pilot flies it: a virtual one
// (Xvfb) this program starts for itself on a free display, the program run
// as a user runs it, and real X input sent with xdotool (through the XTEST
// extension, as a mouse and keyboard would). What the X screen shows, read
// back with XGetImage, is compared with pictures `panelhost render` makes of
// the same state: at the start, after a wheel turn on the altimeter's
// setting knob, and with the timer's tool tip drawn over it. The radio
// stack's window is a desktop window of its own, shown and hidden with
// Shift+1 and found by xdotool where window_pos= puts it; F11 switches full
// screen and back; Esc ends the flight. Skipped where Xvfb or xdotool is not
// installed (scripts/setup.sh installs both).
#include <cairo.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "host/window/overlays.h"
#include "tests/support/command_run.h"
#include "tests/host/window/x_screen.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kAltimeter = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
constexpr const char* kTimer = "TALMIR-ZUNDA-Timer-2k2-v1s";
constexpr const char* kRadios = "TALMIR-ZUNDA-Basic-Radios-2k2-v1s";
constexpr int kScreenW = 1280, kScreenH = 1024;

std::string find(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// One Xvfb for the program, started on first use.
class VirtualScreen {
public:
    static VirtualScreen& get() {
        static VirtualScreen screen;
        return screen;
    }
    bool running() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    ~VirtualScreen() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    VirtualScreen() {
        const std::string program = find("Xvfb");
        if (program.empty() || find("xdotool").empty()) {
            why_ = program.empty() ? "Xvfb is not installed" : "xdotool is not installed";
            return;
        }
        // A display number no other server uses.
        for (int n = 90 + int(::getpid() % 100); n < 400; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            struct stat st;
            if (::stat(socket.c_str(), &st) == 0 || ::stat(lock.c_str(), &st) == 0) continue;
            const std::string display = ":" + std::to_string(n);
            const std::string size = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
            const pid_t pid = ::fork();
            if (pid == 0) {
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::dup2(null, 2);
                ::execl(program.c_str(), "Xvfb", display.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
                        static_cast<char*>(nullptr));
                ::_exit(127);
            }
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < 10s) {
                if (::stat(socket.c_str(), &st) == 0) {
                    pid_ = pid;
                    ::setenv("DISPLAY", display.c_str(), 1);
                    return;
                }
                if (::waitpid(pid, nullptr, WNOHANG) == pid) break;   // it gave up: try the next number
                std::this_thread::sleep_for(20ms);
            }
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        why_ = "Xvfb did not start";
    }

    pid_t pid_ = -1;
    std::string why_;
};

using Picture = window_test::XPicture;

Picture fromCairo(cairo_surface_t* surface) {
    Picture p;
    cairo_surface_flush(surface);
    p.width = cairo_image_surface_get_width(surface);
    p.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return p;
}

// Pixels that differ by more than a step of rounding in any colour.
int differing(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF)) > 2) {
                ++n;
                break;
            }
        }
    }
    return n;
}

class FlyOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!VirtualScreen::get().running()) GTEST_SKIP() << VirtualScreen::get().why();
        panelFile = folder.write("xvfb.cfg", std::string("[Window Titles]\nwindow00=Main panel\nwindow01=Radio stack\n") +
                                                 "[Window00]\nsize_mm=720,320\nbackground_color=46,50,54\n"
                                                 "gauge00=" + kAltimeter + ", 0, 0, 308\n"
                                                 "gauge01=" + kTimer + ", 420, 0, 294\n"
                                                 "[Window01]\nsize_mm=502,144\nvisible=0\nwindow_pos=0.3,0.5\n"
                                                 "gauge00=" + kRadios + ", 0, 0, 502\n");
        // The server may take a moment to answer once its socket is there.
        ASSERT_TRUE(waitFor([&] {
            screen = std::make_unique<window_test::XScreen>();
            return screen->connected();
        }));
    }
    void TearDown() override {
        if (fly > 0) {
            ::kill(fly, SIGTERM);
            ::waitpid(fly, nullptr, 0);
        }
    }

    // The panel as `panelhost render` draws it after `seconds`, with a scenario's lines.
    Picture render(const std::string& name, const std::string& scenario = "") {
        std::string command = std::string(PANELHOST) + " render " + panelFile + " --gauges " + PANEL_GAUGE_DIR +
                              " --seconds 2 --out " + (folder / name);
        if (!scenario.empty()) command += " --scenario " + folder.write(name + ".scn", scenario);
        std::string output;
        EXPECT_EQ(panel_test::runCommand(command, output), 0) << output;
        cairo_surface_t* png = cairo_image_surface_create_from_png((folder / name + "/xvfb.png").c_str());
        Picture p = fromCairo(png);
        cairo_surface_destroy(png);
        return p;
    }

    void startFly() {
        const std::string log = folder / "fly.log";
        fly = ::fork();
        if (fly == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);   // no layout remembered from elsewhere
            ::unsetenv("SDL_VIDEODRIVER");
            // SDL's own renderer draws the window: no GL driver between.
            ::setenv("SDL_RENDER_DRIVER", "software", 1);
            // Under the sanitizers, the X libraries SDL loads keep a little
            // memory for the process's life and are unloaded as it quits, so
            // a leak check at exit cannot tell what it is; the front end's own
            // memory is checked in-process by window_tests.
            const char* asan = std::getenv("ASAN_OPTIONS");
            ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            ::execl(PANELHOST, "panelhost", "fly", panelFile.c_str(), "--gauges", PANEL_GAUGE_DIR, "--sound", "none",
                    "--out", folder.path().c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }

    // Runs xdotool; its output, and whether it succeeded.
    bool xdotool(const std::string& arguments, std::string& output) {
        return panel_test::runCommand("timeout 10 xdotool " + arguments, output) == 0;
    }
    bool xdotool(const std::string& arguments) {
        std::string ignored;
        return xdotool(arguments, ignored);
    }
    // The shown window whose title begins with `title`; 0 when there is none.
    unsigned long shownWindow(const std::string& title, bool wait) {
        std::string out;
        if (!xdotool(std::string("search ") + (wait ? "--sync " : "") + "--onlyvisible --name '^" + title + "'", out)) return 0;
        return std::strtoul(out.c_str(), nullptr, 10);
    }
    // Waits for `done` for up to five seconds.
    template <class Condition>
    bool waitFor(Condition done) {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 5s;) {
            if (done()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return done();
    }
    void key(const std::string& keys) { ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(main) + " key " + keys)); }

    Picture screenshot(unsigned long window) { return screen->grab(window); }
    // Pixels of what the window shows that differ from `expected`, once the
    // panel has had up to five seconds to draw what was just done.
    int differsFrom(unsigned long window, const Picture& expected) {
        int n = -1;
        waitFor([&] { return (n = differing(screenshot(window), expected)) == 0; });
        return n;
    }
    void geometry(unsigned long window, int& x, int& y, int& w, int& h) { screen->geometry(window, x, y, w, h); }

    TempFolder folder;
    std::string panelFile;
    std::unique_ptr<window_test::XScreen> screen;
    pid_t fly = -1;
    unsigned long main = 0;
};

TEST_F(FlyOnXvfb, APilotFliesThePanelWithTheMouseAndTheKeys) {
    const Picture start = render("start");
    const Picture raised = render("raised", "0.5 key pressure_setting_up\n");
    ASSERT_GT(start.width, 0);
    ASSERT_GT(differing(start, raised), 0) << "the setting shows on the altimeter";

    startFly();
    main = shownWindow("Main panel - xvfb.cfg", true);
    ASSERT_NE(main, 0u) << "the main window opens";
    EXPECT_EQ(shownWindow("Radio stack - xvfb.cfg", false), 0u) << "visible=0: hidden";
    EXPECT_EQ(differsFrom(main, start), 0) << "the screen shows what panelhost render draws";

    // Shift+1 shows the radio stack as a window of its own, where
    // window_pos= puts it on the screen; again hides it.
    key("shift+1");
    const unsigned long radios = shownWindow("Radio stack - xvfb.cfg", true);
    ASSERT_NE(radios, 0u);
    int x = 0, y = 0, w = 0, h = 0;
    geometry(radios, x, y, w, h);
    EXPECT_EQ(x, int(0.3 * kScreenW));
    EXPECT_EQ(y, int(0.5 * kScreenH));
    EXPECT_EQ(w, 502);
    key("shift+1");
    EXPECT_TRUE(waitFor([&] { return shownWindow("Radio stack - xvfb.cfg", false) == 0; })) << "hidden again";

    // A wheel turn up on the altimeter's setting knob raises the setting a step.
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(main) + " 47 262 click 4"));
    EXPECT_EQ(differsFrom(main, raised), 0);

    // Resting on the timer's buttons shows their tool tip: the picture is the
    // render with the tip drawn where the pointer is.
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(main) + " 597 156"));
    cairo_surface_t* expected = cairo_image_surface_create_from_png((folder / "raised/xvfb.png").c_str());
    cairo_t* cr = cairo_create(expected);
    host::window::Overlay tip;
    tip.toolTip = "Timer: start and stop, reset";
    tip.tipX = 597.5;
    tip.tipY = 156.5;
    host::window::drawOverlay(cr, tip, raised.width, raised.height);
    cairo_destroy(cr);
    const Picture withTip = fromCairo(expected);
    cairo_surface_destroy(expected);
    EXPECT_EQ(differsFrom(main, withTip), 0) << "the tip's words on the screen";

    // F11 switches the main window to full screen and back. (A desktop
    // without a window manager, as here, leaves its size alone: the log says
    // the switch was made.)
    key("F11");
    key("F11");

    // Esc ends the flight.
    key("Escape");
    int status = -1;
    EXPECT_TRUE(waitFor([&] { return ::waitpid(fly, &status, WNOHANG) == fly; }));
    fly = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(folder / "fly.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(log, testing::HasSubstr("Radio stack shown"));
    EXPECT_THAT(log, testing::HasSubstr("Main panel: full screen\nMain panel: full screen off\n"));
    EXPECT_THAT(log, testing::HasSubstr("simulated seconds flown"));
}

}  // namespace
