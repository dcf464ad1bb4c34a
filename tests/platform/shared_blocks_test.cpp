// Named shared blocks: openers of one name share one zero-filled block for
// the life of the process, a second size is refused, and nothing of a block
// is visible to another process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/shared_blocks.h"

namespace {

// Each test opens names of its own, since blocks live as long as the process.
std::string blockName(const char* test) { return std::string("SharedBlocksTest.") + test; }

TEST(SharedBlocks, ANewBlockIsZeroFilledAndASecondOpenerSharesItsBytes) {
    const std::string name = blockName("share");
    // Both start at -1, so the statuses checked below are the ones the calls wrote.
    SharedBlockStatus first = -1, second = -1;
    SharedBlock* created = platformOpenSharedBlock(name.c_str(), 12, &first);
    SharedBlock* opened = platformOpenSharedBlock(name.c_str(), 12, &second);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(first, SharedBlockCreated);
    EXPECT_EQ(second, SharedBlockAlreadyExists);

    // Each opener maps for itself. The test writes through one view and reads through the other,
    // so it holds whether or not the two addresses are equal.
    auto* a = static_cast<unsigned char*>(platformMapSharedBlock(created));
    auto* b = static_cast<unsigned char*>(platformMapSharedBlock(opened));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(a, a + 12), std::vector<unsigned char>(12, 0));
    // Byte 11 is the last of the 12, so sharing is shown up to the block's end.
    a[11] = 0x5A;
    EXPECT_EQ(b[11], 0x5A);
    EXPECT_EQ(platformUnmapSharedBlock(a), 0);
    EXPECT_EQ(platformUnmapSharedBlock(b), 0);
}

TEST(SharedBlocks, UnmappingEveryViewLeavesTheBlockAndItsBytesForTheNextOpener) {
    const std::string name = blockName("unmap");
    // The count covers the whole process, so the test compares it with its value beforehand and
    // does not expect it to start at 0.
    const uint32_t viewsBefore = platformMappedSharedBlockViews();
    // The status pointer may be null when the caller does not want the status.
    void* view = platformMapSharedBlock(platformOpenSharedBlock(name.c_str(), 4, nullptr));
    ASSERT_NE(view, nullptr);
    std::memcpy(view, "abcd", 4);
    EXPECT_EQ(platformMappedSharedBlockViews(), viewsBefore + 1);
    EXPECT_EQ(platformUnmapSharedBlock(view), 0);
    EXPECT_EQ(platformMappedSharedBlockViews(), viewsBefore);
    // The address is no longer a mapped view, so the second unmap fails and the count is not
    // lowered again.
    EXPECT_EQ(platformUnmapSharedBlock(view), -1) << "a view unmapped twice";

    SharedBlockStatus status = -1;
    // No view is left at this point, yet the open reports an existing block and "abcd" is still in
    // it: the block's life does not hang on its views.
    void* again = platformMapSharedBlock(platformOpenSharedBlock(name.c_str(), 4, &status));
    EXPECT_EQ(status, SharedBlockAlreadyExists);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::memcmp(again, "abcd", 4), 0);
    EXPECT_EQ(platformUnmapSharedBlock(again), 0);
}

TEST(SharedBlocks, OpensThatCannotBeHadFailWithTheirStatusAndChangeNothing) {
    const std::string name = blockName("refused");
    void* view = platformMapSharedBlock(platformOpenSharedBlock(name.c_str(), 8, nullptr));
    ASSERT_NE(view, nullptr);
    // Marks the last byte of the 8. The view stays mapped through the refused opens below, so a
    // block resized, cleared or replaced by one of them would show here.
    static_cast<unsigned char*>(view)[7] = 9;

    // One character over the limit, the shortest name that is too long.
    const std::string tooLong(SharedBlockMaxNameLength + 1, 'n');
    struct Case {
        const char* what;
        const char* name;
        uint32_t size;
        SharedBlockStatus status;
    };
    // The first two cases name the block opened above with a size other than its 8 bytes. The
    // others each have a single fault, in the size or in the name, so the status can only come
    // from that fault.
    const Case cases[] = {
        {"a second size, larger", name.c_str(), 12, SharedBlockSizeDiffers},
        {"a second size, smaller", name.c_str(), 4, SharedBlockSizeDiffers},
        {"size 0", "SharedBlocksTest.zero", 0, SharedBlockInvalidSize},
        {"too large", "SharedBlocksTest.huge", SharedBlockMaxBytes + 1, SharedBlockInvalidSize},
        {"no name", nullptr, 4, SharedBlockInvalidName},
        {"empty name", "", 4, SharedBlockInvalidName},
        {"name too long", tooLong.c_str(), 4, SharedBlockInvalidName},
        {"backslash", "Local\\block", 4, SharedBlockInvalidName},
    };
    for (const Case& c : cases) {
        SharedBlockStatus status = -1;
        EXPECT_EQ(platformOpenSharedBlock(c.name, c.size, &status), nullptr) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
    EXPECT_EQ(static_cast<unsigned char*>(view)[7], 9) << "a refused open left the block as it was";
    SharedBlockStatus status = -1;
    // The block's own size is still accepted after all the refusals.
    EXPECT_NE(platformOpenSharedBlock(name.c_str(), 8, &status), nullptr);
    EXPECT_EQ(status, SharedBlockAlreadyExists);
    EXPECT_EQ(platformUnmapSharedBlock(view), 0);
    EXPECT_EQ(platformUnmapSharedBlock(nullptr), -1);
    EXPECT_EQ(platformMapSharedBlock(nullptr), nullptr);
}

TEST(SharedBlocks, PlannedFailuresFailJustThatManyCalls) {
    const std::string name = blockName("injected");
    // The plan covers two opens: both calls below fail with the planned status, and the third goes
    // through. The plan is then used up and cannot disturb a later test.
    platformSharedBlockFailOpens(SharedBlockNoMemory, 2);
    SharedBlockStatus status = -1;
    EXPECT_EQ(platformOpenSharedBlock(name.c_str(), 4, &status), nullptr);
    EXPECT_EQ(status, SharedBlockNoMemory);
    EXPECT_EQ(platformOpenSharedBlock(name.c_str(), 4, &status), nullptr);
    SharedBlock* block = platformOpenSharedBlock(name.c_str(), 4, &status);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(status, SharedBlockCreated) << "the failed opens created nothing";

    // A failed map does no harm to the block: the same pointer maps on the next call.
    platformSharedBlockFailMaps(1);
    EXPECT_EQ(platformMapSharedBlock(block), nullptr);
    void* view = platformMapSharedBlock(block);
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(platformUnmapSharedBlock(view), 0);
}

// Run in a fresh process by the test below: the block of the given name must
// be new there.
TEST(SharedBlocksChild, OpensTheParentsNameAsANewBlock) {
    // In an ordinary run the variable is not set and the test is skipped. Only the child process
    // started below has it.
    const char* name = std::getenv("SHARED_BLOCK_CHILD_NAME");
    if (name == nullptr) GTEST_SKIP() << "run by InvisibleToAnotherProcess";
    SharedBlockStatus status = -1;
    // The size is the parent's 16 bytes, so a block shared between the processes would answer that
    // it already exists, and not that its size differs.
    auto* view = static_cast<unsigned char*>(platformMapSharedBlock(platformOpenSharedBlock(name, 16, &status)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(status, SharedBlockCreated);
    // The parent has put 0x77 in this byte before starting the child.
    EXPECT_EQ(view[0], 0);
}

// Lists the names in /dev/shm, where POSIX shared memory shows up on Linux. With the error code
// passed, a folder that cannot be opened gives an empty list instead of an exception.
std::vector<std::string> shmEntries() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(SharedBlocks, InvisibleToAnotherProcessAndLeavesNoFile) {
    const std::string name = blockName("private");
    // Kept for the count below. The search by name would miss an entry made under some other name,
    // while the count would show it.
    const auto shmBefore = shmEntries();
    auto* view = static_cast<unsigned char*>(platformMapSharedBlock(platformOpenSharedBlock(name.c_str(), 16, nullptr)));
    ASSERT_NE(view, nullptr);
    view[0] = 0x77;
    for (const std::string& entry : shmEntries()) EXPECT_EQ(entry.find("SharedBlocksTest"), std::string::npos) << entry;
    EXPECT_EQ(shmEntries().size(), shmBefore.size());

    // The same test program, started afresh, runs only the child's test.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // A forked child alone would still hold a copy of the parent's memory, blocks included. The
    // exec that follows replaces it, so the child's program starts with nothing.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so only the child's environment changes.
        setenv("SHARED_BLOCK_CHILD_NAME", name.c_str(), 1);
        execl(self.c_str(), self.c_str(), "--gtest_filter=SharedBlocksChild.*", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers copied from
        // the parent or flushing its buffered output a second time, and 127 makes the parent's
        // check fail.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself and not by a signal, so
    // this is asked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process found the block already there";
    // Whatever the child did with its own block of this name has not reached the parent's.
    EXPECT_EQ(view[0], 0x77);
    EXPECT_EQ(platformUnmapSharedBlock(view), 0);
}

}  // namespace
