// The upper switch strip's pictures, where they sit and the sounds it plays,
// shared by the gauge definition and its artwork, so each switch picture is
// drawn to the size the gauge places it at.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace upper_panel {

struct Picture {
    uint32_t bitmap;          // state 0; state s is bitmap + 3 s
    int width, height;
    uint32_t states;
};

// The strip's background: all black, so only the switches show over the
// panel's own artwork.
constexpr uint32_t kBackgroundBitmap = 1000;
constexpr int kBackgroundWidth = 1023, kBackgroundHeight = 100;

constexpr Picture kIgnitionBar = {2000, 14, 48, 2};
constexpr Picture kMagneto1 = {1600, 63, 65, 4};
constexpr Picture kMagneto2 = {1800, 67, 65, 4};
constexpr Picture kBoostPump = {5000, 26, 30, 2};
constexpr Picture kThreeWay = {4800, 26, 30, 3};        // selector, energize, mesh
constexpr Picture kHostSwitch = {5200, 26, 30, 2};
constexpr Picture kToggle = {4400, 26, 30, 2};          // toggles 2 and 3
constexpr Picture kToggle1 = {4600, 26, 30, 2};

constexpr ElementPoint kIgnitionBarAt = {734, -10};
constexpr ElementPoint kMagneto2At = {752, 16};
constexpr ElementPoint kMagneto1At = {657, 14};
constexpr ElementPoint kBoostPump2At = {907, 45};
constexpr ElementPoint kBoostPump1At = {907, 10};
constexpr ElementPoint kMeshAt = {880, 10};
constexpr ElementPoint kEnergizeAt = {853, 10};
constexpr ElementPoint kSelectorAt = {826, 10};
constexpr ElementPoint kHostSwitch363At = {873, 45};
constexpr ElementPoint kHostSwitch364At = {838, 45};
constexpr ElementPoint kToggle3At = {410, 8};
constexpr ElementPoint kToggle2At = {372, 8};
constexpr ElementPoint kToggle1At = {333, 8};

// The magneto levers turn about a hub near the top of their pictures:
// hanging down at notch 0 (OFF), then away from the bar 30, 60 and 90
// degrees for L, R and BOTH; magneto 1 turns toward the left, magneto 2
// toward the right. The panel's notch labels stand round the same hubs.
struct MagnetoHub {
    double x, y;     // in the switch's picture
    double side;     // -1 turns toward the left, +1 toward the right
};
constexpr MagnetoHub kMagneto1Hub = {44.5, 16.5, -1};
constexpr MagnetoHub kMagneto2Hub = {22.5, 16.5, +1};
constexpr double kMagnetoLeverLength = 36;
constexpr double kMagnetoNotchDegrees[4] = {0, 30, 60, 90};

// The sounds, PCM mono at 11025 samples a second, with their exact lengths.
constexpr uint32_t kWaveRate = 11025;
constexpr uint32_t kSwitchClickWave = 9001;     // 16-bit: toggles and the starting switches
constexpr uint32_t kSwitchClickBytes = 1534;
constexpr uint32_t kMagnetoClickWave = 9101;    // 16-bit: magneto switches and the ignition bar
constexpr uint32_t kMagnetoClickBytes = 1534;
constexpr uint32_t kWindUpWave = 9301;          // 8-bit: the inertia starter winding up
constexpr uint32_t kWindUpBytes = 60310;
constexpr uint32_t kPumpRunWave = 9401;         // 8-bit: a boost pump running up
constexpr uint32_t kPumpRunBytes = 121885;

// The named shared block that keeps the magneto positions and the ignition
// bar for every copy of the gauge in the process.
constexpr char kMagnetoBlockName[] = "WQ5MagnetoSharedMemoryObject";

struct MagnetoSwitchState {
    int32_t magneto1Position;   // 0 off, 1 right, 2 left, 3 both; whatever the sync copied
    int32_t magneto2Position;
    int32_t ignitionBarDown;    // 1 while the bar is down
};
static_assert(sizeof(MagnetoSwitchState) == 12);

}  // namespace upper_panel
