/*
 * Converts radio frequencies and transponder codes to and from BCD, one decimal digit a nibble,
 * all through toBcd and fromBcd, and measures the angle between two headings.
 */
#include "host/sim/flightgear/units.h"

#include <cmath>

#include "host/sim/radio/earth.h"

namespace host::flightgear {

double degreesApart(double a, double b) { return std::fabs(radio::wrap180(a - b)); }

namespace {

// Fills from the lowest nibble up and drops digits beyond `digits`: 870 with four gives 0x0870.
uint32_t toBcd(uint32_t number, int digits) {
    uint32_t bcd = 0;
    for (int i = 0; i < digits; ++i) {
        bcd |= (number % 10) << (4 * i);
        number /= 10;
    }
    return bcd;
}

// A nibble above 9 is taken modulo 10, so 0xA reads as 0.
uint32_t fromBcd(uint32_t bcd, int digits) {
    uint32_t number = 0;
    for (int i = digits - 1; i >= 0; --i) number = number * 10 + ((bcd >> (4 * i)) & 0xF) % 10;
    return number;
}

}  // namespace

uint32_t megahertzToBcd(double megahertz) {
    // Hundredths of a megahertz, the small margin for a value such as
    // 108.7 held as 108.69999...
    const auto hundredths = uint32_t(std::floor(megahertz * 100.0 + 1e-3));
    return toBcd(hundredths % 10000, 4);
}

double bcdToMegahertz(uint32_t bcd, bool comSpacing) {
    double hundredths = 10000.0 + fromBcd(bcd, 4);
    // On 25 kHz spacing .02 and .07 are .025 and .075.
    if (comSpacing && int(hundredths) % 5 != 0) hundredths += 0.5;
    return hundredths / 100.0;
}

uint32_t kilohertzToBcd(double kilohertz) { return toBcd(uint32_t(std::lround(kilohertz)) % 1000, 3); }

double bcdToKilohertz(uint32_t bcd) { return fromBcd(bcd, 3); }

// `bcd` is written even when the result is false.
bool codeToBcd(double code, uint32_t& bcd) {
    auto number = uint32_t(std::lround(code));
    bcd = toBcd(number % 10000, 4);
    for (int i = 0; i < 4; ++i) {
        if (((bcd >> (4 * i)) & 0xF) > 7) return false;
    }
    return number < 10000;
}

int bcdToCode(uint32_t bcd) { return int(fromBcd(bcd, 4)); }

}  // namespace host::flightgear
