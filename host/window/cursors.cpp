/*
 * Makes the SDL cursors once, at construction, and switches between them on request. Each arrow is
 * drawn by Cairo around the centre of a small square, turned to its direction, and copied pixel by
 * pixel into an SDL surface from which the cursor is made. The requested value is remembered apart
 * from the cursor that stands in for it, so a fallback does not change what is reported. SDL's
 * video subsystem must be up before an object is built and stay up until it is destroyed.
 */
#include "host/window/cursors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::window {

namespace {

// How far an arrow drawn pointing up is turned, clockwise, for each direction.
double turnOf(Cursor direction) {
    // Cairo's y axis runs downwards, so a positive angle turns clockwise: a quarter turn takes the
    // upward tip to the right.
    switch (direction) {
        case CursorRight: return 0.5 * std::numbers::pi;
        case CursorDown: return std::numbers::pi;
        case CursorLeft: return 1.5 * std::numbers::pi;
        default: return 0.0;
    }
}

// The slot in arrows_, in the order its declaration gives; -1 also serves show() and made() as the
// test for "not an arrow".
int arrowIndex(Cursor cursor) {
    switch (cursor) {
        case CursorUp: return 0;
        case CursorDown: return 1;
        case CursorLeft: return 2;
        case CursorRight: return 3;
        default: return -1;
    }
}

// An SDL colour cursor from a Cairo picture. Cairo keeps premultiplied
// alpha and SDL wants it straight, so the pixels are converted on the way.
SDL_Cursor* colourCursor(cairo_surface_t* picture, int hotX, int hotY) {
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(picture);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const unsigned char* from = cairo_image_surface_get_data(picture);
    const int fromStride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by each side's own stride, since either may pad its rows.
        const auto* in = reinterpret_cast<const uint32_t*>(from + y * fromStride);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = in[x], a = p >> 24;
            // A clear pixel has no colour to recover, and the division below would be by zero.
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. The cap keeps a channel from spilling into its neighbour.
            auto straight = [&](int shift) { return std::min(255u, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
            out[x] = (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0);
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

cairo_surface_t* drawArrowCursor(Cursor direction) {
    const double size = kArrowCursorSize, c = size / 2;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kArrowCursorSize, kArrowCursorSize);
    cairo_t* cr = cairo_create(picture);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, turnOf(direction));
    // Pointing up: a broad head over a short shaft, filling the square.
    const double tip = -c + 1.5, shoulder = -1.0, halfHead = c - 2.0, halfShaft = 3.5, tail = c - 1.5;
    // With c = 12 the tip is at y = -10.5, the head reaches x = 10 either side and the shaft ends
    // at 10.5, which leaves room for the outline.
    cairo_move_to(cr, 0, tip);
    cairo_line_to(cr, halfHead, shoulder);
    cairo_line_to(cr, halfShaft, shoulder);
    cairo_line_to(cr, halfShaft, tail);
    cairo_line_to(cr, -halfShaft, tail);
    cairo_line_to(cr, -halfShaft, shoulder);
    cairo_line_to(cr, -halfHead, shoulder);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the path, so the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return picture;
}

Cursors::Cursors() {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    for (Cursor direction : {CursorUp, CursorDown, CursorLeft, CursorRight}) {
        cairo_surface_t* picture = drawArrowCursor(direction);
        // A cursor that could not be made leaves null in its slot, which made() passes over.
        arrows_[arrowIndex(direction)] = colourCursor(picture, kArrowCursorSize / 2, kArrowCursorSize / 2);
        cairo_surface_destroy(picture);
    }
}

Cursors::~Cursors() {
    // The default cursor goes back first, so none of ours is in use when freed.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (SDL_Cursor* c : arrows_) {
        if (c) SDL_FreeCursor(c);
    }
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

// Falls back to the system arrow, and gives null only when that is missing too.
SDL_Cursor* Cursors::made(Cursor cursor) const {
    if (cursor == CursorHand && hand_) return hand_;
    const int i = arrowIndex(cursor);
    if (i >= 0 && arrows_[i]) return arrows_[i];
    return arrow_;
}

void Cursors::show(Cursor cursor) {
    // Unknown values become CursorNone, and shown() then reports that.
    if (arrowIndex(cursor) < 0 && cursor != CursorHand) cursor = CursorNone;
    // The front end calls this on its frames, so an unchanged cursor costs no SDL call.
    if (cursor == shown_) return;
    shown_ = cursor;
    if (SDL_Cursor* c = made(cursor)) SDL_SetCursor(c);
}

}  // namespace host::window
