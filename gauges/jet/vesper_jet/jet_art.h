// Painters the jet's artwork sources share: the round black instrument in its
// square case, marks and lettering placed by a needle's calibration table,
// coloured arcs, white pointers, knobs and lamps. Built on art/dial.h; angles
// are degrees clockwise from +x, as the host turns its needles.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "art/artwork.h"
#include "art/dial.h"
#include "framework/gauge_records.h"
#include "host/rules/calibration.h"
#include "jet_tables.h"

namespace jet_art {

using art::dial::pixelCentre;
using namespace jet;

// The centre of a pivot pixel, where the host turns a needle.
struct Centre {
    double x, y;
};
constexpr Centre centreOf(ElementPoint pivot) { return {pixelCentre(pivot.x), pixelCentre(pivot.y)}; }

// The angle at which the host draws a needle of this table for value.
template <size_t N>
double angleOf(const NonlinearityPoint (&table)[N], ElementPoint pivot, double value) {
    return rules::calibratedAngle(table, pivot, value);
}

// The corners of a case that carry a screw (a knob may take a corner).
enum Corners : unsigned {
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 4,
    BottomLeft = 8,
    AllCorners = 15,
};

// A closed circle path, as a new sub-path of the current path.
using art::dial::circle;

// A square instrument case filling the bitmap, with a round bezel and a black
// face of faceRadius about the centre, and a screw in the corners named.
void roundInstrument(cairo_t* cr, int width, int height, Centre centre, double faceRadius, double bezelRadius,
                     unsigned screws = AllCorners);

// One radial mark from inner to outer radius at an angle.
void mark(cairo_t* cr, Centre centre, double inner, double outer, double degrees, double width);
// White lettering centred at radius and angle about the centre.
void label(cairo_t* cr, const char* text, Centre centre, double radius, double degrees, double size);
// White lettering painted on a turning card: centred at radius and angle,
// its top towards the rim.
void radialLabel(cairo_t* cr, const char* text, Centre centre, double radius, double degrees, double size);
// Lettering in a given colour, centred on its ink at (x, y).
void colourText(cairo_t* cr, const char* text, double x, double y, double size, double r, double g, double b);
// A band of colour between two radii, from one angle clockwise to another.
void arcBand(cairo_t* cr, Centre centre, double inner, double outer, double fromDegrees, double toDegrees, double r,
             double g, double b);

// A needle picture of the jet's tables: the needle (art::dial::NeedleShape)
// pointing along the bitmap's +x axis from the pivot pixel, which may lie
// outside the bitmap where the needle swings on an arc.
using art::dial::NeedleShape;
void addNeedle(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot, NeedleShape shape);

// A white pointer standing upright in its bitmap (value 0 points it up): a
// slim shaft from tail to tip about the pivot pixel, an arrow head at the tip.
void addUprightPointer(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot, double length,
                       double tail, double headWidth, double headLength);

// A black knurled knob filling the bitmap about the pivot pixel, with a white
// index line along +x, so that the knob is seen to turn.
void addKnob(art::Artwork& artwork, int32_t number, Size size, ElementPoint pivot);

// A round signal lamp filling the bitmap: a dark housing with a coloured
// lens, dim while dark, glowing while lit.
struct LampColour {
    double r, g, b;
};
inline constexpr LampColour kRedLamp = {1.0, 0.16, 0.10};
inline constexpr LampColour kGreenLamp = {0.20, 1.0, 0.30};
void lamp(cairo_t* cr, double cx, double cy, double radius, LampColour colour, bool lit);

// A square press-to-test legend lamp filling (x, y, w, h): a coloured lens
// lettered with one or two lines, dim while dark, glowing while lit.
void legendLamp(cairo_t* cr, double x, double y, double w, double h, const char* line1, const char* line2,
                LampColour colour, bool lit);

// The artwork of each group of gauges.
void addFlightArtwork(art::Artwork& artwork);       // turn, attitude, altimeter, airspeed, vertical speed
void addNavigationArtwork(art::Artwork& artwork);   // ADF, compass
void addEngineArtwork(art::Artwork& artwork);       // tachometer, EGT, fuel, accelerometer
void addSystemsArtwork(art::Artwork& artwork);      // gear, airbrakes, stall, flaps

}  // namespace jet_art
