// panelhost fly: the panel in a window, on the wall clock, with the mouse
// and the keyboard; a scenario plays in real time.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/app/command_line.h"
#include "host/app/commands.h"
#include "host/app/navaids.h"
#include "host/core/host.h"
#include "host/core/plugin_calls.h"
#include "host/panel/panel.h"
#include "host/panel/plugin_search.h"
#include "host/render/fonts.h"
#include "host/sim/clock.h"
#include "host/sim/flightgear/session.h"
#include "host/sim/simulation.h"
#include "host/scenario/scenario.h"
#include "host/window/front_end.h"
#include "host/window/window_keys.h"
#include "host/window/window_layout.h"
#include "host/window/window_sound.h"
#include "host/video/video_format.h"
#include "host/video/video_loader.h"
#include "platform/sound_capture.h"

namespace {

namespace fs = std::filesystem;

// Highest --scale parseOptions takes. The limit itself is allowed, so 16 passes and 16.5 is
// refused.
constexpr double kHighestScale = 16.0;

// The arguments after the text fill its conversions in order of appearance: the default plug-in
// folder, the rest of the --verbose line, the FlightGear options, the watchdog's seconds (%g) and
// the plug-in failure status (%d). Moving a paragraph that holds a conversion means moving its
// argument too.
void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: panelhost fly PANEL [--scale F] [--night] [--scenario FILE] [--rate N]\n"
                 "                     [--sound sdl|none] [--gauges DIR]... [--out DIR] [--navaids FILE]\n"
                 "                     [--flightgear [HOST:PORT]] [--flightgear-start]\n"
                 "                     [--record FILE.mp4|FILE.webm [--video-quality Q]]\n"
                 "                     [--one-window] [--design] [--verbose]\n"
                 "\n"
                 "Shows the panel file PANEL, each of its windows a window of the desktop, and runs\n"
                 "it on the wall clock: click, hold and drag the gauges' knobs and switches with\n"
                 "the mouse, fly by hand with the keys below, or play a scenario in real time.\n"
                 "\n"
                 "  --scale F        device pixels per design unit at the start (default 1, at most\n"
                 "                   16) for every window; without it a window_size= in the panel\n"
                 "                   file sizes its window. Windows can be resized; the panel follows\n"
                 "  --one-window     one window: the panel's other windows drawn over the main one\n"
                 "  --night          starts at night (N switches)\n"
                 "  --scenario FILE  plays a scenario (docs/scenarios.md) in real time; its snapshots\n"
                 "                   are written to the --out folder\n"
                 "  --rate N         frames per second (default 18, from 1 to 1000); each frame\n"
                 "                   advances the simulation 1/N seconds\n"
                 "  --sound sdl|none sdl (the default) plays the gauges' sounds on the sound device,\n"
                 "                   or plays none where no device opens; none plays no sound\n"
                 "  --gauges DIR     looks for plug-ins in DIR after the panel file's own folder and\n"
                 "                   before the default folder; may be given more than once, the\n"
                 "                   folders searched in the order given (default folder:\n"
                 "                   %s)\n"
                 "  --design         starts with the design overlay on (D switches): every gauge's\n"
                 "                   box and name, every click area with its cursor, and the\n"
                 "                   pointer's design units and gauge pixels along the bottom\n"
                 "  --verbose        prints the plug-in search path%s\n"
                 "  --out DIR        where snapshots and screenshots go (default: the current folder)\n"
                 "  --navaids FILE   the radio world's stations: a nav.dat file (version 810, plain\n"
                 "                   or gzip); default the scenario's or panel's, else the Bay area's\n"
                 "  --record FILE    records what the main window shows, a picture a frame at its\n"
                 "                   first size, with the gauges' sounds, as a video (the formats\n"
                 "                   and --video-quality of panelhost render --video); while it\n"
                 "                   records, the sounds go to the video, not the sound device\n"
                 "%s"
                 "\n"
                 "Mouse: left, right and middle clicks, holds and drags go to the gauge under the\n"
                 "pointer; the wheel over a knob's up and down halves steps it; the cursor shows\n"
                 "what an area does, and resting on an area shows what it is as a tool tip.\n"
                 "\n"
                 "A plug-in that crashes, aborts, calls exit() or runs %g seconds without returning\n"
                 "ends the run with a message naming it, its gauge and routine and the panel line\n"
                 "that placed it, and status %d.\n"
                 "\n"
                 "Keys:\n",
                 host::builtGaugeFolder(), " and the sound\n                   library's own messages", host::flightgear::flightGearUsage(),
                 host::kDefaultWatchdogSeconds, host::kPluginFailedStatus);
    // The key list comes from the window code's own table, so a key added there shows up here.
    // Names are padded to 16 columns, and a longer one pushes its text right rather than being
    // cut.
    for (const host::window::KeyHelp& k : host::window::windowKeys()) {
        std::fprintf(out, "  %-16s %s\n", k.keys, k.does);
    }
    std::fprintf(out,
                 "Flying by hand, the altitude follows the vertical speed and the heading turns\n"
                 "with the bank. Without a display, use panelhost render. More: docs/window.md.\n");
}

// Gives the status 2 of a wrong command line, so parseOptions can print and leave in one return.
// Failures after parsing use 1.
int badUsage(const std::string& message) {
    std::fprintf(stderr, "panelhost fly: %s; see panelhost fly --help\n", message.c_str());
    return 2;
}

// What the command line asked for, with the defaults of a bare "fly PANEL". An empty scenario,
// navaids or record means the option was not given.
struct Options {
    std::string panel;
    std::string scenario;
    std::string navaids;
    double scale = 1.0;
    bool night = false;
    bool verbose = false;
    bool design = false;
    // Kept apart from scale because --scale 1 and no --scale differ: the first fixes every window
    // at 1, the second lets a window_size= in the panel file decide.
    bool scaleGiven = false;
    bool oneWindow = false;
    double rate = host::FrameClock::kDefaultRate;
    host::window::SoundChoice sound = host::window::SoundChoice::Device;
    std::vector<std::string> gauges;
    std::string out = ".";
    std::string record;
    int videoQuality = host::video::kDefaultQuality;
    host::flightgear::FlightGearChoice flightgear;
};

// Returns -1 when the options are good, else the exit status after a message.
int parseOptions(int argc, char** argv, Options& o, bool& help) {
    host::app::CommandLine line(argc, argv);
    // Words are read from left to right and the first bad one ends the parse. An option given
    // twice keeps its last value, except --gauges, which collects folders in the order given.
    while (line.next()) {
        const std::string arg = line.word();
        std::string v;
        if (arg == "--flightgear") {
            o.flightgear.use = true;
            // The peer is optional, so isPeerWord judges whether the next word belongs to this
            // option. In "--flightgear panel.cfg" the word has to stay behind as the panel file.
            if (line.optionalValue(v, host::flightgear::isPeerWord)) {
                if (std::string error; !host::flightgear::checkPeer(v, error)) return badUsage("--flightgear " + error);
                o.flightgear.peer = v;
            }
        } else if (arg == "--flightgear-start") {
            // Starting FlightGear implies using it, so --flightgear need not be given as well.
            o.flightgear.use = o.flightgear.start = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help ends the parse at once with status 0, and flyCommand prints the usage. A bad
            // option before it has already returned 2, and words after it are not looked at.
            help = true;
            return 0;
        } else if (arg == "--night") {
            o.night = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--design") {
            o.design = true;
        } else if (arg == "--one-window") {
            o.oneWindow = true;
        } else if (arg == "--navaids") {
            if (!line.value(v)) return badUsage(arg + " needs a value");
            // Options with a value share this branch, which fetches v once. The inner chain is
            // ordered: text options come first, then one parseDecimal, then the options that use
            // its number n.
            o.navaids = v;
        } else if (arg == "--scenario" || arg == "--gauges" || arg == "--out" || arg == "--sound" ||
                   arg == "--scale" || arg == "--rate" || arg == "--record" || arg == "--video-quality") {
            if (!line.value(v)) return badUsage(arg + " needs a value");
            double n = 0;
            if (arg == "--scenario") {
                o.scenario = v;
            } else if (arg == "--gauges") {
                o.gauges.push_back(v);
            } else if (arg == "--out") {
                o.out = v;
            } else if (arg == "--record") {
                if (v.empty()) return badUsage("--record needs a file name");
                // The format follows from the file's ending. Checking it here refuses a wrong name
                // before any plug-in is loaded or window opened.
                if (!host::video::formatFor(v)) {
                    return badUsage("--record " + v + ": unknown video format; give a file ending in " +
                                    host::video::knownExtensions());
                }
                o.record = v;
            } else if (arg == "--sound") {
                const auto choice = host::window::soundChoiceNamed(v);
                if (!choice) return badUsage("--sound takes sdl or none, not \"" + v + "\"");
                // The text options end here. From this test on the value has to be a number, and
                // the branches below read it from n, so a new text option belongs above this line.
                o.sound = *choice;
            } else if (!host::parseDecimal(v, n)) {
                return badUsage(arg + " takes a number, not \"" + v + "\"");
            } else if (arg == "--video-quality") {
                // Comparing with the floor refuses fractions: 7.5 has the floor 7 and is turned
                // down, while 7 passes and converts exactly.
                if (n < host::video::kLowestQuality || n > host::video::kHighestQuality || n != std::floor(n)) {
                    return badUsage("--video-quality takes a whole number from 1 to 10");
                }
                o.videoQuality = int(n);
            } else if (arg == "--scale") {
                // Written as !(n > 0) rather than n <= 0 so that a NaN, for which every comparison
                // is false, is refused too.
                if (!(n > 0) || n > kHighestScale) return badUsage("--scale takes a number above 0 and at most 16");
                o.scale = n;
                o.scaleGiven = true;
            } else {
                // The one option left in this group is --rate. Another number option needs its own
                // branch above, or it would be taken as a rate.
                if (!host::FrameClock::validRate(n)) return badUsage("--rate takes frames per second from 1 to 1000");
                o.rate = n;
            }
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option \"" + arg + "\"");
        } else if (o.panel.empty()) {
            o.panel = arg;
        } else {
            return badUsage("one panel file at a time (found \"" + o.panel + "\" and \"" + arg + "\")");
        }
    }
    // Also reached when the panel word was an empty string, since that leaves o.panel as it was.
    if (o.panel.empty()) return badUsage("give the panel file to fly, e.g. panels/airliner.cfg");
    return -1;
}

// Builds the title from the first visible window and the file name: a window titled "Main" in
// panels/airliner.cfg gives "Main - airliner.cfg - panelhost". A window without a title lends its
// ident, and with no visible window the title is "airliner.cfg - panelhost".
std::string windowTitle(const host::Panel& panel) {
    std::string title;
    for (const host::PanelWindow& w : panel.windows()) {
        if (!w.section.visible) continue;
        title = !w.section.title.empty() ? w.section.title : w.section.ident;
        break;
    }
    const std::string file = fs::path(panel.path()).filename().string();
    return (title.empty() ? file : title + " - " + file) + " - panelhost";
}

// fly --record: the window's pictures and the gauges' sounds, both on the
// simulation clock the window runs at the wall clock's pace. The video keeps
// the window's first size; a resized window's picture is scaled to it.
class Recording {
public:
    // Completes a video still open when the object goes away, with nobody left to take the error.
    // After an explicit end() there is no writer any more, and this does nothing.
    ~Recording() {
        std::string ignored;
        end(ignored);
    }

    // Fixes the video's size from `picture` and makes `start` the video's time 0. The writer opens
    // before the sound capture because the capture's sink needs it. On failure no writer is kept,
    // which turns advance(), add() and end() into no-ops.
    bool begin(const std::string& path, double rate, int quality, cairo_surface_t* picture, double start,
               std::string& error) {
        if (!picture) {
            error = path + ": the window has no picture to record";
            return false;
        }
        width_ = cairo_image_surface_get_width(picture);
        height_ = cairo_image_surface_get_height(picture);
        writer_ = host::video::openVideo({.path = path, .width = width_, .height = height_, .rate = rate,
                                           .quality = quality, .soundRate = SoundCaptureDefaultRate},
                                          error);
        if (!writer_) return false;
        char why[512];
        // The capture wants a file to write its mix to. The sound is wanted in the video alone, so
        // the file is /dev/null and the samples arrive through the sink set below.
        if (soundCaptureBegin("/dev/null", SoundCaptureDefaultRate, why, sizeof why) != SoundOk) {
            error = why;
            writer_.reset();
            return false;
        }
        // The sink keeps a bare pointer to the writer, so it has to be taken off before the writer
        // is destroyed; end() does so first.
        soundCaptureSetSink(toVideo, writer_.get());
        start_ = start;
        return true;
    }

    // Brings the sound mix up to `time` on the simulation clock, counted from the recording's
    // start: with start_ at 2.0, a frame at 2.5 advances the mix to 0.5 s. Without a recording it
    // does nothing, so the callback can stay set.
    void advance(double time) {
        if (writer_) soundCaptureAdvanceTo(time - start_);
    }

    // Hands one picture to the writer, which expects the size given to openVideo. A picture of
    // another size is first drawn into scaled_.
    void add(cairo_surface_t* picture) {
        if (!writer_) return;
        cairo_surface_t* source = picture;
        if (cairo_image_surface_get_width(picture) != width_ || cairo_image_surface_get_height(picture) != height_) {
            // Made at the first picture of a different size and reused after that, since the
            // video's size does not change. end() frees it.
            if (!scaled_) scaled_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
            cairo_t* cr = cairo_create(scaled_);
            // Each axis has its own factor. For a video of 800 x 600 and a window now 1600 x 900
            // they are 0.5 and 0.667, so the picture fills the frame and its proportions change.
            cairo_scale(cr, double(width_) / cairo_image_surface_get_width(picture),
                        double(height_) / cairo_image_surface_get_height(picture));
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            source = scaled_;
        }
        // Cairo may hold drawing back, so the surface is flushed before its pixels are read
        // directly.
        cairo_surface_flush(source);
        writer_->addPicture(cairo_image_surface_get_data(source), cairo_image_surface_get_stride(source));
    }

    // Stays 0 until end() has taken the count from the writer.
    uint64_t pictures() const { return pictures_; }

    // Ends the sound, then the video, and returns whether both went well. Calling it with no
    // recording open, or a second time, returns true and leaves `error` alone.
    bool end(std::string& error) {
        if (!writer_) return true;
        // Detached before anything is torn down, so that no sound reaches a writer that is
        // finishing or gone.
        soundCaptureSetSink(nullptr, nullptr);
        char why[512];
        const bool soundOk = soundCaptureEnd(why, sizeof why) == SoundOk;
        // Runs even when the sound failed, so the pictures recorded so far still become a finished
        // file.
        const bool ok = writer_->finish(error);
        // Has to be read before the writer is released on the next line.
        pictures_ = writer_->picturesAdded();
        writer_.reset();
        if (scaled_) cairo_surface_destroy(scaled_);
        scaled_ = nullptr;
        // One message is reported: the video's own error wins, and the sound's is used when the
        // video finished well.
        if (ok && !soundOk) error = why;
        return ok && soundOk;
    }

private:
    // Matches the C callback of the sound capture. The pointer is the VideoSink* that begin()
    // passed, so the cast gives back the same type.
    static void toVideo(const int16_t* frames, uint64_t count, void* writer) {
        static_cast<host::video::VideoSink*>(writer)->addSound(frames, count);
    }

    std::unique_ptr<host::video::VideoSink> writer_;
    cairo_surface_t* scaled_ = nullptr;
    int width_ = 0, height_ = 0;
    double start_ = 0;
    uint64_t pictures_ = 0;
};

}  // namespace

// Returns 0 after a clean run or --help, 2 for a wrong command line, and 1 when the run cannot
// start or an error was logged along the way. Objects are declared in the order they depend on
// each other, so they are destroyed in reverse: the window before the recording, the panel before
// the host and the simulation.
int flyCommand(int argc, char** argv) {
    Options o;
    bool help = false;
    if (int status = parseOptions(argc, argv, o, help); status >= 0) {
        if (help) usage(stdout);
        return status;
    }
    // The fonts are read while the panel loads.
    host::render::prepareFonts();
    // Set before panel.load, so that plug-in code run during loading is already watched.
    host::watchPluginCalls(host::kDefaultWatchdogSeconds);

    // Counted by the log's callback through a reference. A run that goes on after an error still
    // ends with status 1, while warnings do not count.
    int errors = 0;
    host::Log log([&](host::Severity severity, const std::string& message) {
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
    host::Scenario scenario;
    if (!o.scenario.empty() && !host::readScenario(o.scenario, log, scenario)) return 1;
    // The panel and the scenario are read by now because each may name a navaid file. The result
    // is not checked: a run without stations goes on.
    host::app::loadNavaids(simulation, o.navaids, scenario.navaidFile(), panel.navaidFile(), log);
    // Declared after the simulation it is attached to, so it is destroyed first. A failed start
    // ends the command before a window opens.
    host::flightgear::FlightGearSession flightgear;
    o.flightgear.verbose = o.verbose;
    if (std::string error; o.flightgear.use && !flightgear.begin(o.flightgear, simulation, log, error)) {
        std::fprintf(stderr, "panelhost fly: %s\n", error.c_str());
        return 1;
    }

    host::window::FrontEndOptions options{
        .scale = o.scale, .night = o.night, .rate = o.rate, .out = o.out, .title = windowTitle(panel),
        .design = o.design, .layoutFile = host::window::layoutFileFor(o.panel)};
    options.panelSizes = !o.scaleGiven;
    options.oneWindow = o.oneWindow;
    Recording recording;
    // Both callbacks are set before the window opens, while the recording begins further down.
    // Until then, and in a run without --record, they find no writer and return at once.
    options.onFrameBegin = [&](double time) { recording.advance(time); };
    options.onFrameDrawn = [&](cairo_surface_t* picture) { recording.add(picture); };
    std::string why;
    // A null scenario pointer stands for a run without --scenario; the empty Scenario object is
    // not passed.
    auto front = host::window::FrontEnd::open(panel, simulation, o.scenario.empty() ? nullptr : &scenario, options, why);
    if (!front) {
        std::fprintf(stderr, "panelhost fly: %s; use panelhost render for headless pictures\n", why.c_str());
        return 1;
    }
    // The recording waits for the open window because it takes its size and start time from it.
    // The loaded modules are known by now too, so they can be checked against the output file.
    if (!o.record.empty()) {
        std::vector<std::string> inputs = {o.panel};
        if (!o.scenario.empty()) inputs.push_back(o.scenario);
        for (const auto& module : host.modules()) inputs.push_back(module->path());
        for (const std::string& input : inputs) {
            std::error_code same;
            // Compares the files themselves, not their names, so a link or another spelling of the
            // path is caught. When the record file does not exist yet, the error goes to `same`
            // and the answer is false.
            if (fs::equivalent(o.record, input, same)) {
                std::fprintf(stderr, "panelhost fly: --record %s is %s, an input of the run; give another file\n",
                             o.record.c_str(), input.c_str());
                return 1;
            }
        }
        if (!recording.begin(o.record, o.rate, o.videoQuality, front->picture(), front->simulatedTime(), why)) {
            std::fprintf(stderr, "panelhost fly: %s\n", why.c_str());
            return 1;
        }
    }
    // Sound opens once the panel and the display are known good, so a run
    // that cannot start says why without the sound libraries' messages; no
    // frame has run yet, so no plug-in has played. A recording captures the
    // sound for the video instead.
    if (o.record.empty()) host::window::chooseSound(o.sound, log, o.verbose);
    front->run();
    // Read before front is reset below, as the time belongs to the window's clock.
    const double flown = front->simulatedTime();
    if (!o.record.empty()) {
        // Ended here rather than in the destructor, so that a failure can be logged and counted
        // into the exit status.
        if (recording.end(why)) {
            std::printf("wrote %s (%llu pictures)\n", o.record.c_str(), (unsigned long long)recording.pictures());
        } else {
            log.error(why);
        }
    }
    front.reset();
    host::window::closeSound(o.verbose);
    std::printf("%.1f simulated seconds flown\n", flown);
    return errors > 0 ? 1 : 0;
}
