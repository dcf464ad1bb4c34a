// The keys of the window, as the key list (F1) and `panelhost fly --help`
// show them.
#pragma once

#include <span>

namespace host::window {

struct KeyHelp {
    const char* keys;
    const char* does;
};

std::span<const KeyHelp> windowKeys();

}  // namespace host::window
