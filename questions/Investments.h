#pragma once

#include <vector>

#include "Question.h"

// What importance, hardening and new links share (ImportanceQuestion, HardenQuestion,
// CandidatesQuestion): each element's p as given at the first p, and the diagram of the model
// they are weighed on, found once for the three. Where the model weighs nothing, or the diagram
// does not fit, Findings::noInvestments says why; the request's investmentsOptional decides
// whether that refuses (AnalysisError) or only leaves them out.
//
//   the triangle, links at 0.1, 0.2, 0.3     -> given 0.1, 0.2, 0.3, the diagram
//   the 6 x 6 grid, a 1 KiB budget, --harden -> noInvestments "…above the budget of 1 KiB; the
//                                               hardening plan and new links need it"
class Investments {
  public:
    // The investments of `found`, prepared by the first of the three that runs.
    static Investments& Of(QuestionContext& context, const Request& request, Findings& found);

    // Whether to go on: false where the model weighs nothing, or one before gave up.
    bool Go() const { return go_; }
    const std::vector<long double>& Given() const { return given_; }
    // An element weighed: a node that never fails is weighed by no one.
    bool Weighed(QuestionContext& context, std::size_t e) const;
    // The model's diagram, or nullptr where it did not fit (noInvestments then says why).
    const LinkDiagram* Diagram(QuestionContext& context) const;
    // Gives up for want of the diagram: `need` joins the note ("; the hardening plan and new
    // links need it"), and the request decides whether that refuses.
    void GiveUp(const Request& request, Findings& found, const std::string& need);

  private:
    bool go_ = true, noDiagram_ = false;
    std::string whyNoDiagram_;
    std::vector<long double> given_;
};

// A figure as the questions rank by it: to twelve digits, so that elements alike in the network
// rank alike (then in the network's order) whichever diagram summed their U.
//
//   RankKey(0.0278901234567891) -> 0.0278901234568
long double RankKey(long double u);
