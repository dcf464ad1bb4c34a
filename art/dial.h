// Cairo painters that the instruments' artwork sources share, so that every
// dial has the same case, face, marks, lettering, needles and screws.
//
// Coordinates are Cairo user-space pixels (y down). Angles are in degrees
// clockwise from +x, the host's needle convention: 0 is right, 90 down, 270 up;
// rules::calibratedAngle (host/rules/calibration.h) gives the angle at which
// the host points a needle for a value of its table, where its marks go.
// A host pivot at pixel (x, y) is the centre of that pixel, (x + 0.5, y + 0.5):
// pass that, see pixelCentre().
//
// Paint is opaque and no darker than kNearBlack, so it never turns into the
// host's transparent black; the only translucent paint is shadow, laid over
// opaque paint (the face's rim, the ground under the knob).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "art/artwork.h"

namespace art::dial {

// The darkest grey that opaque paint uses (1/255).
inline constexpr double kNearBlack = 1.0 / 255.0;
// How far a needle's dark outline reaches beyond its shape, in pixels.
inline constexpr double kNeedleOutline = 1.0;

struct Point {
    double x, y;
};

// The centre of pixel index i, where the host puts a pivot given as i.
constexpr double pixelCentre(int i) { return i + 0.5; }

double radians(double degrees);
// The point at radius and angle about (cx, cy).
Point polar(double cx, double cy, double radius, double degrees);

// Sets an opaque grey, never darker than kNearBlack.
void setGrey(cairo_t* cr, double level);

// Closed paths, each a new sub-path of the current path: a circle, and a
// rectangle whose corners are rounded by radius r.
void circle(cairo_t* cr, double cx, double cy, double r);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Square instrument case filling (x, y, width, height), with rounded corners
// and a satin dark finish lit from the top left. Outside the rounded corners
// nothing is painted.
void instrumentCase(cairo_t* cr, double x, double y, double width, double height, double cornerRadius);

// The round opening of the case between innerRadius and outerRadius: a dark
// ring whose edges catch the light, shaded as a recess.
void bezel(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius);

// A near-black dial face with subtle radial shading, and the shadow the bezel
// casts on its rim.
void face(cairo_t* cr, double cx, double cy, double radius);

// count marks from fromDegrees to toDegrees inclusive, evenly spaced (a full
// turn gives count marks without doubling the first), each a radial bar from
// innerRadius to outerRadius of the given width. With skipEvery > 0, the marks
// whose index is a multiple of it are left out (where longer marks go).
void ticks(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius, double fromDegrees,
           double toDegrees, int count, double width, int skipEvery = 0);

// The face and paint of lettering. Dial lettering is bold clean sans,
// white-ish; every face is drawn bold with unhinted outlines.
struct Lettering {
    const char* family;
    double red, green, blue;
};
inline constexpr Lettering kDialLettering = {"DejaVu Sans", 0.94, 0.93, 0.89};

// Lettering centred on its ink at (x, y).
void text(cairo_t* cr, const char* s, double x, double y, double size, const Lettering& lettering = kDialLettering);
// A numeral centred at radius and angle about (cx, cy), kept upright.
void numeral(cairo_t* cr, const char* s, double cx, double cy, double radius, double degrees, double size);

// The shape of a needle pointing right (+x) from its pivot, widths taken
// across the needle: it runs from the rounded tail end at -tail (rootWidth
// wide) to the pivot (rootWidth), widens or narrows to shoulderWidth at
// length - tipLength, then closes in a point at length. A hub of hubRadius
// (0 for none) with a dark cap covers the pivot; a round counterweight of
// counterweightRadius (0 for none) may sit on the needle at counterweightX
// (negative: behind the pivot, on the tail).
struct NeedleShape {
    double length, tail, rootWidth, shoulderWidth, tipLength;
    double hubRadius = 0;
    double counterweightX = 0, counterweightRadius = 0;
};

// Whether the needle with its outline lies inside a width x height picture
// when pivoted on pixel (pivotX, pivotY) of it: what a gauge's artwork
// checks with static_assert for each needle picture.
constexpr bool fitsPicture(const NeedleShape& n, int pivotX, int pivotY, int width, int height) {
    auto larger = [](double a, double b) { return a > b ? a : b; };
    const double px = pixelCentre(pivotX), py = pixelCentre(pivotY);
    const double halfWidth = larger(n.rootWidth, n.shoulderWidth) / 2;
    const double halfHeight = larger(larger(halfWidth, n.hubRadius), n.counterweightRadius) + kNeedleOutline;
    const double counterweightBack = n.counterweightRadius > 0 ? n.counterweightRadius - n.counterweightX : 0;
    const double back = larger(larger(n.tail, n.hubRadius), counterweightBack) + kNeedleOutline;
    return px + n.length + kNeedleOutline <= width && px - back >= 0 && py - halfHeight >= 0 &&
           py + halfHeight <= height;
}

// Paints the needle in cream with a dark outline kNeedleOutline wide round
// it, pivoted on (pivotX, pivotY): pass the pivot pixel's centre.
void needle(cairo_t* cr, double pivotX, double pivotY, const NeedleShape& shape);

// A needle's picture: its bitmap number and size, the pixel of it the needle
// turns about (the needle element's offset), and the needle's shape.
struct NeedlePicture {
    uint32_t number;
    int width, height;
    int pivotX, pivotY;
    NeedleShape shape;
};
constexpr bool fitsPicture(const NeedlePicture& p) {
    return fitsPicture(p.shape, p.pivotX, p.pivotY, p.width, p.height);
}

// Adds the needle's bitmap, the needle painted about the centre of its pivot pixel.
void addNeedle(Artwork& artwork, const NeedlePicture& picture);

// A slotted screw head, the slot turned slotDegrees, set in a small recess.
void screw(cairo_t* cr, double cx, double cy, double radius, double slotDegrees);

// The screws in the corners of a width x height case, inset from both edges:
// each corner given its screw's slot angle; a corner left empty has none.
struct CornerScrews {
    std::optional<double> topLeft, topRight, bottomLeft, bottomRight;
};
void cornerScrews(cairo_t* cr, int width, int height, double inset, double radius, const CornerScrews& slots);

// A black knurled setting knob seen from the front, with ridges round its rim.
void knurledKnob(cairo_t* cr, double cx, double cy, double radius, int ridges);

}  // namespace art::dial
