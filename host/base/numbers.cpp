/*
 * Turns outside text into numbers with std::from_chars, accepting it when the conversion uses the
 * text up to its last character. parseWholeNumber builds on parseNumber, which hands whatever is
 * not hexadecimal to parseDecimal. The output is written on success alone, so a caller's earlier
 * value survives a failure.
 */
#include "host/base/numbers.h"

#include <charconv>
#include <cmath>

namespace host {

namespace {

// Drops a leading '+', which from_chars does not take; a '-' stays for it.
std::string_view withoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class Number, class... Base>
bool parseAll(std::string_view text, Number& out, Base... base) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base...);
    // An out-of-range value sets ec, and trailing characters leave end short: "12x" stops at the x
    // and fails.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool parseDecimal(std::string_view text, double& out) {
    const std::string_view digits = withoutPlus(text);
    // "+-1" is not a number.
    if (digits.size() < text.size() && !digits.empty() && digits.front() == '-') return false;
    double value = 0;
    // from_chars accepts "inf" and "nan" for a double, so the isfinite test has to turn them away.
    if (!parseAll(digits, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseNumber(std::string_view text, double& out) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch and fails in parseDecimal, which stops at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        uint64_t whole = 0;  // unsigned: from_chars takes no sign here
        if (!parseAll(digits, whole, 16)) return false;
        // The sign was taken off before the digits were read, so "-0x10" gives 16 and then -16.
        out = negative ? -double(whole) : double(whole);
        return true;
    }
    return parseDecimal(text, out);
}

bool parseWholeNumber(std::string_view text, int64_t& out) {
    double value = 0;
    // The size limit also keeps the cast to int64_t below in range.
    if (!parseNumber(text, value) || value != std::floor(value) || std::fabs(value) > 9.0e15) return false;
    out = int64_t(value);
    return true;
}

bool parseInt(std::string_view text, int& out) {
    const std::string_view digits = withoutPlus(text);
    if (digits.size() < text.size() && !digits.empty() && digits.front() == '-') return false;
    int value = 0;
    if (!parseAll(digits, value)) return false;
    out = value;
    return true;
}

}  // namespace host
