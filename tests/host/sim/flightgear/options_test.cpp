// panelhost fly's FlightGear options as a user types them: a bad HOST:PORT
// is refused before anything opens, and the usage lists the options.
#include <gtest/gtest.h>

#include "tests/support/command_run.h"

namespace {

TEST(FlyOptions, ABadPeerIsRefusedWithTheReason) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"--flightgear 127.0.0.1:99999", "--flightgear \"127.0.0.1:99999\": the port is a number from 1 to 65534"},
             {"--flightgear=no.such.host.invalid", "\"no.such.host.invalid\" is not an IPv4 address or a host name"},
             {"--flightgear :5500", "no host before the port"}}) {
        std::string output;
        EXPECT_EQ(panel_test::runCommand(std::string(PANELHOST) + " fly panel.cfg " + c.arguments, output), 2)
            << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

TEST(FlyOptions, TheUsageListsThem) {
    std::string output;
    ASSERT_EQ(panel_test::runCommand(std::string(PANELHOST) + " fly --help", output), 0) << output;
    EXPECT_NE(output.find("--flightgear [HOST:PORT]"), std::string::npos);
    EXPECT_NE(output.find("--flightgear-start"), std::string::npos);
}

}  // namespace
