// panelhost render: runs a panel headless on the frame clock, plays a
// scenario, and writes the scenario's snapshots and the last frame as PNG,
// and with --video the whole run as a video with its sound.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app/command_line.h"
#include "host/app/commands.h"
#include "host/app/navaids.h"
#include "host/core/host.h"
#include "host/core/plugin_calls.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/panel/plugin_search.h"
#include "host/render/fonts.h"
#include "host/render/panel_canvas.h"
#include "host/render/png.h"
#include "host/render/renderer.h"
#include "host/sim/clock.h"
#include "host/sim/simulation.h"
#include "host/scenario/scenario.h"
#include "host/video/video_format.h"
#include "host/video/video_loader.h"
#include "host/window/design_overlay.h"
#include "host/window/panel_picture.h"
#include "platform/sound_capture.h"

namespace {

namespace fs = std::filesystem;

// The limit itself is allowed. The size a window ends up with is checked separately against
// kLargestCanvas once the panel is laid out.
constexpr double kHighestScale = 16.0;
constexpr int kLargestCanvas = 16384;            // device pixels a side
constexpr uint64_t kMostFrames = 1000000000;     // about 1.6 years at 18 per second
constexpr uint64_t kProgressFrom = 2000;         // frames; shorter runs show no progress bar
constexpr double kShortestTimed = 0.1;           // seconds of wall clock a frame rate is given for

// The arguments fill the conversions in order of appearance: plug-in folder, the rest of the
// --verbose line (empty here), the default video quality, the watchdog's seconds and the plug-in
// failure status. The order has to change with the text.
void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: panelhost render PANEL [--scenario FILE] [--seconds T | --frames N] [--out DIR]\n"
                 "                        [--scale F] [--night] [--gauges DIR]... [--rate N]\n"
                 "                        [--sound-out FILE.wav] [--navaids FILE] [--watchdog S]\n"
                 "                        [--video FILE.mp4|FILE.webm [--fps N] [--video-quality Q]]\n"
                 "                        [--design] [--verbose]\n"
                 "\n"
                 "Runs the panel file PANEL headless and writes PNG pictures: each snapshot the\n"
                 "scenario takes, and the last frame as DIR/<panel name>.png.\n"
                 "\n"
                 "  --scenario FILE  plays a scenario (docs/scenarios.md); the run lasts until its\n"
                 "                   last action is over, unless --seconds or --frames say otherwise\n"
                 "  --seconds T      runs T seconds of simulated time (default: the scenario's\n"
                 "                   length, or 1 second without one)\n"
                 "  --frames N       runs N frames\n"
                 "  --out DIR        where the pictures go (default: the current folder; made if missing)\n"
                 "  --scale F        device pixels per design unit of the panel (default 1, at most 16)\n"
                 "  --night          starts at night (the scenario's day and night lines switch it)\n"
                 "  --gauges DIR     looks for plug-ins in DIR after the panel file's own folder and\n"
                 "                   before the default folder; may be given more than once, the\n"
                 "                   folders searched in the order given (default folder:\n"
                 "                   %s)\n"
                 "  --design         draws the design overlay on every picture: each gauge's box\n"
                 "                   and name, each click area outlined with its cursor\n"
                 "  --verbose        prints the plug-in search path%s\n"
                 "  --rate N         frames per simulated second (default 18, from 1 to 1000)\n"
                 "  --sound-out FILE.wav\n"
                 "                   mixes every sound the gauges play, at its simulated time, into\n"
                 "                   FILE.wav (16-bit stereo, 44100 Hz, as long as the run)\n"
                 "  --video FILE     writes the run as a video, one picture a frame, with the sound\n"
                 "                   --sound-out would capture as its sound track: FILE.mp4 is\n"
                 "                   H.264 (libx264, preset veryfast) with AAC sound at 44100 Hz,\n"
                 "                   FILE.webm is VP9 (libvpx, real-time) with Opus at 48000 Hz;\n"
                 "                   a key frame every 2 s, the pictures 4:2:0 at an even size.\n"
                 "                   Snapshots, the last frame and --sound-out are written too,\n"
                 "                   and Ctrl+C ends the run with the video complete to there\n"
                 "  --fps N          pictures a second of the video, the frame rate the run steps\n"
                 "                   simulated time at (the same as --rate)\n"
                 "  --video-quality Q\n"
                 "                   from 1 (smallest file) to 10 (closest to the pictures), default\n"
                 "                   %d: rate factor 40 down to 10 for H.264 (17 at 8), 56 down to 16\n"
                 "                   for VP9, sound 64 to 192 kbit/s\n"
                 "  --navaids FILE   the radio world's stations: a nav.dat file (version 810, plain\n"
                 "                   or gzip); default the scenario's or panel's, else the Bay area's\n"
                 "  --watchdog S     ends the run when plug-in code has run S seconds without\n"
                 "                   returning (default %g; 0 turns the watchdog off)\n"
                 "\n"
                 "A plug-in that crashes, aborts, hangs or calls exit() ends the run with a message\n"
                 "naming it, its gauge and routine and the panel line that placed it, and status %d.\n"
                 "Simulated time advances 1/rate seconds a frame, whatever the machine's speed,\n"
                 "so a run gives the same pictures every time. Panel files: docs/panel-files.md;\n"
                 "videos: docs/video.md.\n",
                 host::builtGaugeFolder(), "", host::video::kDefaultQuality, host::kDefaultWatchdogSeconds,
                 host::kPluginFailedStatus);
}

int badUsage(const std::string& message) {
    std::fprintf(stderr, "panelhost render: %s; see panelhost render --help\n", message.c_str());
    return 2;
}

// The parsed command line. The optional members tell "not given" from a value, which renderCommand
// and the checks at the end of parseOptions need; for the strings, empty means not given.
struct Options {
    std::string panel;
    std::string scenario;
    std::string navaids;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::string out = ".";
    double scale = 1.0;
    bool night = false;
    bool verbose = false;
    bool design = false;
    std::vector<std::string> gauges;
    double rate = host::FrameClock::kDefaultRate;
    std::string soundOut;
    double watchdog = host::kDefaultWatchdogSeconds;
    std::string video;
    std::optional<double> fps;
    int videoQuality = host::video::kDefaultQuality;
    // Tells an explicit --rate from the default, so that --fps conflicts with a rate the user
    // typed and not with the default 18.
    bool rateGiven = false;
};

// Returns -1 when the options are good, else the exit status after a message.
int parseOptions(int argc, char** argv, Options& o, bool& help) {
    host::app::CommandLine line(argc, argv);
    while (line.next()) {
        const std::string arg = line.word();
        std::string v;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return 0;
        } else if (arg == "--night") {
            o.night = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--design") {
            o.design = true;
        } else if (arg == "--navaids") {
            if (!line.value(v) || v.empty()) return badUsage(arg + " needs a file name");
            o.navaids = v;
        } else if (arg == "--scenario" || arg == "--out" || arg == "--gauges" || arg == "--seconds" ||
                   arg == "--frames" || arg == "--scale" || arg == "--rate" || arg == "--sound-out" ||
                   arg == "--watchdog" || arg == "--video" || arg == "--fps" || arg == "--video-quality") {
            if (!line.value(v)) return badUsage(arg + " needs a value");
            // Empty values are refused for this whole group, so later code can take an empty
            // string to mean the option was absent.
            if (v.empty()) return badUsage(arg + " needs a value, not an empty one");
            double n = 0;
            if (arg == "--scenario") {
                o.scenario = v;
            } else if (arg == "--out") {
                o.out = v;
            } else if (arg == "--gauges") {
                o.gauges.push_back(v);
            } else if (arg == "--sound-out") {
                o.soundOut = v;
            } else if (arg == "--video") {
                o.video = v;
            } else if (!host::parseDecimal(v, n)) {
                return badUsage(arg + " takes a number, not \"" + v + "\"");
            } else if (arg == "--seconds") {
                // !(n > 0) refuses NaN along with zero and negative times.
                if (!(n > 0) || n > host::kScenarioLongest) return badUsage("--seconds takes a time above 0 and at most 1000000");
                o.seconds = n;
            } else if (arg == "--frames") {
                // Fractions are refused by comparing with the floor. Up to the limit of 1000000000
                // a double holds every whole number exactly, so the conversion loses nothing.
                if (n < 1 || n != std::floor(n) || n > double(kMostFrames)) {
                    return badUsage("--frames takes a whole number from 1 to 1000000000");
                }
                o.frames = uint64_t(n);
            } else if (arg == "--watchdog") {
                // Zero is let through because it turns the watchdog off; negative values and NaN
                // are not.
                if (!(n >= 0) || n > 3600) return badUsage("--watchdog takes seconds from 0 to 3600");
                o.watchdog = n;
            } else if (arg == "--video-quality") {
                if (n < host::video::kLowestQuality || n > host::video::kHighestQuality || n != std::floor(n)) {
                    return badUsage("--video-quality takes a whole number from 1 to 10");
                }
                o.videoQuality = int(n);
            } else if (arg == "--fps") {
                if (!host::FrameClock::validRate(n)) return badUsage("--fps takes pictures a second from 1 to 1000");
                o.fps = n;
            } else if (arg == "--scale") {
                if (!(n > 0) || n > kHighestScale) return badUsage("--scale takes a number above 0 and at most 16");
                o.scale = n;
            } else {
                if (!host::FrameClock::validRate(n)) return badUsage("--rate takes frames per second from 1 to 1000");
                o.rate = n;
                o.rateGiven = true;
            }
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option \"" + arg + "\"");
        } else if (o.panel.empty()) {
            o.panel = arg;
        } else {
            return badUsage("one panel file at a time (found \"" + o.panel + "\" and \"" + arg + "\")");
        }
    }
    if (o.panel.empty()) return badUsage("give the panel file to render, e.g. panels/airliner.cfg");
    // The checks from here on compare options with each other, so they wait until all words are
    // read and do not depend on the order given.
    if (o.seconds && o.frames) return badUsage("give --seconds or --frames, not both");
    if (o.fps) {
        if (o.video.empty()) return badUsage("--fps is the frame rate of a --video; give --video too, or --rate");
        // The same value twice is accepted: --rate 30 --fps 30 runs at 30, while --rate 18 --fps
        // 30 is refused. From here on o.rate alone holds the frame rate.
        if (o.rateGiven && o.rate != *o.fps) return badUsage("--fps and --rate are the same rate; give one of them");
        o.rate = *o.fps;
    }
    if (!o.video.empty() && !host::video::formatFor(o.video)) {
        return badUsage("--video " + o.video + ": unknown video format; give a file ending in " +
                        host::video::knownExtensions());
    }
    return -1;
}

// A progress bar on a terminal, cleared before any other line is written.
class Progress {
public:
    // Decides once whether there is a bar at all. A shown bar has a total of at least
    // kProgressFrom, so update() cannot divide by zero.
    Progress(uint64_t total, bool show) : total_(total), show_(show && total >= kProgressFrom) {}
    void update(uint64_t done) {
        if (!show_) return;
        // Rounded down, and the bar is redrawn when the whole percent changes, not at each frame.
        // With 2000 frames that is every 20th: frame 19 gives 0, frame 20 gives 1. At kMostFrames
        // the product is 100000000000, well within 64 bits.
        const int percent = int(done * 100 / total_);
        if (percent == shown_) return;
        shown_ = percent;
        // Also rounded down: 50 percent fills 20 of the 40 places, 2 percent fills none. The
        // carriage return draws over the former bar on the same line.
        const int width = 40, filled = percent * width / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%% %llu/%llu frames", std::string(size_t(filled), '#').c_str(),
                     std::string(size_t(width - filled), '.').c_str(), percent, (unsigned long long)done,
                     (unsigned long long)total_);
        std::fflush(stderr);
        visible_ = true;
    }
    // Called before a message goes out, so text does not land behind the bar. Does nothing when no
    // bar is on the screen.
    void clear() {
        if (!visible_) return;
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
        visible_ = false;
        // Makes the next update() draw the bar again even if the percent has not moved.
        shown_ = -1;
    }

private:
    uint64_t total_;
    bool show_;
    int shown_ = -1;
    bool visible_ = false;
};

// The panel's picture (host/window/panel_picture.h: one canvas per shown
// window, the main one with the others over it) drawn for snapshots.
class Pictures {
public:
    Pictures(host::Host& host, host::Panel& panel, bool night, bool design)
        // One picture cache for all the windows: a picture two windows show
        // is converted once.
        : host_(host), panel_(panel), design_(design), picture_(panel, std::make_shared<host::render::PictureCache>()) {
        // Set in the body because the panel's tints are added to the same Lighting; setNight()
        // later changes the night flag and leaves the tints.
        lighting_.night = night;
        host::window::applyPanelTints(panel, lighting_);
    }

    // Takes effect at the next draw(); nothing is redrawn here.
    void setNight(bool night) { lighting_.night = night; }

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    // The panel as it is now, with the design overlay when asked for. Owned
    // by this.
    cairo_surface_t* draw() {
        // The display lists are built on demand in this command, so they have to be brought up to
        // date before render() draws from them.
        host_.buildDisplayLists();
        picture_.render(lighting_);
        cairo_surface_t* picture = picture_.picture(design_);
        // Drawn straight onto the finished picture, so it lies over the gauges. The flush makes
        // the overlay's pixels visible to code that reads the surface's memory.
        if (design_) {
            cairo_t* cr = cairo_create(picture);
            host::window::drawDesignOverlay(cr, panel_);
            cairo_destroy(cr);
            cairo_surface_flush(picture);
        }
        return picture;
    }

    // Draws the picture and hands it to the PNG writer; a failure to
    // write it comes from finish(), after `where`.
    bool write(const std::string& path, std::string& error, const std::string& where) {
        cairo_surface_t* picture = draw();
        std::error_code ec;
        // A snapshot's name may contain folders, which are made here. For a bare "last.png" the
        // parent is empty and there is nothing to make. An error making them is not looked at; the
        // file then fails to write.
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        return writer_.write(picture, path, error, where);
    }

    // Waits for every picture handed over; the failures to write them.
    std::vector<std::string> finish() { return writer_.finish(); }

private:
    host::Host& host_;
    host::Panel& panel_;
    bool design_;
    host::window::PanelPicture picture_;
    host::render::Lighting lighting_;
    host::render::PngWriter writer_;
};

// Ctrl+C during a video run ends the run at the next frame, so the video is
// completed rather than cut off without its index.
std::atomic<bool> interrupted{false};
// Sets the flag and nothing else, since little is allowed inside a signal handler. Finishing the
// video is left to renderCommand.
void interrupt(int) { interrupted = true; }

// The pointer is the VideoSink* given to soundCaptureSetSink, so the cast restores the type it
// had.
void soundToVideo(const int16_t* frames, uint64_t count, void* writer) {
    static_cast<host::video::VideoSink*>(writer)->addSound(frames, count);
}

// Formats a time for messages with two decimals: 1.5 becomes "1.50".
std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
}

}  // namespace

// Loads the panel, checks sizes and outputs, steps the simulation frame by frame and then closes
// sound, video and pictures in that order. Returns 0 for a clean run, 2 for a wrong command line,
// 1 for a failed start or any logged error, and 130 when Ctrl+C ended it without errors.
int renderCommand(int argc, char** argv) {
    Options o;
    bool help = false;
    if (int status = parseOptions(argc, argv, o, help); status >= 0) {
        if (help) usage(stdout);
        return status;
    }

    // The fonts are read while the panel loads.
    host::render::prepareFonts();
    host::watchPluginCalls(o.watchdog);
    const bool terminal = isatty(fileno(stderr)) != 0;
    // Null until the frame loop's bar exists. The log's callback and writePicture hold it by
    // reference, so both begin to clear the bar from the moment it is set.
    Progress* progress = nullptr;
    int errors = 0;
    host::Log log([&](host::Severity severity, const std::string& message) {
        if (progress) progress->clear();
        if (severity == host::Severity::Error) ++errors;
        const char* prefix = severity == host::Severity::Error     ? "error: "
                             : severity == host::Severity::Warning ? "warning: "
                                                                   : "";
        std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
    });

    host::Simulation simulation(log);
    host::Host host(log, simulation);
    host::Panel panel(host);
    if (o.verbose) std::fputs(host::describePluginSearchPath(o.panel, o.gauges).c_str(), stderr);
    if (!panel.load(o.panel, o.gauges)) return 1;
    // Turns design units into device pixels at --scale. The checks below read the resulting device
    // rectangles, so it has to come first.
    panel.layout(o.scale);
    // Every window and gauge at least one device pixel a side and at most
    // kLargestCanvas, so what is drawn is a picture and fits in memory.
    auto badSize = [](const host::Rect& r) { return r.width < 1 || r.height < 1 || r.width > kLargestCanvas || r.height > kLargestCanvas; };
    for (const host::PanelWindow& w : panel.windows()) {
        // Windows that are not shown are not drawn, so their size does not matter.
        if (w.shown && badSize(w.device)) {
            std::fprintf(stderr, "panelhost render: at --scale %g the window %s would be %.2f x %.2f pixels; a window "
                                 "is drawn from 1 to %d pixels a side: give another --scale or window size\n",
                         o.scale, w.section.title.empty() ? w.section.ident.c_str() : w.section.title.c_str(),
                         w.device.width, w.device.height, kLargestCanvas);
            return 1;
        }
    }
    for (const host::PanelPlacement& p : panel.placements()) {
        // Gauges are checked one by one as well, since a window of a good size may still hold a
        // gauge that shrinks below one pixel.
        if (p.shown && badSize(p.device)) {
            std::fprintf(stderr, "panelhost render: %s:%d: at --scale %g the gauge %s would be %.2f x %.2f pixels; a "
                                 "gauge is drawn from 1 to %d pixels a side: give another width or --scale\n",
                         o.panel.c_str(), p.line, o.scale, p.name().c_str(), p.device.width, p.device.height,
                         kLargestCanvas);
            return 1;
        }
    }

    host::Scenario scenario;
    if (!o.scenario.empty() && !host::readScenario(o.scenario, log, scenario)) return 1;
    host::app::loadNavaids(simulation, o.navaids, scenario.navaidFile(), panel.navaidFile(), log);

    // Nothing is written until the inputs are read, and no output may be one
    // of them: a wrong --sound-out must not overwrite the panel file.
    std::vector<std::string> inputs = {o.panel};
    if (!o.scenario.empty()) inputs.push_back(o.scenario);
    for (const auto& module : host.modules()) inputs.push_back(module->path());
    for (const std::string& navaids : {o.navaids, scenario.navaidFile(), panel.navaidFile()}) {
        if (!navaids.empty()) inputs.push_back(navaids);
    }
    // Returns the input that `path` is the same file as, or "" for none. Files are compared by
    // identity, so links and other spellings match. A path that does not exist yet sets the error
    // code and counts as no match.
    auto inputAt = [&](const std::string& path) -> std::string {
        std::error_code same;
        for (const std::string& input : inputs) {
            if (fs::equivalent(path, input, same)) return input;
        }
        return "";
    };
    if (!o.soundOut.empty()) {
        if (const std::string input = inputAt(o.soundOut); !input.empty()) {
            std::fprintf(stderr, "panelhost render: --sound-out %s is %s, an input of the run; give another file\n",
                         o.soundOut.c_str(), input.c_str());
            return 1;
        }
    }
    if (!o.video.empty()) {
        if (const std::string input = inputAt(o.video); !input.empty()) {
            std::fprintf(stderr, "panelhost render: --video %s is %s, an input of the run; give another file\n",
                         o.video.c_str(), input.c_str());
            return 1;
        }
        std::error_code same;
        // Both tests are needed: two equal names for a file not yet made are caught by the string
        // comparison, and two names for one existing file by equivalent().
        if (!o.soundOut.empty() && (o.video == o.soundOut || fs::equivalent(o.video, o.soundOut, same))) {
            std::fprintf(stderr, "panelhost render: --video and --sound-out are both %s; give two files\n",
                         o.video.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::create_directories(o.out, ec);
    // Tests the result rather than the call: a folder that was already there is fine, and a
    // failure of any kind shows up as no folder.
    if (!fs::is_directory(o.out, ec)) {
        std::fprintf(stderr, "panelhost render: cannot make the output folder %s; give another with --out\n",
                     o.out.c_str());
        return 1;
    }

    // The display lists are built only for the frames drawn.
    host.setDisplayListsOnDemand(true);
    Pictures pictures(host, panel, o.night, o.design);
    std::vector<std::string> written;
    bool writeFailed = false;
    // `where` begins an error message: the scenario line of a snapshot.
    auto writePicture = [&](const std::string& path, double time, const std::string& where) {
        std::string why;
        if (progress) progress->clear();
        // Snapshot names come from the scenario, so they cannot be checked with the other outputs
        // before the run and are checked here one at a time.
        if (const std::string input = inputAt(path); !input.empty()) {
            log.error(where + path + " is " + input + ", an input of the run; the picture is not written");
            writeFailed = true;
            return;
        }
        if (!pictures.write(path, why, where)) {
            log.error(where + why);
            writeFailed = true;
            return;
        }
        written.push_back(path);
        std::printf("wrote %s (%s s)\n", path.c_str(), seconds(time).c_str());
    };

    // The stage carries the scenario's day, night and snapshot lines back to this function. Its
    // callbacks are set before the player is made and bound.
    host::PanelStage stage(panel);
    host::FrameClock clock(simulation, o.rate);
    stage.onLighting = [&](bool night) { pictures.setNight(night); };
    stage.onSnapshot = [&](const std::string& file, int line) {
        writePicture((fs::path(o.out) / file).string(), clock.time(), o.scenario + ":" + std::to_string(line) + ": ");
    };
    host::ScenarioPlayer player(scenario, simulation, stage, log);
    player.bind();

    // --seconds comes first, then the scenario's end, then one second. --frames overrides the
    // length altogether, and parseOptions has made sure the two are not both given.
    const double length = o.seconds ? *o.seconds : !o.scenario.empty() ? scenario.end() : 1.0;
    const uint64_t frames = o.frames ? *o.frames : clock.framesFor(length);
    // Checked again here because a count worked out from a length has not passed the limit on
    // --frames. 1000000 seconds at 1000 frames a second come to 1000000000, the limit itself.
    if (frames > kMostFrames) {
        std::fprintf(stderr, "panelhost render: the run would take %llu frames; give a shorter --seconds\n",
                     (unsigned long long)frames);
        return 1;
    }

    // With --sound-out the sounds the gauges play are mixed in simulated time:
    // the file's time 0 is the run's start, and before each frame's clicks
    // the mix is brought up to the frame's time.
    const double soundStart = clock.time();
    // With --video the pictures and the same mix go to the video writer, and
    // without --sound-out the mix is made for the video alone.
    std::unique_ptr<host::video::VideoSink> video;
    if (!o.video.empty()) {
        std::string why;
        // The size is taken once, from the panel laid out above, and holds for the whole video.
        video = host::video::openVideo({.path = o.video, .width = pictures.width(), .height = pictures.height(),
                                        .rate = o.rate, .quality = o.videoQuality,
                                        .soundRate = SoundCaptureDefaultRate},
                                       why);
        if (!video) {
            std::fprintf(stderr, "panelhost render: %s\n", why.c_str());
            return 1;
        }
    }
    const bool capturing = !o.soundOut.empty() || video;
    if (capturing) {
        char why[512];
        // The capture writes to a file in any case. With --video alone the mix is wanted in the
        // video and nowhere else, so the file is /dev/null.
        const std::string wave = o.soundOut.empty() ? "/dev/null" : o.soundOut;
        if (soundCaptureBegin(wave.c_str(), SoundCaptureDefaultRate, why, sizeof why) != SoundOk) {
            std::fprintf(stderr, "panelhost render: %s; give another file with --sound-out\n", why);
            return 1;
        }
        // The capture now holds a bare pointer to the writer, which has to be taken off again
        // before `video` is finished and destroyed.
        if (video) soundCaptureSetSink(soundToVideo, video.get());
    }
    interrupted = false;
    // Installed for video runs alone. In others Ctrl+C keeps the effect it had, as there is no
    // video to complete.
    auto formerInterrupt = video ? std::signal(SIGINT, interrupt) : SIG_DFL;
    uint64_t ran = 0;

    Progress bar(frames, terminal);
    progress = &bar;
    const auto started = std::chrono::steady_clock::now();
    // The order within a frame matters: the clock steps, the sound mix catches up to the new time,
    // the scenario acts, the gauges run, the scenario's after-frame work follows, and the video
    // picture is drawn last. Sounds started in a frame thus begin at that frame's time.
    for (uint64_t n = 0; n < frames && !interrupted; ++n) {
        const double time = clock.next();
        // The mix counts from the start of the run, so the clock's starting time is taken off.
        if (capturing) soundCaptureAdvanceTo(time - soundStart);
        player.beforeFrame(time);
        host.frame();
        player.afterFrame(time);
        if (video) {
            // Drawn for every frame, changed or not, because the video has exactly one picture a
            // frame and would otherwise fall behind its sound.
            cairo_surface_t* picture = pictures.draw();
            cairo_surface_flush(picture);
            video->addPicture(cairo_image_surface_get_data(picture), cairo_image_surface_get_stride(picture));
        }
        bar.update(n + 1);
        // Counts completed frames. After Ctrl+C it is less than `frames`, and the messages below
        // use it.
        ran = n + 1;
    }
    bar.clear();
    // Restored before the closing work, so a second Ctrl+C acts as it did before the run instead
    // of setting a flag no loop reads any more.
    if (video) std::signal(SIGINT, formerInterrupt);
    if (interrupted) {
        std::fprintf(stderr, "panelhost render: stopped by Ctrl+C at %s s, after %llu of %llu frames\n",
                     seconds(clock.time()).c_str(), (unsigned long long)ran, (unsigned long long)frames);
    }
    if (capturing) {
        char why[512];
        // The sink comes off before the capture ends and before the video is finished, so no more
        // sound reaches the writer.
        soundCaptureSetSink(nullptr, nullptr);
        if (soundCaptureEnd(why, sizeof why) != SoundOk) {
            log.error(why);
        } else if (!o.soundOut.empty()) {
            std::printf("wrote %s (%s s of sound)\n", o.soundOut.c_str(), seconds(clock.time() - soundStart).c_str());
        }
    }
    if (video) {
        std::string why;
        // Done after the sound has ended. A failure goes through the log, which counts it and so
        // makes the exit status 1.
        if (video->finish(why)) {
            std::printf("wrote %s (%llu pictures, %s s, %s)\n", o.video.c_str(), (unsigned long long)ran,
                        seconds(clock.time() - soundStart).c_str(), video->description().c_str());
        } else {
            log.error(why);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Tells of scenario lines cut off by a short --seconds or --frames. After Ctrl+C the message
    // above has already said that the run is incomplete.
    if (player.pending() > 0 && !interrupted) {
        std::fprintf(stderr,
                     "note: the run stopped at %s s; the scenario goes on to %s s, and %zu of its lines were not "
                     "reached\n",
                     seconds(clock.time()).c_str(), seconds(scenario.end()).c_str(), player.pending());
    }
    // The last frame is written after an interrupted run too. The name drops the folder and ending
    // of the panel file: panels/airliner.cfg with --out shots gives shots/airliner.png.
    writePicture((fs::path(o.out) / (fs::path(o.panel).stem().string() + ".png")).string(), clock.time(), "");
    progress = nullptr;
    // Waits for the pictures handed over earlier. It has to come before `errors` is tested, or a
    // failed write would not reach the exit status.
    for (const std::string& failure : pictures.finish()) {
        log.error(failure);
        writeFailed = true;
    }

    // A rate timed over less than kShortestTimed seconds of wall clock says
    // more about the clock than about the run, so it is not given.
    char speed[64] = "";
    // 1800 frames in 2 seconds give "900 frames per second". For shorter runs the text stays empty
    // and drops out of the summary.
    if (wall >= kShortestTimed) std::snprintf(speed, sizeof speed, ", run at %.0f frames per second", ran / wall);
    std::printf("%llu frames, %s simulated seconds (%g frames a simulated second)%s; %zu picture%s in %s\n",
                (unsigned long long)ran, seconds(clock.time()).c_str(), o.rate, speed, written.size(),
                written.size() == 1 ? "" : "s", o.out.c_str());
    // Errors take precedence over Ctrl+C: a run with both returns 1. The remark about the pictures
    // is left out when one of them could not be written.
    if (errors > 0) {
        std::fprintf(stderr, "panelhost render: %d error%s (see above)%s\n", errors, errors == 1 ? "" : "s",
                     writeFailed ? "" : "; the pictures show the rest of the panel");
        return 1;
    }
    // 130 is the shell's convention for a program ended by SIGINT: 128 plus the signal's number,
    // 2.
    return interrupted ? 130 : 0;
}
