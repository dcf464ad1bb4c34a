/*
 * Maps each window class name to one title and window handle, so that plug-ins can find a window
 * the host has registered. Registering and finding take the same mutex.
 */
#include "platform/main_window.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Entry {
    std::string title;
    WindowHandle window;
};

struct Windows {
    std::mutex lock;
    std::map<std::string, Entry> byClass;
};

Windows& windows() {
    static Windows* const instance = new Windows;   // lives as long as the process
    return *instance;
}

}  // namespace

WindowHandle platformFindWindow(const char* className, const char* title) {
    if (className == nullptr) return nullptr;
    Windows& w = windows();
    std::lock_guard guard(w.lock);
    const auto found = w.byClass.find(className);
    if (found == w.byClass.end()) return nullptr;
    // A window registered without a title holds an empty one, so it matches a null or empty title
    // only.
    if (title != nullptr && found->second.title != title) return nullptr;
    return found->second.window;
}

void platformRegisterWindow(const char* className, const char* title, WindowHandle window) {
    if (className == nullptr) return;
    Windows& w = windows();
    std::lock_guard guard(w.lock);
    if (window == nullptr) {
        // Erasing a class that was never registered does nothing.
        w.byClass.erase(className);
        return;
    }
    w.byClass[className] = {title ? title : "", window};
}
