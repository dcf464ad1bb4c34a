// The simulator's answers to the key events of the radio stack.
//
// Frequencies and the transponder code are kept in binary-coded decimal, one
// decimal digit per nibble. A NAV or COM frequency is two groups of two
// digits, the whole megahertz without the leading 1 (0x08 is 108) and the
// fraction (0x70 is .70); the ADF frequency is three digits (0x362 is 362 kHz);
// the code is four octal digits (0x4271). Each event steps one group and
// wraps within it: the whole megahertz never carry into the fraction or the
// other way round, nor one ADF or code digit into the next. The event also
// makes that group the host's selection, so the group being tuned is drawn in
// its field's highlight colour.
//
// A variable may hold nibbles that are no decimal digit (0x1A5F, set by a
// scenario or a live feed) or a group off its steps (NAV .07). A step from
// there starts the group afresh: a group that holds none of its values takes
// its first value (108, .00, 118, digit 0) instead of stepping, whichever the
// direction, and the other groups of the same variable are put right the same
// way, so every tuning event leaves a valid frequency behind.
#include "framework/ids.h"
#include "host/sim/simulation.h"
#include "host/sim/tables.h"

namespace host {

namespace {

// The values of one two-digit group, in tuning order: value k is
// first + k * stepTenths / 10, for k from 0 to count - 1.
struct DigitGroup {
    int first;
    int count;
    int stepTenths;
};

constexpr DigitGroup kNavWhole = {.first = 8, .count = 10, .stepTenths = 10};       // 108 to 117
constexpr DigitGroup kNavFraction = {.first = 0, .count = 20, .stepTenths = 50};    // .00 .05 ... .95
constexpr DigitGroup kComWhole = {.first = 18, .count = 19, .stepTenths = 10};      // 118 to 136
// 25 kHz steps as the radios show them, the last digit of each cut off:
// .00 .02 .05 .07 .10 ... .95 .97.
constexpr DigitGroup kComFraction = {.first = 0, .count = 40, .stepTenths = 25};

int valueAt(const DigitGroup& group, int k) { return group.first + k * group.stepTenths / 10; }

// The place of a value in its group, or -1 when the group does not hold it.
int placeOf(const DigitGroup& group, int value) {
    for (int k = 0; k < group.count; ++k) {
        if (valueAt(group, k) == value) return k;
    }
    return -1;
}

// One step up (+1) or down (-1), wrapping; a value off the group gives its first.
int stepped(const DigitGroup& group, int value, int direction) {
    const int k = placeOf(group, value);
    if (k < 0) return group.first;
    return valueAt(group, (k + direction + group.count) % group.count);
}

int keptOrFirst(const DigitGroup& group, int value) { return placeOf(group, value) < 0 ? group.first : value; }

// Two BCD digits as a number, or -1 when a nibble is not a decimal digit.
int fromBcd(uint32_t byte) {
    const uint32_t tens = (byte >> 4) & 0xF, units = byte & 0xF;
    if (tens > 9 || units > 9) return -1;
    return int(tens * 10 + units);
}

uint32_t toBcd(int value) { return uint32_t(value / 10) << 4 | uint32_t(value % 10); }

// A NAV or COM radio's knob: which variable, its two groups, the group this
// knob turns and the selection code of that group.
struct FrequencyKnob {
    int32_t variable;
    const DigitGroup& whole;
    const DigitGroup& fraction;
    bool turnsWhole;
    uint32_t selection;
};

void tune(Simulation& sim, const FrequencyKnob& knob, int direction) {
    const uint32_t held = sim.variables().whole(knob.variable);
    int whole = fromBcd((held >> 8) & 0xFF);
    int fraction = fromBcd(held & 0xFF);
    if (knob.turnsWhole) {
        whole = stepped(knob.whole, whole, direction);
        fraction = keptOrFirst(knob.fraction, fraction);
    } else {
        whole = keptOrFirst(knob.whole, whole);
        fraction = stepped(knob.fraction, fraction, direction);
    }
    sim.variables().set(knob.variable, double(toBcd(whole) << 8 | toBcd(fraction)));
    sim.setSelection(knob.selection);
}

constexpr FrequencyKnob kComWholeKnob = {var::comFrequency, kComWhole, kComFraction, true, selection::comWhole};
constexpr FrequencyKnob kComFractionKnob = {var::comFrequency, kComWhole, kComFraction, false,
                                            selection::comFraction};
constexpr FrequencyKnob kNav1WholeKnob = {var::nav1Frequency, kNavWhole, kNavFraction, true, selection::nav1Whole};
constexpr FrequencyKnob kNav1FractionKnob = {var::nav1Frequency, kNavWhole, kNavFraction, false,
                                             selection::nav1Fraction};
constexpr FrequencyKnob kNav2WholeKnob = {var::nav2Frequency, kNavWhole, kNavFraction, true, selection::nav2Whole};
constexpr FrequencyKnob kNav2FractionKnob = {var::nav2Frequency, kNavWhole, kNavFraction, false,
                                             selection::nav2Fraction};

void comWholeDown(Simulation& sim, int32_t) { tune(sim, kComWholeKnob, -1); }
void comWholeUp(Simulation& sim, int32_t) { tune(sim, kComWholeKnob, +1); }
void comFractionDown(Simulation& sim, int32_t) { tune(sim, kComFractionKnob, -1); }
void comFractionUp(Simulation& sim, int32_t) { tune(sim, kComFractionKnob, +1); }
void nav1WholeDown(Simulation& sim, int32_t) { tune(sim, kNav1WholeKnob, -1); }
void nav1WholeUp(Simulation& sim, int32_t) { tune(sim, kNav1WholeKnob, +1); }
void nav1FractionDown(Simulation& sim, int32_t) { tune(sim, kNav1FractionKnob, -1); }
void nav1FractionUp(Simulation& sim, int32_t) { tune(sim, kNav1FractionKnob, +1); }
void nav2WholeDown(Simulation& sim, int32_t) { tune(sim, kNav2WholeKnob, -1); }
void nav2WholeUp(Simulation& sim, int32_t) { tune(sim, kNav2WholeKnob, +1); }
void nav2FractionDown(Simulation& sim, int32_t) { tune(sim, kNav2FractionKnob, -1); }
void nav2FractionUp(Simulation& sim, int32_t) { tune(sim, kNav2FractionKnob, +1); }

// Steps digit `place` (0 the last digit) of a variable of `digits` nibbles,
// each digit 0 to `highest`, one up; every digit beyond `highest` is 0 first
// and the nibbles above the number are dropped.
uint32_t digitStepped(uint32_t held, int digits, uint32_t highest, int place) {
    uint32_t result = 0;
    for (int d = 0; d < digits; ++d) {
        uint32_t digit = (held >> (4 * d)) & 0xF;
        if (digit > highest) {
            digit = 0;
        } else if (d == place) {
            digit = digit == highest ? 0 : digit + 1;
        }
        result |= digit << (4 * d);
    }
    return result;
}

void adfStep(Simulation& sim, int place, uint32_t selectionCode) {
    const uint32_t held = sim.variables().whole(var::adfFrequency);
    sim.variables().set(var::adfFrequency, double(digitStepped(held, 3, 9, place)));
    sim.setSelection(selectionCode);
}

void adfHundredsUp(Simulation& sim, int32_t) { adfStep(sim, 2, selection::adfHundreds); }
void adfTensUp(Simulation& sim, int32_t) { adfStep(sim, 1, selection::adfTens); }
void adfUnitsUp(Simulation& sim, int32_t) { adfStep(sim, 0, selection::adfUnits); }

void adfHundredsSelect(Simulation& sim, int32_t) { sim.setSelection(selection::adfHundreds); }
void adfTensSelect(Simulation& sim, int32_t) { sim.setSelection(selection::adfTens); }
void adfUnitsSelect(Simulation& sim, int32_t) { sim.setSelection(selection::adfUnits); }

// Code digit 1 is the leftmost nibble.
void transponderStep(Simulation& sim, int digit, uint32_t selectionCode) {
    const uint32_t held = sim.variables().whole(var::transponderCode);
    sim.variables().set(var::transponderCode, double(digitStepped(held, 4, 7, 4 - digit)));
    sim.setSelection(selectionCode);
}

void transponderDigit1Up(Simulation& sim, int32_t) { transponderStep(sim, 1, selection::transponderDigit1); }
void transponderDigit2Up(Simulation& sim, int32_t) { transponderStep(sim, 2, selection::transponderDigit2); }
void transponderDigit3Up(Simulation& sim, int32_t) { transponderStep(sim, 3, selection::transponderDigit3); }
void transponderDigit4Up(Simulation& sim, int32_t) { transponderStep(sim, 4, selection::transponderDigit4); }

// An ident knob turns its receiver's ident on or off; its lamp shows it.
void toggle(Simulation& sim, int32_t lamp) {
    sim.variables().set(lamp, sim.variables().number(lamp) == 0.0 ? 1.0 : 0.0);
}

void nav1IdentToggle(Simulation& sim, int32_t) { toggle(sim, var::nav1Lamp); }
void nav2IdentToggle(Simulation& sim, int32_t) { toggle(sim, var::nav2Lamp); }
void adfIdentToggle(Simulation& sim, int32_t) { toggle(sim, var::adfLamp); }

}  // namespace

std::vector<KeyEventInfo> radioKeyEvents() {
    return {
        // COM: both units' COM windows tune the one COM radio.
        {key::comWholeDown, "com_whole_down", "COM whole megahertz down one; 118 goes to 136", comWholeDown},
        {key::comWholeUp, "com_whole_up", "COM whole megahertz up one; 136 goes to 118", comWholeUp},
        {key::comFractionDown, "com_fraction_down",
         "COM fraction down 25 kHz (.05 to .02 to .00); .00 goes to .97, the megahertz stay", comFractionDown},
        {key::comFractionUp, "com_fraction_up",
         "COM fraction up 25 kHz (.00 to .02 to .05); .97 goes to .00, the megahertz stay", comFractionUp},
        // NAV1 and NAV2.
        {key::nav1WholeDown, "nav1_whole_down", "NAV1 whole megahertz down one; 108 goes to 117", nav1WholeDown},
        {key::nav1WholeUp, "nav1_whole_up", "NAV1 whole megahertz up one; 117 goes to 108", nav1WholeUp},
        {key::nav1FractionDown, "nav1_fraction_down",
         "NAV1 fraction down 50 kHz; .00 goes to .95, the megahertz stay", nav1FractionDown},
        {key::nav1FractionUp, "nav1_fraction_up", "NAV1 fraction up 50 kHz; .95 goes to .00, the megahertz stay",
         nav1FractionUp},
        {key::nav2WholeDown, "nav2_whole_down", "NAV2 whole megahertz down one; 108 goes to 117", nav2WholeDown},
        {key::nav2WholeUp, "nav2_whole_up", "NAV2 whole megahertz up one; 117 goes to 108", nav2WholeUp},
        {key::nav2FractionDown, "nav2_fraction_down",
         "NAV2 fraction down 50 kHz; .00 goes to .95, the megahertz stay", nav2FractionDown},
        {key::nav2FractionUp, "nav2_fraction_up", "NAV2 fraction up 50 kHz; .95 goes to .00, the megahertz stay",
         nav2FractionUp},
        // ADF: three digits, each 0 to 9 on its own.
        {key::adfHundredsUp, "adf_hundreds_up", "ADF hundreds digit up one; 9 goes to 0", adfHundredsUp},
        {key::adfTensUp, "adf_tens_up", "ADF tens digit up one; 9 goes to 0", adfTensUp},
        {key::adfUnitsUp, "adf_units_up", "ADF units digit up one; 9 goes to 0", adfUnitsUp},
        {key::adfHundredsSelect, "adf_hundreds_select", "selects the ADF hundreds digit (highlighted)",
         adfHundredsSelect},
        {key::adfTensSelect, "adf_tens_select", "selects the ADF tens digit (highlighted)", adfTensSelect},
        {key::adfUnitsSelect, "adf_units_select", "selects the ADF units digit (highlighted)", adfUnitsSelect},
        // Transponder: four code digits, each 0 to 7 on its own.
        {key::transponderDigit1Up, "transponder_digit1_up", "transponder code's first digit up one; 7 goes to 0",
         transponderDigit1Up},
        {key::transponderDigit2Up, "transponder_digit2_up", "transponder code's second digit up one; 7 goes to 0",
         transponderDigit2Up},
        {key::transponderDigit3Up, "transponder_digit3_up", "transponder code's third digit up one; 7 goes to 0",
         transponderDigit3Up},
        {key::transponderDigit4Up, "transponder_digit4_up", "transponder code's fourth digit up one; 7 goes to 0",
         transponderDigit4Up},
        // Ident knobs.
        {key::nav1IdentToggle, "nav1_ident_toggle", "turns the NAV1 station ident on or off (nav1_lamp)",
         nav1IdentToggle},
        {key::nav2IdentToggle, "nav2_ident_toggle", "turns the NAV2 station ident on or off (nav2_lamp)",
         nav2IdentToggle},
        {key::adfIdentToggle, "adf_ident_toggle", "turns the ADF station ident on or off (adf_lamp)", adfIdentToggle},
    };
}

}  // namespace host
