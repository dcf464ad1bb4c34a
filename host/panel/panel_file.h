// Panel files: an INI-style text of windows, each with its size and gauges:
//
//   [Window Titles]
//   window00=Main panel
//
//   [Window00]
//   file=panel.bmp                 background picture (optional)
//   size_mm=1024,768               the window's design units; gauge coordinates are in them
//   position=7                     screen anchor 0..8 (top-left .. bottom-right)
//   visible=1
//   ident=MAIN_PANEL
//   window_size=1.0,0.6            fraction of the screen
//   window_pos=0.0,0.4             fraction of the screen
//   background_color=16,16,16
//   gauge00=module!gauge, x, y[, w[, h]]
//
//   [Radio]
//   navaids=bay-area.dat           the navaid file of the radio world, relative to the panel file
//
//   [Color]
//   day=255,255,255                the panel's tint by day
//   night=80,60,60                 unlit parts at night
//   luminous=255,180,120           the panel light on lit faces at night
//
// `//` and `;` start comments. Section and key names are matched without
// regard to case. Reading never stops at a bad line: each error is logged as
// "FILE:LINE: what is wrong" and only that line (or, for a bad section header,
// that section) is skipped. A key the reader does not know is noted, once
// per key however many windows or lines give it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/log.h"

namespace host {

// One gaugeNN= line.
struct PanelGaugeLine {
    int number = 0;            // NN
    int line = 0;
    std::string module;        // as written, without ".gauge"
    std::string gauge;         // empty: the module's first gauge
    double x = 0, y = 0;       // top-left corner in design units
    std::optional<double> width, height;
};

struct PanelWindowSection {
    int number = 0;            // NN of [WindowNN]
    int line = 0;              // of the section header
    std::string title;         // from [Window Titles]
    std::string ident;
    std::string file;          // background picture, relative to the panel file
    int fileLine = 0;
    std::optional<double> widthMm, heightMm;   // size_mm
    std::optional<int> position;               // 0..8
    bool visible = true;
    std::optional<std::pair<double, double>> windowSize, windowPos;
    std::optional<std::array<int, 3>> backgroundColour;
    std::vector<PanelGaugeLine> gauges;        // in gaugeNN order
};

struct PanelFile {
    std::string path;
    std::vector<PanelWindowSection> windows;   // in WindowNN order
    std::string navaids;                       // [Radio] navaids=, as written; "" when not given
    // [Color]: red, green, blue from 0 to 255 each; not given, the host's own.
    std::optional<std::array<int, 3>> dayTint, nightTint, luminousTint;
    // Window settings panelhost does not know, each noted once (as an info
    // line naming every line it is on) and otherwise ignored.
    struct UnknownKey {
        std::string key;                       // lower case
        std::vector<int> lines;
    };
    std::vector<UnknownKey> unknownKeys;       // in the order first met
};

// Parses panel text; `path` names the file in messages. Returns the number
// of errors logged.
int parsePanelFile(std::string_view text, const std::string& path, Log& log, PanelFile& out);
// Reads and parses a file. False (after an error line) when it cannot be read.
bool readPanelFile(const std::string& path, Log& log, PanelFile& out, int* errors = nullptr);

}  // namespace host
