// The mouse cursors the click areas ask for: four arrows drawn with Cairo
// (up, down, left, right), the system's hand, and the system's normal arrow
// for CursorNone. A cursor SDL cannot make (a video driver without cursors)
// leaves the normal arrow in its place; which one was asked for is still
// known.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include "framework/gauge_records.h"

namespace host::window {

// Size of a drawn arrow cursor in pixels, a side.
constexpr int kArrowCursorSize = 24;

// An arrow pointing the way the cursor says (CursorUp, CursorDown, CursorLeft
// or CursorRight): white with a dark outline on transparency, its centre the
// hot spot. ARGB32; the caller destroys it.
cairo_surface_t* drawArrowCursor(Cursor direction);

class Cursors {
public:
    Cursors();
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // Shows the cursor for an area's cursor value (anything unknown: the arrow).
    void show(Cursor cursor);
    Cursor shown() const { return shown_; }

private:
    SDL_Cursor* made(Cursor cursor) const;

    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrows_[4] = {};   // up, down, left, right
    Cursor shown_ = CursorNone;
};

}  // namespace host::window
