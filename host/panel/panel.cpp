/*
 * Turns a panel file into windows and placed gauges, gives both their rectangles in device pixels,
 * and maps pointer positions back to gauge pixels. load builds all the windows, then gives each
 * its background, its gauges and its size, in that order because the size can depend on the other
 * two, and finishes with layout. The device rectangles written by layout and layoutWindow are what
 * press, move and canvasPoint work from, so a window opened or closed by setWindowOpen changes
 * nothing there until the next layout. Placements name their window by index, and held_ names a
 * placement by index.
 */
#include "host/panel/panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/base/files.h"
#include "host/core/module.h"
#include "host/panel/background_picture.h"
#include "host/base/name_suggestions.h"
#include "host/panel/plugin_search.h"

namespace host {

namespace {

// The cast matters: std::tolower is undefined for a negative char, which a byte above 127 can be.
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Pads to two digits, so 7 gives "window07". The result is lower case, which is why findPlacement
// lowers the user's text before comparing.
std::string windowName(int number) {
    char text[24];
    std::snprintf(text, sizeof text, "window%02d", number);
    return text;
}

std::string gaugeKey(int number) {
    char text[24];
    std::snprintf(text, sizeof text, "gauge%02d", number);
    return text;
}

}  // namespace

// The position is read as a cell of a 3 x 3 grid: 5 is column 2, row 1, so a 200 x 100 window in a
// 1000 x 800 area lands at (800, 350). A window larger than the area gets a negative corner unless
// it is anchored left or top.
void anchorWindow(int position, double areaW, double areaH, double w, double h, double& x, double& y) {
    const int column = position % 3, row = position / 3;
    x = column == 0 ? 0 : column == 1 ? (areaW - w) / 2 : areaW - w;
    y = row == 0 ? 0 : row == 1 ? (areaH - h) / 2 : areaH - h;
}

void Panel::error(int line, const std::string& message) {
    ++errors_;
    host_.log().error(path_ + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message);
}

bool Panel::load(const std::string& path, const std::vector<std::string>& gaugeFolders) {
    path_ = path;
    errors_ = 0;
    // Everything that refers to the previous panel's placements goes together: held_ is an index
    // into placements_ and would otherwise point at an unrelated gauge.
    windows_.clear();
    placements_.clear();
    held_ = -1;
    PanelFile file;
    int fileErrors = 0;
    if (!readPanelFile(path, host_.log(), file, &fileErrors)) {
        ++errors_;
        return false;
    }
    errors_ += fileErrors;
    navaidFile_.clear();
    if (!file.navaids.empty()) {
        const std::filesystem::path navaids(file.navaids);
        // A relative name is taken from the panel file's folder, not from the process's working
        // directory.
        navaidFile_ = navaids.is_absolute() ? file.navaids
                                            : (std::filesystem::path(path).parent_path() / navaids).string();
    }
    auto word = [](const std::optional<std::array<int, 3>>& rgb) -> std::optional<ColourWord> {
        if (!rgb) return std::nullopt;
        return colourWord(uint8_t((*rgb)[0]), uint8_t((*rgb)[1]), uint8_t((*rgb)[2]));
    };
    tints_ = Tints{word(file.dayTint), word(file.nightTint), word(file.luminousTint)};
    if (file.windows.empty()) {
        error(0, "no [WindowNN] section; there is nothing to show");
        return false;
    }

    // Plug-ins are looked for next to the panel file first, the default
    // gauge folder last.
    const std::vector<std::string> folders = pluginSearchPath(path, gaugeFolders);

    // All windows are in the vector before references to them are handed out below, since growing
    // it later could move them.
    for (PanelWindowSection& section : file.windows) {
        windows_.push_back(PanelWindow{.section = std::move(section)});
    }
    for (size_t w = 0; w < windows_.size(); ++w) {
        // sizeWindow may need the picture's size or the extent of the placed gauges, so it comes
        // last.
        loadBackground(windows_[w]);
        for (const PanelGaugeLine& line : windows_[w].section.gauges) place(int(w), line, folders);
        sizeWindow(windows_[w]);
    }

    // The first visible window becomes the main one, which sets the canvas for all the others.
    const auto main = std::find_if(windows_.begin(), windows_.end(), [](const PanelWindow& w) { return w.section.visible; });
    if (main == windows_.end()) {
        error(0, "every window has visible=0; there is nothing to show");
        return false;
    }
    const int mainIndex = int(main - windows_.begin());
    mainWindow_ = mainIndex;
    for (PanelWindow& w : windows_) w.open = w.section.visible;
    // The main window sorts as -1, ahead of the rest: with main index 1, windows 0, 1, 2 are drawn
    // as 1, 0, 2. The sort has to be stable to keep each window's gauges in the order they were
    // placed.
    std::stable_sort(placements_.begin(), placements_.end(), [&](const PanelPlacement& a, const PanelPlacement& b) {
        return (a.window == mainIndex ? -1 : a.window) < (b.window == mainIndex ? -1 : b.window);
    });
    layout(1.0);
    return true;
}

// Sets the fill colour first, so that a window whose picture is absent or fails still has
// something to be drawn with. On failure the background pointer stays null, which sizeWindow takes
// as having no picture.
void Panel::loadBackground(PanelWindow& window) {
    const PanelWindowSection& s = window.section;
    window.backgroundColour = s.backgroundColour
                                  ? colourWord(uint8_t((*s.backgroundColour)[0]), uint8_t((*s.backgroundColour)[1]),
                                               uint8_t((*s.backgroundColour)[2]))
                                  : kDefaultBackground;
    if (s.file.empty()) return;
    const std::string picture = (std::filesystem::path(path_).parent_path() / s.file).string();
    std::string bytes, why;
    if (!readWholeFile(picture, kMaxBackgroundBytes, bytes, why)) {
        error(s.fileLine, "file: the background picture " + picture + " " + why + "; the window is drawn without it");
        return;
    }
    // Decoded into a separate image and handed to the window only on success, so a window never
    // holds a half-read picture.
    auto image = std::make_unique<Image>();
    if (!decodeBackground(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), *image, why)) {
        error(s.fileLine, "file: " + picture + " is not a picture panelhost reads (" + why +
                              "); the window is drawn without it");
        return;
    }
    window.background = std::move(image);
}

namespace {

// The gauge of that name; where none has exactly it, the one gauge whose
// name differs only in case, as module names are matched.
GaugeHeader* findGaugeForgivingCase(const Module& module, const std::string& name) {
    // An exact name wins even if another gauge differs from it only in case.
    if (GaugeHeader* exact = module.findGauge(name)) return exact;
    GaugeHeader* found = nullptr;
    for (GaugeHeader* g : module.gauges()) {
        const std::string other = g->name ? g->name : "";
        const bool same = other.size() == name.size() &&
                          std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
        if (!same) continue;
        if (found) return nullptr;   // two that differ only in case: neither is the one meant
        found = g;
    }
    return found;
}

}  // namespace

// Goes from the name on the line to a plug-in file, a loaded module, a gauge header and an
// installed gauge. A failure at any step logs one error and returns before placements_ is touched,
// so a stored placement always has a gauge.
void Panel::place(int windowIndex, const PanelGaugeLine& line, const std::vector<std::string>& folders) {
    const std::string key = gaugeKey(line.number);
    const std::string plugin = findPlugin(line.module, folders);
    if (plugin.empty()) {
        std::string where;
        for (const std::string& f : folders) where += (where.empty() ? "" : ", ") + f;
        return error(line.line, key + ": no plug-in " + line.module + kPluginExtension + " in " + where +
                                    didYouMean(line.module, pluginsIn(folders)) +
                                    "; the gauge is skipped (add its folder with --gauges)");
    }
    const std::string origin = path_ + ":" + std::to_string(line.line);
    Module* module = host_.load(plugin, origin);
    if (!module) return error(line.line, key + ": the plug-in " + plugin + " did not load (see above); the gauge is skipped");
    if (module->gauges().empty()) return error(line.line, key + ": " + plugin + " holds no gauges; the gauge is skipped");
    // A line without a gauge name means the module's first gauge, which the emptiness test above
    // makes sure exists.
    GaugeHeader* header = line.gauge.empty() ? module->gauges().front() : findGaugeForgivingCase(*module, line.gauge);
    if (!header) {
        std::vector<std::string> names;
        for (const GaugeHeader* g : module->gauges()) names.push_back(g->name);
        return error(line.line, key + ": " + line.module + " has no gauge named \"" + line.gauge +
                                    "\"; it has: " + module->gaugeNames() + didYouMean(line.gauge, names) +
                                    "; the gauge is skipped");
    }
    GaugeInstance* gauge = host_.install(*module, header->name, origin);
    if (!gauge) {
        return error(line.line, key + ": " + line.module + "!" + header->name +
                                    " did not install (see above); the gauge is skipped");
    }

    // The placement only points at the gauge, and several placements may point at the same one.
    PanelPlacement p{.window = windowIndex, .number = line.number, .line = line.line, .module = line.module,
                     .gauge = gauge};
    // The width defaults to the gauge's own width in millimetres, read as
    // design units; the height keeps the background's aspect ratio.
    const double width = line.width ? *line.width
                         : header->defaultWidth > 0 ? double(header->defaultWidth)
                                                    : double(std::max(gauge->width, 1));
    // A gauge of 200 x 100 pixels with a default width of 60 and no size on its line gets 60 x 30;
    // a line width of 80 gives 80 x 40. A gauge without a usable size is taken as square.
    const double aspect = gauge->width > 0 && gauge->height > 0 ? double(gauge->height) / gauge->width : 1.0;
    p.design = Rect{line.x, line.y, width, line.height ? *line.height : width * aspect};
    placements_.push_back(std::move(p));
}

// Tries the given size first, then the picture, then the reach of the gauges. With a width of 300
// and a 600 x 400 picture the height becomes 200. A width with neither a height nor a picture
// keeps that width and takes only its height from the gauges.
void Panel::sizeWindow(PanelWindow& window) {
    const PanelWindowSection& s = window.section;
    if (s.widthMm) {
        window.width = *s.widthMm;
        if (s.heightMm) {
            window.height = *s.heightMm;
            return;
        }
        if (window.background) {
            window.height = window.width * window.background->height() / window.background->width();
            return;
        }
    } else if (window.background) {
        window.width = window.background->width();
        window.height = window.background->height();
        return;
    }
    // As large as the window's gauges reach.
    double right = 1, bottom = 1;
    for (const PanelPlacement& p : placements_) {
        // Compares addresses, so the argument must be an element of windows_ itself, not a copy.
        if (&windows_[size_t(p.window)] != &window) continue;
        right = std::max(right, p.design.x + p.design.width);
        bottom = std::max(bottom, p.design.y + p.design.height);
    }
    if (!s.widthMm) {
        window.width = right;
        // Dropping the first letter of "window01" and putting a capital W before it gives
        // "[Window01]", as the section is written.
        host_.log().warning(path_ + ":" + std::to_string(s.line) + ": [W" + windowName(s.number).substr(1) +
                            "] has neither size_mm= nor a background picture; it is sized to hold its gauges");
    }
    window.height = bottom;
}

// Places the main window, then the other open ones relative to its canvas, then every gauge
// relative to its window; each stage uses the rectangles of the one before.
void Panel::layout(double scale) {
    // Written as a negation so that NaN is refused too; a refused scale leaves the last layout
    // standing.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    scale_ = scale;
    apart_ = false;
    // Clearing every window first means a closed one ends with an empty rectangle, and its gauges
    // take shown = false from it below.
    for (PanelWindow& w : windows_) {
        w.shown = false;
        w.device = Rect{};
        w.scale = scale;
    }
    if (windows_.empty()) return;
    PanelWindow& main = windows_[size_t(mainWindow_)];
    main.shown = true;
    main.device = Rect{0, 0, main.width * scale, main.height * scale};
    // Rounded to whole pixels and kept at 1 or more, so a tiny scale still gives a canvas that can
    // be drawn on.
    canvasWidth_ = std::max(1, int(std::lround(main.device.width)));
    canvasHeight_ = std::max(1, int(std::lround(main.device.height)));
    for (PanelWindow& w : windows_) {
        if (&w == &main || !w.open) continue;
        w.shown = true;
        const double width = w.width * scale, height = w.height * scale;
        double x = 0, y = 0;
        if (w.section.windowPos) {
            // The fraction sets the corner and does not depend on the window's own size: 0.75 on a
            // canvas 1000 wide puts the left edge at 750.
            x = w.section.windowPos->first * canvasWidth_;
            y = w.section.windowPos->second * canvasHeight_;
        } else {
            anchorWindow(w.section.position.value_or(0), canvasWidth_, canvasHeight_, width, height, x, y);
        }
        w.device = Rect{x, y, width, height};
    }
    for (PanelPlacement& p : placements_) {
        const PanelWindow& w = windows_[size_t(p.window)];
        p.shown = w.shown;
        // With a window at x = 100, scale 2 and a gauge at design x = 30, the gauge starts at 160.
        p.device = Rect{w.device.x + p.design.x * scale, w.device.y + p.design.y * scale, p.design.width * scale,
                        p.design.height * scale};
    }
}

void Panel::layoutWindow(int window, double scale) {
    if (!(scale > 0) || !std::isfinite(scale) || window < 0 || size_t(window) >= windows_.size()) return;
    apart_ = true;
    PanelWindow& w = windows_[size_t(window)];
    w.scale = scale;
    w.shown = w.open || window == mainWindow_;
    // Each window laid out this way starts at its own (0, 0), so the gauges below are scaled
    // without a window offset.
    w.device = w.shown ? Rect{0, 0, w.width * scale, w.height * scale} : Rect{};
    // The panel's scale and canvas size follow the main window only; laying out another window
    // leaves both alone.
    if (window == mainWindow_) {
        scale_ = scale;
        canvasWidth_ = std::max(1, int(std::lround(w.device.width)));
        canvasHeight_ = std::max(1, int(std::lround(w.device.height)));
    }
    for (PanelPlacement& p : placements_) {
        if (p.window != window) continue;
        p.shown = w.shown;
        p.device = Rect{p.design.x * scale, p.design.y * scale, p.design.width * scale, p.design.height * scale};
    }
}

// Changes only the wish to be open. The main window is refused even when asked to open, because
// its state is not meant to change.
bool Panel::setWindowOpen(int number, bool open) {
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i].section.number != number) continue;
        if (int(i) == mainWindow_) return false;
        windows_[i].open = open;
        return true;
    }
    return false;
}

// Reads the name in one of three forms: with '!' as module and gauge, otherwise with '/' as window
// and gauge number, otherwise as a number or a bare gauge name. Module names and numbers ignore
// case; gauge names must match exactly.
int Panel::findPlacement(const std::string& name, std::string& why) const {
    std::vector<int> found;
    const size_t bang = name.find('!');
    const size_t slash = name.find('/');
    const std::string lowered = lower(name);
    for (size_t i = 0; i < placements_.size(); ++i) {
        const PanelPlacement& p = placements_[i];
        const std::string number = gaugeKey(p.number);
        bool match = false;
        if (bang != std::string::npos) {
            match = lower(name.substr(0, bang)) == lower(p.module) && name.substr(bang + 1) == p.gauge->name();
        } else if (slash != std::string::npos) {
            match = lowered == windowName(windows_[size_t(p.window)].section.number) + "/" + number;
        } else {
            match = lowered == number || name == p.gauge->name();
        }
        if (match) found.push_back(int(i));
    }
    // The same gauge placed twice is one gauge: its first placement stands for it.
    if (!found.empty() && std::all_of(found.begin(), found.end(), [&](int i) {
            return placements_[size_t(i)].gauge == placements_[size_t(found[0])].gauge;
        })) {
        return found[0];
    }
    if (found.size() > 1) {
        why = "\"" + name + "\" names more than one gauge on the panel:";
        for (int i : found) {
            const PanelPlacement& p = placements_[size_t(i)];
            why += " " + windowName(windows_[size_t(p.window)].section.number) + "/" + gaugeKey(p.number) + " (" +
                   p.name() + ")";
        }
        why += "; write module!gauge or windowNN/gaugeNN";
        return -1;
    }
    why = "no gauge \"" + name + "\" on the panel; it has:";
    if (placements_.empty()) why += " none";
    std::vector<std::string> names;
    for (const PanelPlacement& p : placements_) {
        why += " " + gaugeKey(p.number) + " " + p.name() + ",";
        const std::string where = windowName(windows_[size_t(p.window)].section.number) + "/" + gaugeKey(p.number);
        // Suggestions are offered in the form the user wrote, so that a near miss is compared with
        // names of the same shape.
        if (bang != std::string::npos) {
            names.push_back(p.name());
        } else if (slash != std::string::npos) {
            names.push_back(where);
        } else {
            names.push_back(p.gauge->name());
            names.push_back(gaugeKey(p.number));
        }
    }
    // Removes the comma after the last gauge; the text for an empty panel ends in "none" and is
    // left as it is.
    if (why.back() == ',') why.pop_back();
    why += didYouMean(name, names);
    return -1;
}

// Adding 0.5 aims at the middle of the face pixel, so that facePoint rounds down to the same one.
// For a gauge 100 pixels wide drawn 200 wide at x = 50, pixel 10 gives 71, and 71 maps back to
// 10.5 and so to 10.
void Panel::canvasPoint(int placement, double faceX, double faceY, double& x, double& y) const {
    const PanelPlacement& p = placements_.at(size_t(placement));
    const double gw = std::max(p.gauge->width, 1), gh = std::max(p.gauge->height, 1);
    x = p.device.x + (faceX + 0.5) * p.device.width / gw;
    y = p.device.y + (faceY + 0.5) * p.device.height / gh;
}

void Panel::facePoint(const PanelPlacement& p, double x, double y, int& fx, int& fy) const {
    // Far-off points (a drag that leaves the gauge) stay far off, within int range.
    auto toPixel = [](double v) { return int(std::clamp(std::floor(v), -1e9, 1e9)); };
    fx = toPixel((x - p.device.x) * p.gauge->width / p.device.width);
    fy = toPixel((y - p.device.y) * p.gauge->height / p.device.height);
}

// Ends any earlier hold before looking for a taker, so at most one gauge is held even if a release
// was missed.
bool Panel::press(double x, double y, MouseButton button, double time, int window) {
    held_ = -1;
    host_.input().release(time);
    // First the gauges under the point, topmost first; then, where none of
    // them takes it, the gauges whose areas reach out past their own
    // rectangle to the point.
    for (const bool under : {true, false}) {
        // Runs backwards because the last one drawn is on top. The index is unsigned, so it is
        // tested before it is decremented.
        for (size_t i = placements_.size(); i-- > 0;) {
            const PanelPlacement& p = placements_[i];
            if (!p.drawnIn(window) || p.device.holds(x, y) != under) {
                continue;
            }
            int fx = 0, fy = 0;
            facePoint(p, x, y, fx, fy);
            if (host_.input().press(*p.gauge, fx, fy, button, time)) {
                // A press can be taken without being held; only a held one sends later moves to
                // this gauge.
                if (host_.input().held()) held_ = int(i);
                return true;
            }
        }
    }
    return false;
}

void Panel::move(double x, double y, double time) {
    // A pointer off the canvas (it has left the window) moves nothing: what
    // the held area took last stands until the pointer comes back.
    // Laid out apart, each window is a canvas of its own.
    bool onCanvas = x >= 0 && y >= 0 && x < canvasWidth_ && y < canvasHeight_;
    // The canvas size describes the main window alone, so once the windows are laid out apart the
    // test uses the rectangle of the held gauge's own window.
    if (apart_ && held_ >= 0) onCanvas = windows_[size_t(placements_[size_t(held_)].window)].device.holds(x, y);
    if (held_ < 0 || !host_.input().held() || !onCanvas) {
        // Input still gets the time when no move is passed on, so its clock keeps up with the
        // pointer events.
        host_.input().tick(time);
        return;
    }
    int fx = 0, fy = 0;
    // The point is not checked against the gauge's rectangle, so a drag may give coordinates below
    // 0 or past the face.
    facePoint(placements_[size_t(held_)], x, y, fx, fy);
    host_.input().move(fx, fy, time);
}

// Forgets the placement along with the input's hold, so that later moves only pass the time on.
void Panel::release(double time) {
    held_ = -1;
    host_.input().release(time);
}

}  // namespace host
