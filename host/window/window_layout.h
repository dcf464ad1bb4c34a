// The window layout `panelhost fly` remembers per panel file: which of the
// panel's windows are shown, full screen or not, and the window's size. It is
// written when the window closes to the user's config folder
// ($XDG_CONFIG_HOME, else ~/.config) as panelhost/layouts/<panel>.layout, one
// setting a line:
//
//   window 1 shown          a panel window by its number: shown or hidden
//   full_screen 0
//   size 1024 600           the window's size in screen points
//
// and read when the same panel file is flown again. A file that cannot be
// read is said once and the panel file's own layout is used; a bad line is
// said with its number and skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "host/base/log.h"

namespace host::window {

struct WindowLayout {
    std::map<int, bool> windows;               // window number -> shown
    bool fullScreen = false;
    std::optional<std::pair<int, int>> size;   // screen points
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
