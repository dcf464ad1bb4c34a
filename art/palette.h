// Reduction of a drawing to a small palette, for the bitmaps a module carries
// as 8-bit pictures: shaded, anti-aliased artwork holds thousands of colours,
// an 8-bit bitmap at most 256.
#pragma once

#include <cairo.h>

namespace art {

// Reduces what is drawn on cr's image surface to at most `colours` opaque
// colours (1 to 255), by median cut weighted by how many pixels show each
// colour, so that large areas keep their shades exactly and fine gradients
// lose least. Pixels the artwork generator would write as transparent (alpha
// below one half) are cleared; every other pixel becomes opaque. Call it
// last in a drawing function, then store the bitmap as BitDepth::Palette8:
// the transparent black and the colours together fit its 256 entries.
void reduceToPalette(cairo_t* cr, int colours = 255);

}  // namespace art
