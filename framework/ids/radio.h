// The radio stack: the frequencies and the transponder code, held in
// binary-coded decimal (one decimal digit per nibble, the leading 1 of a NAV
// or COM frequency not stored), and the stack's lamps. The navigation
// receivers read the NAV and ADF frequencies to find their stations.
#pragma once

#include <cstdint>

namespace var {
constexpr int32_t adfFrequency = 16;             // BCD, 0x0362 is 362 kHz
constexpr int32_t adfExtendedReading = 17;       // nonzero: the ADF field shows its extended form
constexpr int32_t adfExtendedPart = 18;          // above 255 the leading 1; low 8 bits the tenths
constexpr int32_t adfLamp = 21;
constexpr int32_t comFrequency = 23;             // BCD, 0x1830 is 118.30 MHz
constexpr int32_t nav1Frequency = 24;            // BCD, 0x0870 is 108.70 MHz
constexpr int32_t nav1Lamp = 26;
constexpr int32_t nav2Frequency = 27;            // BCD, 0x1680 is 116.80 MHz
constexpr int32_t nav2Lamp = 29;
constexpr int32_t transponderCode = 38;          // BCD, 0x4271 squawks 4271
constexpr int32_t comReceiving = 272;            // bound by the COM label, not read
}  // namespace var

namespace key {
}  // namespace key
