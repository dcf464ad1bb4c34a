// The gauge-name rule the loader and the validator both apply.
#include <gtest/gtest.h>

#include <string>

#include "host/rules/module_limits.h"

namespace {

// Runs names through the shared rule and compares the wording of the problem it reports, where an
// empty text means the name is accepted. Lengths 128 and 129 pin both sides of the limit.
TEST(GaugeName, PrintableOneTo128Characters) {
    const std::string longest(128, 'A'), tooLong(129, 'A');
    struct Case {
        const char* name;
        const char* problem;
    };
    const Case cases[] = {
        {"Altimeter", ""},
        {"Clock!2 (copy)", ""},
        {longest.c_str(), ""},
        {nullptr, "is null"},
        {"", "is empty"},
        {tooLong.c_str(), "is longer than 128 characters"},
        {"Tab\there", "holds a character that is not printable"},
        {"\xC3\xA9t\xC3\xA9", "holds a character that is not printable"},  // bytes past ASCII
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from null, so that case gets its own label.
        SCOPED_TRACE(c.name ? std::string(c.name).substr(0, 20) : "null");
        EXPECT_EQ(rules::gaugeNameProblem(c.name), c.problem);
    }
}

}  // namespace
