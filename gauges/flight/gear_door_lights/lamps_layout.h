// Where the gear lamps and the door warning lamp lie, shared by the gauge
// definition and the artwork, so each lit picture lands exactly on its lens.
#pragma once

#include <cstdint>

namespace lamps_layout {

// The lamp face: a red lens above a green one.
constexpr uint32_t kFaceBitmap = 1000;
constexpr int kFaceWidth = 170, kFaceHeight = 240;

// The gear lamps' icon: state 0 green (lower lens), 1 dark, 2 red (upper lens).
constexpr uint32_t kGearLamps = 1500;
constexpr int kGearLampsWidth = 170, kGearLampsHeight = 230;
constexpr int kDarkSize = 2;

// The door warning lamp beside the face: its housing, then its icon of two
// states, 0 lit and 1 dark, both at the housing's corner.
constexpr uint32_t kWarningHousing = 2500;
constexpr int kWarningHousingWidth = 196, kWarningHousingHeight = 75;
constexpr uint32_t kWarningLamp = 3000;
constexpr int kWarningLitWidth = 95, kWarningDarkWidth = 91, kWarningLampHeight = 75;
constexpr int kWarningX = 296, kWarningY = 130;

// Lens centres and radius, in face pixels (the gear icon lies at 0, 0).
struct Lens {
    double x, y, radius;
};
constexpr Lens kUpperLens{85, 68, 36};
constexpr Lens kLowerLens{85, 170, 36};
// The warning lamp's lens, in its housing's pixels.
constexpr Lens kWarningLens{40, 37.5, 27};

static_assert(kLowerLens.y + kLowerLens.radius < kGearLampsHeight, "the green lens lies inside the lit picture");
static_assert(kWarningLens.x + kWarningLens.radius < kWarningDarkWidth, "the warning lens lies inside both states");

}  // namespace lamps_layout
