// The artwork of a plug-in whose pictures and sounds are all finished files
// (BITMAPS and WAVES of add_gauge_module()): nothing is drawn.
#include "art/artwork.h"

void drawModuleArtwork(art::Artwork&) {}
