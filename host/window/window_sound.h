// Where the window's sounds go: the sound device through SDL audio, or
// nowhere. The choice is the process's and is made before the plug-ins
// play: a click player makes its sound service once, at its first click.
//
// The sound libraries under SDL (ALSA, PulseAudio, JACK) write their own
// messages to the terminal as a device opens or closes. Unless asked for
// (`verbose`), those are kept out of it: the descriptor of standard error is
// pointed at /dev/null while the device opens or closes, and what SDL
// reports comes through the log as one line.
#pragma once

#include <optional>
#include <string>

#include "host/base/log.h"

namespace host::window {

enum class SoundChoice { Device, None };

// "sdl" or "none"; nothing for another word.
std::optional<SoundChoice> soundChoiceNamed(const std::string& name);

// Chooses the backend. Device opens the default output device; where none
// opens, the backend is none and the log says so once. With `verbose` the
// driver and rate are logged and the libraries' own messages pass through.
// Returns the choice in effect.
SoundChoice chooseSound(SoundChoice choice, Log& log, bool verbose = false);

// Closes the device, if one is open, as quietly as chooseSound opened it.
void closeSound(bool verbose = false);

}  // namespace host::window
