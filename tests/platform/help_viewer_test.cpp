// The help viewer: a file's text to the host's display, and every failure
// reported there as an error naming the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/help_viewer.h"
#include "tests/support/temp_folder.h"

namespace {

// One call of the display callback. A null text is stored as an empty string, so quit keeps the
// difference between a request to close and a file with nothing in it.
struct Shown {
    std::string file, text;
    bool error;
    bool quit;
};

// The context is the fixture's vector, as passed in SetUp. The strings are copied, so the tests
// can read them after the callback has returned.
void capture(void* context, const char* file, const char* text, bool error) {
    static_cast<std::vector<Shown>*>(context)->push_back({file, text ? text : "", error, text == nullptr});
}

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override { platformSetHelpDisplay(capture, &shown); }
    // The display must be taken away here, because the registered context points into a fixture
    // that is about to be destroyed.
    void TearDown() override { platformSetHelpDisplay(nullptr, nullptr); }
    std::vector<Shown> shown;
    TempFolder folder;
};

TEST_F(HelpViewer, ShowsTheFilesText) {
    const std::string file = folder.write("help.txt", "OPERATING INSTRUCTIONS\nEngage in level flight.\n");
    EXPECT_EQ(platformOpenHelp(nullptr, file.c_str(), HelpContents, 0), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].file, file);
    EXPECT_EQ(shown[0].text, "OPERATING INSTRUCTIONS\nEngage in level flight.\n");
    EXPECT_FALSE(shown[0].error);
    EXPECT_EQ(platformOpenHelp(nullptr, file.c_str(), HelpQuit, 0), 1);
    EXPECT_TRUE(shown.at(1).quit);
}

TEST_F(HelpViewer, FailuresAreReportedNamingTheFile) {
    // The length of 4 is given because the text holds a zero byte; without it the string would end
    // after "LN" and be plain text.
    const std::string binary = folder.write("binary.hlp", std::string("LN\0\x01", 4));
    // A name that a shell would read as two commands, the second creating the file "ran". The
    // check after the loop finds out whether that happened.
    const std::string shell = folder / "x; touch " + (folder / "ran");
    struct Case {
        std::string file;
        uint32_t command;
        const char* reason;
    } cases[] = {
        {folder / "missing.hlp", HelpContents, "cannot open the help file"},
        {folder.path(), HelpContents, "cannot read the help file"},
        {binary, HelpContents, "the help file is not text"},
        {binary, 0x105, "unknown help command"},
        {"", HelpContents, "no help file named"},
        {shell, HelpContents, "cannot open the help file"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a size of 1 means exactly one report and index 0 is this
        // case's.
        shown.clear();
        EXPECT_EQ(platformOpenHelp(nullptr, c.file.c_str(), c.command, 0), 0) << c.file;
        ASSERT_EQ(shown.size(), 1u) << c.file;
        EXPECT_TRUE(shown[0].error);
        EXPECT_NE(shown[0].text.find(c.reason), std::string::npos) << c.file << ": " << shown[0].text;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "ran")) << "nothing was run";
    shown.clear();
    EXPECT_EQ(platformOpenHelp(nullptr, nullptr, HelpContents, 0), 0);
    EXPECT_EQ(shown.at(0).file, "(no file)");
}

}  // namespace
