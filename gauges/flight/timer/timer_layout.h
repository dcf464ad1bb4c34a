// Where things lie on the timer's case, shared by the gauge definition and
// the artwork, so the display window surrounds the two displays and the
// drawn buttons sit exactly under their click areas.
#pragma once

#include <cstdint>

namespace timer_layout {

struct Box {
    int x, y, width, height;
};

constexpr uint32_t kCaseBitmap = 1000;
constexpr int kCaseWidth = 294, kCaseHeight = 216;

// The click of both buttons: PCM, mono, 16 bits, 11025 samples a second.
constexpr uint32_t kClickWave = 2001;
constexpr uint32_t kClickWaveBytes = 1534;
constexpr uint32_t kClickWaveRate = 11025;

// The two string elements, in case pixels: minutes on the left, seconds
// (with their colon) on the right.
constexpr Box kMinutesDisplay{72, 55, 78, 45};
constexpr Box kSecondsDisplay{151, 55, 78, 45};

// Click areas. The buttons are relative to their parent.
constexpr Box kDisplayArea{67, 55, 158, 45};
constexpr Box kButtonsArea{159, 142, 93, 28};
constexpr Box kStartButton{0, 0, 37, 28};
constexpr Box kStopResetButton{56, 0, 37, 28};

// A button's box on the case.
constexpr Box onCase(const Box& button) {
    return {kButtonsArea.x + button.x, kButtonsArea.y + button.y, button.width, button.height};
}

}  // namespace timer_layout
