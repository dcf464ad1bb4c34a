// Artwork of the flight instruments: Turn_Indicator, Attitude, Altimeter,
// Airspeed and Vertical_Speed. Every scale mark stands at the angle the
// host gives the needle for that value (angleOf, from the shared tables).
#include <cmath>
#include <cstdio>
#include <numbers>

#include "jet_art.h"

namespace jet_art {

namespace dial = art::dial;

namespace {

// ---------------------------------------------------------------------------
// Turn_Indicator

namespace turn_art {
using namespace jet::turn;
constexpr Centre kDial = {66.5, 65.0};
constexpr Centre kPointerCentre = centreOf(kPointerPosition);
constexpr Centre kBallCentre = centreOf(kBallPosition);
// The ball's centre lies this far from its pivot: the middle of its picture.
constexpr double kBallTrack = 184.0;
constexpr double kBallRadius = 7.0;
constexpr double kTubeInner = kBallTrack - 8.5, kTubeOuter = kBallTrack + 8.5;
// The pointer's tip reaches this far from its pivot; the rate marks lie just beyond.
constexpr double kPointerTip = 78.5;

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kDial, 58, 63);

    // Rate marks: the centre index, the two turn-rate marks and short marks
    // at the pointer's stops.
    mark(cr, kPointerCentre, kPointerTip + 1.5, kPointerTip + 10, angleOf(kPointerTable, kPointerPosition, 0), 3.2);
    for (double rate : {-kRateMark, kRateMark}) {
        const double a = angleOf(kPointerTable, kPointerPosition, rate);
        // A "doghouse": two posts and a roof, the pointer's width apart.
        const double half = 2.6 * 180 / (std::numbers::pi * (kPointerTip + 5));
        mark(cr, kPointerCentre, kPointerTip + 1.5, kPointerTip + 8, a - half, 1.3);
        mark(cr, kPointerCentre, kPointerTip + 1.5, kPointerTip + 8, a + half, 1.3);
        mark(cr, kPointerCentre, kPointerTip + 7.3, kPointerTip + 9.4, a, 6.4);
    }
    for (double rate : {-900.0, 900.0}) {
        mark(cr, kPointerCentre, kPointerTip + 2, kPointerTip + 6, angleOf(kPointerTable, kPointerPosition, rate), 1.3);
    }
    dial::text(cr, "L", 30, 40, 9);
    dial::text(cr, "R", 103, 40, 9);
    dial::text(cr, "TURN", kDial.x, 60, 6.5);

    // The curved glass tube the ball runs in, on the ball's own arc.
    const double from = dial::radians(76.5), to = dial::radians(103.5);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kBallCentre.x, kBallCentre.y, kTubeOuter, from, to);
    cairo_arc_negative(cr, kBallCentre.x, kBallCentre.y, kTubeInner, to, from);
    cairo_close_path(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, kBallCentre.y + kTubeInner, 0, kBallCentre.y + kTubeOuter);
    cairo_pattern_add_color_stop_rgb(glass, 0.0, 0.70, 0.70, 0.64);
    cairo_pattern_add_color_stop_rgb(glass, 0.35, 0.93, 0.92, 0.85);
    cairo_pattern_add_color_stop_rgb(glass, 1.0, 0.62, 0.62, 0.56);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill_preserve(cr);
    dial::setGrey(cr, 0.03);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBall(cairo_t* cr, int, int) {
    const double cx = 9.5, cy = pixelCentre(kBallPivot.y);
    circle(cr, cx, cy, kBallRadius);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 2.5, cy - 2.5, 0.3, cx, cy, kBallRadius);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0.55, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgb(shade, 0.35, 0.12, 0.12, 0.12);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0.02, 0.02, 0.02);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);
}

// Two fine wires across the tube, either side of the ball's centre place,
// each along a radius of the ball's arc.
void drawWires(cairo_t* cr, int, int) {
    const double px = kBallCentre.x - kWiresPosition.x, py = kBallCentre.y - kWiresPosition.y;
    const double spread = std::atan((kBallRadius + 2.0) / kBallTrack) * 180 / std::numbers::pi;
    for (double a : {90 - spread, 90 + spread}) {
        const dial::Point inner = dial::polar(px, py, kTubeInner - 1, a), outer = dial::polar(px, py, kTubeOuter + 1, a);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, outer.x, outer.y);
    }
    dial::setGrey(cr, 0.06);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    artwork.bitmap(kBall, kBallSize.width, kBallSize.height, drawBall);
    artwork.bitmap(kWires, kWiresSize.width, kWiresSize.height, drawWires);
    // The pointer's picture begins 44 pixels out from its pivot: only its
    // outer part, over the rate marks, is ever seen.
    addNeedle(artwork, kPointer, kPointerSize, kPointerPivot, {kPointerTip, 0, 3.0, 3.0, 9.0, 0});
}
}  // namespace turn_art

// ---------------------------------------------------------------------------
// Attitude

namespace attitude_art {
using namespace jet::attitude;
// The host puts the middle of both textures on the sprites' texture centre,
// face pixel (66, 64), and turns them about that pixel's centre: the window,
// the face's bank marks and the aircraft symbol are all centred there, as
// are the dials of the jet's other round instruments.
constexpr Centre kWindow = centreOf(kTextureCentre);
constexpr double kWindowRadius = 50;
constexpr double kFaceRadius = 59, kBezelOuter = 64;
static_assert(kWindow.y - kBezelOuter >= 0, "the bezel stays inside the face");
// Texture pixels per face pixel, and the texture point that lands on the
// window's centre: the texture's own middle.
constexpr double kTexel = 1.0 / kTextureScale;
constexpr Centre kTextureMiddle = {kTextureSize.width / 2.0, kTextureSize.height / 2.0};
constexpr double kTexelsPerDegree = kPitchScale * kTexel;
// The horizon reaches at least half the texture's height from its middle:
// still over the window's far edge when pitched to the limit.
static_assert(kTextureMiddle.y / kTexel >= kWindowRadius + kPitchLimit * kPitchScale + 4);

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kWindow, kFaceRadius, kBezelOuter, TopLeft | TopRight);
    // Fixed bank marks round the top of the window: the sky pointer reads them.
    for (int bank : {-90, -60, -30, -20, -10, 10, 20, 30, 60, 90}) {
        const bool major = bank % 30 == 0;
        mark(cr, kWindow, kWindowRadius + 0.5, kWindowRadius + (major ? 7.5 : 5), 270 + bank, major ? 2.2 : 1.4);
    }
    // The zero index, a white triangle pointing at the window.
    const dial::Point tip = dial::polar(kWindow.x, kWindow.y, kWindowRadius + 0.5, 270);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tip.x - 3.6, tip.y - 6.5);
    cairo_line_to(cr, tip.x + 3.6, tip.y - 6.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.89);
    cairo_fill(cr);
    dial::text(cr, "CAGE", 119.5, 101, 5.5);
    dial::text(cr, "TRIM", 15.5, 101, 5.5);
}

// The horizon bar's texture: sky above and ground below a white horizon
// through the texture's middle, with pitch lines every 5 degrees to 30.
void drawHorizon(cairo_t* cr, int width, int height) {
    const double horizon = kTextureMiddle.y;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.36, 0.47, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.62, 0.72, 0.84);
    cairo_rectangle(cr, 0, 0, width, horizon);
    cairo_set_source(cr, sky);
    cairo_pattern_destroy(sky);
    cairo_fill(cr);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, horizon, 0, height);
    cairo_pattern_add_color_stop_rgb(ground, 0.0, 0.30, 0.21, 0.12);
    cairo_pattern_add_color_stop_rgb(ground, 1.0, 0.14, 0.09, 0.05);
    cairo_rectangle(cr, 0, horizon, width, height - horizon);
    cairo_set_source(cr, ground);
    cairo_pattern_destroy(ground);
    cairo_fill(cr);

    // The horizon line: the two texture rows either side of the middle.
    // Each line fills whole texture pixels, so that it stays crisp when the
    // host scales the texture up; for the pitch lines the rounding moves
    // them at most half a texture pixel, a quarter of a degree.
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    cairo_rectangle(cr, 0, horizon - 1, width, 2);
    cairo_fill(cr);
    for (int pitch = -30; pitch <= 30; pitch += 5) {
        if (pitch == 0) continue;
        const double row = std::floor(horizon - pitch * kTexelsPerDegree);
        const double half = std::round((pitch % 10 == 0 ? 11.0 : 5.5) * kTexel);
        if (pitch > 0) {
            dial::setGrey(cr, 0.10);
        } else {
            cairo_set_source_rgb(cr, 0.95, 0.94, 0.90);
        }
        cairo_rectangle(cr, kTextureMiddle.x - half, row, 2 * half, 1);
        cairo_fill(cr);
    }
}

// The bank index: a sky pointer at the top of the window, a short bar
// standing up to the face's bank marks; the rest of the texture is
// transparent. The bar fills whole texture pixels (the texture keeps no
// partly covered pixels), which the host's filtering rounds off when it
// scales the texture up.
void drawBankIndex(cairo_t* cr, int, int) {
    const double top = std::floor(kTextureMiddle.y - (kWindowRadius - 1.5) * kTexel);
    cairo_rectangle(cr, kTextureMiddle.x - 1, top, 2, 4);
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.12);
    cairo_fill(cr);
}

// A mask: the window the texture shows through.
void drawWindowMask(cairo_t* cr, int, int) {
    circle(cr, kWindow.x, kWindow.y, kWindowRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The miniature aircraft: wings level with the window's centre at a setting
// of 0, a round-bottomed body under the wings' middle with a dark dot on the
// wings' centre line, and a fin below it that meets the pedestal. The
// picture's top lies only 1.5 pixels above the wings' centre line, so the
// wings are thin and the body hangs below them.
void drawAircraft(cairo_t* cr, int, int) {
    const double cx = kWindow.x - kAircraftPosition.x, cy = kWindow.y - kAircraftPosition.y;
    constexpr double kHalfThickness = 0.9, kOutline = 1.2, kBody = 3.6;
    static_assert(kWindow.y - kAircraftPosition.y >= kHalfThickness + kOutline / 2, "the wings fit the picture");
    const double finBottom = kPedestalPosition.y + 1.0 - kAircraftPosition.y;
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - 27, cy - kHalfThickness, 54, 2 * kHalfThickness);
        cairo_rectangle(cr, cx - 27, cy - kHalfThickness, 2 * kHalfThickness, 5);
        cairo_rectangle(cr, cx + 27 - 2 * kHalfThickness, cy - kHalfThickness, 2 * kHalfThickness, 5);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - kBody, cy - kHalfThickness);
        cairo_line_to(cr, cx + kBody, cy - kHalfThickness);
        cairo_arc(cr, cx, cy + 1.0, kBody, 0, std::numbers::pi);
        cairo_close_path(cr);
        cairo_rectangle(cr, cx - 1.2, cy + 3, 2.4, finBottom - (cy + 3));
    };
    shape();
    dial::setGrey(cr, 0.05);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    shape();
    cairo_set_source_rgb(cr, 1.0, 0.66, 0.16);
    cairo_fill(cr);
    circle(cr, cx, cy, 1.1);
    dial::setGrey(cr, 0.05);
    cairo_fill(cr);
}

// The pedestal the aircraft stands on, from below the fin to the bottom of
// the window.
void drawPedestal(cairo_t* cr, int width, int) {
    const double cx = width / 2.0;
    const double bottom = kWindow.y + std::sqrt(kWindowRadius * kWindowRadius - 49.0) - kPedestalPosition.y;
    cairo_move_to(cr, cx - 2.5, 0);
    cairo_line_to(cr, cx + 2.5, 0);
    cairo_line_to(cr, cx + 7.5, bottom);
    cairo_line_to(cr, cx - 7.5, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* paint = cairo_pattern_create_linear(cx - 7.5, 0, cx + 7.5, 0);
    cairo_pattern_add_color_stop_rgb(paint, 0.0, 0.20, 0.20, 0.20);
    cairo_pattern_add_color_stop_rgb(paint, 0.4, 0.34, 0.34, 0.34);
    cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.08, 0.08, 0.08);
    cairo_set_source(cr, paint);
    cairo_pattern_destroy(paint);
    cairo_fill(cr);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    artwork.bitmap(kHorizon, kTextureSize.width, kTextureSize.height, drawHorizon);
    artwork.bitmap(kHorizon + 1, kMaskSize.width, kMaskSize.height, drawWindowMask);
    artwork.bitmap(kBankIndex, kTextureSize.width, kTextureSize.height, drawBankIndex);
    artwork.bitmap(kBankIndex + 1, kMaskSize.width, kMaskSize.height, drawWindowMask);
    artwork.bitmap(kAircraft, kAircraftSize.width, kAircraftSize.height, drawAircraft);
    artwork.bitmap(kPedestal, kPedestalSize.width, kPedestalSize.height, drawPedestal);
    addKnob(artwork, kRightKnob, kKnobSize, kKnobPivot);
    addKnob(artwork, kLeftKnob, kKnobSize, kKnobPivot);
}
}  // namespace attitude_art

// ---------------------------------------------------------------------------
// Altimeter

namespace altimeter_art {
using namespace jet::altimeter;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 56.5;

// The long hand turns evenly, 0.36 degrees a foot, up at every thousand.
double longHandDegrees(double feet) { return angleOf(kLongHandTable, kPivot, std::fmod(feet, 1000.0)); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 58.5, 64, AllCorners & ~BottomLeft);
    // Twenty-foot marks of the long hand, between the digits.
    for (int feet = 20; feet < 1000; feet += 20) {
        if (feet % 100 == 0) continue;
        const bool half = feet % 100 == 50;
        mark(cr, kCentre, kMarkOuter - (half ? 5 : 3.5), kMarkOuter, longHandDegrees(feet), half ? 1.4 : 1.0);
    }
    // The digits where the broad and short hands point at each thousand (and
    // ten thousand) feet; the long hand points there at each hundred.
    for (int digit = 0; digit < 10; ++digit) {
        const double a = angleOf(kBroadHandTable, kPivot, digit * 1000.0);
        mark(cr, kCentre, kMarkOuter - 7, kMarkOuter, a, 2.4);
        const char text[] = {char('0' + digit), '\0'};
        label(cr, text, kCentre, 42.5, a, 12);
    }
    dial::text(cr, "ALT", kCentre.x, kCentre.y + 17, 7);
    dial::text(cr, "FEET", kCentre.x, kCentre.y + 26, 5.5);
    // The pressure-setting knob, whose halves are the two click areas.
    const double knobX = (kSettingDown.x + kSettingUp.x + kSettingUp.width) / 2.0;
    const double knobY = kSettingDown.y + kSettingDown.height / 2.0;
    dial::knurledKnob(cr, knobX, knobY, 8.5, 16);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kShortHand, kShortHandSize, kShortHandPivot, {22.5, 4.5, 5.0, 7.5, 9.0, 0});
    addNeedle(artwork, kBroadHand, kBroadHandSize, kBroadHandPivot, {31.5, 10.0, 3.5, 8.5, 11.0, 0});
    addNeedle(artwork, kLongHand, kLongHandSize, kLongHandPivot, {54.5, 17.0, 2.4, 2.4, 8.0, 4.0});
}
}  // namespace altimeter_art

// ---------------------------------------------------------------------------
// Airspeed

namespace airspeed_art {
using namespace jet::airspeed;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 56;

double at(double mph) { return angleOf(kTable, kPivot, mph); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 58, 62.5);
    // Ten-mile marks up to 300, where the scale is open; fifty-mile marks
    // beyond, where it closes up.
    for (int mph = 10; mph < 700; mph += 10) {
        if (mph > 300 && mph % 50 != 0) continue;
        const bool major = mph <= 300 ? mph % 50 == 0 : mph % 100 == 0;
        mark(cr, kCentre, kMarkOuter - (major ? 7 : 4), kMarkOuter, at(mph), major ? 2.2 : 1.0);
    }
    mark(cr, kCentre, kMarkOuter - 7, kMarkOuter, at(0), 2.2);
    mark(cr, kCentre, kMarkOuter - 7, kMarkOuter, at(700), 2.2);
    for (int mph : {100, 150, 200, 250, 300, 400, 500, 600, 700}) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", mph / 10);
        label(cr, text, kCentre, 41, at(mph), 10.5);
    }
    // A red line at the top of the scale.
    arcBand(cr, kCentre, kMarkOuter - 2.5, kMarkOuter + 0.5, at(690), at(700) + 1, 0.86, 0.12, 0.10);
    dial::text(cr, "AIRSPEED", kCentre.x, kCentre.y + 16, 5.5);
    dial::text(cr, "M.P.H. x10", kCentre.x, kCentre.y + 25, 5.5);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {54.5, 18.0, 3.0, 3.0, 10.0, 4.5});
}
}  // namespace airspeed_art

// ---------------------------------------------------------------------------
// Vertical_Speed

namespace vertical_speed_art {
using namespace jet::vertical_speed;
constexpr Centre kCentre = centreOf(kPivot);
constexpr double kMarkOuter = 57;

double at(double fpm) { return angleOf(kTable, kPivot, fpm); }

void drawFace(cairo_t* cr, int width, int height) {
    roundInstrument(cr, width, height, kCentre, 59, 64);
    // Minor marks: every 100 ft/min to 1,000, every 200 to 2,000, every 500
    // beyond; climb and dive alike.
    for (int sign : {1, -1}) {
        for (int fpm = 100; fpm < 6000; fpm += 100) {
            const bool shown = fpm <= 1000 || (fpm <= 2000 && fpm % 200 == 0) || fpm % 500 == 0;
            if (!shown) continue;
            mark(cr, kCentre, kMarkOuter - 4, kMarkOuter, at(sign * fpm), 1.0);
        }
    }
    const struct {
        double fpm;
        const char* text;
    } numbers[] = {{500, ".5"}, {1000, "1"}, {2000, "2"}, {4000, "4"}, {6000, "6"}};
    mark(cr, kCentre, kMarkOuter - 9, kMarkOuter, at(0), 2.6);
    label(cr, "0", kCentre, 44, at(0), 11);
    for (const auto& n : numbers) {
        for (int sign : {1, -1}) mark(cr, kCentre, kMarkOuter - 7.5, kMarkOuter, at(sign * n.fpm), 2.2);
        // The two 6,000 marks stand close together at the right: one numeral serves both.
        if (n.fpm == kLimitFpm) {
            label(cr, n.text, kCentre, 44, (at(kLimitFpm) + at(-kLimitFpm) + 360) / 2, 11);
            continue;
        }
        // The half-thousand's point sits on the side of its numeral that
        // faces the mark: drawn further in, it clears the mark and reads
        // ".5", not "5".
        const double radius = n.fpm == 500 ? 39 : 44;
        for (int sign : {1, -1}) label(cr, n.text, kCentre, radius, at(sign * n.fpm), 11);
    }
    dial::text(cr, "UP", 27, 53, 6.5);
    dial::text(cr, "DN", 27, 78, 6.5);
    dial::text(cr, "CLIMB", kCentre.x + 6, kCentre.y - 21, 6.5);
    dial::text(cr, "DIVE", kCentre.x + 6, kCentre.y + 21, 6.5);
    dial::text(cr, "1000 FT/MIN", kCentre.x + 6, kCentre.y + 30, 4.6);
}

void add(art::Artwork& artwork) {
    artwork.bitmap(kFace, kFaceSize.width, kFaceSize.height, drawFace);
    addNeedle(artwork, kNeedle, kNeedleSize, kNeedlePivot, {50.0, 18.0, 3.0, 3.0, 10.0, 4.5});
}
}  // namespace vertical_speed_art

}  // namespace

void addFlightArtwork(art::Artwork& artwork) {
    turn_art::add(artwork);
    attitude_art::add(artwork);
    altimeter_art::add(artwork);
    airspeed_art::add(artwork);
    vertical_speed_art::add(artwork);
}

}  // namespace jet_art
