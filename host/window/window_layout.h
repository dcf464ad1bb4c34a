// The window layout `panelhost fly` remembers per panel file: for each of
// the panel's windows (by its number, NN of [WindowNN]) whether it is shown,
// where its desktop window is and how large, and whether it is full screen.
// It is written when the flight ends to the user's config folder
// ($XDG_CONFIG_HOME, else ~/.config) as panelhost/layouts/<panel>.layout, one
// setting a line:
//
//   window 1 shown          or hidden
//   window 1 position 40 600  the desktop window's top-left corner, screen points
//   window 1 size 1024 600    its size in screen points
//   window 1 full_screen 0
//
// and read when the same panel file is flown again. `full_screen N` and
// `size W H` without a window number (as a single window wrote them) are the
// main window's. A file that cannot be read is said once and the panel file's
// own layout is used; a bad line is said with its number and skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "host/base/log.h"

namespace host::window {

struct WindowPlace {
    std::optional<bool> shown;
    std::optional<std::pair<int, int>> position, size;   // screen points
    bool fullScreen = false;
};

struct WindowLayout {
    std::map<int, WindowPlace> windows;   // by window number
    WindowPlace unnumbered;               // the lines without a number: the main window's
};

// The layout file for a panel file: named after its absolute path, so two
// panels of one name in different folders keep their own. "" when neither
// XDG_CONFIG_HOME nor HOME is set.
std::string layoutFileFor(const std::string& panelPath);

// Reads `path`; nothing, without a word, when there is no such file.
std::optional<WindowLayout> readLayout(const std::string& path, Log& log);
// Writes `path`, making its folder; false, after a warning, when it cannot.
bool writeLayout(const std::string& path, const WindowLayout& layout, Log& log);

}  // namespace host::window
