// Where the window's sounds go: the sound device through SDL audio, or
// nowhere. The choice is the process's and is made before the plug-ins
// play: a click player makes its sound service once, at its first click.
#pragma once

#include <optional>
#include <string>

#include "host/base/log.h"

namespace host::window {

enum class SoundChoice { Device, None };

// "sdl" or "none"; nothing for another word.
std::optional<SoundChoice> soundChoiceNamed(const std::string& name);

// Chooses the backend. Device opens the default output device; where none
// opens, the backend is none and the log says so once. Returns the choice
// in effect.
SoundChoice chooseSound(SoundChoice choice, Log& log);

}  // namespace host::window
