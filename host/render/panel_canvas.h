// The panel canvas: one picture of a panel window that keeps its surface
// between frames and redraws only what changed.
//
// Each frame the caller hands over placements: a display list (a gauge's
// current one) drawn into a rectangle of device pixels (one list may be
// placed more than once). A placement's list must stay alive and at its
// address while it is placed.
//
// Every item of every placement is drawn once, at device resolution, into an
// image of its own that covers the pixels it may touch (its box on the face,
// widened for the filter, within the placement), and is kept while the item
// stays the same (except for what lies in the layer below: those images are
// dropped once the layer is composed). The canvas is then composed from
// those images at whole pixel offsets, which gives the same pixels whatever
// part of the canvas is being composed: a redraw of a few rectangles equals a
// redraw of the whole.
//
// A picture item's image is drawn by the canvas's own sampler
// (sampling.h), which visits only the pixels the picture can reach (a thin
// needle turned across a large box costs its own pixels); text is drawn by
// Cairo. An image is drawn in bands of rows; when a frame has enough pixels
// to draw, helper threads (kept for the process, shared by its canvases)
// draw bands beside the caller, and then compose the damage in stripes of
// rows beside it. A sampled pixel depends on its place alone, text is drawn
// whole on the caller's thread, and no two threads compose the same pixel,
// so the pixels are the same whatever the thread count.
//
// What does not move is composed once into a layer under the rest: the
// background, and each placement's leading plain pictures (its face), unless
// an earlier placement that is not wholly in the layer overlaps it (the face
// must stay above that placement's moving items).
//
// render() compares every placement with what it last drew (but for a
// list of the revision it last drew: display_list.h). An item that
// differs damages the pixels of its old and its new image; a placement that
// moved, was resized, changed list or number of items, or whose face
// changed, damages its old and new rectangles. Only the damage is repainted:
// the layer copied there, then the images over it, in tree order; and when
// every change is an item over the layer, only the columns of each row of
// the damage that its image reached before or reaches now (a turned needle
// leaves and takes a sliver of its box). A change of lighting or
// background, or invalidate(), redraws all from nothing.
//
// An item's image is drawn from the pictures as they are and then tinted
// for the lighting, so that no tinted copy of a picture is made. The canvas
// is thus within a few levels of GaugeRenderer::draw, which draws with Cairo
// from tinted pictures: the sampler's points fall a 128th of a pixel from
// Cairo's here and there, and tinting after filtering rounds apart from
// tinting before.
//
// The background is a colour and, optionally, a picture scaled to fill the
// whole canvas, darkened at night like an unlit element. Only the picture is
// kept drawn at the canvas's size; a plain colour is filled where needed.
// The surface is RGB24 (opaque).
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "host/core/bitmap.h"
#include "host/core/display_list.h"
#include "host/render/renderer.h"
#include "host/render/workers.h"

namespace host::render {

struct Placement {
    const DisplayList* list = nullptr;   // null places nothing
    double x = 0, y = 0, width = 0, height = 0;   // device pixels
};

class PanelCanvas {
public:
    // A canvas of width x height device pixels, black until a background is
    // set, drawing its pictures through `pictures` (the windows of one panel
    // share one), or a cache of its own.
    PanelCanvas(int width, int height, std::shared_ptr<PictureCache> pictures = nullptr);
    ~PanelCanvas();
    PanelCanvas(const PanelCanvas&) = delete;
    PanelCanvas& operator=(const PanelCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The background: a colour, and a picture over it (copied; may be null).
    void setBackground(Colour colour, const Image* picture);

    // Brings the canvas up to date with the placements' display lists under
    // this lighting. Returns how many placements were drawn: those whose
    // rectangle meets the repainted pixels.
    int render(const std::vector<Placement>& placements, const Lighting& lighting);

    // The picture, flushed for reading or writing out.
    cairo_surface_t* surface();

    // The pixels the last render() repainted, as disjoint rectangles (none
    // when nothing changed).
    const std::vector<cairo_rectangle_int_t>& damage() const { return damage_; }

    // Makes the next render() redraw everything from nothing.
    void invalidate() { everything_ = true; }

    GaugeRenderer& renderer() { return renderer_; }

    // How many threads at most draw the images of changed items and
    // compose the damage: by default the machine's cores; 1 does everything
    // on the caller's thread. Helpers are woken only when there is enough to
    // do (24,000 pixels the pictures cover, 40,000 pixels of damage), then
    // one for each few thousand pixels. The pixels are the same whatever the
    // count.
    void setThreads(int count) { threads_ = count < 1 ? 1 : count; }
    int threads() const { return threads_; }

private:
    // What an item's shape is made from: its kind, its second picture (the
    // window or mask) and where that lies on the face.
    struct ShapeSource {
        DrawKind kind = DrawKind::Picture;
        const Image* secondImage = nullptr;
        double x = 0, y = 0;
        bool operator==(const ShapeSource&) const = default;
    };
    // One item as last drawn, and its image: device pixels `rect`, drawn
    // when first needed, premultiplied ARGB32, of which only the columns
    // [reach[2 * row], reach[2 * row + 1]) of each row are drawn (a turned
    // needle reaches a sliver of its box) and painted, the row's first at
    // store[starts[row]] and the rest after it (a picture's rows packed one
    // after another, text's rect.width apart). The pixels are kept in stores
    // that only grow, so an item whose box changes size every frame (a
    // turning needle) reuses its memory.
    struct ItemImage {
        DisplayItem item;
        cairo_rectangle_int_t rect{0, 0, 0, 0};
        std::vector<uint32_t> store;
        std::vector<int> reach;
        std::vector<uint32_t> starts;
        bool ready = false;
        // Its box and rows' reach as drawn before it last changed (over the
        // layer, drawn): what of the canvas it leaves.
        cairo_rectangle_int_t before{0, 0, 0, 0};
        std::vector<int> reachBefore;
        PictureMemo memo;   // where its picture's pixels were found
        // A strip's window or sprite's mask at device pixels over `rect`,
        // kept while the item keeps its picture and place (its texture or
        // strip may move): made from `shapeOf`.
        cairo_surface_t* shape = nullptr;
        ShapeSource shapeOf;
        cairo_rectangle_int_t shapeRect{0, 0, 0, 0};
    };
    // What a placement last drew; what a frame reads of a placement that
    // did not change (its list, place, revision and pixels) in one line of
    // memory.
    struct alignas(64) Drawn {
        const DisplayList* list = nullptr;
        double x = 0, y = 0, width = 0, height = 0;
        uint64_t revision = 0;   // the list's, when its items were compared
        cairo_rectangle_int_t pixels{0, 0, 0, 0};
        int listWidth = 0, listHeight = 0;
        std::vector<ItemImage> items;
        size_t faces = 0;     // how many leading items are plain pictures
        size_t layered = 0;   // how many leading items lie in the layer
    };
    // A piece of an image to draw, and where its picture lies (none: the
    // image stays clear), worked out once on the caller's thread.
    struct Band {
        const Drawn* drawn;
        ItemImage* image;
        int top, bottom;
        bool sampled;
        PictureSampling sampling;
    };
    static bool sameGeometry(const Drawn& drawn, const Placement& placement);
    cairo_rectangle_int_t pixelsOf(double x, double y, double width, double height) const;
    cairo_rectangle_int_t imageRect(const Drawn& drawn, const DisplayItem& item) const;
    void place(Drawn& drawn, const Placement& placement);
    void release(Drawn& drawn);
    // How many rows of a picture item's image make one piece of the work
    // shared out among threads (a sampled pixel depends on its place alone,
    // so the pieces do not show).
    static int bandRows(const cairo_rectangle_int_t& rect);
    // Makes room for the image's pixels and makes its shape, on the
    // caller's thread; false when it has no pixels.
    bool makeImage(const Drawn& drawn, ItemImage& image);
    // Draws rows top to bottom of the image, and what they reach, and tints
    // them: a picture on any thread, by the sampler through `sampling`
    // (null: the rows reach nothing), text on the caller's, by Cairo (whole
    // rows, cleared first).
    void drawBand(const Drawn& drawn, ItemImage& image, const PictureSampling* sampling, int top, int bottom);
    // Marks, row by row, the columns of the canvas the changed items
    // (traced_) reached before and reach now that they are drawn, when
    // `traced` (every change is one of those); compose() then repaints only
    // those columns of the damage. Otherwise the whole damage is repainted.
    void markChanged(bool traced);
    // Drops the image's pixels; it is drawn again when next needed.
    static void forgetImage(ItemImage& image);
    cairo_surface_t* shapeFor(const Drawn& drawn, ItemImage& image);
    // Draws, on several threads, the images not yet drawn that the
    // rectangles need (those under the layer, or over it).
    void prepareImages(const std::vector<cairo_rectangle_int_t>& rects, bool layer);
    std::vector<size_t> layeredCounts() const;
    // Lights the background: its colour, and its picture drawn at the
    // canvas's size into `backdrop_` when there is one.
    void composeBackdrop();
    // Repaints the rectangles of the layer (the lit background, then the
    // images in the layer) or of the surface (the layer, then the images
    // over it), on several threads when there are many pixels; the images
    // must be ready. Returns how many placements the rectangles meet.
    int compose(const std::vector<cairo_rectangle_int_t>& rects, bool layer);
    // What lies under the images copied (or the background colour filled)
    // over the rectangles of the layer or the surface.
    void restoreUnder(const std::vector<cairo_rectangle_int_t>& rects, bool layer);
    // Paints the ready images in the layer (or over it) where the rectangles
    // lie, in tree order; `mine` is storage for each placement's part of
    // them.
    void paintImages(const std::vector<cairo_rectangle_int_t>& rects, bool layer,
                     std::vector<cairo_rectangle_int_t>& mine) const;

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_surface_t* backdrop_ = nullptr;   // the background picture as lit now, canvas-sized
    uint32_t backdropColour_ = 0;           // the background colour as lit now, a pixel's word
    bool backdropLit_ = false;
    cairo_surface_t* layer_ = nullptr;      // the backdrop with the faces over it
    Colour backgroundColour_ = 0;
    std::optional<Image> backgroundPicture_;
    GaugeRenderer renderer_;
    int threads_;
    std::vector<Drawn> drawn_;
    std::vector<cairo_rectangle_int_t> damage_;
    // render()'s, prepareImages()'s and compose()'s, kept for their storage.
    std::vector<cairo_rectangle_int_t> dirty_, layerDirty_, placed_;
    std::vector<Band> images_;
    // The images that changed this frame, and the columns of each canvas row
    // they reached or reach ([changed_[2y], changed_[2y + 1]), marked over
    // rows [changedTop_, changedBottom_) when changedRows_; [width, 0)
    // elsewhere).
    std::vector<ItemImage*> traced_;
    std::vector<int> changed_;
    int changedTop_ = 0, changedBottom_ = 0;
    bool changedRows_ = false;
    Lighting lighting_;
    bool everything_ = true;
};

}  // namespace host::render
