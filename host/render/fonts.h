// The fonts string elements name, found through fontconfig and drawn with
// Cairo's FreeType font faces.
//
// The gauges name the platform's fonts; these map to faces of Debian's font
// packages (fonts-dseg, fonts-liberation2):
//   "quartz"       DSEG7 Classic, a seven-segment display face
//   "Courier New"  Liberation Mono (metric-compatible)
//   "Arial Black"  Liberation Sans at its heaviest weight (Bold), the nearest
//                  metric-compatible heavy sans
//   anything else  fontconfig's own best match for the name
// Names are compared without regard to case. The element's weight (400
// normal, 700 bold, on the OpenType scale) is passed on to the match.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace host::render {

struct FontChoice {
    std::string family;   // the family asked of fontconfig
    int weight = 400;     // OpenType weight asked
};
// The family and weight a face name and weight are looked up as.
FontChoice chooseFont(const std::string& faceName, uint32_t weight);

// Reads fontconfig's configuration and font list (a few milliseconds) on a
// thread of its own, started at the first call, so that a program that will
// draw text can have it done while it loads the rest. A face looked up before
// it is done reads them itself, as it would have without.
void prepareFonts();

class FontCache {
public:
    struct Face {
        cairo_font_face_t* face = nullptr;
        // The height of a digit's ink ("0") per unit of font size.
        double digitHeight = 0.7;
        std::string family;   // the family fontconfig found
        std::string file;     // and its font file
    };

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face for a string element's face name and weight, made once.
    // Never null: without any font the toy "monospace" face stands in.
    const Face& face(const std::string& faceName, uint32_t weight);

    // The font size for a text box: a digit fills kDigitFill of the box's
    // height, and the text is made smaller where it would not fit the box's
    // width (the gauges' boxes were made for the platform's own fonts).
    static constexpr double kDigitFill = 0.6;
    static double sizeFor(const Face& face, double boxHeight);

    // Font options the renderer draws text with: scalable metrics, so a
    // text's layout does not change with the placement scale.
    const cairo_font_options_t* options() const { return options_; }

private:
    std::map<std::pair<std::string, uint32_t>, Face> faces_;
    cairo_font_options_t* options_;
};

}  // namespace host::render
