// The artwork of the jet module: every face, needle, texture, mask and lamp
// of the sixteen gauges, drawn by group.
#include "art/artwork.h"
#include "jet_art.h"

void drawModuleArtwork(art::Artwork& artwork) {
    jet_art::addFlightArtwork(artwork);
    jet_art::addNavigationArtwork(artwork);
    jet_art::addEngineArtwork(artwork);
    jet_art::addSystemsArtwork(artwork);
}
