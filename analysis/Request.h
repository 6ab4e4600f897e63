#pragma once

#include <functional>
#include <vector>

#include "Answers.h"
#include "Sampler.h"

class Question;

// What a front end asks the analysis (Analysis.h) for.
struct Request {
    std::vector<long double> ps;  // the estimates' p, in the order given
    bool exact = false;           // U by the sweep
    bool sample = false;          // U sampled where the sweep gives none
    bool polynomial = false;      // every N_k
    bool curve = false;           // the curve's figures, marked at the first p
    // The questions asked beyond D, C and the estimates (Question.h), in the order their
    // findings are made, each with its options under its name in `asked`.
    std::vector<const Question*> questions;
    Answers asked;
    // Where the sweep's diagram does not fit, importance and hardening are left out with a note
    // (Findings::noInvestments) rather than refused.
    bool investmentsOptional = false;
    bool drawing = false;
    // The links' p are shares of the time each is down (availabilities, MTBF and MTTR): the
    // words give a chance of being apart as downtime a year too (Findings::timeShares).
    bool timeShares = false;
    // Other p the caller will ask for later (the curve's), swept in the same pass as `ps`.
    std::vector<long double> alsoSweep;

    // Asks `question` with its `options` (of the question's own type).
    template <class Options>
    void Ask(const Question& question, Options options);
    bool Asks(const Question& question) const;
};

// Hears of a sampling run while it lasts, with the p it samples at.
using SampleListener = std::function<void(long double p, const SampleProgress&)>;
