#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads a sweep's wide steps share. Run(job) calls job(t) for t = 0 .. Ready() - 1, the
// caller's own thread as t = 0, and returns once every call has returned, rethrowing the first
// exception one of them threw. The other threads start at the first Run (or Ready) and end with
// the team; where the system gives fewer threads than asked, the team works with those it got.
//
//   SweepTeam(1).Run(job)  -> job(0), on the caller's thread, nothing started
//   SweepTeam(2).Run(job)  -> job(0) here and job(1) on a second thread, both finished
class SweepTeam {
  public:
    // 0 (or less): one a core.
    explicit SweepTeam(int threads)
        : threads_(threads > 0
                       ? threads
                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {}
    ~SweepTeam();
    SweepTeam(const SweepTeam&) = delete;
    SweepTeam& operator=(const SweepTeam&) = delete;

    // The threads started, and how many there are: what Run will call job for.
    int Ready();
    void Run(const std::function<void(int)>& job);
    // As Run, on the first `threads` only (at most Ready()): job(t) for t < threads.
    void Run(int threads, const std::function<void(int)>& job);

  private:
    void Work(int thread);

    int threads_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<std::uint64_t> round_ = 0;  // changed under the mutex, watched without it
    std::atomic<int> running_ = 0;
    bool quit_ = false;
    std::exception_ptr error_;
};
