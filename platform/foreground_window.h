// The window in the foreground, as the plug-ins ask for it (the click player
// sets its sound service's cooperative level for it). The host says which
// window that is; a headless host has none, and the answer is null.
#pragma once

#include "platform/resources.h"

extern "C" {

struct PlatformWindow;
using WindowHandle = PlatformWindow*;

PLATFORM_API WindowHandle platformForegroundWindow();
// Host side: the window that now has the focus, or null for none.
PLATFORM_API void platformSetForegroundWindow(WindowHandle window);

}  // extern "C"
