// Where the flap lever's slot, marks and marker lie, shared by the gauge
// definition and the artwork, so each notch's mark stands where the marker
// rests at that flap position.
#pragma once

#include <cstdint>

namespace flap_layout {

constexpr uint32_t kPlateBitmap = 1000;
constexpr int kPlateWidth = 54, kPlateHeight = 231;
constexpr uint32_t kMarkerBitmap = 1003;
constexpr int kMarkerSize = 8;

// The marker's corner at flaps up, and how far it rises at fully down (16383).
constexpr int kMarkerX = 32, kMarkerUpY = 187;
constexpr double kMarkerTravel = 150.0;
constexpr double kFullFlap = 16383.0;

// The marker's centre line at a flap position: where the notch marks go.
constexpr double markerCentreY(double flap) { return kMarkerUpY - kMarkerTravel * flap / kFullFlap + kMarkerSize / 2.0; }
constexpr double kSlotX = kMarkerX + kMarkerSize / 2.0;

}  // namespace flap_layout
