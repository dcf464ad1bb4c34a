// FlightGear's units and ours: the frequencies' binary-coded decimal, the
// scales of the levers and surfaces, headings round the circle.
#pragma once

#include <cstdint>

namespace host::flightgear {

// How far apart two headings are, 0 to 180 (radio::wrap180 brings an angle
// round the circle).
double degreesApart(double a, double b);

// A NAV or COM frequency in MHz as our BCD without the leading 1 (108.70 is
// 0x0870; 118.025 shows as 0x1802, the last digit of a 25 kHz step cut off,
// as the radio shows it), and back.
uint32_t megahertzToBcd(double megahertz);
double bcdToMegahertz(uint32_t bcd, bool comSpacing);
// An ADF frequency in kHz (up to 999) as three BCD digits, and back.
uint32_t kilohertzToBcd(double kilohertz);
double bcdToKilohertz(uint32_t bcd);
// A transponder code (FlightGear's 1200, the digits as a decimal number) as
// four BCD nibbles (0x1200), and back; false for a code with a digit above 7.
bool codeToBcd(double code, uint32_t& bcd);
int bcdToCode(uint32_t bcd);

}  // namespace host::flightgear
