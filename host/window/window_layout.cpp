/*
 * Remembers where a panel's windows were, in one small text file per panel. layoutFileFor()
 * derives the file's path from the panel's, readLayout() parses it line by line, and writeLayout()
 * replaces it through a temporary file. Reader and writer share one line form, such as "window 2
 * size 800 600", so a new setting has to be added to both.
 */
#include "host/window/window_layout.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/base/files.h"

namespace host::window {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kLargestLayoutFile = 64 * 1024;
// Bounds both uses: sizes run from 1 to this, positions from minus this to plus this.
constexpr int kLargestSide = 65536;   // screen points

}  // namespace

// A variable that is set but empty counts as unset. With neither usable the result is an empty
// string, meaning there is no place for a layout.
std::string layoutFileFor(const std::string& panelPath) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path config;
    if (xdg && *xdg) {
        config = xdg;
    } else if (home && *home) {
        config = fs::path(home) / ".config";
    } else {
        return "";
    }
    std::error_code ec;
    // Makes "a.cfg" and "panels/../a.cfg" from one directory share a layout. The tidying works on
    // the text alone, so symbolic links are not followed.
    const fs::path absolute = fs::absolute(panelPath, ec).lexically_normal();
    // "/home/pat/panels/airliner.cfg" -> "home_pat_panels_airliner.cfg".
    std::string name;
    for (const char c : (ec ? fs::path(panelPath) : absolute).string()) {
        // The cast matters because isalnum is undefined for negative char values, which bytes
        // beyond ASCII can be.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
        if (plain) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            // A run of other characters becomes one underscore, and none is put at the start: "My
            // Panel (2).cfg" gives "My_Panel_2_.cfg".
            name += '_';
        }
    }
    return (config / "panelhost" / "layouts" / (name + ".layout")).string();
}

std::optional<WindowLayout> readLayout(const std::string& path, Log& log) {
    std::error_code ec;
    // No file yet is the ordinary first run, so it passes without a warning.
    if (!fs::exists(path, ec)) return std::nullopt;
    std::string text, why;
    if (!readWholeFile(path, kLargestLayoutFile, text, why)) {
        log.warning(path + ": the remembered window layout " + why + "; the panel file's own is used");
        return std::nullopt;
    }
    WindowLayout layout;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string key, extra;
        words >> key;
        if (key.empty()) continue;
        // A line without a "window N" prefix applies to the unnumbered place.
        WindowPlace* place = &layout.unnumbered;
        bool good = true;
        if (key == "window") {
            int window = -1;
            // Reads the number, then reuses key for the setting's name, so the chain below serves
            // both line forms.
            good = bool(words >> window >> key) && window >= 0 && window < 10000;
            if (good) place = &layout.windows[window];
        }
        if (!good) {
            // "window" without a number or a setting after it
        } else if (key == "shown" || key == "hidden") {
            // Being shown or hidden, like a position, needs a window number; size and full_screen
            // do not.
            good = place != &layout.unnumbered;
            if (good) place->shown = key == "shown";
        } else if (key == "full_screen") {
            int on = -1;
            good = bool(words >> on) && (on == 0 || on == 1);
            if (good) place->fullScreen = on == 1;
        } else if (key == "size") {
            int w = 0, h = 0;
            good = bool(words >> w >> h) && w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide;
            if (good) place->size = std::pair{w, h};
        } else if (key == "position") {
            int x = 0, y = 0;
            good = place != &layout.unnumbered && bool(words >> x >> y) && std::abs(x) <= kLargestSide &&
                   std::abs(y) <= kLargestSide;
            if (good) place->position = std::pair{x, y};
        } else {
            good = false;
        }
        if (good && (words >> extra)) good = false;
        if (!good) log.warning(path + ":" + std::to_string(number) + ": not a layout line (\"" + line + "\"); skipped");
    }
    return layout;
}

bool writeLayout(const std::string& path, const WindowLayout& layout, Log& log) {
    std::error_code ec;
    // An error here is not tested on its own: without the directory the stream fails to open, and
    // the check on it below reports that.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Kept in the same directory, so the rename stays within one file system.
    const std::string partial = path + ".new";
    {
        std::ofstream out(partial, std::ios::trunc);
        for (const auto& [window, place] : layout.windows) {
            const std::string name = "window " + std::to_string(window);
            if (place.shown) out << name << (*place.shown ? " shown" : " hidden") << "\n";
            if (place.position) out << name << " position " << place.position->first << " " << place.position->second << "\n";
            if (place.size) out << name << " size " << place.size->first << " " << place.size->second << "\n";
            out << name << " full_screen " << (place.fullScreen ? 1 : 0) << "\n";
        }
        // Pushes buffered text out so that a full disk, say, shows in the check that follows. The
        // block then closes the file before the rename.
        out.flush();
        if (!out) {
            log.warning(path + ": the window layout cannot be written; it is not remembered");
            fs::remove(partial, ec);
            return false;
        }
    }
    // The old layout is replaced whole or not at all.
    fs::rename(partial, path, ec);
    if (ec) {
        log.warning(path + ": the window layout cannot be written (" + ec.message() + "); it is not remembered");
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace host::window
