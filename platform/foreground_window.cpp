/*
 * Keeps one process-wide window handle, atomic so that threads may set and read it without a lock.
 */
#include "platform/foreground_window.h"

#include <atomic>

namespace {
std::atomic<WindowHandle> foreground{nullptr};
}

WindowHandle platformForegroundWindow() { return foreground.load(); }

void platformSetForegroundWindow(WindowHandle window) { foreground.store(window); }
