/*
 * Runs one job on several threads at once, the caller being thread 0, and returns once all are
 * done. Run publishes the job under mutex_ and raises round_; each worker sees a round it has not
 * taken, runs the job and lowers running_, and the last one wakes the caller.
 */
#include "SweepTeam.h"

#include <algorithm>
#include <system_error>

SweepTeam::~SweepTeam() {
    {
        // Set under the lock, so that no worker can miss the wake-up between testing quit_ and
        // falling asleep.
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

namespace {

// A wide step's passes follow each other within microseconds: waiting a moment before sleeping
// spares each hand-over a wake-up.
template <class Ready>
void Spin(Ready&& ready) {
    for (int k = 0; k < 20000 && !ready(); ++k) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

}  // namespace

void SweepTeam::Run(const std::function<void(int)>& job) {
    Run(threads_, job);
}

int SweepTeam::Ready() {
    if (threads_ > 1 && workers_.empty()) {
        try {
            for (int t = 1; t < threads_; ++t) workers_.emplace_back(&SweepTeam::Work, this, t);
        } catch (const std::system_error&) {
            // Keeps the workers that did start: if the fourth of seven fails, threads_ becomes 4.
            threads_ = static_cast<int>(workers_.size()) + 1;
        }
    }
    return threads_;
}

void SweepTeam::Run(int threads, const std::function<void(int)>& job) {
    threads = std::min(threads, Ready());
    if (threads <= 1) {
        job(0);
        return;
    }
    // Every worker wakes and is counted in each round, so those past the number asked for get a
    // call that does nothing.
    const std::function<void(int)> some = [&](int thread) {
        if (thread < threads) job(thread);
    };
    {
        const std::lock_guard lock(mutex_);
        job_ = threads < threads_ ? &some : &job;
        running_ = threads_ - 1;
        error_ = nullptr;
        ++round_;
    }
    start_.notify_all();
    std::exception_ptr mine;
    try {
        job(0);
    } catch (...) {
        // Held until the workers finish, since they still use the job and this frame's locals.
        mine = std::current_exception();
    }
    Spin([&] { return running_.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0; });
    if (mine) std::rethrow_exception(mine);
    if (error_) std::rethrow_exception(error_);
}

void SweepTeam::Work(int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        Spin([&] { return round_.load(std::memory_order_acquire) != seen; });
        {
            std::unique_lock lock(mutex_);
            // The spin may have run out, so this wait alone decides.
            start_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
            job = job_;
        }
        std::exception_ptr error;
        try {
            (*job)(thread);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        if (error && !error_) error_ = error;
        if (--running_ == 0) done_.notify_one();
    }
}
