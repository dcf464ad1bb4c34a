/*
 * Resolves a face name and weight to a Cairo font face and measures its digits, so that text can
 * be sized to a box. FontCache::face() passes a new request through chooseFont(), has fontconfig
 * match it, measures the result and stores it under the name and weight asked for. The cache owns
 * its faces until it is destroyed, and the references it returns stay valid as more are added,
 * since map entries do not move. prepareFonts() is an optional head start; lookups do not depend
 * on it.
 */
#include "host/render/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace host::render {

namespace {

struct FontMapping {
    const char* name;      // as the gauges name it
    const char* family;    // the Debian face
    int minimumWeight;     // OpenType weight at least
};

// Names here must be in lower case, because chooseFont() compares them with the lowered face name.
constexpr FontMapping kFontMappings[] = {
    {.name = "quartz", .family = "DSEG7 Classic", .minimumWeight = 0},
    {.name = "courier new", .family = "Liberation Mono", .minimumWeight = 0},
    {.name = "arial black", .family = "Liberation Sans", .minimumWeight = 900},
};

std::string lowered(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The string fontconfig returns belongs to the pattern, so it is copied out and outlives it; a
// missing property gives an empty string.
std::string patternString(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// A digit's ink height per unit of font size, measured at a large size with
// unhinted metrics; the ascent stands in for a face without digits.
double digitHeightOf(cairo_font_face_t* face, const cairo_font_options_t* options) {
    constexpr double kSize = 100.0;
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kSize, kSize);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_text_extents_t digit{};
    cairo_font_extents_t font{};
    cairo_scaled_font_text_extents(scaled, "0", &digit);
    cairo_scaled_font_extents(scaled, &font);
    // The status has to be read before the scaled font is destroyed; it also covers failures in
    // the two measurements above.
    const bool ok = cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS;
    cairo_scaled_font_destroy(scaled);
    double height = digit.height > 0 ? digit.height : font.ascent;
    height /= kSize;
    // Ink 72 high at size 100 gives 0.72. An error or an implausible height gives 0.7, so
    // sizeFor() does not divide by zero.
    return ok && height > 0.05 && height < 5.0 ? height : 0.7;
}

}  // namespace

void prepareFonts() {
    // Joined when the program ends, should it still be reading.
    struct Reader {
        std::thread thread{[] { FcInit(); }};
        // Destroying a thread that is still joinable would terminate the program.
        ~Reader() { thread.join(); }
    };
    static Reader reader;
}

FontChoice chooseFont(const std::string& faceName, uint32_t weight) {
    // Weight 0 is taken as 400. The clamp comes before the conversion to int, so a huge unsigned
    // weight becomes 1000 and not a negative number.
    const int asked = int(std::clamp<uint32_t>(weight == 0 ? 400 : weight, 1, 1000));
    const std::string key = lowered(faceName);
    for (const FontMapping& m : kFontMappings) {
        // The minimum only raises a weight: "Arial Black" asked at 400 is looked up at 900,
        // "Courier New" at 700 stays 700.
        if (key == m.name) return {m.family, std::max(asked, m.minimumWeight)};
    }
    return {faceName.empty() ? std::string("sans-serif") : faceName, asked};
}

// A box 20 high and a digitHeight of 0.75 give 0.6 * 20 / 0.75 = 16.
double FontCache::sizeFor(const Face& face, double boxHeight) { return kDigitFill * boxHeight / face.digitHeight; }

FontCache::FontCache() : options_(cairo_font_options_create()) {
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
}

FontCache::~FontCache() {
    for (auto& [key, face] : faces_) cairo_font_face_destroy(face.face);
    cairo_font_options_destroy(options_);
}

const FontCache::Face& FontCache::face(const std::string& faceName, uint32_t weight) {
    // The key is the name as given, so spellings that differ in case get entries of their own.
    const auto key = std::make_pair(faceName, weight);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;

    const FontChoice choice = chooseFont(faceName, weight);
    Face made;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.family.c_str()));
    // Fontconfig has its own weight scale, on which OpenType 400 is 80 and 700 is 200.
    FcPatternAddInteger(pattern, FC_WEIGHT, int(FcWeightFromOpenType(choice.weight)));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch() expects both substitutions to have been made: the configuration's rules first,
    // then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match) {
        made.face = cairo_ft_font_face_create_for_pattern(match);
        made.family = patternString(match, FC_FAMILY);
        made.file = patternString(match, FC_FILE);
        FcPatternDestroy(match);
        // Cairo reports failure through a face in an error state, not a null pointer; clearing it
        // leads into the fallback below.
        if (cairo_font_face_status(made.face) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(made.face);
            made.face = nullptr;
        }
    }
    if (!made.face) {
        made.face = cairo_toy_font_face_create("monospace", CAIRO_FONT_SLANT_NORMAL,
                                               choice.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        made.family = "monospace";
    }
    made.digitHeight = digitHeightOf(made.face, options_);
    return faces_.emplace(key, std::move(made)).first->second;
}

}  // namespace host::render
