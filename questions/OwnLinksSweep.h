#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Question.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// What --source and --pairs share: a sweep over the input's own links, each failing with its
// own p or the first p asked for, in the order PlanLinks finds; link failures only. `sweep` is
// given the links, their plan, their p and the budget. Nothing is swept for a dual table
// (false).
//
//   --pairs with --node-p   -> AnalysisError "--pairs weighs link failures only: with nodes
//                              that fail too it gives no answer yet"
//   a sweep past the budget -> AnalysisError "<the sweep's words>; --pairs needs the sweep"
using OwnLinksSweeper =
    std::function<void(const SweepGraph& links, const SweepPlan& plan,
                       const std::vector<long double>& linkP, std::size_t budget)>;
bool SweepOwnLinks(QuestionContext& context, const Request& request, std::string_view option,
                   const OwnLinksSweeper& sweep);
