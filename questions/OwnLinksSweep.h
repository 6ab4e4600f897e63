#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Question.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// What --source, --pairs and --all-pairs share: a sweep over the input's own links, each failing
// with its own p or the first p asked for, in the order PlanLinks finds. `sweep` is given the
// links, their plan, their p, the budget, the analysis' controls (its stop, and who hears of the
// steps: the tool's progress past a second) and the groups that fail with the links (below). False
// where nothing was swept: a dual table, or a refusal, which is thrown as an AnalysisError, or,
// where the request lets what was found stand (investmentsOptional), said in found.unanswered; or
// sampled (below).
//
// Where nodes or shared-risk groups fail too, the sweep is given them as groups: the subject's
// groups that may fail, then each node that may fail as the group of its links (a failed node is
// joined to none, and where it is the source every other node is cut off), their p after the
// links' in `linkP`, in the order PlanLinksWithGroups finds (SourceDiagram.h).
//
//   --source, --pairs or --all-pairs with --node-p or --groups -> swept, the nodes as groups
//   a sweep past the budget -> "<the sweep's words>; --pairs needs the sweep"; with --sample,
//                              sampled (the sampler draws the nodes and groups too)
using OwnLinksGroups = std::vector<std::vector<int>>;
using OwnLinksSweeper = std::function<void(
    const SweepGraph& links, const SweepPlan& plan, const std::vector<long double>& linkP,
    std::size_t budget, const SweepControls& controls, const OwnLinksGroups& groups)>;
// `sample`, where given and the request samples (--sample), answers in the sweep's place where
// the sweep is refused: given the links, their p and the refusal's words.
using OwnLinksSampler = std::function<void(
    const SweepGraph& links, const std::vector<long double>& linkP, const std::string& refused)>;
bool SweepOwnLinks(QuestionContext& context, const Request& request, Findings& found,
                   std::string_view option, const OwnLinksSweeper& sweep,
                   const OwnLinksSampler& sample = {});
