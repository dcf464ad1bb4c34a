// A few threads kept for the canvas's drawing, so that handing them work
// costs a wake-up rather than a thread's start.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host::render {

class Workers {
public:
    // `count` threads besides the caller's.
    explicit Workers(size_t count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    size_t count() const { return threads_.size(); }

    // Runs job(task, worker) for every task from 0 to tasks - 1, taken in
    // turn by the caller (worker 0) and the first `helpers` threads
    // (workers 1 to helpers); returns when every task is done. Callers on
    // other threads wait for their turn; a job must not call run() itself.
    void run(size_t tasks, size_t helpers, const std::function<void(size_t task, size_t worker)>& job);

    // The threads the canvases of this process share: one fewer than the
    // machine's cores, started when first asked for.
    static Workers& shared();

    // Copies `rows` rows of `bytes` bytes each, rows `fromStride` and
    // `toStride` bytes apart, shared out as forRows() does; `threads` 0 for
    // every shared thread.
    static void copyRows(const uint8_t* from, size_t fromStride, uint8_t* to, size_t toStride, size_t rows,
                         size_t bytes, int threads = 0);

    // Runs rows(first, end) over rows 0 to count - 1 of `bytesPerRow` bytes
    // each: on the caller's thread alone for a few, in pieces shared with at
    // most `threads` - 1 of the shared threads for megabytes (copies and
    // fills of whole pictures, whose fresh pages cost the system time best
    // spent on several cores). Not from within a job of run().
    template <class Rows>
    static void forRows(size_t count, size_t bytesPerRow, int threads, Rows&& rows) {
        const size_t piece = pieceRows(count, bytesPerRow, threads);
        if (piece == 0) {
            if (count > 0) rows(size_t(0), count);
            return;
        }
        const size_t pieces = (count + piece - 1) / piece;
        Workers& workers = shared();
        workers.run(pieces, std::min({size_t(threads - 1), workers.count(), pieces - 1}), [&](size_t p, size_t) {
            rows(p * piece, std::min(count, (p + 1) * piece));
        });
    }

private:
    // The rows of a piece forRows() shares out, or 0 to move them alone.
    static size_t pieceRows(size_t count, size_t bytesPerRow, int threads);
    void serve(size_t worker);
    // Runs tasks until none is left; the lock is held between them.
    void take(std::unique_lock<std::mutex>& lock, size_t worker);

    std::mutex turn_;   // one caller's round at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(size_t, size_t)>* job_ = nullptr;
    size_t tasks_ = 0, next_ = 0, helpers_ = 0, busy_ = 0;
    unsigned long long round_ = 0;
    bool stopping_ = false;
};

}  // namespace host::render
