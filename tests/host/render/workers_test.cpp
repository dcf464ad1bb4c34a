// The canvas's helper threads: every task of a round runs once, whatever
// the count of helpers asked for, round after round.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "host/render/workers.h"

namespace {

TEST(Workers, EveryTaskRunsOnceOnTheCallerAndTheHelpersAsked) {
    host::render::Workers workers(3);
    ASSERT_EQ(workers.count(), 3u);
    for (size_t round = 0; round < 200; ++round) {
        const size_t tasks = round % 17, helpers = round % 5;   // 4 helpers asked of 3: all 3
        std::vector<std::atomic<int>> runs(tasks);
        std::atomic<size_t> highest{0};
        workers.run(tasks, helpers, [&](size_t task, size_t worker) {
            ++runs[task];
            size_t seen = highest.load();
            while (worker > seen && !highest.compare_exchange_weak(seen, worker)) {
            }
        });
        for (size_t t = 0; t < tasks; ++t) ASSERT_EQ(runs[t].load(), 1) << "round " << round << ", task " << t;
        ASSERT_LE(highest.load(), std::min<size_t>(helpers, 3)) << "round " << round;
    }
}

TEST(Workers, WithoutHelpersTheCallerRunsEverything) {
    host::render::Workers none(0);
    int ran = 0;
    none.run(5, 2, [&](size_t, size_t worker) {
        EXPECT_EQ(worker, 0u);
        ++ran;
    });
    EXPECT_EQ(ran, 5);
}

}  // namespace
