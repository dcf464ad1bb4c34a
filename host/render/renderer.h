// The gauge renderer: plays one gauge's display list with Cairo.
//
// Coordinates. A gauge is drawn in its background's pixels ("face pixels"):
// face pixel (i, j) covers the square [i, i+1) x [j, j+1). draw() maps face
// point (u, v) to device point (x + u * scaleX, y + v * scaleY), and clips to
// the background's rectangle (0, 0, width, height): nothing of a gauge lands
// outside its own rectangle, however far off an element is placed. Every
// picture is sampled with bilinear filtering (CAIRO_FILTER_BILINEAR), outside
// its edges it is transparent.
//
// Items are drawn in list order (the element tree, depth first); hidden items
// are skipped. Each kind maps to pixels as follows:
//
//   Picture      picture pixel (i, j) covers face square (x + i, y + j).
//   Needle       the bitmap is turned about its pivot: bitmap point p maps to
//                P + R(angle) (p - Q), where P = (x + 0.5, y + 0.5) is the
//                pivot pixel's centre on the face, Q = (pivotX + 0.5,
//                pivotY + 0.5) the pivot pixel's centre in the bitmap, and
//                R turns clockwise on screen (y down) by `angle` degrees from
//                the bitmap's +x axis: 0 points right, 90 down, 270 up.
//   Text         the box (x, y, boxWidth, boxHeight) is filled with the
//                background colour, except pure black 0x00000000, which
//                leaves what lies under it. The text is one line, clipped to
//                the box, placed by alignX (Start left, Centre, End right)
//                and alignY (Start top, Centre, End bottom). Characters
//                highlightFirst to highlightLast, both included, are drawn in
//                the highlight colour, the rest in the text colour. The text
//                is in the platform's single-byte character set (read as
//                Latin-1). Font face and weight: see fonts.h. The font size
//                makes a digit's ink 60 % of the box height (a line of
//                Liberation Mono is then exactly as tall as the box, like the
//                platform's font of that cell height), reduced where the text
//                would be wider than the box. Vertical centring centres the
//                font's line (ascent plus descent), as the platform does.
//   Slider       picture at (x + shiftX, y + shiftY).
//   Icon         the state's picture, chosen in the item, at (x, y).
//   Strip        the window picture (secondImage) lies at (x, y); the strip
//                at (x - travelX, y - travelY), seen only through the window's
//                non-black pixels. No window, nothing drawn.
//   Sprite       the mask picture (secondImage) lies at (x, y), as a static
//                picture would. The texture is placed by a face point, not
//                by a point of its own: its centre T = (width / 2,
//                height / 2) lands on P = (pivotX + 0.5, pivotY + 0.5), the
//                centre of the face pixel the element's texture centre names
//                (as for a needle's pivot), and the texture turns about P.
//                Texture point p maps to P + R(angle) (S (p - T) + shift),
//                where S = (1 / textureScaleX, 1 / textureScaleY) is the
//                drawn size (the list's texture scale is texture pixels per
//                face pixel, so 0.45 draws a 256-pixel card 569 pixels wide;
//                evaluation turns a version-700 record's scale into that),
//                shift = (shiftX, shiftY) and R turns clockwise on screen by
//                `angle` degrees: the texture is scaled about its centre,
//                shifted, then turned about P with the shift (so an attitude
//                card pitches along its banked vertical). P is a face point:
//                it need not be the mask's centre, and may lie beyond the
//                texture's own size. Seen only through the mask's non-black
//                pixels. No mask, nothing drawn.
//
// Transparency. A transparent item's pure black pixels (0, 0, 0) are not
// drawn; otherwise black is drawn as black. Window and mask pictures use
// their own non-black pixels as the shape, whatever the item says. Each
// redraw of a gauge starts from the panel's background (see panel_canvas.h),
// so what an item covered before is always restored.
//
// Lighting. By day everything but a bright item is multiplied by the panel's
// day tint (white, which changes nothing, unless its panel file gives one). At night an item's pictures
// and colours are multiplied by a tint: a bright item keeps full brightness
// (no tint), a luminous one is lit by the panel light (each channel times
// panelLight's channel / 255), and everything else darkens to nightLevel of
// its brightness (or is multiplied by the panel's night tint where it gives
// one). Window and mask shapes are never tinted. Which items are
// luminous is the display list's to say: evaluation marks what lies on a lit
// face, and every item of a gauge that lights nothing of its own, luminous
// (the night lighting rule, in host/core/element_evaluation.cpp).
//
// Pictures are converted to Cairo surfaces once and cached by the Image's
// address (with its size and pixel storage as a check); call forgetPictures()
// when the gauges whose pictures were drawn are killed, before their Images
// could be reused at the same address.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "host/core/display_list.h"
#include "host/render/fonts.h"
#include "host/render/pictures.h"
#include "host/render/sampling.h"

namespace host::render {

struct Lighting {
    bool night = false;
    // The panel light luminous elements are lit by at night: a warm lamp.
    Colour panelLight = colourOf(255, 200, 140);
    // How bright unlit elements stay at night, 0 to 1.
    double nightLevel = 0.2;
    // A panel's own tints ([Color] in its panel file): by day every item but
    // a bright one is multiplied by dayTint (white: drawn as it is); at
    // night an unlit item by nightTint, where given, instead of nightLevel.
    Colour dayTint = colourOf(255, 255, 255);
    std::optional<Colour> nightTint;

    bool operator==(const Lighting&) const = default;
};

// Where an item's picture lies on the device: the untinted picture's pixels
// (the picture's own, or the renderer's cache's), the map from device points
// to its pixels for one placement, and the list's background as a clip, in
// device pixels.
struct PictureSampling {
    SourcePixels picture;
    cairo_matrix_t toPicture{};
    ClipBox clip;
    bool shaped = false;   // a strip or sprite, seen through its shape
};

// The pixels samplingOf found for an item's picture, kept by its caller so
// that the next call for the same picture takes them without looking in the
// picture cache again (a cold search costs more than the rest of the call):
// valid while the picture is the same and the cache has dropped nothing.
struct PictureMemo {
    const Image* image = nullptr;
    const uint32_t* storage = nullptr;
    int width = 0, height = 0;
    bool keyed = false, transparent = false, needle = false;
    uint64_t dropped = 0;
    SourcePixels picture;
};

// The tint under this lighting of an item that is luminous or bright, or
// neither (unlit, like the panel's background).
Tint tintFor(bool luminous, bool bright, const Lighting& lighting);

class GaugeRenderer {
public:
    // A renderer with a picture cache of its own, or drawing through a
    // shared one.
    GaugeRenderer() : pictures_(std::make_shared<PictureCache>()) {}
    explicit GaugeRenderer(std::shared_ptr<PictureCache> pictures)
        : pictures_(pictures ? std::move(pictures) : std::make_shared<PictureCache>()) {}

    // Draws one gauge's display list with its top-left at (x, y) device
    // pixels, scaled by scaleX / scaleY device pixels per face pixel. The
    // context's state is left as it was. A list without a background size,
    // or a scale that is not a positive finite number, draws nothing.
    void draw(cairo_t* cr, const DisplayList& list, double x, double y, double scaleX, double scaleY,
              const Lighting& lighting);

    // Draws the list's one item as draw() would, clipped to the list's
    // background as there. Hidden items draw nothing.
    void drawOne(cairo_t* cr, const DisplayList& list, const DisplayItem& item, double x, double y, double scaleX,
                 double scaleY, const Lighting& lighting);

    // An item drawn from a picture (any kind but text) as drawOne draws it,
    // for a caller that samples the picture itself (sampling.h): false for
    // text, for a hidden item or one drawOne skips, and when a picture is
    // missing. A strip or sprite is seen only through its window or mask,
    // which the caller brings at device pixels (shapeOf). With a memo, the
    // picture's pixels are taken from it when they can be, and kept in it.
    bool samplingOf(const DisplayList& list, const DisplayItem& item, double x, double y, double scaleX,
                    double scaleY, PictureSampling& out, PictureMemo* memo = nullptr);

    // A strip's window or a sprite's mask resampled once to device pixels: an
    // A8 surface `width` x `height` whose top-left is device pixel
    // (left, top) of a placement at (x, y), scaled as for draw(). Null for
    // other items, or when the picture is missing.
    cairo_surface_t* shapeOf(const DisplayItem& item, double x, double y, double scaleX, double scaleY, int left,
                             int top, int width, int height);

    // Drops every cached surface.
    void forgetPictures() { pictures_->clear(); }

    PictureCache& pictures() { return *pictures_; }
    FontCache& fonts() { return fonts_; }

private:
    // Sets up face space for the list at (x, y) and clips to its background;
    // false (nothing set up) when the list or the placement draws nothing.
    static bool enterFace(cairo_t* cr, const DisplayList& list, double x, double y, double scaleX, double scaleY);
    void drawItem(cairo_t* cr, const DisplayItem& item, const Lighting& lighting);
    void drawString(cairo_t* cr, const DisplayItem& item, Tint tint);

    std::shared_ptr<PictureCache> pictures_;
    FontCache fonts_;
};

// Where on the face an item may put pixels: x0, y0 to x1, y1 in face
// pixels, not yet widened for filtering. Empty (x1 <= x0) for an item that
// draws nothing; the whole face for one whose values the renderer skips.
struct FaceBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
};
FaceBox faceBoxOf(const DisplayList& list, const DisplayItem& item);

// Writes the surface as a PNG file. On failure returns false, says why in
// `error` (naming the file) and leaves no partial file behind.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace host::render
