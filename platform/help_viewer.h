// The help viewer: shows a plug-in's help file in the host.
//
// A plug-in opens a help file by path (relative paths are taken from the
// host's working folder). The viewer reads the file as text and hands it to
// the host's help display: an overlay in a window, a log line headless. A
// file that cannot be read is reported through the same display as an error
// naming the file. The viewer only reads: it never starts another program or
// a shell, whatever the file or the command.
#pragma once

#include <cstdint>

#include "platform/foreground_window.h"

extern "C" {

// Commands a plug-in may give.
constexpr uint32_t HelpContext = 0x1;
constexpr uint32_t HelpQuit = 0x2;
constexpr uint32_t HelpContents = 0x3;

// The most of a help file shown; the rest is left off.
constexpr uint32_t HelpMaxBytes = 1u << 16;

// Opens `file` for `command` (the data word is kept for the command's
// argument and not otherwise used). Returns 1 when the file was shown (or,
// for HelpQuit, the display told to close), 0 when it could not be read or
// the arguments are wrong; every 0 has been reported through the display.
PLATFORM_API int32_t platformOpenHelp(WindowHandle owner, const char* file, uint32_t command, uintptr_t data);

// What the host's help display receives: the file as asked for, and either
// its text (error false) or a sentence saying what went wrong (error true).
// HelpQuit comes with a null text.
using HelpDisplay = void (*)(void* context, const char* file, const char* text, bool error);

// Host side: where help goes; null restores the default, which writes one
// line to the standard error stream.
PLATFORM_API void platformSetHelpDisplay(HelpDisplay display, void* context);
// Host side: the display help goes to now, so a front end that shows help
// itself can pass each on to it and put it back when it closes.
PLATFORM_API void platformGetHelpDisplay(HelpDisplay* display, void** context);

}  // extern "C"
