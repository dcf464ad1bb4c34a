/*
 * Hands numbered tasks to a fixed set of waiting threads, with the calling thread working beside
 * them. run() publishes a round under mutex_, threads waiting in serve() notice the new round
 * number, and caller and helpers draw task numbers from next_ in take() until none is left. take()
 * lets go of mutex_ while a job runs, so jobs overlap but the counters do not.
 */
#include "host/render/workers.h"

#include <algorithm>
#include <cstring>

namespace host::render {

Workers::Workers(size_t count) {
    threads_.reserve(count);
    for (size_t t = 0; t < count; ++t) threads_.emplace_back([this, t] { serve(t + 1); });
}

Workers::~Workers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void Workers::take(std::unique_lock<std::mutex>& lock, size_t worker) {
    while (next_ < tasks_) {
        const size_t task = next_++;
        const auto* job = job_;
        lock.unlock();
        (*job)(task, worker);
        lock.lock();
    }
}

void Workers::serve(size_t worker) {
    unsigned long long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (round_ != seen && worker <= helpers_); });
        if (stopping_) return;
        seen = round_;
        ++busy_;
        take(lock, worker);
        // busy_ counts the helpers inside take(); run() waits for it to reach 0, so the job it
        // points to outlives its last call.
        if (--busy_ == 0) done_.notify_all();
    }
}

Workers& Workers::shared() {
    // hardware_concurrency() may return 0; the max() then gives no threads instead of a
    // wrapped-round count, and the caller does all the work.
    static Workers workers(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return workers;
}

size_t Workers::pieceRows(size_t count, size_t bytesPerRow, int threads) {
    // Pieces of about this many bytes; fewer bytes than two pieces are moved
    // alone.
    constexpr size_t kPieceBytes = 512 * 1024;
    if (threads <= 1 || count * bytesPerRow < 2 * kPieceBytes) return 0;
    // Rows of 7680 bytes make pieces of 524288 / 7680 = 68 rows, so 1080 such rows go out as 16
    // pieces.
    return std::max<size_t>(1, kPieceBytes / std::max<size_t>(bytesPerRow, 1));
}

void Workers::copyRows(const uint8_t* from, size_t fromStride, uint8_t* to, size_t toStride, size_t rows, size_t bytes,
                       int threads) {
    if (threads <= 0) threads = int(shared().count() + 1);
    forRows(rows, bytes, threads, [&](size_t first, size_t end) {
        for (size_t y = first; y < end; ++y) std::memcpy(to + y * toStride, from + y * fromStride, bytes);
    });
}

void Workers::run(size_t tasks, size_t helpers, const std::function<void(size_t, size_t)>& job) {
    if (tasks == 0) return;
    std::lock_guard turn(turn_);
    std::unique_lock lock(mutex_);
    job_ = &job;
    tasks_ = tasks;
    next_ = 0;
    helpers_ = helpers < threads_.size() ? helpers : threads_.size();
    ++round_;
    if (helpers_ > 0) {
        lock.unlock();
        wake_.notify_all();
        lock.lock();
    }
    take(lock, 0);
    // Every task is taken; wait for the helpers still running one. A helper
    // that wakes after this finds nothing left to take.
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
    tasks_ = next_ = 0;
}

}  // namespace host::render
