// Artwork of the autopilot: the two-unit face (directional gyro on the left,
// bank-and-pitch gyro on the right, suction dial, instruction plate and
// engage lever), the heading cards, the horizon parts, the sensitivity scale
// and the lever's two positions. Every picture is 8-bit: drawn, then reduced
// to a palette.
#include <cmath>
#include <cstdio>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/palette.h"
#include "autopilot_layout.h"

namespace {

using namespace autopilot_layout;
namespace dial = art::dial;

constexpr dial::Lettering kCardLettering = {"DejaVu Sans", 0.96, 0.96, 0.94};

// Heading cards: heading H lies at strip x = travel + window centre, where
// the travel of 0 ... 360 is the strip's width less the window's.
constexpr double kCardTravel = kCard.width - kCardWindow.width;
constexpr double kPixelsPerDegree = kCardTravel / 360.0;
constexpr double kLubberInWindow = kLubberX + kLubber.width / 2.0 - kSetCardX;
double cardX(double heading) { return kLubberInWindow + (360.0 - heading) * kPixelsPerDegree; }

// The sensitivity scale: numbers 0 ... 6 along an arc about a pivot above
// the bitmap; 0 lies left, 6 right, 3 under the window with the knob centred.
constexpr double kScaleNumberRadius = 67;
constexpr double kScaleNumberSpacing = 8 * kScaleDegreesPerStep;   // eight steps a number
constexpr double kScaleWindowY = kScaleCentreY + kScaleNumberRadius;

void fillRgb(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
}

// A black (see-through) opening with a bevelled rim.
void opening(cairo_t* cr, double x, double y, double w, double h, double radius) {
    dial::roundedRect(cr, x - 4, y - 4, w + 8, h + 8, radius + 3);
    fillRgb(cr, 0.06, 0.06, 0.065);
    dial::roundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, radius + 1);
    fillRgb(cr, 0.30, 0.30, 0.31);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    dial::roundedRect(cr, x, y, w, h, radius);
    cairo_fill(cr);
    cairo_restore(cr);
}

void roundOpening(cairo_t* cr, double cx, double cy, double r) {
    dial::circle(cr, cx, cy, r + 6);
    fillRgb(cr, 0.05, 0.05, 0.055);
    dial::circle(cr, cx, cy, r + 2);
    fillRgb(cr, 0.32, 0.32, 0.33);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    dial::circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A unit's case: a dark grey crackle-finish panel with a raised edge.
void unitCase(cairo_t* cr, double x, double y, double w, double h) {
    dial::roundedRect(cr, x, y, w, h, 12);
    fillRgb(cr, 0.16, 0.16, 0.17);
    dial::roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 10);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.27, 0.27, 0.28);
    cairo_stroke(cr);
}

// A setting knob's front with its two halves marked by arrows.
void settingKnob(cairo_t* cr, double cx, double cy, const char* label) {
    dial::knurledKnob(cr, cx, cy, 26, 28);
    dial::text(cr, label, cx, cy + 34, 10);
    dial::text(cr, "<", cx - 36, cy, 12);
    dial::text(cr, ">", cx + 36, cy, 12);
}

void suctionDial(cairo_t* cr) {
    const double cx = kSuctionCentreX, cy = kSuctionCentreY;
    dial::circle(cr, cx, cy, 66);
    fillRgb(cr, 0.08, 0.08, 0.085);
    // 0 ... 8 In.Hg over 110 degrees, 4 straight up.
    dial::ticks(cr, cx, cy, 50, 58, -55 - 90, 55 - 90, 17, 1.4);
    dial::ticks(cr, cx, cy, 46, 58, -55 - 90, 55 - 90, 5, 2.4);
    char number[4];
    for (int v = 0; v <= 8; v += 2) {
        std::snprintf(number, sizeof number, "%d", v);
        const dial::Point p = dial::polar(cx, cy, 37, (v - 4) * 13.75 - 90);
        dial::text(cr, number, p.x, p.y, 10);
    }
    dial::text(cr, "SUCTION", cx, cy - 14, 7);
    dial::text(cr, "In.Hg", cx, cy + 10, 7);
    dial::circle(cr, cx, cy, 5);
    fillRgb(cr, 0.45, 0.45, 0.46);
}

void instructionPlate(cairo_t* cr) {
    dial::roundedRect(cr, kPlateX + 6, kPlateY + 6, kPlateWidth - 12, kPlateHeight - 12, 3);
    fillRgb(cr, 0.62, 0.55, 0.36);
    const double x = kPlateX + kPlateWidth / 2.0;
    const dial::Lettering ink = {"DejaVu Sans", 0.10, 0.09, 0.07};
    const char* const lines[] = {"OPERATING", "1 TRIM LEVEL", "2 SET HDG = DG", "3 CENTRE KNOBS", "4 LEVER ON",
                                 "TURN: AIL KNOB", "PRESS FOR", "INSTRUCTIONS"};
    double y = kPlateY + 20;
    for (const char* line : lines) {
        dial::text(cr, line, x, y, 7, ink);
        y += 11;
    }
}


// A sensitivity knob: a flat bar turned left to lower, pressed in the middle
// to centre, turned right to raise (marked INCREASE).
void sensitivityKnob(cairo_t* cr, double x) {
    const double y = kKnobRowY, w = 144, h = kKnobRowHeight;
    dial::roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 8);
    fillRgb(cr, 0.09, 0.09, 0.095);
    dial::knurledKnob(cr, x + w / 2, y + h / 2, 11, 16);
    dial::text(cr, "<", x + 22, y + h / 2, 11);
    dial::text(cr, "INCREASE >", x + w - 34, y + h / 2, 7);
}

void drawFace(cairo_t* cr, int width, int height) {
    dial::instrumentCase(cr, 0, 0, width, height, 14);
    unitCase(cr, 30, 10, 300, 398);
    unitCase(cr, 334, 10, 440, 398);

    // Directional-gyro unit: the card window, RUD above, the caging knob below.
    opening(cr, kSetCardX, kSetCardY, kCardWindow.width, kGyroCardY + kCardWindow.height - kSetCardY, 3);
    dial::text(cr, "DIRECTIONAL GYRO", 160, 112, 9);
    dial::text(cr, "SET", 60, kSetCardY + 20, 7);
    dial::text(cr, "GYRO", 60, kGyroCardY + 20, 7);
    settingKnob(cr, 279, 51, "RUD");
    dial::knurledKnob(cr, 160, 385, 21, 24);
    dial::text(cr, "IN TO CAGE", 160, 356, 7);

    // Bank-and-pitch unit: the horizon window, AIL and ELE above it.
    roundOpening(cr, kHorizonCentreX, kHorizonCentreY, 84);
    dial::text(cr, "BANK AND PITCH", kHorizonCentreX, 312, 9);
    settingKnob(cr, 376, 51, "AIL");
    settingKnob(cr, 618, 51, "ELE");

    suctionDial(cr);
    instructionPlate(cr);

    // The lever's place: a slot plate marked ON and OFF.
    dial::roundedRect(cr, kLeverX - 14, kLeverY - 6, kLever.width + 28, kLever.height + 12, 6);
    fillRgb(cr, 0.10, 0.10, 0.105);
    dial::text(cr, "ON", kLeverX - 4, kLeverY - 14, 9);
    dial::text(cr, "OFF", kLeverX + kLever.width + 6, kLeverY - 14, 9);

    // The three sensitivity windows along the bottom edge.
    for (int channel = 0; channel < 3; ++channel) {
        const double x = kScaleCentreX[channel];
        opening(cr, x - 9, kScaleWindowY - 9, 18, 18, 2);
        dial::text(cr, "SENSITIVITY", x, kScaleWindowY - 21, 7);
        sensitivityKnob(cr, kKnobRowX[channel]);
    }
    dial::cornerScrews(cr, width, height, 12, 6, {.topLeft = 30, .topRight = 100, .bottomLeft = 70, .bottomRight = 150});
    art::reduceToPalette(cr);
}

// A heading card: ticks every 5 degrees, large numbers every 30, and on the
// gyro card small numbers every 10 besides; it repeats past both ends.
void drawCard(cairo_t* cr, int width, int height, bool smallNumbers) {
    cairo_rectangle(cr, 0, 0, width, height);
    fillRgb(cr, 0.07, 0.07, 0.075);
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.92);
    const double firstHeading = 360.0 - (width - kLubberInWindow) / kPixelsPerDegree;
    const double lastHeading = 360.0 + kLubberInWindow / kPixelsPerDegree;
    char number[4];
    for (int h = int(std::floor(firstHeading / 5)) * 5; h <= lastHeading; h += 5) {
        const double x = cardX(h);
        const int shown = ((h % 360) + 360) % 360;
        const double length = shown % 10 == 0 ? 10 : 6;
        cairo_rectangle(cr, x - 0.75, 0, 1.5, length);
        cairo_set_source_rgb(cr, 0.94, 0.94, 0.92);
        cairo_fill(cr);
        if (shown % 30 == 0) {
            std::snprintf(number, sizeof number, "%d", shown / 10);
            dial::text(cr, number, x, 25, 14, kCardLettering);
        } else if (smallNumbers && shown % 10 == 0) {
            std::snprintf(number, sizeof number, "%d", shown / 10);
            dial::text(cr, number, x, 24, 8, kCardLettering);
        }
    }
    art::reduceToPalette(cr);
}

// A card's window: the opening it is seen through, lit where it shows.
void drawWindow(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    fillRgb(cr, 1, 1, 1);
    art::reduceToPalette(cr);
}

void drawLubber(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

void drawPitchBar(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

// A short bar with a thin stem at its left end.
void drawPitchIndex(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, height / 2.0 - 1.5, width, 3);
    fillRgb(cr, 0.97, 0.97, 0.95);
    cairo_rectangle(cr, 0, 0, 1.5, height);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

// A white stroke on a short base.
void drawBankPointer(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, width / 2.0 - 1, 0, 2, height);
    fillRgb(cr, 0.97, 0.97, 0.95);
    cairo_rectangle(cr, 2, height - 2.5, width - 4, 2.5);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

// The bank ring: a dark disc, bank marks at 10, 20, 30 and 60 degrees each
// side, 45 degrees as triangles' places, and the zero triangle at the top.
void drawBankRing(cairo_t* cr, int width, int height) {
    const double c = width / 2.0;
    dial::circle(cr, c, height / 2.0, c - 0.5);
    fillRgb(cr, 0.11, 0.12, 0.14);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.94);
    for (int degrees : {-60, -30, -20, -10, 10, 20, 30, 60}) {
        const double inner = std::abs(degrees) % 30 == 0 ? 64 : 70;
        dial::ticks(cr, c, c, inner, 78, degrees - 90, degrees - 90, 1, 2.0);
    }
    for (int degrees : {-45, 45}) {
        const dial::Point tip = dial::polar(c, c, 70, degrees - 90);
        dial::circle(cr, tip.x, tip.y, 2.5);
        fillRgb(cr, 0.96, 0.96, 0.94);
    }
    cairo_move_to(cr, c, 15);
    cairo_line_to(cr, c - 6, 3);
    cairo_line_to(cr, c + 6, 3);
    cairo_close_path(cr);
    fillRgb(cr, 0.96, 0.96, 0.94);
    art::reduceToPalette(cr);
}

// The horizon: a white line across the middle of a black texture.
void drawHorizon(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, height / 2.0 - 1.5, width, 3);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

// The horizon's mask: the round window faintly, the miniature aircraft white.
void drawHorizonMask(cairo_t* cr, int, int) {
    // The sprite's mask lies at the sprite's position on the face.
    const double cx = kHorizonCentreX - kHorizonX, cy = kHorizonCentreY - kHorizonY;
    dial::circle(cr, cx, cy, 82);
    fillRgb(cr, 0.06, 0.06, 0.06);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    cairo_rectangle(cr, cx - 34, cy - 1.5, 24, 3);
    cairo_rectangle(cr, cx + 10, cy - 1.5, 24, 3);
    cairo_fill(cr);
    dial::circle(cr, cx, cy, 3);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx - 8, cy + 40);
    cairo_line_to(cr, cx + 8, cy + 40);
    cairo_close_path(cr);
    cairo_fill(cr);
    art::reduceToPalette(cr);
}

// The suction needle's tip in the upper half; its pivot lies below the bitmap.
void drawSuctionNeedle(cairo_t* cr, int width, int) {
    const double c = width / 2.0;
    cairo_move_to(cr, c, 0);
    cairo_line_to(cr, c + 3, 12);
    cairo_line_to(cr, c + 1.5, 21);
    cairo_line_to(cr, c - 1.5, 21);
    cairo_line_to(cr, c - 3, 12);
    cairo_close_path(cr);
    fillRgb(cr, 0.97, 0.97, 0.95);
    art::reduceToPalette(cr);
}

// The engage lever: a round boss with its handle up to the left (ON) or right (OFF).
void drawLever(cairo_t* cr, int width, int height, bool on) {
    const double bx = width / 2.0, by = height - 14.0;
    const double tipX = on ? 9.0 : width - 9.0, tipY = 8.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, tipX, tipY);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.57);
    cairo_stroke(cr);
    dial::circle(cr, tipX, tipY, 6);
    fillRgb(cr, 0.72, 0.08, 0.06);
    dial::circle(cr, bx, by, 11);
    fillRgb(cr, 0.30, 0.30, 0.32);
    dial::circle(cr, bx, by, 4);
    fillRgb(cr, 0.12, 0.12, 0.13);
    art::reduceToPalette(cr);
}

// The sensitivity scale: an arc band with 0 ... 6 along its lower edge.
void drawScale(cairo_t* cr, int width, int) {
    const double px = width / 2.0, py = -kScalePivotAbove;
    const double half = 3.5 * kScaleNumberSpacing;
    cairo_set_line_width(cr, 22);
    cairo_arc(cr, px, py, kScaleNumberRadius, dial::radians(90 - half), dial::radians(90 + half));
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.085);
    cairo_stroke(cr);
    char number[2];
    for (int n = 0; n <= 6; ++n) {
        std::snprintf(number, sizeof number, "%d", n);
        const dial::Point p = dial::polar(px, py, kScaleNumberRadius, 90 + (3 - n) * kScaleNumberSpacing);
        dial::text(cr, number, p.x, p.y, 11);
    }
    art::reduceToPalette(cr);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    using art::BitDepth;
    const auto bitmap = [&](uint32_t number, Size size, art::DrawFunction draw) {
        artwork.bitmap(number, size.width, size.height, std::move(draw), BitDepth::Palette8);
    };
    bitmap(kFaceBitmap, kFace, drawFace);
    bitmap(kSetHeadingCard, kCard, [](cairo_t* cr, int w, int h) { drawCard(cr, w, h, false); });
    bitmap(kGyroHeadingCard, kCard, [](cairo_t* cr, int w, int h) { drawCard(cr, w, h, true); });
    bitmap(kSetHeadingCard + kSecondPicture, kCardWindow, drawWindow);
    bitmap(kGyroHeadingCard + kSecondPicture, kCardWindow, drawWindow);
    bitmap(kLubberLine, kLubber, drawLubber);
    bitmap(kPitchBar, kPitchBarSize, drawPitchBar);
    bitmap(kPitchIndex, kPitchIndexSize, drawPitchIndex);
    bitmap(kBankPointer, kBankPointerSize, drawBankPointer);
    bitmap(kBankRing, kBankRingSize, drawBankRing);
    bitmap(kHorizonBar, kHorizonTexture, drawHorizon);
    bitmap(kHorizonBar + kSecondPicture, kHorizonMask, drawHorizonMask);
    bitmap(kSuctionNeedle, kSuctionNeedleSize, drawSuctionNeedle);
    bitmap(kEngageLever, kLever, [](cairo_t* cr, int w, int h) { drawLever(cr, w, h, false); });
    bitmap(kEngageLever + kSecondPicture, kLever, [](cairo_t* cr, int w, int h) { drawLever(cr, w, h, true); });
    bitmap(kSensitivityScale, kScale, drawScale);
}
