// The main job end to end as a user runs it: `panelhost render
// panels/airliner.cfg --scenario scenarios/default.scn --out DIR`, the
// airliner flown through the default scenario with its snapshots written as
// PNG, from the program's start to its exit (loading the plug-ins, the
// frames, the pictures). Each run is a new process; the median of the runs
// is reported, the machine being shared.
//
//   MainJob   seconds a run; vs_before is 1.07 s (the same job measured
//             before the renderer kept layers, item images and threads)
//             over it (target: at least 4).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kBeforeSeconds = 1.07;

// Runs the program with its output thrown away; true when it exits with 0.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void MainJob(benchmark::State& state) {
    const std::string out = (std::filesystem::temp_directory_path() / "main_job_bench").string();
    const std::vector<std::string> args = {PANELHOST, "render", std::string(PANEL_SOURCE_DIR) + "/panels/airliner.cfg",
                                           "--scenario", std::string(PANEL_SOURCE_DIR) + "/scenarios/default.scn",
                                           "--out", out};
    double seconds = 0;
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::remove_all(out, ec);
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = run(args);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ok) return state.SkipWithError("panelhost render failed");
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["vs_before"] = kBeforeSeconds / (seconds / double(state.iterations()));
}
BENCHMARK(MainJob)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
