// The click_waves test plug-in's numbers, shared by its source, its artwork
// and the tests.
#pragma once

#include <cstdint>

namespace click_waves {

constexpr char kGaugeName[] = "ClickWaves";
constexpr int kWidth = 200, kHeight = 10;
constexpr int32_t kBackgroundBitmap = 1000;

// Key events the plug-in sends after each play.
constexpr uint32_t kStatusEvent = 0x1F000;
constexpr uint32_t kLastStatusEvent = 0x1F001;

// Its waves, by what is special about them.
enum Wave : int32_t {
    Good = 10,               // 16-bit mono 11025 Hz
    ShortFormat = 11,        // a "fmt " chunk of 12 bytes
    DataFirst = 12,          // "data" before "fmt "
    FormatWithoutBits = 13,  // a "fmt " chunk of exactly 14 bytes: no bits per sample
    EightBitStereo = 14,     // 8-bit stereo 22050 Hz
    EmptyData = 15,          // a "data" chunk of 0 bytes
    Truncated = 16,          // RIFF and data lengths beyond the resource's end
    NotPcm = 17,             // format tag 3
    Missing = 99,            // no wave of this number (a bitmap has it)
};

// Frames in the good wave.
constexpr uint32_t kGoodFrames = 300;

}  // namespace click_waves
