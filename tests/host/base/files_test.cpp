// Outside files are read only when they are regular files within their
// kind's limit; anything else is one clear reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/base/files.h"
#include "host/base/quoting.h"
#include "tests/support/temp_folder.h"

namespace {

// Every refused case pins the exact reason text, not just the refusal, and the case that is read
// expects an empty reason.
TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder folder;
    folder.write("small.txt", "twelve bytes");
    folder.write("large.txt", std::string(2000, 'x'));
    std::filesystem::create_directory(folder / "sub");
    // The pipe has no writer, so a plain blocking open for reading would wait forever; the test
    // ends only if the reader avoids that. Stopping here on failure keeps the pipe case from
    // running without its pipe.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    struct Case {
        std::string path;
        bool read;
        const char* why;
    } cases[] = {
        {folder / "small.txt", true, ""},
        {folder / "large.txt", false, "is 2000 bytes, more than the 1000 bytes such a file may be"},
        {folder / "sub", false, "is a folder"},
        {folder / "pipe", false, "is not a regular file (a FIFO, socket or device)"},
        {"/dev/zero", false, "is not a regular file (a FIFO, socket or device)"},
        {folder / "missing.txt", false, "cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        // Fresh strings for each case, so text left by an earlier one cannot satisfy a later
        // expectation.
        std::string bytes, why;
        EXPECT_EQ(host::readWholeFile(c.path, 1000, bytes, why), c.read) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
        if (c.read) {
            EXPECT_EQ(bytes, "twelve bytes");
        }
    }
}

TEST(Files, ExcerptsAreShortAndPrintable) {
    EXPECT_EQ(host::excerpt("short"), "short");
    // The limit counts the kept characters and not the dots: 10 of the 100 remain and "..." brings
    // the result to 13.
    EXPECT_EQ(host::excerpt(std::string(100, 'a'), 10), "aaaaaaaaaa...");
    EXPECT_EQ(host::excerpt("tab\there\n"), "tab?here?");
    // A million characters still quote to 65, so the size of the input does not carry over into a
    // message.
    EXPECT_EQ(host::quote(std::string(1000000, 'z')).size(), 65u);
}

}  // namespace
