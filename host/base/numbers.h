// Numbers read from outside text: panel files, scenarios, the command line.
// Each form takes the whole text or nothing: no spaces around it (callers
// trim), no trailing characters, and never an infinity or a NaN.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// A finite decimal number: an optional sign, digits with an optional
// fraction and exponent ("-12.5", "+3", "1e3", ".5").
bool parseDecimal(std::string_view text, double& out);

// A decimal number as above, or a whole number written 0x... in hexadecimal
// after an optional sign ("0x1A2B", as binary-coded-decimal radio values read
// best).
bool parseNumber(std::string_view text, double& out);

// A number as parseNumber reads it that is whole and no larger than 9e15 in
// size, where a double still holds every whole number ("42", "-7", "1e3",
// "0x10").
bool parseWholeNumber(std::string_view text, int64_t& out);

// Decimal digits after an optional sign, fitting an int ("255", "-3").
bool parseInt(std::string_view text, int& out);

}  // namespace host
