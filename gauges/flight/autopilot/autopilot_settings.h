// The autopilot's settings: five signed words in a named shared block, so
// that every copy of the panel in the process turns the same knobs. A new
// block is zero-filled: references at 0, every channel gain at 24.
#pragma once

#include <cstdint>

namespace autopilot {

struct Settings {
    int32_t rudderSensitivity;     // -24 ... +24; the channel multiplies by value + 24, -24 sends nothing
    int32_t aileronSensitivity;
    int32_t elevatorSensitivity;
    int32_t pitchSetting;          // half degrees, -40 ... +40
    int32_t bankSetting;           // half degrees, -80 ... +80; magnitude 10 or more turns heading hold off
};
static_assert(sizeof(Settings) == 20, "five words, no padding");

constexpr char kSettingsBlockName[] = "HalvardORNXSharedMemoryObject";

// The knobs' limits.
constexpr int32_t kSensitivityMinimum = -24;
constexpr int32_t kSensitivityMaximum = 24;
constexpr int32_t kPitchSettingLimit = 40;
constexpr int32_t kBankSettingLimit = 80;

}  // namespace autopilot
