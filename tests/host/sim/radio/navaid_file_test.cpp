// The navaid reader: the columns of each kind, the file's header and end,
// malformed lines reported with file and line and skipped, files that are
// not navaid data refused, gzip read whole or refused when cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <zlib.h>

#include "host/base/log.h"
#include "host/sim/radio/navaid_file.h"

namespace {

using host::CapturedLog;
using host::radio::Navaid;
using host::radio::NavaidKind;

constexpr const char* kHeader = "I\n810 Version - test data\n\n";

// Packs the text as one complete gzip member in memory, so that a test can join, cut or damage the
// bytes before they reach the reader.
std::string gzip(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // zlib wrapper.
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Sized for the worst case, because deflate is called just once with Z_FINISH and returns
    // Z_STREAM_END only if all the output fits.
    std::string out(deflateBound(&z, uLong(text.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Trims the buffer to the bytes produced; without this the spare zeros would follow the
    // trailer as stray data.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Puts the bytes in the temporary directory and returns the path. A second call with the same name
// replaces the earlier content, as the truncation loop does with its one file.
std::string writeFile(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("radio_world_test_" + name);
    // Binary mode keeps compressed bytes from being translated as line ends. The unnamed stream is
    // destroyed at the end of this statement, so the file is flushed and closed before a caller
    // opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// One row of each of six kinds, then a well-formed VOR row after the 99, which would raise the
// count to seven if reading went on past the end mark.
TEST(NavaidFile, ReadsEachKindsColumns) {
    const std::string text = std::string(kHeader) +
        "2  38.04641667 -122.03344444      0   335  50    0.0 CC   KANAN NDB\n"
        "3  37.72591667 -122.22358333     13 11680 130   17.0 OAK  OAKLAND VORTAC\n"
        "4  37.72496100 -122.24947200      2 10870  18     310.079 IINB KOAK 29  ILS-cat-III\n"
        "6  37.70251100 -122.21793600      5 10870  10  300310.119 IINB KOAK 29  GS\n"
        "7  37.65260600 -122.14046700      9     0   0     310.119 ---- KOAK 29  OM\n"
        "12  37.66289700 -122.12985600     42 11150  18       0.250 IHWD KHWD 28L DME-ILS\n"
        "99\n"
        "3  1 1 1 11000 40 0 AFTER the end\n";
    CapturedLog log;
    std::vector<Navaid> out;
    const auto result = host::radio::parseNavaids(text, "bay.dat", log, out);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.badLines, 0);
    ASSERT_EQ(out.size(), 6u);   // nothing after 99
    EXPECT_EQ(out[0].kind, NavaidKind::Ndb);
    EXPECT_EQ(out[0].frequency, 335);
    EXPECT_EQ(out[0].name, "KANAN NDB");
    EXPECT_EQ(out[1].kind, NavaidKind::Vor);
    EXPECT_EQ(out[1].frequency, 11680);
    EXPECT_DOUBLE_EQ(out[1].variation, 17.0);
    EXPECT_DOUBLE_EQ(out[1].rangeNm, 130);
    EXPECT_DOUBLE_EQ(out[2].course, 310.079);
    // Spaces between the identifier and the name are dropped, but the two inside the name are
    // kept.
    EXPECT_EQ(out[2].name, "KOAK 29  ILS-cat-III");
    // A glideslope row packs two values in one column: 300310.119 is 3.00 degrees times 100000
    // plus a course of 310.119. Taking the angle off leaves a rounding error, hence the tolerance
    // on the course.
    EXPECT_DOUBLE_EQ(out[3].glideslopeAngle, 3.0);
    EXPECT_NEAR(out[3].course, 310.119, 1e-9);
    EXPECT_EQ(out[4].kind, NavaidKind::OuterMarker);
    // A marker's frequency of 0 is accepted, whereas a VOR row with 0 is reported as malformed.
    EXPECT_EQ(out[4].frequency, 0);
    EXPECT_NEAR(out[4].course, 310.119, 1e-9);
    EXPECT_DOUBLE_EQ(out[5].biasNm, 0.25);
    EXPECT_DOUBLE_EQ(out[5].elevationFt, 42);
}

// Each bad row sits between two good ones. It must cost exactly one error and one bad line, while
// the file as a whole is still accepted. Among the cases, "nan" must be refused although common
// number parsers take it, and a glideslope value of 310.119 has nothing in the hundred-thousands
// to give an angle.
TEST(NavaidFile, MalformedLinesAreReportedWithTheirLineAndSkipped) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"3  37.7 -122.2 13 11680 130 17.0 OAK", "too few columns"},
        {"3  37.7 -122.2 13 11680 130 17.0", "too few columns"},
        {"3  37.7x -122.2 13 11680 130 17.0 OAK OAKLAND", "latitude \"37.7x\" is not a number"},
        {"3  37.7 -122.2 13 116,80 130 17.0 OAK OAKLAND", "frequency \"116,80\" is not a number"},
        {"3  91.0 -122.2 13 11680 130 17.0 OAK OAKLAND", "latitude 91.0 is outside -90 to 90"},
        {"3  37.7 -180.5 13 11680 130 17.0 OAK OAKLAND", "longitude -180.5 is outside -180 to 180"},
        {"3  37.7 -122.2 13 0 130 17.0 OAK OAKLAND", "frequency 0 is not a whole number above 0"},
        {"2  37.7 -122.2 13 -335 50 0 CC KANAN", "frequency -335 is not a whole number above 0"},
        {"3  37.7 -122.2 13 11680 -5 17.0 OAK OAKLAND", "range -5 is negative"},
        {"14 37.7 -122.2 13 11680 130 17.0 OAK OAKLAND", "row code 14 is not a navaid"},
        {"X  37.7 -122.2 13 11680 130 17.0 OAK OAKLAND", "row code \"X\" is not a whole number"},
        {"6  37.7 -122.2 5 10870 10 310.119 IINB KOAK 29 GS", "has no angle"},
        {"3  nan -122.2 13 11680 130 17.0 OAK OAKLAND", "latitude \"nan\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string(kHeader) +                               // lines 1-3
                                 "2  38.0 -122.0 0 335 50 0.0 CC KANAN NDB\n" +         // line 4
                                 c.line + "\n" +                                        // line 5
                                 "3  37.7 -122.2 13 11680 130 17.0 OAK OAKLAND\n";     // line 6
        CapturedLog log;
        std::vector<Navaid> out;
        const auto result = host::radio::parseNavaids(text, "bad.dat", log, out);
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.badLines, 1);
        // An ASSERT, so the test stops here on a wrong count before the messages below index the
        // first log line.
        ASSERT_EQ(log.errorCount(), 1u);
        EXPECT_TRUE(log.contains("bad.dat:5: ")) << log.lines[0].text;
        EXPECT_TRUE(log.contains(c.message)) << log.lines[0].text;
        EXPECT_EQ(out.size(), 2u);   // the lines around it load
    }
}

// Refusal differs from a bad line: accepted is false and no station comes out, even from the
// version 1100 text, whose last row would parse under version 810. Empty text counts as ending too
// early, not as a wrong first line.
TEST(NavaidFile, TextThatIsNotNavaidDataIsRefused) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"[Window00]\nsize_mm=100,100\n", "not a navaid file: it starts with \"[Window00]\""},
        {"I\n1100 Version - newer columns\n3 1 1 1 11000 40 0 X Y\n", "version \"1100\"; this reader reads version 810"},
        {"I\n", "ends before the version line"},
        {"", "ends before the version line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CapturedLog log;
        std::vector<Navaid> out;
        EXPECT_FALSE(host::radio::parseNavaids(c.text, "other.txt", log, out).accepted);
        EXPECT_TRUE(out.empty());
        ASSERT_EQ(log.errorCount(), 1u);
        EXPECT_TRUE(log.contains("other.txt")) << log.lines[0].text;
        EXPECT_TRUE(log.contains(c.message)) << log.lines[0].text;
    }
}

TEST(NavaidFile, GzipIsReadWholeAndATruncatedStreamLoadsNothing) {
    const std::string text = std::string(kHeader) + "3  37.7 -122.2 13 11680 130 17.0 OAK OAKLAND\n"
                                                    "2  38.0 -122.0 0 335 50 0.0 CC KANAN NDB\n99\n";
    const std::string packed = gzip(text);
    {
        CapturedLog log;
        std::vector<Navaid> out;
        EXPECT_TRUE(host::radio::readNavaids(writeFile("whole.dat.gz", packed), log, out));
        EXPECT_EQ(out.size(), 2u);
        EXPECT_EQ(log.errorCount(), 0u);
    }
    {
        // Two members one after the other read as one file.
        std::string plain, why;
        ASSERT_TRUE(host::radio::gunzip(packed + gzip("3 1 1 1 11000 40 0 X Y\n"), plain, why)) << why;
        EXPECT_EQ(plain, text + "3 1 1 1 11000 40 0 X Y\n");
    }
    // The cuts fall in different parts of the stream: one byte short of the 8-byte trailer's end,
    // the whole trailer gone, about halfway, and two bytes past the 10-byte header. Losing just
    // the trailer leaves all the compressed data present, yet must still fail.
    for (size_t keep : {packed.size() - 1, packed.size() - 8, packed.size() / 2, size_t(12)}) {
        SCOPED_TRACE(keep);
        CapturedLog log;
        std::vector<Navaid> out;
        const std::string path = writeFile("cut.dat.gz", packed.substr(0, keep));
        EXPECT_FALSE(host::radio::readNavaids(path, log, out));
        EXPECT_TRUE(out.empty());
        ASSERT_EQ(log.errorCount(), 1u);
        EXPECT_TRUE(log.contains(path + ": the gzip stream is truncated")) << log.lines[0].text;
    }
    {
        // Anything but another member after the stream is refused, not dropped.
        std::string plain, why;
        EXPECT_FALSE(host::radio::gunzip(packed + "3 1 1 1 11000 40 0 X Y\n", plain, why));
        EXPECT_EQ(why, "data after the end of the gzip stream");
        // The first member unpacked in full before the stray text was met, so the output has to be
        // emptied on failure.
        EXPECT_TRUE(plain.empty());
    }
    {
        std::string damaged = packed;
        // Both offsets lie beyond the 10-byte header, so the file is still recognised as gzip and
        // the failure has to come from unpacking or the checksum. XOR with a nonzero value is
        // certain to change the byte.
        damaged[12] = char(damaged[12] ^ 0x55);
        damaged[20] = char(damaged[20] ^ 0x55);
        CapturedLog log;
        std::vector<Navaid> out;
        EXPECT_FALSE(host::radio::readNavaids(writeFile("damaged.dat.gz", damaged), log, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(NavaidFile, TheShippedBayAreaFileLoadsEveryStation) {
    CapturedLog log;
    std::vector<Navaid> out;
    ASSERT_TRUE(host::radio::readNavaids(std::string(PANEL_SOURCE_DIR) + "/data/navaids/bay-area.dat", log, out));
    EXPECT_EQ(log.errorCount(), 0u);
    // An exact count, to be updated whenever a station is added to or removed from the shipped
    // file.
    EXPECT_EQ(out.size(), 76u);
}

TEST(NavaidFile, AMissingFileIsOneError) {
    CapturedLog log;
    std::vector<Navaid> out;
    EXPECT_FALSE(host::radio::readNavaids("/nonexistent/nav.dat", log, out));
    // The message carries the path without a line number and ends with the system's own text for
    // the error.
    EXPECT_TRUE(log.contains("/nonexistent/nav.dat: the navaid file cannot be opened: No such file or directory"));
}

}  // namespace
