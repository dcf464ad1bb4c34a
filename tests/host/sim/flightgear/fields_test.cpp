// The packet layout: the protocol file we ship for FlightGear lists the very
// properties, in the very order, that the feed reads; a packet is parsed
// whole or not at all; and the radios' BCD against FlightGear's MHz and kHz.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "fake_flightgear.h"
#include "host/sim/flightgear/fields.h"
#include "host/sim/flightgear/units.h"
#include "host/sim/radio/earth.h"

namespace {

using namespace host::flightgear;

// Reads the file from the source tree, whose path the build supplies as PANEL_SOURCE_DIR. A file
// that cannot be opened gives an empty string, not an error, so the caller checks for that first.
std::string protocolFile() {
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/data/flightgear/Protocol/panelhost.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Protocol, TheShippedFileSendsTheFieldsInOrder) {
    const std::string xml = protocolFile();
    ASSERT_FALSE(xml.empty());
    // A chunk matches only with name, type, format and node in this order and nothing but white
    // space between them. One written otherwise is passed over and shows up as a wrong count
    // below.
    const std::regex chunk(
        "<chunk>\\s*<name>([^<]*)</name>\\s*<type>([^<]*)</type>\\s*<format>([^<]*)</format>\\s*<node>([^<]*)</node>");
    // Each match holds iterators into `xml`, not copies, so `xml` must outlive this vector
    // unchanged.
    std::vector<std::smatch> chunks;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), chunk); it != std::sregex_iterator(); ++it) {
        chunks.push_back(*it);
    }
    // Fatal on a mismatch, since the loop indexes fields() by chunk number.
    ASSERT_EQ(chunks.size(), size_t(kFieldCount));
    for (size_t i = 0; i < chunks.size(); ++i) {
        const FieldInfo& f = fields()[i];
        EXPECT_EQ(chunks[i][1].str(), f.name);
        EXPECT_EQ(chunks[i][4].str(), f.node) << f.name;
        const std::string type = f.kind == Kind::Number ? "float" : f.kind == Kind::Whole ? "int" : "bool";
        EXPECT_EQ(chunks[i][2].str(), type) << f.name;
        EXPECT_EQ(chunks[i][3].str().find('%') != std::string::npos, true) << f.name;
    }
    // rfind from position 0 matches only at the very start: the packet word has to open the first
    // field's format.
    EXPECT_EQ(chunks[0][3].str().rfind(std::string(kPacketWord), 0), 0u);
    EXPECT_NE(xml.find("<line_separator>newline</line_separator>"), std::string::npos);
    EXPECT_NE(xml.find("<var_separator>,</var_separator>"), std::string::npos);
    // FlightGear refuses the whole file for a double dash inside a comment.
    for (size_t open = xml.find("<!--"); open != std::string::npos; open = xml.find("<!--", open + 4)) {
        const size_t close = xml.find("-->", open + 4);
        ASSERT_NE(close, std::string::npos);
        // The text between the markers alone is searched, so the dashes of the comment's own
        // opening and closing do not count.
        EXPECT_EQ(xml.substr(open + 4, close - open - 4).find("--"), std::string::npos) << "a \"--\" in a comment";
    }
}

TEST(Packet, AGoodPacketGivesEveryField) {
    Sample s;
    int bad = 0;
    ASSERT_EQ(parsePacket(fg_test::packet({{fAltitude, 1234.5}}), s, bad), PacketFault::None);
    EXPECT_EQ(s.refused, 0);
    EXPECT_DOUBLE_EQ(s.value[fAltitude], 1234.5);
    EXPECT_DOUBLE_EQ(s.value[fTransponderCode], 1200);
    for (bool good : s.good) EXPECT_TRUE(good);
}

// The sample is set to 42 beforehand and five faulty packets are parsed into it: a parser that
// stored fields before it had checked the whole packet would overwrite the 42.
TEST(Packet, AFaultLeavesTheSampleAsItWas) {
    Sample s;
    s.value[fAltitude] = 42;
    int bad = 0;
    EXPECT_EQ(parsePacket(fg_test::packet({}, {{fPitch, "1e"}}), s, bad), PacketFault::Malformed);
    EXPECT_EQ(bad, int(fPitch));
    // strtod would skip this leading space, so the parser has to refuse it explicitly.
    EXPECT_EQ(parsePacket(fg_test::packet({}, {{fGLoad, " 1"}}), s, bad), PacketFault::Malformed);
    EXPECT_EQ(parsePacket(fg_test::packet({}, {{fStallWarning, "true"}}), s, bad), PacketFault::Malformed);
    // With no packet word the text is not ours at all; with the word but no fields after it, it is
    // ours and too short.
    EXPECT_EQ(parsePacket("", s, bad), PacketFault::NotOurs);
    EXPECT_EQ(parsePacket(std::string(kPacketWord) + "\n", s, bad), PacketFault::Short);
    EXPECT_DOUBLE_EQ(s.value[fAltitude], 42);
}

TEST(Packet, RangesAreInclusiveAndNanIsRefused) {
    Sample s;
    int bad = 0;
    // A value out of range or not a number is no packet fault: the parse still succeeds, that
    // field's `good` turns false and `refused` counts it.
    ASSERT_EQ(parsePacket(fg_test::packet({{fPitch, 90}, {fBank, -180}}, {{fAltitude, "-nan"}}), s, bad),
              PacketFault::None);
    EXPECT_TRUE(s.good[fPitch]);
    EXPECT_TRUE(s.good[fBank]);
    EXPECT_FALSE(s.good[fAltitude]);
    EXPECT_EQ(s.refused, 1);
}

TEST(Units, FrequenciesAndCodes) {
    struct Mhz {
        double mhz;
        uint32_t bcd;
        bool com;
    };
    for (const Mhz& c : std::vector<Mhz>{{108.70, 0x0870, false}, {117.95, 0x1795, false}, {118.025, 0x1802, true},
                                         {136.975, 0x3697, true}, {118.0, 0x1800, true}}) {
        // Four BCD digits hold tens to hundredths of a MHz, without the leading 1: 108.70 is
        // 0x0870. The third decimal is lost too, 118.025 giving 0x1802, so the way back needs
        // `com` to restore the 5: 0x1802 is 118.025, yet 0x1800 stays 118.0.
        EXPECT_EQ(megahertzToBcd(c.mhz), c.bcd) << c.mhz;
        EXPECT_NEAR(bcdToMegahertz(c.bcd, c.com), c.mhz, 1e-9) << c.mhz;
    }
    EXPECT_EQ(kilohertzToBcd(362), 0x362u);
    EXPECT_DOUBLE_EQ(bcdToKilohertz(0x999), 999);
    uint32_t bcd = 0;
    EXPECT_TRUE(codeToBcd(7700, bcd));
    EXPECT_EQ(bcd, 0x7700u);
    EXPECT_EQ(bcdToCode(0x4271), 4271);
    EXPECT_FALSE(codeToBcd(1280, bcd));
    EXPECT_DOUBLE_EQ(host::radio::wrap360(-90), 270);
    // The shorter way round through north, 2 degrees, not the plain difference of 358.
    EXPECT_DOUBLE_EQ(degreesApart(359, 1), 2);
}

}  // namespace
