// What an X server shows of a window, read with XGetImage, and where the
// window lies on the screen. Kept apart from the tests, as Xlib's macros
// (None, Bool, Status) clash with the test framework's names.
#pragma once

#include <cstdint>
#include <vector>

namespace window_test {

struct XPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0x00RRGGBB, row by row
};

class XScreen {
public:
    // Connects to $DISPLAY; connected() says whether it could.
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    bool connected() const { return display_ != nullptr; }

    // The window's contents; empty when it cannot be read.
    XPicture grab(unsigned long window);
    // The window's top-left corner on the screen and its size; false when
    // there is no such window.
    bool geometry(unsigned long window, int& x, int& y, int& width, int& height);

private:
    void* display_ = nullptr;
};

}  // namespace window_test
