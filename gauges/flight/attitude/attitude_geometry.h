// The attitude indicator's geometry, shared by the gauge source and its
// artwork: where the two sprites stand, about which texture points they turn,
// how far the card moves per degree of pitch.
//
// The host draws a sprite's mask at the element's position and turns the
// texture about the mask's centre M: texture point p lands at
// M + R(turn) (S (p - C) + shift), with C the centre of the texture-centre
// pixel, S the texture's size on the face (artwork.cpp says how the texture
// scale is read) and shift the y value times its scale. The artwork draws
// both textures about C, and puts the fixed aircraft symbol at the card's M,
// so the horizon passes through the symbol's centre at zero pitch whatever
// the bank: the point C lands on whatever S is.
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
    int centreX, centreY;       // texture centre pixel
    int maskWidth, maskHeight;
    float textureScale;
    // Where the host turns the texture: the mask's centre on the face.
    constexpr double pivotX() const { return x + maskWidth / 2.0; }
    constexpr double pivotY() const { return y + maskHeight / 2.0; }
    // The texture centre pixel's centre in the texture.
    constexpr double textureX() const { return centreX + 0.5; }
    constexpr double textureY() const { return centreY + 0.5; }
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
