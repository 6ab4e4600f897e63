#pragma once

#include <span>
#include <vector>

#include "RiskGroups.h"
#include "Sampler.h"
#include "SweepGraph.h"

// U sampled over a network's own links (LinksGraph), each failing with its own p, where the
// sweep of its own links does not fit: plain samples, every link drawn, the network checked by
// union-find (with `terminals`, by node, whether they are all joined). The interval is Wilson's 95
// % score interval, which stays wide until failures have been seen: no narrow interval before the
// rare events have shown themselves. The same seed gives the same U whatever the number of threads,
// unless the time limit or `stop` ends the run.
//
//   the triangle, links at 0.1, 0.2, 0.3 -> U near 0.098, its interval about it
//   a link at p = 0 everywhere           -> U = 0 exactly (no sample needed)
SampledU SampleLinks(const SweepGraph& links, std::span<const long double> linkP,
                     const SampleOptions& options = {}, const std::vector<char>& terminals = {});

// Wilson's score interval at 95 % for `failures` of `samples`, with their share as U.
//   0 of 100 -> U 0, [0, 0.037];  50 of 100 -> [0.404, 0.596]
void Wilson(SampledU& result, std::int64_t failures, std::int64_t samples);

// Each link's importance sampled with U, from the same samples: a sample fallen apart in exactly
// two pieces is rescued by each failed link between them, so U were that link never to fail is U
// less its rescues, and dU/dp its rescues over its p; each with Wilson's interval (of the
// rescues: wide until some are seen). The run stops as SampleLinks does, by U's interval.
struct SampledImportance {
    SampledU U;
    std::vector<SampledU> birnbaum, perfectU;  // by link
};
SampledImportance SampleLinkImportance(const SweepGraph& links, std::span<const long double> linkP,
                                       const SampleOptions& options = {},
                                       const std::vector<char>& terminals = {});

// U sampled where nodes fail too, each with its own p in `nodeP` (by node), as the diagram of
// links and nodes counts it (ElementDiagram.h): a failed node takes its links down, and the
// working nodes (with `terminals`, every terminal working) must stay joined. With `groups`, a
// failed group takes its links down too.
//
//   a-b, the link and both nodes at 0.1 -> U near 0.091
SampledU SampleElements(const SweepGraph& links, std::span<const long double> linkP,
                        std::span<const long double> nodeP, const SampleOptions& options = {},
                        const std::vector<char>& terminals = {},
                        const RiskGroups* groups = nullptr);
