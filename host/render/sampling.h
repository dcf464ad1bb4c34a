// Pictures drawn through an affine map with bilinear filtering, by our own
// sampler rather than Cairo's: what the panel canvas draws its pictures with
// (needles, strips, sprites, icons, sliders and faces; text stays Cairo's).
//
// Each target pixel is sampled at its centre, mapped to the picture; the
// four picture pixels around the point are blended with weights of 1/128
// of a pixel (the arithmetic of Cairo's bilinear filter, so the two agree
// but for the rounding of where the sample points fall). Outside its edges a
// picture is transparent. The sampler visits, row by row, only the pixels
// whose sample can reach the picture (and, with a shape, only those where
// the shape is open), so a thin needle turned across a large box costs its
// own pixels, not its box's. Where a row's samples all lie on the picture,
// wholly inside the clip, they are blended four at a time (SSSE3) in the
// same arithmetic, so the pixels are those of one at a time; at whole-pixel
// steps from whole-pixel places they are the picture's own, copied. A
// picture with a transparent border (SourcePixels::inside) has each row
// inside the clip blended four at a time from end to end: the samples that
// miss it read the border and blend to nothing.
//
// A pixel's value depends on its place alone, never on which rows are
// drawn at once: an image drawn in bands on several threads has the pixels
// of one drawn whole.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace host::render {

// An image surface's pixels as Cairo keeps them: premultiplied ARGB32, or
// RGB24 (opaque; the top byte means nothing).
struct SourcePixels {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    size_t stride = 0;   // words from a row to the next
    bool opaque = false;
    // How many transparent pixels (zero words) lie around the picture, there
    // to be read, on every side: with one, a sample at the picture's edge
    // is blended four at a time as one inside it is; with a few more (two
    // and three steps of the map), a row's last pixels are blended with the
    // four before them rather than one by one.
    int border = 0;
    // Where the pixels lie in the picture they are part of: pixel (0, 0) is
    // the picture's (left, top), and the picture is transparent beyond them.
    int left = 0, top = 0;

    // Nothing (no pixels) for a surface that is not ARGB32 or RGB24.
    static SourcePixels of(cairo_surface_t* surface);
    // The pixels inside an ARGB32 surface, `border` pixels in from its
    // edges, which must be transparent: the picture's from (left, top).
    static SourcePixels inside(cairo_surface_t* surface, int border, int left = 0, int top = 0);
};

// An A8 shape over device pixels: byte (0, 0) is device pixel (left, top).
struct ShapeBytes {
    const uint8_t* bytes = nullptr;
    int width = 0, height = 0;
    size_t stride = 0;
    int left = 0, top = 0;

    static ShapeBytes of(cairo_surface_t* surface, int left, int top);
};

// Rows of premultiplied ARGB32 pixels to draw into, cleared to 0 beforehand:
// word (0, 0) is device pixel (left, top).
//
// With `reach`, the rows need not be clear: for each row the sampler clears
// and draws the columns [reach[2 * row], reach[2 * row + 1]) (of the
// target's words) that the picture may reach, and leaves the rest as they
// are, to mean nothing.
//
// With `reach` and `starts`, the rows are packed: each row's columns follow
// the row before's, from `pixels` on, the stride unused, and the sampler
// says where each row's first column lies: word starts[row] - startBase
// from `pixels` (so that bands of one image can be numbered alike). A
// turned needle's rows then lie in a few lines of memory, not across its
// box.
struct TargetRows {
    uint32_t* pixels = nullptr;
    int width = 0, rows = 0;
    size_t stride = 0;   // words
    int left = 0, top = 0;
    int* reach = nullptr;
    uint32_t* starts = nullptr;
    size_t startBase = 0;
};

// A rectangle of device space, edges anywhere: a pixel it covers in part
// is drawn in that part.
struct ClipBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Draws `source` into `target` where `clip` (and `shape`, when given: the
// picture is seen through its bytes) lets it: `toSource` maps a device point
// to the picture's pixel space (pixel (i, j) covers [i, i+1) x [j, j+1)).
// Pixels the picture does not reach are left as they are (0).
void samplePicture(const SourcePixels& source, const cairo_matrix_t& toSource, const ClipBox& clip,
                   const ShapeBytes* shape, const TargetRows& target);

// Asks the memory for the picture's pixels that the target's rows can
// reach, before they are needed: a turned picture is read across its rows,
// which the processor does not foresee, and a gauge's pictures are seldom
// in the caches when it changes. samplePicture asks as it starts; a caller
// with several pictures to draw asks for them all first. The target's
// pixels are not touched.
void askForPixels(const SourcePixels& source, const cairo_matrix_t& toSource, const TargetRows& target);

}  // namespace host::render
