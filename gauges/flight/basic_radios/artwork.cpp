// Artwork and sounds of the radio stack: one picture of the four radios in
// their rack (two COM/NAV units on top, the ADF receiver with its elapsed
// timer and the transponder below), black faceplates with white lettering,
// dark display windows round the fields, knurled knobs and square push
// buttons; the lamp lit and dark; the buttons' click and a detent tick.
//
// The face is an 8-bit palettised picture, so once drawn it is put on a fixed
// palette of greys and the amber of the transponder's IDENT lens.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/synth.h"
#include "radios_layout.h"

namespace {

using art::dial::roundedRect;

using namespace radios_layout;
namespace dial = art::dial;
namespace synth = art::synth;

constexpr double kLabelSize = 7.5;
constexpr double kSmallLabelSize = 6.5;

void verticalGradient(cairo_t* cr, double top, double bottom, double topLevel, double bottomLevel) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0.0, topLevel, topLevel, topLevel);
    cairo_pattern_add_color_stop_rgb(p, 1.0, bottomLevel, bottomLevel, bottomLevel);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The rack behind the radios: dark grey metal.
void drawRack(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    verticalGradient(cr, 0, height, 0.20, 0.13);
    cairo_fill(cr);
}

// A radio's faceplate: black satin, a lighter top edge and a shadowed bottom
// edge, a screw at each end.
void drawFaceplate(cairo_t* cr, const Box& b) {
    roundedRect(cr, b.x, b.y, b.width, b.height, 5);
    verticalGradient(cr, b.y, b.y + b.height, 0.33, 0.05);
    cairo_fill(cr);
    roundedRect(cr, b.x + 1.5, b.y + 1.5, b.width - 3, b.height - 3, 4);
    verticalGradient(cr, b.y, b.y + b.height, 0.085, 0.055);
    cairo_fill(cr);
    const double screwY[] = {b.y + 8.0, b.y + b.height - 8.0};
    for (double y : screwY) {
        dial::screw(cr, b.x + 7.5, y, 3.5, 35);
        dial::screw(cr, b.x + b.width - 7.5, y, 3.5, 120);
    }
}

// A display window: a bevelled recess round smoked glass, nearly black so the
// fields' black boxes sit in it without an edge.
void drawWindow(cairo_t* cr, double left, double top, double right, double bottom) {
    const double w = right - left, h = bottom - top;
    roundedRect(cr, left - 3, top - 3, w + 6, h + 6, 4);
    verticalGradient(cr, top - 3, bottom + 3, 0.02, 0.30);
    cairo_fill(cr);
    cairo_rectangle(cr, left, top, w, h);
    verticalGradient(cr, top, bottom, 0.012, 0.004);
    cairo_fill(cr);
}

// A window round the given fields, a few pixels beyond them.
void drawWindowAround(cairo_t* cr, const Box& first, const Box& last, double margin = 4.0) {
    drawWindow(cr, first.x - margin, first.y - margin, last.x + last.width + margin, last.y + last.height + margin);
}

// A thin divider between two fields of one window.
void drawDivider(cairo_t* cr, double x, double top, double bottom) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
    cairo_set_line_width(cr, 1.0);
    dial::setGrey(cr, 0.16);
    cairo_stroke(cr);
}

// A square push button: a dark well, a grey cap lit from the top left.
void drawPushButton(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x - 2, y - 2, w + 4, h + 4, 3);
    dial::setGrey(cr, 0.015);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 2.5);
    cairo_pattern_t* cap = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.55, 0.55, 0.56);
    cairo_pattern_add_color_stop_rgb(cap, 0.6, 0.30, 0.30, 0.31);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.18, 0.18, 0.19);
    cairo_set_source(cr, cap);
    cairo_pattern_destroy(cap);
    cairo_fill(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 2);
    verticalGradient(cr, y + 3, y + h - 3, 0.40, 0.27);
    cairo_fill(cr);
}

// A button centred in its click area, its label under it.
constexpr double kButtonWidth = 28, kButtonHeight = 22, kButtonTop = 224;

void drawLabelledButton(cairo_t* cr, double centreX, const char* label) {
    drawPushButton(cr, centreX - kButtonWidth / 2, kButtonTop, kButtonWidth, kButtonHeight);
    dial::text(cr, label, centreX, kButtonTop + kButtonHeight + 10, kSmallLabelSize);
}

// A double tuning knob: the large outer ring and the small inner knob.
void drawDoubleKnob(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx + 2, cy + 3, 30, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    dial::knurledKnob(cr, cx, cy, 28, 40);
    cairo_arc(cr, cx, cy, 19.5, 0, 2 * M_PI);
    dial::setGrey(cr, 0.02);
    cairo_fill(cr);
    dial::knurledKnob(cr, cx, cy, 17, 26);
}

// A small round knob with a white index line pointing at `degrees`.
void drawSmallKnob(cairo_t* cr, double cx, double cy, double radius, double degrees) {
    cairo_arc(cr, cx + 1.5, cy + 2, radius + 1.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    dial::knurledKnob(cr, cx, cy, radius, 18);
    const dial::Point inner = dial::polar(cx, cy, radius * 0.25, degrees);
    const dial::Point outer = dial::polar(cx, cy, radius * 0.85, degrees);
    cairo_move_to(cr, inner.x, inner.y);
    cairo_line_to(cr, outer.x, outer.y);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    dial::setGrey(cr, 0.92);
    cairo_stroke(cr);
}

// The round hole a lamp sits in: the lamp's dark picture is transparent, so
// this is what a dark lamp shows.
void drawLampSeat(cairo_t* cr, const Box& lamp) {
    const double cx = lamp.x + lamp.width / 2.0, cy = lamp.y + lamp.height / 2.0;
    cairo_arc(cr, cx, cy, lamp.width / 2.0 + 1.5, 0, 2 * M_PI);
    verticalGradient(cr, cy - 6, cy + 6, 0.02, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, lamp.width / 2.0 - 0.5, 0, 2 * M_PI);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);
}

// A transfer button: small, with the two-way arrow of the frequency swap.
void drawTransferButton(cairo_t* cr, double cx, double cy) {
    drawPushButton(cr, cx - 9, cy - 6, 18, 12);
    cairo_set_line_width(cr, 1.1);
    dial::setGrey(cr, 0.92);
    cairo_move_to(cr, cx - 5, cy - 1.5);
    cairo_line_to(cr, cx + 5, cy - 1.5);
    cairo_move_to(cr, cx + 2.5, cy - 3.5);
    cairo_line_to(cr, cx + 5, cy - 1.5);
    cairo_move_to(cr, cx + 5, cy + 1.5);
    cairo_line_to(cr, cx - 5, cy + 1.5);
    cairo_move_to(cr, cx - 2.5, cy + 3.5);
    cairo_line_to(cr, cx - 5, cy + 1.5);
    cairo_stroke(cr);
}

// One window of a COM/NAV unit: the active field (USE), the standby field
// (STBY), the radio's name over it and the transfer button under it.
void drawRadioWindow(cairo_t* cr, const char* name, const Box& active, const Box& standby) {
    drawWindowAround(cr, active, standby, 5.0);
    drawDivider(cr, (active.x + active.width + standby.x) / 2.0, active.y - 2, active.y + active.height + 2);
    dial::text(cr, name, (active.x + standby.x + standby.width) / 2.0, active.y - 12, kLabelSize);
    const double labelY = active.y + active.height + 14;
    dial::text(cr, "USE", centreX(active), labelY, kLabelSize);
    dial::text(cr, "STBY", centreX(standby), labelY, kLabelSize);
    drawTransferButton(cr, (active.x + active.width + standby.x) / 2.0, labelY);
}

struct UnitParts {
    const Box& unit;
    const Box& comActive;
    const Box& comStandby;
    const Box& navActive;
    const Box& navStandby;
    const Box& identKnob;
    const Box& lamp;
    const char* navName;
};

// A COM/NAV unit: COM window left, NAV window right; under them the OFF/PULL
// TEST knob, the COM knob, the lamp, the PULL IDENT knob and the NAV knob.
void drawComNavUnit(cairo_t* cr, const UnitParts& u) {
    drawFaceplate(cr, u.unit);
    drawRadioWindow(cr, "COM", u.comActive, u.comStandby);
    drawRadioWindow(cr, u.navName, u.navActive, u.navStandby);

    const double knobY = 118;
    const double testX = u.unit.x + 36;
    drawSmallKnob(cr, testX, knobY - 2, 11, 250);
    dial::text(cr, "OFF", testX, knobY + 17, kSmallLabelSize);
    dial::text(cr, "PULL TEST", testX, knobY + 26, kSmallLabelSize);

    drawDoubleKnob(cr, centreX(u.comActive) + 60, knobY);
    dial::text(cr, "MHz", centreX(u.comActive) + 20, knobY + 26, kSmallLabelSize);
    dial::text(cr, "kHz", centreX(u.comActive) + 100, knobY + 26, kSmallLabelSize);

    drawLampSeat(cr, u.lamp);
    const double identX = u.identKnob.x + u.identKnob.width / 2.0;
    const double identY = u.identKnob.y + u.identKnob.height / 2.0;
    drawSmallKnob(cr, identX, identY, 11, 300);
    dial::text(cr, "PULL", identX, identY + 17, kSmallLabelSize);
    dial::text(cr, "IDENT", identX, identY + 25, kSmallLabelSize);

    drawDoubleKnob(cr, centreX(u.navActive) + 95, knobY);
}

// The ADF receiver: one long window (USE, STBY, TIMER), the push buttons
// along the bottom, the OFF/VOL knob and the tuning knob at the right.
void drawAdfUnit(cairo_t* cr) {
    drawFaceplate(cr, kAdfUnit);
    drawWindow(cr, kAdfActive.x - 6, kAdfActive.y - 3, kTimerSeconds.x + kTimerSeconds.width + 4,
               kAdfActive.y + kAdfActive.height + 3);
    drawDivider(cr, kAdfStandby.x - 6, kAdfActive.y, kAdfActive.y + kAdfActive.height);
    drawDivider(cr, kTimerMinutes.x - 20, kAdfActive.y, kAdfActive.y + kAdfActive.height);
    drawLampSeat(cr, kAdfLamp);
    const double labelY = kAdfActive.y + kAdfActive.height + 10;
    dial::text(cr, "USE", centreX(kAdfActive), labelY, kLabelSize);
    dial::text(cr, "STBY", centreX(kAdfStandby), labelY, kLabelSize);
    dial::text(cr, "TIMER", (kTimerMinutes.x + kTimerSeconds.x + kTimerSeconds.width) / 2.0, labelY, kLabelSize);

    dial::text(cr, "ADF", 38, 232, 11);
    dial::text(cr, "RECEIVER", 38, 245, kSmallLabelSize);
    drawLabelledButton(cr, centreX(kAdfButton), "ADF");
    drawLabelledButton(cr, 130, "BFO");
    drawLabelledButton(cr, 175, "FRQ");
    drawLabelledButton(cr, 222, "FLT/ET");
    drawLabelledButton(cr, centreX(kTimerStart), "START");
    drawLabelledButton(cr, centreX(kTimerStopZero), "STOP/ZERO");

    const double volX = centreX(kAdfVolumeKnob), volY = centreY(kAdfVolumeKnob);
    drawSmallKnob(cr, volX, volY, 12, 220);
    dial::text(cr, "OFF/VOL", volX, volY + 22, kSmallLabelSize);
    drawDoubleKnob(cr, 450, 230);
}

// The transponder: the mode knob with its five positions, the IDENT lamp,
// the long code window and a small knob under each code digit.
void drawTransponderUnit(cairo_t* cr) {
    drawFaceplate(cr, kTransponderUnit);
    dial::text(cr, "TRANSPONDER", 585, 172, kLabelSize);

    const double modeX = centreX(kTransponderModeKnob), modeY = centreY(kTransponderModeKnob) + 6;
    const char* const modes[] = {"OFF", "SBY", "ON", "ALT", "TST"};
    for (int i = 0; i < 5; ++i) {
        const double degrees = 200.0 + i * 35.0;
        const dial::Point mark = dial::polar(modeX, modeY, 16.5, degrees);
        const dial::Point tip = dial::polar(modeX, modeY, 19.5, degrees);
        cairo_move_to(cr, mark.x, mark.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_set_line_width(cr, 1.2);
        dial::setGrey(cr, 0.85);
        cairo_stroke(cr);
        const dial::Point at = dial::polar(modeX, modeY, 28.0, degrees);
        dial::text(cr, modes[i], at.x, at.y, kSmallLabelSize);
    }
    drawSmallKnob(cr, modeX, modeY, 13, 270);   // at ON

    // The IDENT lamp: an amber lens, unlit.
    const double lensX = 628, lensY = 197;
    cairo_arc(cr, lensX, lensY, 7.5, 0, 2 * M_PI);
    dial::setGrey(cr, 0.03);
    cairo_fill(cr);
    cairo_arc(cr, lensX, lensY, 6, 0, 2 * M_PI);
    cairo_pattern_t* lens = cairo_pattern_create_radial(lensX - 2, lensY - 2, 0.5, lensX, lensY, 6);
    cairo_pattern_add_color_stop_rgb(lens, 0.0, 0.80, 0.50, 0.10);
    cairo_pattern_add_color_stop_rgb(lens, 1.0, 0.30, 0.17, 0.03);
    cairo_set_source(cr, lens);
    cairo_pattern_destroy(lens);
    cairo_fill(cr);
    dial::text(cr, "IDENT", lensX, lensY + 15, kSmallLabelSize);

    drawWindow(cr, kTransponderCode.x + 8, kTransponderCode.y - 4, kFaceWidth - 14, kTransponderCode.y + 32);
    const Box* const digits[] = {&kTransponderDigit1, &kTransponderDigit2, &kTransponderDigit3,
                                 &kTransponderDigit4};
    for (const Box* d : digits) drawSmallKnob(cr, centreX(*d), centreY(*d) + 4, 11, 270);
}

// --- The 8-bit palette: greys from black to white and an amber ramp.

constexpr int kGreys = 224;
constexpr int kAmbers = 24;

std::vector<uint32_t> facePalette() {
    std::vector<uint32_t> palette;
    for (int i = 0; i < kGreys; ++i) {
        const uint32_t v = uint32_t(std::lround(1.0 + 254.0 * i / (kGreys - 1)));
        palette.push_back(v << 16 | v << 8 | v);
    }
    for (int i = 1; i <= kAmbers; ++i) {
        const double t = double(i) / kAmbers;
        const auto channel = [t](double full) { return uint32_t(std::lround(full * t)); };
        palette.push_back(channel(230) << 16 | channel(150) << 8 | channel(35));
    }
    return palette;
}

int channelDistance(uint32_t a, uint32_t b, int shift) {
    return int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
}

uint32_t nearest(const std::vector<uint32_t>& palette, uint32_t rgb) {
    uint32_t best = palette.front();
    int bestDistance = INT32_MAX;
    for (uint32_t entry : palette) {
        const int r = channelDistance(entry, rgb, 16), g = channelDistance(entry, rgb, 8),
                  b = channelDistance(entry, rgb, 0);
        const int d = r * r + g * g + b * b;
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

// Puts every opaque pixel of the surface on the palette.
void putOnPalette(cairo_t* cr) {
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    const std::vector<uint32_t> palette = facePalette();
    std::unordered_map<uint32_t, uint32_t> chosen;
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];
            if ((argb >> 24) != 0xFF) continue;
            const uint32_t rgb = argb & 0xFFFFFF;
            auto it = chosen.find(rgb);
            if (it == chosen.end()) it = chosen.emplace(rgb, nearest(palette, rgb)).first;
            row[x] = 0xFF000000u | it->second;
        }
    }
    cairo_surface_mark_dirty(surface);
}

void drawFace(cairo_t* cr, int width, int height) {
    drawRack(cr, width, height);
    drawComNavUnit(cr, {kLeftUnit, kComActive1, kComStandby1, kNav1Active, kNav1Standby, kNav1Ident, kNav1Lamp,
                        "NAV 1"});
    drawComNavUnit(cr, {kRightUnit, kComActive2, kComStandby2, kNav2Active, kNav2Standby, kNav2Ident, kNav2Lamp,
                        "NAV 2"});
    drawAdfUnit(cr);
    drawTransponderUnit(cr);
    putOnPalette(cr);
}

// The lamp lit: a round green light with a bright centre, on black.
void drawLampLit(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    cairo_arc(cr, cx, cy, width / 2.0 - 0.5, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx - 1, cy - 1, 0.3, cx, cy, width / 2.0);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.80, 1.00, 0.75);
    cairo_pattern_add_color_stop_rgb(glow, 0.5, 0.15, 0.90, 0.20);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.04, 0.40, 0.06);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);
}

// The lamp dark: all black, which the host leaves undrawn, so the face's dark
// lamp seat shows.
void drawLampDark(cairo_t*, int, int) {}

// The buttons' click: a light plastic push button snapping home.
constexpr synth::Partial kPressRing[] = {
    {.hertz = 820, .level = 0.20, .decaySeconds = 0.0050},
    {.hertz = 1870, .level = 0.34, .decaySeconds = 0.0060},
    {.hertz = 3120, .level = 0.46, .decaySeconds = 0.0040},
    {.hertz = 4410, .level = 0.22, .decaySeconds = 0.0025},
};
constexpr synth::Partial kReleaseRing[] = {
    {.hertz = 2230, .level = 0.16, .decaySeconds = 0.0040},
    {.hertz = 3650, .level = 0.20, .decaySeconds = 0.0030},
};
constexpr synth::Strike kButtonClick[] = {
    {.atSeconds = 0.0004, .snapLevel = 1.0, .snapDecaySeconds = 0.0008, .brightness = 0.85, .ring = kPressRing},
    {.atSeconds = 0.0400, .snapLevel = 0.38, .snapDecaySeconds = 0.0006, .brightness = 0.90, .ring = kReleaseRing},
};
constexpr art::WaveFormat kClickFormat = {.channels = 1, .samplesPerSecond = kClickWaveRate, .bitsPerSample = 16};

// A knob's detent: one short, bright tick.
constexpr synth::Partial kDetentRing[] = {
    {.hertz = 2950, .level = 0.30, .decaySeconds = 0.0030},
    {.hertz = 5200, .level = 0.18, .decaySeconds = 0.0018},
};
constexpr synth::Strike kDetentTick[] = {
    {.atSeconds = 0.0003, .snapLevel = 0.8, .snapDecaySeconds = 0.0005, .brightness = 0.95, .ring = kDetentRing},
};
constexpr art::WaveFormat kDetentFormat = {.channels = 1, .samplesPerSecond = kSpareWaveRate, .bitsPerSample = 16};

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    artwork.bitmap(kFaceBitmap, kFaceWidth, kFaceHeight, drawFace, art::BitDepth::Palette8);
    artwork.bitmap(kLampLitBitmap, kLampSize, kLampSize, drawLampLit, art::BitDepth::Palette8);
    artwork.bitmap(kLampDarkBitmap, kLampSize, kLampSize, drawLampDark, art::BitDepth::Palette8);
    artwork.wave(kClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kClickWaveBytes, kButtonClick, 0.8, 0.004, 9001));
    artwork.wave(kSpareWave, kDetentFormat,
                 synth::waveData(kDetentFormat, kSpareWaveBytes, kDetentTick, 0.6, 0.004, 9101));
}
