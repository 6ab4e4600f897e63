#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Answers.h"
#include "Curve.h"
#include "Cuts.h"
#include "Drawing.h"
#include "Sampler.h"
#include "SecondOrder.h"

// Everything the program finds for one input, as both front ends word it.

struct Estimate {
    long double p;
    double P;                                   // C p^D
    std::optional<SecondOrderEstimate> second;  // where the dual gives the next term
    std::optional<long double> U;               // exact, when asked for
    std::optional<SampledU> sampled;            // sampled, where U is not exact
    // U found by a cheap sweep only to judge P, where U itself was not asked for.
    std::optional<long double> judgingU;
};

// Why U is not exact, when it was asked for and the sweep gave way.
struct NoExactU {
    enum class Why { TooLarge, TooLong } why = Why::TooLarge;
    int width = -1;
    bool overBudget = false;  // TooLarge: by its memory, not by its polynomial's size
    std::string note;         // the sweep's own words
    double bytes = 0;         // TooLarge: what it would need, 0 past counting
};

struct Findings {
    bool cutsFound = false;  // D and C found; else `noCut` says why not
    // Each link failed with its own p (Subject::linkP): the estimates' p is only a label, their
    // P and P2 sum over the cuts the products of their links' p.
    bool ownP = false;
    bool timeShares = false;  // as the request says: chances come with downtime a year too
    int D = 0;
    double C = 0;
    std::string noCut;
    bool cutsRefused = false;         // without cuts found: a sweep or a count gave way, no answer
    std::optional<double> c2;         // the next term's coefficient, where the dual gives it
    std::vector<Estimate> estimates;  // cutsFound: one for each p, in the order given
    int width = -1;                   // exact: the sweep's frontier (0 in pieces)
    std::optional<NoExactU> noExact;  // exact asked for, and the sweep gave way
    std::vector<std::string> N;       // the polynomial: N_0 .. N_m
    std::optional<LinkFindings> links;
    std::optional<UCurve> curve;
    std::string noCurve;  // why there is none, when one was asked for
    // Each question's answer under its name (Question.h), of the question's own type.
    Answers answers;
    // Why importance, hardening or new links are left out, where they could be.
    std::string noInvestments;
    // Why other questions gave no answer, where what was found stands (Request's
    // investmentsOptional): one line each.
    std::vector<std::string> unanswered;
    std::optional<Drawing> drawing;
    std::string noDrawing;  // why there is none, when one was asked for
};
