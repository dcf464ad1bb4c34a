/*
 * Plays a display list onto a Cairo context and works out, without drawing, where its items land.
 * Drawing goes through enterFace, which saves the context, maps face pixels to the device and
 * clips, then through drawItem, which takes tinted surfaces from the picture cache and hands text
 * to drawString. samplingOf and faceBoxOf restate drawItem's placement as a matrix and as a box,
 * so a change to how a kind is placed has to be made in all three. Surfaces got from the cache are
 * borrowed and not destroyed here; the one shapeOf returns belongs to its caller.
 */
#include "host/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::render {

namespace {

// Coordinates and shifts beyond this many face pixels lie far outside any
// gauge; such an item is skipped rather than handed to Cairo, whose fixed-point
// stages it could overflow.
constexpr double kFarOff = 1.0e6;

// NaN and infinities fail the first test, and the limit itself is refused: -999999.5 passes,
// 1000000 does not.
bool sane(double v) { return std::isfinite(v) && std::fabs(v) < kFarOff; }

// Whether the item's values can be drawn: an item whose place, turn, shift
// or scale is not a finite number of sensible size is skipped.
bool drawable(const DisplayItem& item) {
    // Checked for every kind, the sprite included: its texture is placed by the pivot, but its
    // mask lies at (x, y).
    if (!sane(item.x) || !sane(item.y)) return false;
    // The drawing divides by these scales, so values near zero are refused as well as huge ones. A
    // negative scale passes, and mirrors the texture.
    auto usableScale = [](double s) { return std::isfinite(s) && std::fabs(s) > 1e-6 && std::fabs(s) < kFarOff; };
    switch (item.kind) {
        case DrawKind::Picture:
        case DrawKind::Icon:
        case DrawKind::Text: return true;
        case DrawKind::Slider: return sane(item.shiftX) && sane(item.shiftY);
        // The angle need only be finite, whatever its size, because radians() brings it within one
        // turn.
        case DrawKind::Needle: return std::isfinite(item.angle) && sane(item.pivotX) && sane(item.pivotY);
        case DrawKind::Strip: return sane(item.travelX) && sane(item.travelY);
        case DrawKind::Sprite:
            return usableScale(item.textureScaleX) && usableScale(item.textureScaleY) && std::isfinite(item.angle) &&
                   sane(item.shiftX) && sane(item.shiftY) && sane(item.pivotX) && sane(item.pivotY);
    }
    return false;
}

bool hasPicture(const Image* image) { return image && image->width() > 0 && image->height() > 0; }

// Whole turns are taken off before the conversion and the sign is kept: 725 degrees becomes 5, and
// -450 becomes -90.
double radians(double degrees) { return std::fmod(degrees, 360.0) * std::numbers::pi / 180.0; }

void setColour(cairo_t* cr, Colour colour, Tint tint) {
    const Rgb c = tinted(colour, tint);
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
}

// The filter belongs to the source pattern, not to the context, and each cairo_set_source_surface
// makes a new pattern; so this has to follow every such call.
void useBilinear(cairo_t* cr) { cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR); }

// The paint covers the whole clip, but a surface pattern is transparent outside its edges, so
// under the default operator only the picture's own area changes. The context keeps the surface as
// its source afterwards.
void paintAt(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
    cairo_set_source_surface(cr, surface, x, y);
    useBilinear(cr);
    cairo_paint(cr);
}

// Masks the current source with a shape surface whose top-left lies at (x, y)
// in the current user space.
void maskWith(cairo_t* cr, cairo_surface_t* shape, double x, double y) {
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(shape);
    cairo_matrix_t m;
    // A pattern's matrix maps user space to the pattern's pixels, hence the minus signs: with the
    // shape at (40, 25), user point (43, 27) reads shape pixel (3, 2).
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(mask, &m);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
    cairo_mask(cr, mask);
    // Drops the reference made above; cairo_mask does not take it over.
    cairo_pattern_destroy(mask);
}

// The platform's single-byte text as UTF-8, each byte its Latin-1 character.
// Control characters become spaces, so that character indices still match.
std::string utf8Of(const std::string& text) {
    std::string out;
    // No byte becomes more than two, so this is the longest the result can be.
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        // A zero byte becomes a space too, so the result can be passed on as a C string without
        // being cut short.
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // The top two bits go into the lead byte and the low six into the continuation byte:
            // 0xE9 becomes 0xC3 0xA9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int charactersIn(const char* utf8, int bytes) {
    int n = 0;
    // Counts the bytes that start a character, skipping continuation bytes (binary 10xxxxxx): 0xC3
    // 0xA9 counts as one.
    for (int i = 0; i < bytes; ++i) n += (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    return n;
}

}  // namespace

// The order of the tests is the rule: bright wins over everything, daylight makes luminous
// irrelevant, and a luminous item at night ignores both nightTint and nightLevel.
Tint tintFor(bool luminous, bool bright, const Lighting& lighting) {
    if (bright) return Tint{};
    if (!lighting.night) return Tint{lighting.dayTint & 0x00FFFFFFu};
    if (luminous) return Tint{lighting.panelLight & 0x00FFFFFFu};
    if (lighting.nightTint) return Tint{*lighting.nightTint & 0x00FFFFFFu};
    // A level that is not finite counts as 0, as clamp would let NaN through to the rounding. The
    // default 0.2 gives 51 in each channel, and 1.7 is held to 255.
    const double level = std::isfinite(lighting.nightLevel) ? std::clamp(lighting.nightLevel, 0.0, 1.0) : 0.0;
    const auto v = uint8_t(std::lround(level * 255.0));
    return Tint{colourOf(v, v, v)};
}

// On true, one cairo_save is outstanding and the caller must restore it; on false the context is
// untouched. Every test therefore comes before the save.
bool GaugeRenderer::enterFace(cairo_t* cr, const DisplayList& list, double x, double y, double scaleX, double scaleY) {
    if (!cr || list.width <= 0 || list.height <= 0) return false;
    // A zero scale would make the transform impossible to invert, which puts a Cairo context into
    // a lasting error state.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || scaleX <= 0 ||
        scaleY <= 0) {
        return false;
    }
    cairo_save(cr);
    // Moved before scaled, so that x and y are not themselves scaled: with x = 100 and scaleX = 2,
    // face column 10 lands at 120.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scaleX, scaleY);
    cairo_rectangle(cr, 0, 0, list.width, list.height);
    cairo_clip(cr);
    return true;
}

void GaugeRenderer::draw(cairo_t* cr, const DisplayList& list, double x, double y, double scaleX, double scaleY,
                         const Lighting& lighting) {
    if (!enterFace(cr, list, x, y, scaleX, scaleY)) return;
    for (const DisplayItem& item : list.items) {
        if (!item.hidden) drawItem(cr, item, lighting);
    }
    cairo_restore(cr);
}

void GaugeRenderer::drawOne(cairo_t* cr, const DisplayList& list, const DisplayItem& item, double x, double y,
                            double scaleX, double scaleY, const Lighting& lighting) {
    // Hidden is tested first: once enterFace has succeeded, its save must reach the restore below.
    if (item.hidden || !enterFace(cr, list, x, y, scaleX, scaleY)) return;
    drawItem(cr, item, lighting);
    cairo_restore(cr);
}

cairo_surface_t* GaugeRenderer::shapeOf(const DisplayItem& item, double x, double y, double scaleX, double scaleY,
                                        int left, int top, int width, int height) {
    // Only the item's position is checked, not its angle, travel or scale, since the shape depends
    // on none of those.
    if (width <= 0 || height <= 0 || !sane(item.x) || !sane(item.y)) return nullptr;
    cairo_surface_t* shape = nullptr;
    if (item.kind == DrawKind::Strip) shape = pictures_->shape(item.secondImage);
    if (item.kind == DrawKind::Sprite) shape = pictures_->spriteMask(item.secondImage);
    if (!shape) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    // Cairo reports a failed creation by a surface in error, not by null, and that surface is
    // still released.
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_t* cr = cairo_create(out);
    // Shifts the placement so that device pixel (left, top) becomes the surface's (0, 0). With x =
    // 100, left = 110, scaleX = 2 and item.x = 15, the shape starts at column 100 + 30 - 110 = 20.
    cairo_translate(cr, x - left, y - top);
    cairo_scale(cr, scaleX, scaleY);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    paintAt(cr, shape, item.x, item.y);
    cairo_destroy(cr);
    // Completes pending drawing, so that the caller may read the surface's bytes directly.
    cairo_surface_flush(out);
    return out;
}

// Refuses what drawItem would skip, finds the untinted pixels, then builds the same placement as a
// matrix and inverts it. Lighting plays no part: a caller that wants a tint has to apply it.
bool GaugeRenderer::samplingOf(const DisplayList& list, const DisplayItem& item, double x, double y, double scaleX,
                               double scaleY, PictureSampling& out, PictureMemo* memo) {
    if (item.hidden || item.kind == DrawKind::Text || !drawable(item) || list.width <= 0 || list.height <= 0) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || scaleX <= 0 ||
        scaleY <= 0) {
        return false;
    }
    const bool shaped = item.kind == DrawKind::Strip || item.kind == DrawKind::Sprite;
    if (shaped && !hasPicture(item.secondImage)) return false;
    // An untinted picture is read from its own pixels (a keyed picture's are
    // Cairo's ARGB32, any picture's its RGB24: pictures.h); only a picture
    // not keyed, drawn transparent, needs the cache's keyed copy, and a
    // needle the cache's framed one.
    const Image* image = item.image;
    SourcePixels picture;
    // The pixels may be read straight from the image, so its storage must really hold width times
    // height of them. The product is taken in size_t to keep it from overflowing int.
    if (!hasPicture(image) || image->pixels.size() < size_t(image->width()) * size_t(image->height())) return false;
    const bool needle = item.kind == DrawKind::Needle;
    // Read before the cache is searched: a surface dropped meanwhile shows.
    const uint64_t dropped = pictures_->dropped();
    // Every input that chose the pixels is compared, the storage address included, since an Image
    // could keep its address while its pixels move. The last test keeps a memo not yet filled from
    // matching.
    const bool remembered = memo && memo->image == image && memo->storage == image->pixels.data() &&
                            memo->width == image->width() && memo->height == image->height() &&
                            memo->keyed == image->keyed && memo->transparent == item.transparent &&
                            memo->needle == needle && memo->dropped == dropped && memo->picture.pixels;
    if (remembered) {
        picture = memo->picture;
    } else if (needle) {
        // A thin picture turned across the face: most of its samples fall
        // near its edges.
        const FramedPicture framed = pictures_->framed(image, item.transparent);
        picture = SourcePixels::inside(framed.surface, kPictureBorder, framed.left, framed.top);
    } else if (!item.transparent || image->keyed) {
        picture = {image->pixels.data(), image->width(), image->height(), size_t(image->width()), !item.transparent};
    } else {
        picture = SourcePixels::of(pictures_->picture(image, true, Tint{}));
    }
    if (!picture.pixels) return false;
    if (memo && !remembered) {
        *memo = {image, image->pixels.data(), image->width(), image->height(), image->keyed, item.transparent,
                 needle, dropped, picture};
    }
    // The picture's pixels to the face (as drawItem places them), then the
    // face to the device.
    cairo_matrix_t m;
    // Each Cairo matrix call below applies to a point before those already made, so the steps read
    // from device to face to picture while a picture point passes through them from last to first.
    cairo_matrix_init(&m, scaleX, 0, 0, scaleY, x, y);
    switch (item.kind) {
        case DrawKind::Picture:
        case DrawKind::Icon: cairo_matrix_translate(&m, item.x, item.y); break;
        case DrawKind::Slider: cairo_matrix_translate(&m, item.x + item.shiftX, item.y + item.shiftY); break;
        case DrawKind::Needle:
            // Takes the pivot pixel's centre to the origin, turns, then moves it to the face. With
            // the item at (50, 50), pivot (4, 10) and angle 90, bitmap point (4.5, 10.5) lands on
            // (50.5, 50.5), and a point 10 to its right lands 10 below.
            cairo_matrix_translate(&m, item.x + 0.5, item.y + 0.5);
            cairo_matrix_rotate(&m, radians(item.angle));
            cairo_matrix_translate(&m, -(item.pivotX + 0.5), -(item.pivotY + 0.5));
            break;
        // The strip moves against its travel: with y = 20 and travelY = 30 its top is at -10, so
        // the window's first row shows strip row 30.
        case DrawKind::Strip: cairo_matrix_translate(&m, item.x - item.travelX, item.y - item.travelY); break;
        case DrawKind::Sprite:
            cairo_matrix_translate(&m, item.pivotX + 0.5, item.pivotY + 0.5);
            cairo_matrix_rotate(&m, radians(item.angle));
            // The shift lies inside the turn and so turns with it: at 90 degrees, a shift of (0,
            // 10) moves the texture 10 to the left of the pivot point.
            cairo_matrix_translate(&m, item.shiftX, item.shiftY);
            cairo_matrix_scale(&m, 1.0 / item.textureScaleX, 1.0 / item.textureScaleY);
            cairo_matrix_translate(&m, -item.image->width() / 2.0, -item.image->height() / 2.0);
            break;
        case DrawKind::Text: return false;
    }
    // Turns picture-to-device into device-to-picture. With x = 100, scaleX = 2 and a picture at
    // item.x = 10, column 0 lies at device 120, so device 126 maps back to column 3.
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return false;
    // Filled in only after the last test that can fail, so a false return leaves `out` as it was,
    // though the memo may already have been updated.
    out.picture = picture;
    out.toPicture = m;
    out.clip = {x, y, x + list.width * scaleX, y + list.height * scaleY};
    out.shaped = shaped;
    return true;
}

namespace {

FaceBox boxAt(double x, double y, const Image* image) {
    return {x, y, x + image->width(), y + image->height()};
}

}  // namespace

// Three kinds of answer: empty for what draws nothing, the whole face where a checked value is
// unusable, and otherwise a box that is not cut to the face and may reach beyond it.
FaceBox faceBoxOf(const DisplayList& list, const DisplayItem& item) {
    const FaceBox whole{0, 0, double(list.width), double(list.height)};
    if (item.hidden) return {};
    if (!sane(item.x) || !sane(item.y)) return whole;
    switch (item.kind) {
        case DrawKind::Picture:
        case DrawKind::Icon: return hasPicture(item.image) ? boxAt(item.x, item.y, item.image) : FaceBox{};
        case DrawKind::Slider:
            if (!sane(item.shiftX) || !sane(item.shiftY)) return whole;
            return hasPicture(item.image) ? boxAt(item.x + item.shiftX, item.y + item.shiftY, item.image) : FaceBox{};
        case DrawKind::Needle: {
            if (!hasPicture(item.image)) return {};
            if (!std::isfinite(item.angle) || !sane(item.pivotX) || !sane(item.pivotY)) return whole;
            // The picture's corners turned about the pivot, as drawItem turns them.
            const double a = radians(item.angle), c = std::cos(a), s = std::sin(a);
            const double w = item.image->width(), h = item.image->height();
            // Starts inside out, so that the corners set the sides; a box starting at zero would
            // take in the face's origin as well.
            FaceBox box{kFarOff, kFarOff, -kFarOff, -kFarOff};
            // The extremes of a turned rectangle are at its corners, so four points suffice. A 20
            // x 4 picture with pivot (1, 1), at (50, 50) and 90 degrees, gives x from 48 to 52 and
            // y from 49 to 69.
            for (double u : {0.0, w}) {
                for (double v : {0.0, h}) {
                    const double du = u - (item.pivotX + 0.5), dv = v - (item.pivotY + 0.5);
                    const double px = item.x + 0.5 + du * c - dv * s, py = item.y + 0.5 + du * s + dv * c;
                    box = {std::min(box.x0, px), std::min(box.y0, py), std::max(box.x1, px), std::max(box.y1, py)};
                }
            }
            return box;
        }
        // Travel, angle and texture scale do not move this box, so it can also cover an item that
        // drawItem skips because one of them is unusable.
        case DrawKind::Strip:
        case DrawKind::Sprite:
            // Seen only through the window or mask picture.
            return hasPicture(item.image) && hasPicture(item.secondImage) ? boxAt(item.x, item.y, item.secondImage)
                                                                         : FaceBox{};
        case DrawKind::Text:
            // A negative size is not caught here, but gives a box whose ends are reversed, which
            // empty() reports as empty.
            if (item.boxWidth == 0 || item.boxHeight == 0) return {};
            return {item.x, item.y, item.x + item.boxWidth, item.y + item.boxHeight};
    }
    return whole;
}

// Each case leaves the transform and clip as it found them, so items cannot disturb one another;
// only the context's source may be left changed. A missing surface skips the item.
void GaugeRenderer::drawItem(cairo_t* cr, const DisplayItem& item, const Lighting& lighting) {
    if (!drawable(item)) return;
    const Tint tint = tintFor(item.luminous, item.bright, lighting);
    const bool keyBlack = item.transparent;

    switch (item.kind) {
        case DrawKind::Picture:
        case DrawKind::Icon:
            if (cairo_surface_t* s = pictures_->picture(item.image, keyBlack, tint)) paintAt(cr, s, item.x, item.y);
            break;

        case DrawKind::Slider:
            if (cairo_surface_t* s = pictures_->picture(item.image, keyBlack, tint)) {
                paintAt(cr, s, item.x + item.shiftX, item.y + item.shiftY);
            }
            break;

        case DrawKind::Needle: {
            cairo_surface_t* s = pictures_->picture(item.image, keyBlack, tint);
            // Leaves before the save, so no restore is owed; the strip and sprite cases do the
            // same.
            if (!s) return;
            cairo_save(cr);
            cairo_translate(cr, item.x + 0.5, item.y + 0.5);
            cairo_rotate(cr, radians(item.angle));
            cairo_translate(cr, -(item.pivotX + 0.5), -(item.pivotY + 0.5));
            paintAt(cr, s, 0, 0);
            cairo_restore(cr);
            break;
        }

        case DrawKind::Text: drawString(cr, item, tint); break;

        case DrawKind::Strip: {
            cairo_surface_t* window = pictures_->shape(item.secondImage);
            cairo_surface_t* strip = pictures_->picture(item.image, keyBlack, tint);
            if (!window || !strip) return;
            cairo_save(cr);
            // The strip is only the source here, and the window decides where it shows. Beyond the
            // strip's ends the source is transparent, so there the window shows what was drawn
            // before.
            cairo_set_source_surface(cr, strip, item.x - item.travelX, item.y - item.travelY);
            useBilinear(cr);
            maskWith(cr, window, item.x, item.y);
            cairo_restore(cr);
            break;
        }

        case DrawKind::Sprite: {
            // drawable() has already refused scales near zero, so the divisions below stay finite.
            const double sx = item.textureScaleX, sy = item.textureScaleY;
            cairo_surface_t* mask = pictures_->spriteMask(item.secondImage);
            cairo_surface_t* texture = pictures_->picture(item.image, keyBlack, tint);
            if (!mask || !texture) return;
            cairo_save(cr);
            cairo_matrix_t faceSpace;
            cairo_get_matrix(cr, &faceSpace);
            // The texture's own centre lands on the face point the element
            // names (a pixel's centre, as for a needle's pivot), and the
            // texture turns about that point, wherever the mask lies.
            cairo_translate(cr, item.pivotX + 0.5, item.pivotY + 0.5);
            cairo_rotate(cr, radians(item.angle));
            cairo_translate(cr, item.shiftX, item.shiftY);
            // A texture scale is texture pixels per face pixel: 0.45 draws a
            // 256-pixel card about 569 pixels wide.
            cairo_scale(cr, 1.0 / sx, 1.0 / sy);
            cairo_translate(cr, -item.image->width() / 2.0, -item.image->height() / 2.0);
            cairo_set_source_surface(cr, texture, 0, 0);
            useBilinear(cr);
            // The source keeps the texture's transform; the mask lies in face space.
            cairo_set_matrix(cr, &faceSpace);
            maskWith(cr, mask, item.x, item.y);
            cairo_restore(cr);
            break;
        }
    }
}

// Fills the box, clips to it, finds a size that fits, then places the glyphs and draws them in one
// or two colours.
void GaugeRenderer::drawString(cairo_t* cr, const DisplayItem& item, Tint tint) {
    const double w = item.boxWidth, h = item.boxHeight;
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, item.x, item.y, w, h);
    // Tests the colour before tinting, without its top byte: a background that the night tint
    // darkens to black is still filled.
    if ((item.backgroundColour & 0x00FFFFFFu) != 0) {
        setColour(cr, item.backgroundColour, tint);
        // Keeps the rectangle as the current path, which the clip below needs.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    if (!item.text.empty()) {
        const FontCache::Face& face = fonts_.face(item.fontFace, item.fontWeight);
        const std::string utf8 = utf8Of(item.text);
        cairo_set_font_face(cr, face.face);
        cairo_set_font_options(cr, fonts_.options());
        double size = FontCache::sizeFor(face, h);
        cairo_set_font_size(cr, size);
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
        cairo_text_extents_t te{};
        cairo_scaled_font_text_extents(font, utf8.c_str(), &te);
        // Only ever shrinks: text 200 wide in a box of 150 goes from size 40 to size 30.
        if (te.x_advance > w) {
            // Metrics scale linearly (unhinted), so the text is made to fit.
            size *= w / te.x_advance;
            cairo_set_font_size(cr, size);
            // A scaled font is fixed at the size it was fetched for, so both it and the extents
            // must be fetched again.
            font = cairo_get_scaled_font(cr);
            cairo_scaled_font_text_extents(font, utf8.c_str(), &te);
        }
        cairo_font_extents_t fe{};
        cairo_scaled_font_extents(font, &fe);

        double left = item.x;
        if (item.alignX == TextAlign::Centre) {
            // Uses the advance, not the ink, and the fit above keeps this from going left of the
            // box: with w = 100 and an advance of 60, the text starts 20 in, or 40 in when aligned
            // to the end.
            left = item.x + (w - te.x_advance) / 2;
        } else if (item.alignX == TextAlign::End) {
            left = item.x + w - te.x_advance;
        }
        double baseline = item.y + fe.ascent;
        if (item.alignY == TextAlign::Centre) {
            // With h = 40, ascent 24 and descent 8, the line leaves 4 above it and its baseline
            // lies 28 below the box's top.
            baseline = item.y + (h - (fe.ascent + fe.descent)) / 2 + fe.ascent;
        } else if (item.alignY == TextAlign::End) {
            baseline = item.y + h - fe.descent;
        }

        // Null arrays make Cairo allocate them, and they are then freed below.
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        cairo_text_cluster_t* clusters = nullptr;
        int clusterCount = 0;
        cairo_text_cluster_flags_t clusterFlags{};
        // The glyphs come back with the start and baseline already in their positions. The
        // clusters tell how many bytes and glyphs belong together, which the highlighting needs to
        // get from characters to glyphs.
        const cairo_status_t status =
            cairo_scaled_font_text_to_glyphs(font, left, baseline, utf8.c_str(), int(utf8.size()), &glyphs,
                                             &glyphCount, &clusters, &clusterCount, &clusterFlags);
        if (status == CAIRO_STATUS_SUCCESS) {
            // A negative first index or a reversed range means no highlight, and the whole line is
            // drawn in one call.
            const bool highlighted = item.highlightFirst >= 0 && item.highlightLast >= item.highlightFirst;
            if (!highlighted) {
                setColour(cr, item.textColour, tint);
                cairo_show_glyphs(cr, glyphs, glyphCount);
            } else {
                // Runs of glyphs, each drawn in the colour of the characters
                // it comes from.
                int glyph = 0, character = 0, byte = 0;
                int runStart = 0;
                bool runLit = false;
                auto flush = [&](int end) {
                    // Nothing is pending when the very first character is highlighted, so that
                    // empty run is passed over.
                    if (end <= runStart) return;
                    setColour(cr, runLit ? item.highlightColour : item.textColour, tint);
                    cairo_show_glyphs(cr, glyphs + runStart, end - runStart);
                };
                for (int c = 0; c < clusterCount; ++c) {
                    // Decided by the cluster's first character, so a cluster is never split
                    // between colours. For five characters of one glyph each with 1 to 2
                    // highlighted, the runs drawn are glyph 0, glyphs 1 to 2, and glyphs 3 to 4.
                    const bool lit = character >= item.highlightFirst && character <= item.highlightLast;
                    if (lit != runLit) {
                        flush(glyph);
                        runStart = glyph;
                        runLit = lit;
                    }
                    // Must come before `byte` moves on, as it counts the characters of the cluster
                    // starting there.
                    character += charactersIn(utf8.c_str() + byte, clusters[c].num_bytes);
                    byte += clusters[c].num_bytes;
                    glyph += clusters[c].num_glyphs;
                }
                // Draws the last run, which no colour change has ended; the minimum keeps it
                // within the glyph array.
                flush(std::min(glyph, glyphCount));
            }
        }
        // Reached after a failed conversion too; both calls accept null.
        cairo_glyph_free(glyphs);
        cairo_text_cluster_free(clusters);
    }
    cairo_restore(cr);
}

}  // namespace host::render
