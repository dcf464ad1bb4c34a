// Variables read by the radio stack. Frequencies and the transponder code are
// whole numbers holding binary-coded decimal digits, as the stack's text
// callbacks read them. The lamps show each receiver's station ident, which
// its ident knob turns on and off (key_events_radio.cpp).
#include "framework/ids.h"
#include "host/sim/tables.h"

namespace host {

std::vector<VariableInfo> radioVariables() {
    using T = VarType;
    return {
        {var::adfFrequency, "adf_frequency", "kilohertz in BCD, 0x0362 is 362", T::Whole, double(0x0362)},
        {var::adfExtendedReading, "adf_extended", "nonzero: the ADF shows its extended form", T::Number, 0.0},
        {var::adfExtendedPart, "adf_extended_part", "above 255 a leading 1; low 8 bits tenths of kHz", T::Whole, 0.0},
        {var::adfLamp, "adf_lamp",
         "nonzero: the ADF station ident is on (adf_ident_toggle); lights the ADF window's lamp",
         T::Number, 0.0},
        {var::comFrequency, "com_frequency", "megahertz in BCD without the leading 1, 0x1830 is 118.30",
         T::Whole, double(0x1830)},
        {var::nav1Frequency, "nav1_frequency", "megahertz in BCD without the leading 1, 0x0870 is 108.70",
         T::Whole, double(0x0870)},
        {var::nav1Lamp, "nav1_lamp",
         "nonzero: the NAV1 station ident is on (nav1_ident_toggle); lights the lamp by its PULL IDENT knob",
         T::Number, 0.0},
        {var::nav2Frequency, "nav2_frequency", "megahertz in BCD without the leading 1, 0x1680 is 116.80",
         T::Whole, double(0x1680)},
        {var::nav2Lamp, "nav2_lamp",
         "nonzero: the NAV2 station ident is on (nav2_ident_toggle); lights the lamp by its PULL IDENT knob",
         T::Number, 0.0},
        {var::transponderCode, "transponder_code", "four octal digits in BCD, 0x1200 squawks 1200",
         T::Whole, double(0x1200)},
        {var::comReceiving, "com_receiving", "nonzero while the COM radio receives", T::Number, 0.0},
    };
}

}  // namespace host
