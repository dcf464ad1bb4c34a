// Draws the airliner's overhead panel, the picture the upper switch strip is
// laid over: a black crinkle-finish panel with its screws, the white
// lettering of every switch (the strip's own pictures hold the switches
// alone) and the two starter push buttons, which the strip gives no picture.
//
//     upper_overhead_panel_art OUT.bmp
//
// The build draws the picture beside the panel file that names it
// (panels/airliner_overhead.bmp, the target airliner_overhead_bmp).
#include <cmath>
#include <cstdio>
#include <exception>

#include "art/artwork.h"
#include "art/dial.h"
#include "art/palette.h"
#include "upper_panel_layout.h"

namespace {

using namespace upper_panel;
namespace dial = art::dial;

// The panel is the strip's width; the strip lies kStripTop below its top.
constexpr int kPanelWidth = kBackgroundWidth, kPanelHeight = 150;
constexpr double kStripTop = 40;
constexpr uint32_t kPanelBitmap = 1;

constexpr dial::Lettering kWhite = {"DejaVu Sans", 0.93, 0.92, 0.88};

double onPanel(int stripY) { return stripY + kStripTop; }

void label(cairo_t* cr, const char* s, double x, double y, double size = 7.5) { dial::text(cr, s, x, y, size, kWhite); }

// A thin white line with short end ticks joining the labels of a group.
void groupLine(cairo_t* cr, double x0, double x1, double y) {
    cairo_set_source_rgb(cr, 0.85, 0.84, 0.80);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, y + 3.5);
    cairo_line_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    cairo_line_to(cr, x1, y + 3.5);
    cairo_stroke(cr);
}

void drawPanel(cairo_t* cr, int width, int height) {
    // Crinkle black, a little lighter at the top where the light falls.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_pattern_t* finish = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(finish, 0.0, 0.15, 0.15, 0.16);
    cairo_pattern_add_color_stop_rgb(finish, 1.0, 0.08, 0.08, 0.09);
    cairo_set_source(cr, finish);
    cairo_pattern_destroy(finish);
    cairo_fill(cr);
    // Sub-panel edges: the circuit switches, the ignition group, the starting group.
    struct Plate {
        double x, w;
    } plates[] = {{300, 170}, {620, 192}, {816, 146}};
    for (const Plate& p : plates) {
        dial::roundedRect(cr, p.x + 0.5, 8.5, p.w, height - 17, 4);
        cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        dial::roundedRect(cr, p.x + 1.5, 9.5, p.w, height - 17, 4);
        cairo_set_source_rgb(cr, 0.24, 0.24, 0.25);
        cairo_stroke(cr);
    }
    for (double x : {14.0, 280.0, 500.0, 600.0, 980.0, 1009.0}) {
        dial::screw(cr, x, 14, 4.5, 20 + x);
        dial::screw(cr, x, height - 14, 4.5, 70 + x);
    }

    // The three circuit switches at the left.
    label(cr, "CIRCUITS", 385, 22, 8.5);
    groupLine(cr, 340, 434, 30);
    const double toggleX[3] = {kToggle1At.x + 13.0, kToggle2At.x + 13.0, kToggle3At.x + 13.0};
    const char* numbers[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        label(cr, numbers[i], toggleX[i], onPanel(kToggle1At.y) + 40);
    }
    label(cr, "ON", 322, onPanel(kToggle1At.y) + 6, 6.5);
    label(cr, "OFF", 322, onPanel(kToggle1At.y) + 25, 6.5);

    // Ignition: the magneto notches round each hub, the engines below.
    label(cr, "IGNITION", 741, 18, 8.5);
    const char* notches[4] = {"OFF", "L", "R", "BOTH"};
    struct Switch {
        ElementPoint at;
        MagnetoHub hub;
        const char* engine;
    } switches[] = {{kMagneto1At, kMagneto1Hub, "ENG 1"}, {kMagneto2At, kMagneto2Hub, "ENG 2"}};
    for (const Switch& s : switches) {
        const double hx = s.at.x + s.hub.x, hy = onPanel(s.at.y) + s.hub.y;
        for (int n = 0; n < 4; ++n) {
            const double turn = dial::radians(kMagnetoNotchDegrees[n]) * s.hub.side;
            // BOTH stands above the lever's end, clear of the switches beside.
            const double r = n == 3 ? kMagnetoLeverLength - 6 : kMagnetoLeverLength + 10;
            const double x = hx + std::sin(turn) * r, y = hy + std::cos(turn) * r - (n == 3 ? 15 : 0);
            label(cr, notches[n], x, y, 6.5);
        }
        label(cr, s.engine, hx, hy + kMagnetoLeverLength + 24, 8);
    }

    // The starter push buttons, red caps in chrome rings.
    struct Button {
        double x, y;
    } buttons[] = {{708 + 7.5, onPanel(0) + 7.5}, {763 + 7.5, onPanel(0) + 7.5}};
    for (const Button& b : buttons) {
        dial::circle(cr, b.x, b.y, 7.5);
        dial::setGrey(cr, 0.75);
        cairo_fill(cr);
        dial::circle(cr, b.x, b.y, 5.5);
        cairo_pattern_t* cap = cairo_pattern_create_radial(b.x - 2, b.y - 2, 0.5, b.x, b.y, 5.5);
        cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.95, 0.40, 0.35);
        cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.45, 0.04, 0.03);
        cairo_set_source(cr, cap);
        cairo_pattern_destroy(cap);
        cairo_fill(cr);
        label(cr, "START", b.x, b.y - 13, 6);
    }

    // Starting: the selector, the energize and mesh switches, the pumps.
    label(cr, "STARTERS", 866, 18, 8.5);
    groupLine(cr, 828, 905, 26);
    label(cr, "SELECT", kSelectorAt.x + 13, onPanel(kSelectorAt.y) - 8, 6);
    label(cr, "ENERG", kEnergizeAt.x + 13, onPanel(kEnergizeAt.y) - 8, 6);
    label(cr, "MESH", kMeshAt.x + 13, onPanel(kMeshAt.y) - 8, 6);
    label(cr, "1", kSelectorAt.x - 3, onPanel(kSelectorAt.y) + 5, 6);
    label(cr, "2", kSelectorAt.x - 3, onPanel(kSelectorAt.y) + 26, 6);
    label(cr, "BOOST", kBoostPump1At.x + 13, 25, 6.5);
    label(cr, "PUMPS", kBoostPump1At.x + 13, 33, 6.5);
    label(cr, "1", kBoostPump1At.x + 32, onPanel(kBoostPump1At.y) + 15, 7);
    label(cr, "2", kBoostPump2At.x + 32, onPanel(kBoostPump2At.y) + 15, 7);
    label(cr, "BATTERY", kHostSwitch364At.x + 13, onPanel(kHostSwitch364At.y) + 38, 6);
    label(cr, "GEN", kHostSwitch363At.x + 13, onPanel(kHostSwitch363At.y) + 38, 6);
    art::reduceToPalette(cr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: upper_overhead_panel_art OUT.bmp\n");
        return 2;
    }
    try {
        art::Artwork artwork;
        artwork.bitmap(kPanelBitmap, kPanelWidth, kPanelHeight, drawPanel, art::BitDepth::Palette8);
        const auto& bytes = artwork.resources().at(0).bytes;
        std::FILE* out = std::fopen(argv[1], "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
            std::fprintf(stderr, "upper_overhead_panel_art: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "upper_overhead_panel_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
