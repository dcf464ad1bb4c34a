// Finished bitmap and wave files that a plug-in embeds as they are, next to
// (or instead of) the artwork it draws: `--bitmap 1000=face.bmp` and
// `--wave 2001=click.wav` on the artwork program's command line.
#pragma once

#include <cstdint>
#include <string>

#include "art/artwork.h"

namespace art {

// Reads the file at `path`, checks that the host can use it (a BMP the host
// decodes; a RIFF/WAVE of PCM, mono or stereo, 8 or 16 bits) and adds it to
// `artwork` at `number` as a RESOURCE_BITMAP or RESOURCE_WAVE. Throws, naming
// the file, when it cannot be read or is not such a file.
void addBitmapFile(Artwork& artwork, uint32_t number, const std::string& path);
void addWaveFile(Artwork& artwork, uint32_t number, const std::string& path);

}  // namespace art
