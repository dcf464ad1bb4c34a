// The attitude indicator's geometry, shared by the gauge source and its
// artwork: where the two sprites stand, about which face points they turn,
// how far the card moves per degree of pitch.
//
// The host draws a sprite's mask at the element's position and places the
// texture by its texture centre, a face pixel: the texture's own middle T
// lands on that pixel's centre P, and the texture turns about P. Texture
// point p lands at P + R(turn) (S (p - T) + shift), with S the texture's
// size on the face (artwork.cpp says how the texture scale is read) and
// shift the y value times its scale. So the card's horizon and ladder and
// the ring's marks are drawn about the middle of their textures, whatever S
// is, and the card's P is where the fixed aircraft symbol stands: the
// horizon passes through the symbol's centre at zero pitch whatever the bank.
#pragma once

#include <cstdint>

namespace attitude {

constexpr uint32_t kFaceBitmap = 1000;
constexpr uint32_t kCardBitmap = 2000;
constexpr uint32_t kCardMaskBitmap = 2003;
constexpr uint32_t kRingBitmap = 3000;
constexpr uint32_t kRingMaskBitmap = 3003;

constexpr int kFaceWidth = 302, kFaceHeight = 302;
constexpr int kTextureSide = 256;

struct SpriteGeometry {
    int x, y;                   // element position: the mask's top-left on the face
    int centreX, centreY;       // texture centre: the face pixel the texture turns about
    int maskWidth, maskHeight;
    float textureScale;
    // Where the host turns the texture: the texture centre pixel's centre
    // on the face.
    constexpr double pivotX() const { return centreX + 0.5; }
    constexpr double pivotY() const { return centreY + 0.5; }
    // The texture point that lands there: the texture's own middle.
    static constexpr double textureX() { return kTextureSide / 2.0; }
    static constexpr double textureY() { return kTextureSide / 2.0; }
};

constexpr SpriteGeometry kCard = {
    .x = 30, .y = 26, .centreX = 147, .centreY = 152, .maskWidth = 242, .maskHeight = 236, .textureScale = 0.45f};
constexpr SpriteGeometry kRing = {
    .x = 26, .y = 28, .centreX = 152, .centreY = 158, .maskWidth = 256, .maskHeight = 250, .textureScale = 0.95f};

// Pitch in degrees is limited to +-43 and moves the card two pixels per
// degree: 86 pixels at the limit.
constexpr double kPitchLimit = 43.0;
constexpr double kPitchPixelsPerDegree = 2.0;

}  // namespace attitude
