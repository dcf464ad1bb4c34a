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
// Tuning: each event steps one digit group of one radio, wrapping within the
// group; the host also selects that group, so it is drawn highlighted.
constexpr uint32_t comWholeDown = 0x10064;       // COM 118 to 136 MHz
constexpr uint32_t comWholeUp = 0x10065;
constexpr uint32_t comFractionDown = 0x10066;    // COM .00 to .97 in 25 kHz steps
constexpr uint32_t comFractionUp = 0x10067;
constexpr uint32_t nav1WholeDown = 0x10068;      // NAV 108 to 117 MHz
constexpr uint32_t nav1WholeUp = 0x10069;
constexpr uint32_t nav1FractionDown = 0x1006A;   // NAV .00 to .95 in 50 kHz steps
constexpr uint32_t nav1FractionUp = 0x1006B;
constexpr uint32_t nav2WholeDown = 0x1006C;
constexpr uint32_t nav2WholeUp = 0x1006D;
constexpr uint32_t nav2FractionDown = 0x1006E;
constexpr uint32_t nav2FractionUp = 0x1006F;
constexpr uint32_t adfHundredsUp = 0x10070;      // each ADF digit 0 to 9
constexpr uint32_t adfTensUp = 0x10071;
constexpr uint32_t adfUnitsUp = 0x10072;
constexpr uint32_t transponderDigit1Up = 0x10073;   // each code digit 0 to 7, left to right
constexpr uint32_t transponderDigit2Up = 0x10074;
constexpr uint32_t transponderDigit3Up = 0x10075;
constexpr uint32_t transponderDigit4Up = 0x10076;
// The ADF push button's digit selection, sent after the digit's step.
constexpr uint32_t adfHundredsSelect = 0x10082;
constexpr uint32_t adfTensSelect = 0x10083;
constexpr uint32_t adfUnitsSelect = 0x10084;
// The ident knobs: each turns its receiver's station ident on or off.
constexpr uint32_t nav1IdentToggle = 0x10132;
constexpr uint32_t nav2IdentToggle = 0x10133;
constexpr uint32_t adfIdentToggle = 0x10136;
}  // namespace key

// The host's selection codes, one per digit group: a key event that tunes or
// selects a group makes its code the current selection, and a string
// element's highlight table names the characters each code lights.
namespace selection {
constexpr uint32_t comWhole = 4;
constexpr uint32_t comFraction = 5;
constexpr uint32_t nav1Whole = 6;
constexpr uint32_t nav1Fraction = 7;
constexpr uint32_t nav2Whole = 8;
constexpr uint32_t nav2Fraction = 9;
constexpr uint32_t transponderDigit1 = 10;
constexpr uint32_t transponderDigit2 = 11;
constexpr uint32_t transponderDigit3 = 12;
constexpr uint32_t transponderDigit4 = 13;
constexpr uint32_t adfHundreds = 19;
constexpr uint32_t adfTens = 20;
constexpr uint32_t adfUnits = 21;
}  // namespace selection
