// Numbers read from panel files, scenarios and the command line: each form
// takes the whole text or nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/base/numbers.h"

namespace {

template <class Number, class Parse>
std::optional<Number> read(Parse parse, std::string_view text) {
    Number out{};
    if (!parse(text, out)) return std::nullopt;
    return out;
}

TEST(Numbers, DecimalAndHexadecimalNumbers) {
    struct Case {
        std::string_view text;
        std::optional<double> decimal, number;  // nullopt: refused
    };
    const Case cases[] = {
        {"12.5", 12.5, 12.5},  {"+3", 3.0, 3.0},      {"-0.25", -0.25, -0.25}, {".5", 0.5, 0.5},
        {"1e3", 1000.0, 1000.0}, {"0x1A", {}, 26.0},  {"-0x10", {}, -16.0},     {"+0X2b", {}, 43.0},
        // Refused by both: empty, spaces, trailing text, doubled signs, no
        // digits after 0x, a fraction in hexadecimal, out of range, not finite.
        {"", {}, {}},          {" 1", {}, {}},        {"1 ", {}, {}},          {"1kt", {}, {}},
        {"+-1", {}, {}},       {"--1", {}, {}},       {"0x", {}, {}},          {"0x-5", {}, {}},
        {"0x1.8", {}, {}},     {"1e999", {}, {}},     {"inf", {}, {}},         {"nan", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(read<double>(host::parseDecimal, c.text), c.decimal);
        EXPECT_EQ(read<double>(host::parseNumber, c.text), c.number);
    }
}

TEST(Numbers, WholeNumbers) {
    struct Case {
        std::string_view text;
        std::optional<int64_t> whole;
        std::optional<int> integer;
    };
    const Case cases[] = {
        {"42", 42, 42},
        {"+7", 7, 7},
        {"-3", -3, -3},
        {"1e3", 1000, {}},  // a whole number written as a decimal
        {"2.0", 2, {}},
        {"0x10", 16, {}},
        {"2.5", {}, {}},
        {"9000000000000000", 9000000000000000, {}},
        {"9000000000000001", {}, {}},  // past where a double holds every whole number
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648, {}},  // past an int
        {"+-2", {}, {}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(read<int64_t>(host::parseWholeNumber, c.text), c.whole);
        EXPECT_EQ(read<int>(host::parseInt, c.text), c.integer);
    }
}

}  // namespace
