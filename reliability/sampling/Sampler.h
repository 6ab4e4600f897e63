#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "CutFamily.h"
#include "DualMultigraph.h"
#include "Limits.h"
#include "SweepGraph.h"
#include "WalkFamily.h"

// U(p) sampled, with its 95 % interval, for networks too wide for the exact sweep.
//
// U is split in two. The failure of some listed short cut (CutFamily: every dual cycle up to
// L links) is estimated as a union of events, in the manner of Karp and Luby: a sample has one
// cut failed, drawn in proportion to its probability p^k, the rest of the links fail on their own,
// and the sample's value is the sum of p^k over the cuts divided by how many of them it fails.
// The rest of U (a longer cut fails while no listed one does) is drawn from an even mixture of
// plain samples and samples with a walk of L + 1 links failed (WalkFamily), each weighted by its
// likelihood. Both parts keep a bounded relative error as p -> 0: their variance shrinks with U².
// Where the listed cuts' union bound is 1/2 or more, U is not rare and plain samples alone serve.
//
//   house at p = 0.1, seed 1      -> U = 0.04185 in [0.04156, 0.04215]; the sweep gives 0.042094
//   300 x 300 grid at p = 1e-4    -> U ≈ 4.0e-8, the 1 % interval after a few thousand samples

class SampleTooLarge : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a run samples from, built once for every p: the links, the short cuts and the walks.
class SampleModel {
  public:
    // Throws SampleTooLarge past MaxSampledLinks.
    explicit SampleModel(const SweepGraph& graph, std::size_t maxListed = MaxSampledCutLinks);

    const DualMultigraph& Links() const { return links_; }
    const CutFamily& Cuts() const { return *cuts_; }
    const WalkFamily& Walks() const { return *walks_; }

  private:
    DualMultigraph links_;
    std::unique_ptr<CutFamily> cuts_;
    std::unique_ptr<WalkFamily> walks_;
};

struct SampleProgress {
    std::int64_t samples = 0;
    double halfWidth = 0;  // relative to U, of the last complete round; 0 before one
    double seconds = 0;
};

struct SampleOptions {
    double relError = DefaultRelError;  // the 95 % interval's half-width relative to U
    double timeLimit = ToolSampleSeconds;
    std::uint64_t seed = DefaultSeed;
    int threads = 0;  // 0: every core
    const std::atomic<bool>* stop = nullptr;
    // Called on the calling thread about twice a second while the run lasts.
    std::function<void(const SampleProgress&)> progress;
};

struct SampledU {
    long double U = 0, low = 0, high = 0;  // the 95 % interval [low, high]
    std::int64_t samples = 0;
    // Exact: p = 1 or a network that cannot fall apart, no sample needed.
    enum class Stop { RelError, TimeLimit, Stopped, Exact } stop = Stop::RelError;
    enum class Estimator { Cuts, Plain, None } estimator = Estimator::Cuts;
    double seconds = 0;

    double HalfWidth() const;  // relative to U: (high - low) / 2U
};

// U at p (0 < p <= 1) until the interval's half-width is within relError of U, the time limit
// passes or `stop` is set. The same seed gives the same U whatever the number of threads, unless
// the time limit or `stop` ends the run. With no sample done in time, samples = 0 and U = 0.
SampledU SampleUnreliability(const SampleModel& model, long double p,
                             const SampleOptions& options = {});

// "relative error", "time limit", "stopped", "exact".
std::string StopText(SampledU::Stop stop);
