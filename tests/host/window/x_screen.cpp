/*
 * Reads a window's pixels and its place on the screen over one Xlib connection, held for the
 * object's life. Both reads ask for the window's attributes first, which gives its size and shows
 * whether it is there. Without a connection they answer empty or false.
 */
#include "tests/host/window/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace window_test {

namespace {
// A window that is gone makes a protocol error; the reads then answer
// false rather than the default handler ending the program.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }
}  // namespace

XScreen::XScreen() {
    display_ = XOpenDisplay(nullptr);
    // Xlib has one error handler for the whole process, not one for each connection.
    if (display_) XSetErrorHandler(ignoreErrors);
}

XScreen::~XScreen() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

XPicture XScreen::grab(unsigned long window) {
    XPicture p;
    Display* display = static_cast<Display*>(display_);
    XWindowAttributes a;
    if (!display || !XGetWindowAttributes(display, window, &a)) return p;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image) return p;
    p.width = a.width;
    p.height = a.height;
    p.pixels.reserve(size_t(a.width) * size_t(a.height));
    for (int y = 0; y < a.height; ++y) {
        // Bits above the 24 of colour are dropped, so pictures compare by colour alone.
        for (int x = 0; x < a.width; ++x) p.pixels.push_back(uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return p;
}

bool XScreen::geometry(unsigned long window, int& x, int& y, int& width, int& height) {
    Display* display = static_cast<Display*>(display_);
    XWindowAttributes a;
    if (!display || !XGetWindowAttributes(display, window, &a)) return false;
    Window child;
    // The attributes give a position relative to the parent window, so the corner is translated to
    // the root's coordinates.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    width = a.width;
    height = a.height;
    return true;
}

}  // namespace window_test
