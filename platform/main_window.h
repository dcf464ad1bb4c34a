// The host's main window as the plug-ins find it: by its window class name.
// A host with a window registers it under its class name; a headless host
// registers none, and a look-up finds null.
#pragma once

#include "platform/foreground_window.h"

extern "C" {

// The class name the panel host's main window is registered under.
constexpr char MainWindowClassName[] = "SIMHOST_MAIN";

// The window of class `className`, or null. A non-null `title` must match the
// window's title as well; a null title matches any.
PLATFORM_API WindowHandle platformFindWindow(const char* className, const char* title);

// Host side: registers `window` under `className` with `title` (null for
// none), in place of any window that class had; a null window takes the class
// off. Names are copied.
PLATFORM_API void platformRegisterWindow(const char* className, const char* title, WindowHandle window);

}  // extern "C"
