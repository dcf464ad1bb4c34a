// Plug-ins that misbehave in `panelhost render` beside a good gauge: each run
// ends with a message naming the plug-in, its gauge, the routine and the
// panel line, and the failing status; damaged copies of real plug-ins end in
// a refusal or a clean run, never in a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

struct Outcome {
    bool signalled = false;
    int status = -1;
    std::string output;   // stdout and stderr together
};

Outcome panelhost(const std::string& arguments) {
    Outcome run;
    const std::string command = std::string(PANELHOST) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // The shell reports a child killed by a signal as 128 + the signal.
    run.signalled = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A panel with `module` (gauge `gauge`) on line 3 and the altimeter beside it.
std::string writePanel(const TempFolder& folder, const std::string& module, const std::string& gauge) {
    return folder.write("test_panel.cfg", "[Window00]\nsize_mm=400,200\ngauge00=" + module + "!" + gauge +
                                              ", 0, 0, 200\n"
                                              "gauge01=TALMIR-ZUNDA-Altimeter-2k2-v1s!TALMIR-ZUNDA-Altimeter-2k2-v1s, "
                                              "200, 0, 200\n");
}

std::string folderOf(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

TEST(PluginFailure, AMisbehavingRoutineIsNamedAndFailsTheRun) {
    struct Case {
        const char* fixture;
        const char* options;
        const char* happened;
    } cases[] = {
        {"misbehave_crash", "", "crashed (Segmentation fault)"},
        {"misbehave_abort", "", "crashed (Aborted)"},
        {"misbehave_loop", "--watchdog 0.5", "did not return within 500 ms"},
        {"misbehave_exit", "", "called exit()"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string panel = writePanel(folder, c.fixture, "Fixture");
        const Outcome run = panelhost("render " + panel + " --frames 3 " + c.options + " --out " + folder.path() +
                                      " --gauges " + folderOf(fixturePath(c.fixture)) + " --gauges " +
                                      folderOf(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s")));
        EXPECT_FALSE(run.signalled) << c.fixture << ": " << run.output;
        EXPECT_EQ(run.status, 3) << c.fixture << ": " << run.output;
        const std::string message = "panelhost: plug-in " + std::string(c.fixture) + ".gauge " + c.happened +
                                    " in the update routine of gauge \"Fixture\" (" + panel + ":3)";
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

// Copies of two real plug-ins (a version-610 gauge and the version-700 jet
// module) with one to six bits flipped each, as a damaged download leaves
// them, rendered beside a good gauge.
TEST(PluginFailure, FlippedCopiesAreRefusedOrRunNeverSignal) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer poisons the gaps between a module's globals, which a
    // damaged pointer may reach while staying inside the module's own
    // segments: there the host's reads are sound but reported.
    GTEST_SKIP() << "not under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
#endif
    struct Subject {
        const char* module;
        const char* gauge;
    } subjects[] = {
        {"TALMIR-ZUNDA-Attitude-2k2-v1s", "TALMIR-ZUNDA-Attitude-2k2-v1s"},
        {"vesper_jet", "Attitude"},
    };
    constexpr int kCopies = 120;
    std::mt19937 random(20261231);
    for (const Subject& subject : subjects) {
        std::ifstream in(gaugePath(subject.module), std::ios::binary);
        const std::vector<char> original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(original.empty()) << subject.module;
        TempFolder folder;
        const std::string panel = writePanel(folder, subject.module, subject.gauge);
        const std::string copy = folder / (std::string(subject.module) + ".gauge");
        const std::string render = "render " + panel + " --frames 2 --out " + folder.path() + " --gauges " +
                                   folderOf(gaugePath(subject.module));
        // The undamaged copy runs clean.
        std::ofstream(copy, std::ios::binary).write(original.data(), std::streamsize(original.size()));
        const Outcome clean = panelhost(render);
        ASSERT_EQ(clean.status, 0) << clean.output;
        int refused = 0, failed = 0;
        for (int n = 0; n < kCopies; ++n) {
            std::vector<char> bytes = original;
            const int flips = 1 + int(random() % 6);
            for (int f = 0; f < flips; ++f) bytes[random() % bytes.size()] ^= char(1 << (random() % 8));
            std::ofstream(copy, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
            const Outcome run = panelhost(render);
            ASSERT_FALSE(run.signalled) << subject.module << " copy " << n << ": " << run.output;
            // 0: it ran; 1: refused with an error line; 3: its code failed and was named.
            ASSERT_TRUE(run.status == 0 || run.status == 1 || run.status == 3)
                << subject.module << " copy " << n << ": status " << run.status << ": " << run.output;
            if (run.status == 1) {
                ++refused;
                EXPECT_NE(run.output.find("error: "), std::string::npos) << run.output;
            }
            if (run.status == 3) {
                ++failed;
                EXPECT_NE(run.output.find("panelhost: plug-in "), std::string::npos) << run.output;
            }
        }
        std::printf("%s: %d copies, %d refused, %d stopped naming the plug-in\n", subject.module, kCopies, refused,
                    failed);
    }
}

}  // namespace
