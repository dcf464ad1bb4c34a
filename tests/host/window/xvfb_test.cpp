// `panelhost fly`'s front end on a real X server: a virtual one (Xvfb) this
// program starts for itself on a free display, driven with synthetic SDL
// mouse, wheel and key events. What the X window shows, read back, is the
// panel's picture; the radio stack's window is shown and hidden with
// Shift+digit; the wheel turns the altimeter's knob; a tool tip has its
// words; full screen switches on and off. Skipped where Xvfb is not
// installed (scripts/setup.sh installs it).
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/ids.h"
#include "tests/host/window/window_fixture.h"

namespace {

constexpr const char* kRadios = "TALMIR-ZUNDA-Basic-Radios-2k2-v1s";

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
        if (program.empty()) {
            why_ = "Xvfb is not installed";
            return;
        }
        // A display number no other server uses.
        for (int n = 90 + int(::getpid() % 100); n < 400; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            struct stat st;
            if (::stat(socket.c_str(), &st) == 0 || ::stat(lock.c_str(), &st) == 0) continue;
            const std::string display = ":" + std::to_string(n);
            const pid_t pid = ::fork();
            if (pid == 0) {
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::dup2(null, 2);
                ::execl(program.c_str(), "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                        static_cast<char*>(nullptr));
                ::_exit(127);
            }
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                if (::stat(socket.c_str(), &st) == 0) {
                    pid_ = pid;
                    ::setenv("DISPLAY", display.c_str(), 1);
                    // Held for the program's life, so the X libraries SDL loads
                    // stay loaded and what they keep till exit is theirs by name.
                    ::setenv("SDL_VIDEODRIVER", "x11", 1);
                    SDL_InitSubSystem(SDL_INIT_VIDEO);
                    return;
                }
                if (::waitpid(pid, nullptr, WNOHANG) == pid) break;   // it gave up: try the next number
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        why_ = "Xvfb did not start";
    }

    static std::string find(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin:/bin";
        size_t at = 0;
        while (at <= folders.size()) {
            const size_t colon = std::min(folders.find(':', at), folders.size());
            const std::string candidate = folders.substr(at, colon - at) + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
            at = colon + 1;
        }
        return "";
    }

    pid_t pid_ = -1;
    std::string why_;
};

class OnXvfb : public window_test::WindowTest {
protected:
    void SetUp() override {
        if (!VirtualScreen::get().running()) GTEST_SKIP() << VirtualScreen::get().why();
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(panel.load(folder.write("xvfb.cfg",
                                            "[Window Titles]\nwindow00=Main panel\nwindow01=Radio stack\n"
                                            "[Window00]\nsize_mm=720,320\nbackground_color=46,50,54\n"
                                            "gauge00=" + window_test::kAltimeter + ", 0, 0, 308\n"
                                            "gauge01=" + window_test::kTimer + ", 420, 0, 294\n"
                                            "[Window01]\nsize_mm=502,144\nvisible=0\nwindow_pos=0.3,0.5\n"
                                            "gauge00=" + std::string(kRadios) + ", 0, 0, 502\n"),
                               {PANEL_GAUGE_DIR}))
            << firstLogLine();
        ASSERT_EQ(panel.errors(), 0) << firstLogLine();
    }
    void TearDown() override { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }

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
    // Pixels of what the X window shows that differ from the uploaded picture.
    int screenDiffers() {
        SDL_Renderer* renderer = SDL_GetRenderer(front->window());
        const SDL_Rect at = front->pictureRect();
        std::vector<uint32_t> shown(size_t(at.w) * size_t(at.h));
        if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGB888, shown.data(), at.w * 4) != 0) {
            ADD_FAILURE() << SDL_GetError();
            return -1;
        }
        int differ = 0;
        for (int y = 0; y < at.h; ++y) {
            for (int x = 0; x < at.w; ++x) differ += (shown[size_t(y) * at.w + x] & 0xFFFFFF) != pixel(x, y) ? 1 : 0;
        }
        return differ;
    }
};

TEST_F(OnXvfb, FlyOnARealXServer) {
    open();
    ASSERT_TRUE(frames(2));
    EXPECT_EQ(SDL_GetCurrentVideoDriver(), std::string("x11"));
    EXPECT_EQ(screenDiffers(), 0) << "the window shows the panel's picture";

    // Shift+1 shows the radio stack over the main window, again hides it.
    const uint32_t background = pixel(300, 250);
    keyWith(SDLK_1, KMOD_LSHIFT);
    EXPECT_NE(pixel(300, 250), background) << "the radios' face from (216, 160)";
    EXPECT_EQ(screenDiffers(), 0);
    keyWith(SDLK_1, KMOD_LSHIFT);
    EXPECT_EQ(pixel(300, 250), background);

    // The wheel on the altimeter's knob steps the setting.
    moveTo(47, 262);
    ASSERT_TRUE(frames(1));
    wheel(1);
    EXPECT_EQ(eventCount(key::pressureSettingUp), 1);
    wheel(-2);
    EXPECT_EQ(eventCount(key::pressureSettingDown), 2);

    // A resting pointer on the timer's buttons shows their tool tip.
    moveTo(420 + 177, 156);
    ASSERT_TRUE(frames(1));
    wallTime += host::window::FrontEnd::kToolTipDelay;
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(front->overlay().toolTip, "Timer: start and stop, reset");
    EXPECT_EQ(screenDiffers(), 0) << "the tip is on the screen too";

    // Full screen and back.
    keyWith(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(front->fullScreen());
    keyWith(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(front->fullScreen());
}

}  // namespace
