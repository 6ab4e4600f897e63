#include "Sampler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double Z95 = 1.959963984540054;
constexpr double PlainShare = 0.5;         // of the rest's samples, the plain ones
constexpr std::int64_t BatchSize = 256;    // samples a batch: one generator, one thread
constexpr std::int64_t MinSamples = 1024;  // a stratum's least, before its spread is believed

enum class Stratum { Cuts, Rest, Plain };

// One stratum's sums: of the values, their squares, how many, how many rare ones (a value off the
// stratum's usual one), and the work (links drawn) they cost, which plans how rounds are shared.
struct Tally {
    long double sum = 0, squares = 0;
    std::int64_t n = 0, rare = 0;
    double work = 0;

    void Add(long double value, bool isRare, double cost) {
        sum += value, squares += value * value, ++n, work += cost;
        rare += isRare;
    }
    void Add(const Tally& other) {
        sum += other.sum, squares += other.squares, n += other.n, rare += other.rare;
        work += other.work;
    }
    long double Mean() const { return n > 0 ? sum / static_cast<long double>(n) : 0; }
    // The variance of one sample.
    long double Variance() const {
        if (n < 2) return 0;
        const long double mean = Mean();
        return std::max<long double>(0, (squares - mean * sum) / static_cast<long double>(n - 1));
    }
};

// Below this many rare values a stratum's spread is not believed: the rare values it has not yet
// seen may move its mean by up to their size times their possible rate.
constexpr std::int64_t FewRare = 10;

// The 95 % upper bound of a Poisson count for k = 0..FewRare - 1 seen (the rule of three at 0).
constexpr double RareBound[FewRare] = {3.00,  4.74,  6.30,  7.75,  9.15,
                                       10.51, 11.84, 13.15, 14.43, 15.71};

struct Workspace {
    explicit Workspace(const DualMultigraph& graph)
        : marks(graph.links.size()),
          parent(static_cast<std::size_t>(graph.vertices)),
          stamp(parent.size(), 0) {}
    LinkMarks marks;
    std::vector<int> failed, walk;
    std::vector<int> parent;
    std::vector<std::uint32_t> stamp;
    std::uint32_t now = 0;
};

// Whether the failed links' dual edges hold a cycle: whether the network has fallen apart.
bool FallsApart(const DualMultigraph& graph, const std::vector<int>& failed, Workspace& work) {
    if (++work.now == 0) std::fill(work.stamp.begin(), work.stamp.end(), 0), work.now = 1;
    auto root = [&](int v) {
        const auto at = static_cast<std::size_t>(v);
        if (work.stamp[at] != work.now) {
            work.stamp[at] = work.now, work.parent[at] = v;
            return v;
        }
        while (work.parent[static_cast<std::size_t>(v)] != v) {
            int& up = work.parent[static_cast<std::size_t>(v)];
            up = work.parent[static_cast<std::size_t>(up)];
            v = up;
        }
        return v;
    };
    for (const int link : failed) {
        const DualEdge& end = graph.links[static_cast<std::size_t>(link)];
        const int ra = root(end.a), rb = root(end.b);
        if (ra == rb) return true;  // a loop, or the link closes a cycle
        work.parent[static_cast<std::size_t>(ra)] = rb;
    }
    return false;
}

// What one run samples at one p.
struct Run {
    const SampleModel& model;
    double p;
    long double cutWeight;   // sum of p^k over the listed cuts
    long double walkWeight;  // walks times p^(their length)

    void Fail(SampleRandom& random, Workspace& work) const {
        FailEach(static_cast<std::int64_t>(model.Links().links.size()), p, random, [&](int link) {
            if (work.marks.Mark(link)) work.failed.push_back(link);
        });
    }

    // One sample of `stratum`: its value, whether it is rare, and what it cost in links.
    long double Sample(Stratum stratum, SampleRandom& random, Workspace& work, bool& rare,
                       double& cost) const {
        work.marks.Clear();
        work.failed.clear();
        const DualMultigraph& links = model.Links();
        long double value = 0;
        switch (stratum) {
            case Stratum::Cuts: {
                for (const int link : model.Cuts().Draw(p, random))
                    if (work.marks.Mark(link)) work.failed.push_back(link);
                Fail(random, work);
                const int failedCuts = model.Cuts().CountFailed(work.failed, work.marks);
                value = cutWeight / failedCuts;
                rare = failedCuts > 1;
                break;
            }
            case Stratum::Rest: {
                if (Uniform01(random) > PlainShare) {
                    model.Walks().Draw(random, work.walk);
                    for (const int link : work.walk)
                        if (work.marks.Mark(link)) work.failed.push_back(link);
                }
                Fail(random, work);
                if (FallsApart(links, work.failed, work) &&
                    model.Cuts().CountFailed(work.failed, work.marks) == 0) {
                    // Every failed walk has Length() links here: a shorter cycle would be listed.
                    const long double walks = model.Walks().CountWithin(links, work.failed);
                    value = 1 / (PlainShare + (1 - PlainShare) * walks / walkWeight);
                }
                rare = value != 0;
                break;
            }
            case Stratum::Plain:
                Fail(random, work);
                value = FallsApart(links, work.failed, work) ? 1 : 0;
                rare = value != 0;
                break;
        }
        cost = static_cast<double>(work.failed.size()) + 1;
        return value;
    }
};

struct Batch {
    Stratum stratum;
    std::int64_t samples;
    std::uint64_t index;  // over the whole run: seeds its generator
};

struct Estimate {
    long double U = 0, below = 0, above = 0;  // U - below .. U + above
};

class Engine {
  public:
    Engine(const Run& run, const SampleOptions& options, std::vector<Stratum> strata)
        : run_(run), options_(options), strata_(std::move(strata)), tallies_(strata_.size()) {
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        // More threads than cores only cost memory: each has its own marks of every link.
        threads_ = std::min(options.threads > 0 ? options.threads : cores, 4 * cores);
        for (int t = 0; t < threads_; ++t) work_.emplace_back(run.model.Links());
        deadline_ = start_ + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(options.timeLimit));
    }

    SampledU Go() {
        SampledU result;
        std::vector<std::int64_t> next(strata_.size(), MinSamples);
        while (true) {
            const bool whole = RunRound(next, result.samples);
            const Estimate estimate = Current();
            result.U = estimate.U;
            result.low = std::max<long double>(0, estimate.U - estimate.below);
            result.high = std::min<long double>(1, estimate.U + estimate.above);
            result.samples = 0;
            for (const Tally& tally : tallies_) result.samples += tally.n;
            if (!whole) {
                result.stop = Interrupted() ? SampledU::Stop::Stopped : SampledU::Stop::TimeLimit;
                break;
            }
            if (Enough(estimate)) {
                result.stop = SampledU::Stop::RelError;
                break;
            }
            next = Plan(estimate);
        }
        result.seconds = Seconds();
        return result;
    }

  private:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    bool Interrupted() const { return options_.stop && options_.stop->load(); }
    bool Over() const { return Interrupted() || Clock::now() >= deadline_; }

    // One thread's share of a round: batches taken in turn until none is left or time is up.
    void Work(const std::vector<Batch>& batches, std::vector<Tally>& results,
              std::vector<char>& done, std::atomic<std::size_t>& taken,
              std::atomic<std::int64_t>& progress, Workspace& work) const {
        for (std::size_t b; (b = taken++) < batches.size();) {
            const Batch& batch = batches[b];
            SampleRandom random = BatchRandom(options_.seed, batch.index);
            Tally tally;
            bool cut = false;
            for (std::int64_t s = 0; s < batch.samples; ++s) {
                if ((s & 15) == 0 && Over()) {
                    cut = true;
                    break;
                }
                double cost = 0;
                bool rare = false;
                const long double value = run_.Sample(batch.stratum, random, work, rare, cost);
                tally.Add(value, rare, cost);
            }
            if (cut) break;
            results[b] = tally, done[b] = 1;
            progress += batch.samples;
        }
    }

    // Runs the batches for `samples` more of each stratum on every thread; false when the time
    // limit or a stop cut it short (the batches done still count).
    bool RunRound(const std::vector<std::int64_t>& samples, std::int64_t before) {
        std::vector<Batch> batches;
        for (std::size_t k = 0; k < strata_.size(); ++k)
            for (std::int64_t left = samples[k]; left > 0; left -= BatchSize)
                batches.push_back({strata_[k], std::min(left, BatchSize), batchIndex_++});
        std::vector<Tally> results(batches.size());
        std::vector<char> done(batches.size(), 0);
        std::atomic<std::size_t> taken{0};
        std::size_t finished = 0;
        std::mutex mutex;
        std::condition_variable allDone;
        std::atomic<std::int64_t> progress{0};
        std::exception_ptr failure;  // out of memory, say: ends the run once every thread is back
        auto worker = [&](Workspace& work) {
            try {
                Work(batches, results, done, taken, progress, work);
            } catch (...) {
                std::lock_guard lock(mutex);
                failure = std::current_exception();
                taken = batches.size();
            }
            std::lock_guard lock(mutex);
            ++finished;
            allDone.notify_one();
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < threads_; ++t)
            threads.emplace_back(worker, std::ref(work_[static_cast<std::size_t>(t)]));
        {
            std::unique_lock lock(mutex);
            while (!allDone.wait_for(lock, std::chrono::milliseconds(500),
                                     [&] { return finished == threads.size(); }))
                if (options_.progress) {
                    lock.unlock();
                    options_.progress({before + progress.load(), halfWidth_, Seconds()});
                    lock.lock();
                }
        }
        for (std::thread& thread : threads) thread.join();
        if (failure) std::rethrow_exception(failure);
        bool whole = true;
        for (std::size_t b = 0; b < batches.size(); ++b) {  // in order: the same sums every run
            if (!done[b]) {
                whole = false;
                continue;
            }
            const auto stratum = static_cast<std::size_t>(
                std::find(strata_.begin(), strata_.end(), batches[b].stratum) - strata_.begin());
            tallies_[stratum].Add(results[b]);
        }
        return whole;
    }

    // How far a stratum's rare values may move its mean: a cut sample's value is the cuts' weight
    // less up to all of it; the rest's is at most the mixture's weight of a cycle of walks
    // (each such cycle holds at least 2 x Length() of them); a plain one's is 1.
    long double RareSize(Stratum stratum) const {
        switch (stratum) {
            case Stratum::Cuts: return run_.cutWeight;
            case Stratum::Rest:
                return std::min<long double>(
                    1 / PlainShare,
                    run_.walkWeight / ((1 - PlainShare) * 2 * run_.model.Walks().Length()));
            case Stratum::Plain: return 1;
        }
        return 1;
    }

    // What the rare values not yet seen may hide, for a stratum with few of them.
    long double Unseen(std::size_t k) const { return Unseen(k, tallies_[k].rare); }
    long double Unseen(std::size_t k, std::int64_t rare) const {
        const Tally& tally = tallies_[k];
        if (rare >= FewRare || tally.n == 0) return 0;
        return RareSize(strata_[k]) * (RareBound[rare] - static_cast<double>(rare)) /
               static_cast<long double>(tally.n);
    }

    Estimate Current() {
        Estimate estimate;
        long double variance = 0, below = 0, above = 0;
        for (std::size_t k = 0; k < strata_.size(); ++k) {
            const Tally& tally = tallies_[k];
            if (tally.n == 0) continue;
            estimate.U += tally.Mean();
            variance += tally.Variance() / static_cast<long double>(tally.n);
            // Unseen cut overlaps lower U; unseen hits of the rest or of plain samples raise it.
            (strata_[k] == Stratum::Cuts ? below : above) += Unseen(k);
            if (strata_[k] == Stratum::Plain) below += Unseen(k, tally.n - tally.rare);  // U near 1
        }
        const long double spread = Z95 * std::sqrt(variance);
        estimate.below = spread + below;
        estimate.above = spread + above;
        halfWidth_ = estimate.U > 0
                         ? static_cast<double>((estimate.below + estimate.above) / (2 * estimate.U))
                         : 0;
        return estimate;
    }

    bool Enough(const Estimate& estimate) const {
        for (const Tally& tally : tallies_)
            if (tally.n < MinSamples) return false;
        return estimate.U > 0 &&
               estimate.below + estimate.above <= 2 * options_.relError * estimate.U;
    }

    // How many more of each stratum the next round takes: enough, by what is known so far, for
    // the interval to close, the strata shared by their spread and their cost (Neyman), at most
    // four times what each has had.
    std::vector<std::int64_t> Plan(const Estimate& estimate) const {
        const long double target = options_.relError * estimate.U;
        std::vector<long double> needed(strata_.size(), 0);
        long double spread = 0;  // the sum of sqrt(variance x cost)
        long double share = target;
        for (std::size_t k = 0; k < strata_.size(); ++k) {
            const Tally& tally = tallies_[k];
            if (tally.rare < FewRare) {  // a quarter of the width for what may be unseen
                needed[k] = Unseen(k) * static_cast<long double>(tally.n) / (target / 4);
                share -= target / 4;
            }
            const long double cost = tally.work / static_cast<double>(tally.n);
            spread += std::sqrt(tally.Variance() * cost);
        }
        const long double allowed = share / Z95;
        for (std::size_t k = 0; k < strata_.size(); ++k) {
            const Tally& tally = tallies_[k];
            if (allowed <= 0) continue;
            const long double cost = tally.work / static_cast<double>(tally.n);
            needed[k] = std::max(needed[k],
                                 std::sqrt(tally.Variance() / cost) * spread / (allowed * allowed));
        }
        std::vector<std::int64_t> more(strata_.size());
        bool any = false;
        for (std::size_t k = 0; k < strata_.size(); ++k) {
            const auto n = static_cast<long double>(tallies_[k].n);
            const long double wanted = std::min(needed[k] * 1.1L, 5 * n) - n;
            more[k] = wanted > 0 ? static_cast<std::int64_t>(std::ceil(wanted)) : 0;
            if (tallies_[k].n < MinSamples) more[k] = std::max(more[k], MinSamples - tallies_[k].n);
            any = any || more[k] > 0;
        }
        if (!any)  // each stratum is enough on its own, not yet together
            for (std::size_t k = 0; k < strata_.size(); ++k) more[k] = tallies_[k].n / 4 + 1;
        return more;
    }

    const Run& run_;
    const SampleOptions& options_;
    std::vector<Stratum> strata_;
    std::vector<Tally> tallies_;
    std::vector<Workspace> work_;
    int threads_ = 1;
    std::uint64_t batchIndex_ = 0;
    double halfWidth_ = 0;
    Clock::time_point start_ = Clock::now(), deadline_;
};

}  // namespace

SampleModel::SampleModel(const SweepGraph& graph, std::size_t maxListed) {
    auto spread = SpreadLinks(graph);
    if (!spread)
        throw SampleTooLarge("the network has " + std::to_string(graph.Links()) +
                             " links; sampling takes at most " + std::to_string(MaxSampledLinks));
    links_ = std::move(*spread);
    cuts_ = std::make_unique<CutFamily>(links_, maxListed);
    walks_ = std::make_unique<WalkFamily>(links_, cuts_->Longest() + 1);
}

double SampledU::HalfWidth() const {
    return U > 0 ? static_cast<double>((high - low) / (2 * U)) : 0;
}

SampledU SampleUnreliability(const SampleModel& model, long double p,
                             const SampleOptions& options) {
    const auto start = Clock::now();
    SampledU exact;
    exact.stop = SampledU::Stop::Exact;
    exact.estimator = SampledU::Estimator::None;
    const CutFamily& cuts = model.Cuts();
    const WalkFamily& walks = model.Walks();
    if (model.Links().links.empty() || (cuts.Count() == 0 && walks.Count() == 0)) return exact;
    if (p >= 1) {
        exact.U = exact.low = exact.high = 1;
        return exact;
    }
    const Run run{model, static_cast<double>(p), cuts.Weight(p),
                  walks.Count() * std::pow(p, walks.Length())};
    if (run.cutWeight == 0 && run.walkWeight == 0) {  // below the smallest long double
        SampledU none;
        none.stop = SampledU::Stop::RelError;
        none.estimator = SampledU::Estimator::None;
        return none;
    }
    std::vector<Stratum> strata;
    SampledU::Estimator estimator = SampledU::Estimator::Cuts;
    if (run.cutWeight >= 0.5L) {
        strata = {Stratum::Plain};
        estimator = SampledU::Estimator::Plain;
    } else {
        if (cuts.Count() > 0) strata.push_back(Stratum::Cuts);
        if (walks.Count() > 0) strata.push_back(Stratum::Rest);
    }
    Engine engine(run, options, strata);
    SampledU result = engine.Go();
    result.estimator = estimator;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

std::string StopText(SampledU::Stop stop) {
    switch (stop) {
        case SampledU::Stop::RelError: return "relative error";
        case SampledU::Stop::TimeLimit: return "time limit";
        case SampledU::Stop::Stopped: return "stopped";
        case SampledU::Stop::Exact: return "exact";
    }
    return {};
}
