// Artwork and sounds of the upper switch strip: the black background (only
// the switches show over the panel), the two magneto switch levers in their
// notches, the red ignition bar, chrome toggles in round bezels with red
// centres, and the sounds: two switch clicks, the inertia starter's flywheel
// winding up and a boost pump running.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/palette.h"
#include "art/synth.h"
#include "upper_panel_layout.h"

namespace {

using namespace upper_panel;
namespace dial = art::dial;
namespace synth = art::synth;

constexpr double kPi = 3.14159265358979323846;

void drawNothing(cairo_t*, int, int) {}

// --- Magneto switches: a black lever with a pale index line on a knurled
// round hub, turning from hanging down (OFF) toward the side.

constexpr double kLeverLength = kMagnetoLeverLength, kHubRadius = 12;

void drawMagneto(cairo_t* cr, const MagnetoHub& lever, int state) {
    const double turn = dial::radians(kMagnetoNotchDegrees[state]) * lever.side;
    // The lever's direction: straight down turned toward its side.
    const double dx = std::sin(turn), dy = std::cos(turn);
    const double tipX = lever.x + dx * kLeverLength, tipY = lever.y + dy * kLeverLength;
    const double nx = -dy, ny = dx;   // across the lever

    // Shadow, then the lever: wide at the hub, a rounded paddle at the tip.
    for (int pass = 0; pass < 2; ++pass) {
        const double off = pass == 0 ? 1.5 : 0.0;
        cairo_new_path(cr);
        cairo_move_to(cr, lever.x + nx * 7 + off, lever.y + ny * 7 + off);
        cairo_line_to(cr, tipX + nx * 5 + off, tipY + ny * 5 + off);
        cairo_arc(cr, tipX + off, tipY + off, 5, std::atan2(ny, nx), std::atan2(ny, nx) + kPi);
        cairo_line_to(cr, lever.x - nx * 7 + off, lever.y - ny * 7 + off);
        cairo_close_path(cr);
        if (pass == 0) {
            dial::setGrey(cr, 0.02);
            cairo_fill(cr);
        } else {
            cairo_pattern_t* body = cairo_pattern_create_linear(lever.x + nx * 7, lever.y + ny * 7,
                                                                lever.x - nx * 7, lever.y - ny * 7);
            cairo_pattern_add_color_stop_rgb(body, 0.0, 0.30, 0.30, 0.31);
            cairo_pattern_add_color_stop_rgb(body, 0.45, 0.13, 0.13, 0.14);
            cairo_pattern_add_color_stop_rgb(body, 1.0, 0.05, 0.05, 0.05);
            cairo_set_source(cr, body);
            cairo_pattern_destroy(body);
            cairo_fill_preserve(cr);
            dial::setGrey(cr, 0.02);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // The white index line along the lever.
    cairo_move_to(cr, lever.x + dx * (kHubRadius + 2), lever.y + dy * (kHubRadius + 2));
    cairo_line_to(cr, tipX - dx * 3, tipY - dy * 3);
    cairo_set_source_rgb(cr, 0.93, 0.92, 0.88);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    // The hub: a knurled ring and a domed cap with its retaining screw.
    dial::knurledKnob(cr, lever.x, lever.y, kHubRadius, 24);
    dial::circle(cr, lever.x, lever.y, kHubRadius - 4);
    cairo_pattern_t* cap = cairo_pattern_create_radial(lever.x - 3, lever.y - 3, 1, lever.x, lever.y,
                                                       kHubRadius - 4);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.55, 0.55, 0.56);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.12, 0.12, 0.13);
    cairo_set_source(cr, cap);
    cairo_pattern_destroy(cap);
    cairo_fill(cr);
    dial::screw(cr, lever.x, lever.y, 3, 45 + kMagnetoNotchDegrees[state] * lever.side);
    art::reduceToPalette(cr);
}

// --- The ignition bar: a red bar on a hinge at the top. Up, only its hinge
// and a stub show; down, it hangs across both magneto switches.

void drawIgnitionBar(cairo_t* cr, int width, int height, bool down) {
    const double barBottom = down ? height - 1 : 14;
    dial::roundedRect(cr, 2, 3, width - 4, barBottom - 3, 3);
    cairo_pattern_t* red = cairo_pattern_create_linear(2, 0, width - 2, 0);
    cairo_pattern_add_color_stop_rgb(red, 0.0, 0.45, 0.04, 0.03);
    cairo_pattern_add_color_stop_rgb(red, 0.35, 0.88, 0.16, 0.12);
    cairo_pattern_add_color_stop_rgb(red, 1.0, 0.38, 0.03, 0.02);
    cairo_set_source(cr, red);
    cairo_pattern_destroy(red);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.01, 0.01);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (down) {
        // OFF lettered down the bar.
        cairo_save(cr);
        cairo_translate(cr, width / 2.0, height * 0.62);
        cairo_rotate(cr, kPi / 2);
        dial::text(cr, "OFF", 0, 0, 8);
        cairo_restore(cr);
    }
    // The hinge pin.
    dial::circle(cr, width / 2.0, 6.5, 3);
    dial::setGrey(cr, 0.7);
    cairo_fill(cr);
    dial::circle(cr, width / 2.0, 6.5, 1.2);
    dial::setGrey(cr, 0.2);
    cairo_fill(cr);
    art::reduceToPalette(cr);
}

// --- Toggles seen from the front: a round chrome bezel with a red centre,
// the lever's ball end above or below it, or straight at the viewer.

enum class Lever { Down, Up, Centre };

void drawToggle(cairo_t* cr, int width, int height, Lever lever) {
    const double cx = width / 2.0, cy = height / 2.0;
    // Bezel: a chrome ring, a dark nut face, the red centre.
    dial::circle(cr, cx, cy, 9.5);
    cairo_pattern_t* ring = cairo_pattern_create_linear(cx - 9, cy - 9, cx + 9, cy + 9);
    cairo_pattern_add_color_stop_rgb(ring, 0.0, 0.92, 0.92, 0.93);
    cairo_pattern_add_color_stop_rgb(ring, 0.5, 0.48, 0.48, 0.50);
    cairo_pattern_add_color_stop_rgb(ring, 1.0, 0.22, 0.22, 0.23);
    cairo_set_source(cr, ring);
    cairo_pattern_destroy(ring);
    cairo_fill(cr);
    dial::circle(cr, cx, cy, 7);
    dial::setGrey(cr, 0.10);
    cairo_fill(cr);
    dial::circle(cr, cx, cy, 4.5);
    cairo_pattern_t* centre = cairo_pattern_create_radial(cx - 1.5, cy - 1.5, 0.5, cx, cy, 4.5);
    cairo_pattern_add_color_stop_rgb(centre, 0.0, 0.98, 0.35, 0.30);
    cairo_pattern_add_color_stop_rgb(centre, 1.0, 0.55, 0.05, 0.04);
    cairo_set_source(cr, centre);
    cairo_pattern_destroy(centre);
    cairo_fill(cr);

    // The lever: a chrome shank from the centre to a ball end.
    const double endY = lever == Lever::Up ? 4.5 : lever == Lever::Down ? height - 4.5 : cy;
    if (lever != Lever::Centre) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, endY);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4.5);
        dial::setGrey(cr, 0.18);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        dial::setGrey(cr, 0.80);
        cairo_stroke(cr);
    }
    const double ball = lever == Lever::Centre ? 4.0 : 3.6;
    dial::circle(cr, cx, endY, ball);
    cairo_pattern_t* chrome = cairo_pattern_create_radial(cx - 1.2, endY - 1.2, 0.3, cx, endY, ball);
    cairo_pattern_add_color_stop_rgb(chrome, 0.0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(chrome, 0.6, 0.66, 0.66, 0.68);
    cairo_pattern_add_color_stop_rgb(chrome, 1.0, 0.25, 0.25, 0.26);
    cairo_set_source(cr, chrome);
    cairo_pattern_destroy(chrome);
    cairo_fill(cr);
    art::reduceToPalette(cr);
}

// --- Sounds.

// A toggle snapping over: a hard tick with the ring of the toggle's spring
// and the panel behind it.
constexpr synth::Partial kToggleRing[] = {
    {.hertz = 820, .level = 0.30, .decaySeconds = 0.0080},    // the panel
    {.hertz = 2210, .level = 0.45, .decaySeconds = 0.0050},   // the spring
    {.hertz = 3870, .level = 0.25, .decaySeconds = 0.0030},
};
constexpr synth::Strike kToggleClick[] = {
    {.atSeconds = 0.0004, .snapLevel = 1.0, .snapDecaySeconds = 0.0008, .brightness = 0.9, .ring = kToggleRing},
};
// The magneto switch's detent: a duller, heavier clack of the rotary wafer.
constexpr synth::Partial kDetentRing[] = {
    {.hertz = 380, .level = 0.40, .decaySeconds = 0.0120},    // the switch body
    {.hertz = 1150, .level = 0.35, .decaySeconds = 0.0060},
    {.hertz = 2600, .level = 0.15, .decaySeconds = 0.0030},
};
constexpr synth::Strike kDetentClick[] = {
    {.atSeconds = 0.0004, .snapLevel = 0.8, .snapDecaySeconds = 0.0015, .brightness = 0.5, .ring = kDetentRing},
    {.atSeconds = 0.0200, .snapLevel = 0.3, .snapDecaySeconds = 0.0010, .brightness = 0.7, .ring = kDetentRing},
};

constexpr art::WaveFormat kClickFormat = {.channels = 1, .samplesPerSecond = kWaveRate, .bitsPerSample = 16};
constexpr art::WaveFormat kMotorFormat = {.channels = 1, .samplesPerSecond = kWaveRate, .bitsPerSample = 8};

// A small fixed-seed noise source, so the same build gives the same bytes.
struct Noise {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

// An electric motor driving a gear train: a fundamental at the motor's speed
// with its harmonics, the whine of the gear mesh at `gearRatio` times it, and
// brush noise. `speed(t)` gives revolutions a second at t seconds, `level(t)`
// the loudness.
template <class Speed, class Level>
std::vector<double> motor(size_t frames, double gearRatio, Speed speed, Level level, uint32_t seed) {
    std::vector<double> samples(frames);
    Noise noise{seed};
    double phase = 0, gearPhase = 0, brush = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kWaveRate;
        const double hz = speed(t);
        phase += 2 * kPi * hz / kWaveRate;
        gearPhase += 2 * kPi * hz * gearRatio / kWaveRate;
        brush = 0.85 * brush + 0.15 * noise.next();   // noise with its top cut off
        const double body = 0.55 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        const double whine = 0.30 * std::sin(gearPhase) + 0.08 * std::sin(2 * gearPhase);
        samples[i] = level(t) * (body + whine + 0.35 * brush);
    }
    return samples;
}

// Loudest sample to `peak`, then a short fade at both ends so the wave starts
// and stops without a click.
std::vector<double> finish(std::vector<double> samples, double peak, double fadeSeconds) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    const size_t fade = size_t(fadeSeconds * kWaveRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        double gain = peak / loudest;
        if (i < fade) gain *= double(i) / fade;
        if (samples.size() - i < fade) gain *= double(samples.size() - i) / fade;
        samples[i] *= gain;
    }
    return samples;
}

// The inertia starter energized: the flywheel runs up from rest, its whine
// rising steeply at first and levelling off near full speed.
std::vector<uint8_t> windUpWave() {
    const size_t frames = kWindUpBytes;   // 8-bit mono: one byte a frame
    auto speed = [](double t) { return 12 + 148 * (1 - std::exp(-t / 1.8)); };
    auto level = [](double t) { return 0.35 + 0.65 * (1 - std::exp(-t / 1.2)); };
    return synth::pcm(finish(motor(frames, 5.0, speed, level, 9301), 0.85, 0.05), kMotorFormat);
}

// A boost pump switched on: a quick run-up to its steady hum, the vanes'
// ripple and the flow of fuel through it.
std::vector<uint8_t> pumpRunWave() {
    const size_t frames = kPumpRunBytes;
    auto speed = [](double t) { return 95 * (1 - std::exp(-t / 0.25)) + 5; };
    auto level = [](double t) { return (0.8 + 0.2 * std::sin(2 * kPi * 6 * t)) * (1 - std::exp(-t / 0.2)); };
    return synth::pcm(finish(motor(frames, 7.0, speed, level, 9401), 0.6, 0.3), kMotorFormat);
}

}  // namespace

void drawModuleArtwork(art::Artwork& artwork) {
    using art::BitDepth;
    artwork.bitmap(kBackgroundBitmap, kBackgroundWidth, kBackgroundHeight, drawNothing, BitDepth::Palette8);

    for (int state = 0; state < 2; ++state) {
        artwork.bitmap(kIgnitionBar.bitmap + 3 * state, kIgnitionBar.width, kIgnitionBar.height,
                       [state](cairo_t* cr, int w, int h) { drawIgnitionBar(cr, w, h, state == 1); },
                       BitDepth::Palette8);
    }
    for (int state = 0; state < 4; ++state) {
        artwork.bitmap(kMagneto1.bitmap + 3 * state, kMagneto1.width, kMagneto1.height,
                       [state](cairo_t* cr, int, int) { drawMagneto(cr, kMagneto1Hub, state); }, BitDepth::Palette8);
        artwork.bitmap(kMagneto2.bitmap + 3 * state, kMagneto2.width, kMagneto2.height,
                       [state](cairo_t* cr, int, int) { drawMagneto(cr, kMagneto2Hub, state); }, BitDepth::Palette8);
    }
    for (const Picture& toggle : {kToggle, kToggle1, kBoostPump, kHostSwitch}) {
        for (int state = 0; state < 2; ++state) {
            const Lever lever = state == 1 ? Lever::Up : Lever::Down;
            artwork.bitmap(toggle.bitmap + 3 * state, toggle.width, toggle.height,
                           [lever](cairo_t* cr, int w, int h) { drawToggle(cr, w, h, lever); }, BitDepth::Palette8);
        }
    }
    const Lever threeWay[3] = {Lever::Centre, Lever::Up, Lever::Down};
    for (int state = 0; state < 3; ++state) {
        const Lever lever = threeWay[state];
        artwork.bitmap(kThreeWay.bitmap + 3 * state, kThreeWay.width, kThreeWay.height,
                       [lever](cairo_t* cr, int w, int h) { drawToggle(cr, w, h, lever); }, BitDepth::Palette8);
    }

    artwork.wave(kSwitchClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kSwitchClickBytes, kToggleClick, 0.8, 0.004, 9001));
    artwork.wave(kMagnetoClickWave, kClickFormat,
                 synth::waveData(kClickFormat, kMagnetoClickBytes, kDetentClick, 0.8, 0.004, 9101));
    artwork.wave(kWindUpWave, kMotorFormat, windUpWave());
    artwork.wave(kPumpRunWave, kMotorFormat, pumpRunWave());
}
