/*
 * Checks a help request, reads the named file into memory and passes its text, or a sentence about
 * the failure, to the one display the process has set. Requests and the host's changes of display
 * share a mutex-guarded pair of function and context, which starts as a writer to standard error.
 */
#include "platform/help_viewer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

void standardErrorDisplay(void*, const char* file, const char* text, bool error) {
    // A null text is the quit signal, and a printed line has nothing to close.
    if (text == nullptr) return;
    if (error) {
        std::fprintf(stderr, "help: %s: %s\n", file, text);
    } else {
        std::fprintf(stderr, "help: showing %s (%zu bytes)\n", file, std::strlen(text));
    }
}

struct Display {
    std::mutex lock;
    HelpDisplay display = standardErrorDisplay;
    void* context = nullptr;
};

Display& display() {
    static Display* const instance = new Display;   // lives as long as the process
    return *instance;
}

void show(const char* file, const char* text, bool error) {
    Display& d = display();
    HelpDisplay target;
    void* context;
    {
        // The pair is copied together under the lock and called after it is released, so a display
        // may itself set or get the display without deadlocking.
        std::lock_guard guard(d.lock);
        target = d.display;
        context = d.context;
    }
    target(context, file, text, error);
}

// Reads at most HelpMaxBytes of the file; false with the reason on failure.
bool readText(const char* file, std::string& text, std::string& reason) {
    std::FILE* stream = std::fopen(file, "rb");
    if (stream == nullptr) {
        reason = std::string("cannot open the help file: ") + std::strerror(errno);
        return false;
    }
    // The buffer starts at the full 65536 bytes for one read and is cut to the bytes that arrived;
    // a longer file simply ends there.
    text.resize(HelpMaxBytes);
    const size_t got = std::fread(text.data(), 1, HelpMaxBytes, stream);
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) {
        reason = "cannot read the help file";
        return false;
    }
    text.resize(got);
    // The display receives a C string, which an embedded zero byte would silently cut short.
    if (text.find('\0') != std::string::npos) {
        reason = "the help file is not text";
        return false;
    }
    return true;
}

}  // namespace

int32_t platformOpenHelp(WindowHandle, const char* file, uint32_t command, uintptr_t) {
    const char* shown = file ? file : "(no file)";
    // This check comes before the command is looked at, so even HelpQuit needs a file name.
    if (file == nullptr || file[0] == '\0') {
        show(shown, "no help file named", true);
        return 0;
    }
    if (command == HelpQuit) {
        show(shown, nullptr, false);
        return 1;
    }
    if (command != HelpContents && command != HelpContext) {
        show(shown, "unknown help command", true);
        return 0;
    }
    std::string text, reason;
    if (!readText(file, text, reason)) {
        show(shown, reason.c_str(), true);
        return 0;
    }
    show(shown, text.c_str(), false);
    return 1;
}

void platformSetHelpDisplay(HelpDisplay target, void* context) {
    Display& d = display();
    std::lock_guard guard(d.lock);
    d.display = target ? target : standardErrorDisplay;
    d.context = target ? context : nullptr;
}

void platformGetHelpDisplay(HelpDisplay* target, void** context) {
    Display& d = display();
    std::lock_guard guard(d.lock);
    if (target) *target = d.display;
    if (context) *context = d.context;
}
