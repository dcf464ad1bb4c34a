// A test gauge for the renderer: one element of each kind with pictures that
// show where they land, lighting flags of each sort, and an element whose
// picture is missing from the module.
//
// Values, all from host variables a test sets:
//   altitude (74)       slider x shift (x 0.1) and sprite x shift (x 0.01)
//   millibars (75)      sprite turn in degrees (x 1)
//   inches (76)         moving image x position, 28 to 31
//   units (335)         icon state
// The slider's y shift is 4 and the sprite's -3, always.
#include <cstdio>

#include "framework/gauge_builder.h"
#include "framework/ids.h"
#include "framework/lifecycle.h"
#include "framework/plugin_exports.h"
#include "framework/string_element.h"
#include "render_kinds_layout.h"

namespace {

using namespace render_kinds;

extern GaugeHeader kindsGauge;

double four(HostVar*) { return 4.0; }
double minusThree(HostVar*) { return -3.0; }

// Both strings show the altitude in whole feet; the bright one highlights
// its characters 1 and 2.
double altitudeText(StringElement* element) {
    std::snprintf(element->text, size_t(element->maxChars) + 1, "%d", int(element->sources[0].value.number));
    return element->sources[0].value.number;
}
double highlightedAltitudeText(StringElement* element) {
    altitudeText(element);
    element->highlightFirst = 1;
    element->highlightLast = 2;
    return element->sources[0].value.number;
}

SliderElement slider = {
    .header = {.kind = Slider, .resource = kSliderBitmap, .position = {kSliderX, kSliderY}, .gauge = &kindsGauge,
               .imageFlags = ImageTransparent},
    .xSource = {.id = var::altitude},
    .xScale = 0.1,
    .ySource = {},
    .yCallback = four,
    .yScale = 1.0,
};

IconElement icon = {
    .header = {.kind = Icon, .resource = kIconBitmap, .position = {kIconX, kIconY}, .gauge = &kindsGauge,
               .imageFlags = ImageTransparent},
    .source = {.id = var::pressureUnitsSelector},
    .stateCount = 3,
};

MovingImageElement strip = {
    .header = {.kind = MovingImage, .resource = kStripBitmap, .position = {kWindowX, kWindowY}, .gauge = &kindsGauge,
               .imageFlags = 0},
    .xSource = {.id = var::pressureSettingInches},
    .xMin = 28.0,
    .xMax = 31.0,
    .ySource = {},
    .yMin = 0.0,
    .yMax = 0.0,
};

SpriteElement sprite = {
    .header = {.kind = Sprite, .resource = kTextureBitmap, .position = {kMaskX, kMaskY},
               .offset = {kSpriteCentreX, kSpriteCentreY}, .gauge = &kindsGauge, .imageFlags = ImageTransparent},
    .xSource = {.id = var::altitude},
    .xScale = 0.01,
    .ySource = {},
    .yCallback = minusThree,
    .yScale = 1.0,
    .rotationSource = {.id = var::pressureSettingMillibars},
    .rotationScale = 1.0,
    .textureScaleX = float(kTextureScaleX),
    .textureScaleY = float(kTextureScaleY),
    .extra = {76, 76},
};

StringElement brightText = kit::stringElement({
    .position = {kBrightTextX, kTextY},
    .gauge = &kindsGauge,
    .imageFlags = ImageErase | ImageBright,
    .sources = {{.id = var::altitude}, {}, {}},
    .callback = highlightedAltitudeText,
    .boxWidth = kTextWidth,
    .boxHeight = kTextHeight,
    .textColour = kTextColour,
    .backgroundColour = kTextBackground,
    .highlightColour = kHighlightColour,
    .fontFace = "Courier New",
    .maxChars = 4,
});

StringElement plainText = kit::stringElement({
    .position = {kPlainTextX, kTextY},
    .gauge = &kindsGauge,
    .sources = {{.id = var::altitude}, {}, {}},
    .callback = altitudeText,
    .boxWidth = kTextWidth,
    .boxHeight = kTextHeight,
    .textColour = kTextColour,
    .backgroundColour = kTextBackground,
    .highlightColour = kHighlightColour,
    .fontFace = "Courier New",
    .maxChars = 4,
});

// White, with a black middle that is drawn (the element is not transparent).
StaticImageElement lamp = {
    .header = {.kind = StaticImage, .resource = kLampBitmap, .position = {kLampX, kLampY}, .gauge = &kindsGauge,
               .imageFlags = ImageLuminous},
};

// Names a picture the module does not carry.
StaticImageElement missing = {
    .header = {.kind = StaticImage, .resource = kMissingBitmap, .position = {0, 0}, .gauge = &kindsGauge,
               .imageFlags = ImageTransparent},
};

ElementHeader* const faceChildren[] = {&lamp.header, &missing.header, &slider.header, &icon.header,
                                       &strip.header, &sprite.header, &brightText.header, &plainText.header,
                                       nullptr};

StaticImageElement face = {
    .header = {.kind = StaticImage, .resource = kFaceBitmap, .gauge = &kindsGauge, .children = faceChildren},
};
ElementHeader* const roots[] = {&face.header, nullptr};

using Routines = kit::Routines610<kindsGauge>;

GaugeHeader kindsGauge = kit::gauge610<Routines>({.name = "RenderKinds", .elements = roots, .defaultWidth = 40});
GaugeHeader* const gauges[] = {&kindsGauge, nullptr};

}  // namespace

GaugeModule Linkage = kit::module(gauges);
